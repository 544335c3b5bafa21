/*
 * Drives the home screen. kur connects page closes and language changes to yenile, which rebuilds
 * the three strips and the expiry text from the catalogue and emits yenilendi. Menu actions go
 * from _tus or clicks through sec and calistir to _ac, which checks that the page exists before
 * asking the navigator to push it. ac adds a delayed update check, and gosterildi marks the first
 * drawn home frame and starts loading libmpv.
 */
#include "ana_ekran.h"
#include "kok.h"

#include "ayarlar_ac.h"
#include "bildirim.h"
#include "dil.h"
#include "duzen.h"
#include "gezgin.h"
#include "guncelleme_hizmeti.h"
#include "iz.h"
#include "libmpv.h"
#include "pencere.h"
#include "takilma_olcer.h"
#include "veri.h"

#include <QMetaProperty>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariantMap>

#include <atomic>
#include <memory>
#include <utility>

namespace {

// The pages the menu opens.
const Gezgin::Sayfa sayfalar[] = {Gezgin::Sayfa::Canli, Gezgin::Sayfa::Icerik, Gezgin::Sayfa::Icerik,
                                  Gezgin::Sayfa::Radyo};

QVariantList afisler(const QList<Afis> &liste)
{
    QVariantList l;
    l.reserve(liste.size());
    for (const Afis &a : liste)
        l.append(QVariant::fromValue(a));
    return l;
}

} // namespace

AnaEkran::AnaEkran(QObject *parent)
    : KokNesnesi(parent)
{
}

AnaEkran::AnaEkran(Kok &kok, QObject *parent)
    : AnaEkran(parent)
{
    kokuKur(kok);
}

void AnaEkran::kur()
{
    connect(&kok().gezgin, &Gezgin::sayfaKapandi, this, &AnaEkran::yenile);
    connect(&Dil::ortak(), &Dil::surumChanged, this, &AnaEkran::yenile);
    yenile();
}

QVariantList AnaEkran::menu() const
{
    // The order must match the Oge enum, because calistir and sayfalar use the same index.
    const struct { const char *ad, *ikon; } ogeler[] = {
        {"Kanallar", "\u25C9"}, {"Filmler", "\u25B6"}, {"Diziler", "\u274F"},
        {"Radyo", "\u266B"},    {"Ayarlar", "\u2699"}, {"Çıkış", "\u2715"},
    };
    QVariantList l;
    for (const auto &o : ogeler)
        l.append(QVariantMap{{QStringLiteral("ad"), dil(QString::fromUtf8(o.ad))},
                             {QStringLiteral("ikon"), QString::fromUtf8(o.ikon)}});
    return l;
}

void AnaEkran::ac()
{
    Iz::yaz(QStringLiteral("home-created"));
    yenile();
    // Waits 3 s on the screen's own timer and passes a guarded pointer to this screen to the
    // update check.
    _guncellemeZamani.baslat(std::chrono::seconds(3), [this] {
        kok().guncellemeHizmeti.otomatikGuncellemeDenetle(QPointer<QObject>(this));
    });
}

void AnaEkran::gosterildi(QQuickItem *sayfa)
{
    // This is a function-local static, so only the first call in the whole process does anything,
    // even when later home screens are created.
    static bool gosterildiMi = false;
    if (std::exchange(gosterildiMi, true))
        return;
    QQuickWindow *pencere = sayfa ? sayfa->window() : nullptr;
    // Without a window there is no frame to wait for, so loading starts at once.
    if (!pencere) {
        Libmpv::yuklemeyeBasla();
        return;
    }
    // The first frame whose scene was taken over after this point (a frame the render thread is
    // still drawing may hold the last step of the cross-fade) is the start-up's last step: the
    // trace notes it as "home-frame", and libmpv starts loading on a worker only then, so nothing
    // of the start-up shares the machine with it. A player opened earlier waits for it.
    struct Izleyici
    {
        // The flag is set on the render thread and read in the frame-swap callback, hence atomic.
        // The shared_ptr keeps the flag and both connections alive for the lambdas.
        std::atomic<bool> alindi{false};
        QMetaObject::Connection esitleme, kare;
    };
    auto iz = std::make_shared<Izleyici>();
    iz->esitleme = connect(pencere, &QQuickWindow::afterSynchronizing, pencere,
                           [iz] { iz->alindi.store(true); }, Qt::DirectConnection);
    iz->kare = connect(pencere, &QQuickWindow::frameSwapped, pencere, [iz] {
        // disconnect succeeds only once, so the steps below run a single time even if swaps arrive
        // back to back.
        if (!iz->alindi.load() || !QObject::disconnect(iz->kare))
            return;
        QObject::disconnect(iz->esitleme);
        Iz::yaz(QStringLiteral("home-frame"));
        TakilmaOlcer::evGeldi();
        Libmpv::yuklemeyeBasla();
    }, Qt::DirectConnection);
    // Requests a frame so the watchers fire without waiting for any other change.
    pencere->update();
}

bool AnaEkran::_tus(int tus)
{
    switch (tus) {
    case Qt::Key_Down:
        // The selection wraps around. Down from Cikis gives (5+1)%6 = 0, and Up from Kanallar
        // gives (0+6-1)%6 = 5.
        sec((_secim + 1) % OgeSayisi);
        return true;
    case Qt::Key_Up:
        sec((_secim + OgeSayisi - 1) % OgeSayisi);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        calistir(_secim);
        return true;
    case Qt::Key_Escape:
        _cikis();
        return true;
    default:
        return false;
    }
}

void AnaEkran::sec(int i)
{
    if (i < 0 || i >= OgeSayisi || i == _secim)
        return;
    _secim = i;
    emit secimChanged();
}

void AnaEkran::calistir(int i)
{
    // Out-of-range indexes are ignored. sec first moves the highlight to the item being run.
    if (i < 0 || i >= OgeSayisi)
        return;
    sec(i);
    switch (i) {
    case Kanallar:
    case Radyo:
        _ac(sayfalar[i]);
        break;
    case Ayarlar:
        _ayarlar();
        break;
    case Filmler:
        _ac(sayfalar[i], {{QStringLiteral("tur"), QStringLiteral("film")}});
        break;
    case Diziler:
        _ac(sayfalar[i], {{QStringLiteral("tur"), QStringLiteral("dizi")}});
        break;
    case Cikis:
        _cikis();
        break;
    }
}

void AnaEkran::_ac(Gezgin::Sayfa sayfa, const QVariantMap &ozellikler)
{
    // A page that is not in the module shows a notice instead of being pushed.
    if (!Gezgin::varMi(sayfa)) {
        kok().bildirim.bildir(dil(QStringLiteral("Bu bölüm henüz hazır değil.")));
        return;
    }
    kok().gezgin.ac(sayfa, ozellikler);
}

QCoro::Task<> AnaEkran::_ayarlar()
{
    QPointer<AnaEkran> ben(this);
    auto ayarlar = ayarlarAc(kok(), this, 0);
    co_await std::move(ayarlar);
    // The screen may be destroyed while the settings are open; the strips are read again only if
    // it survives.
    if (ben)
        yenile();
}

void AnaEkran::kanalAc(const QString &sid)
{
    _ac(sayfalar[Kanallar],
        {{QStringLiteral("ilkKanal"), sid}, {QStringLiteral("ilkKategori"), Duzen::sonId}});
}

void AnaEkran::afisAc(const QVariant &afis)
{
    // A film or series record (read through its properties).
    const bool dizi = afis.metaType().metaObject()
                          ? afis.metaType().metaObject()->property(afis.metaType().metaObject()->indexOfProperty("dizi"))
                                .readOnGadget(afis.constData()).toBool()
                          : afis.toMap().value(QStringLiteral("dizi")).toBool();
    _ac(dizi ? Gezgin::Sayfa::DiziDetay : Gezgin::Sayfa::FilmDetay,
        {{QStringLiteral("afis"), afis}});
}

void AnaEkran::_cikis()
{
    if (_cikisAcik)
        return;
    _cikisAcik = true;
    emit cikisAcikChanged();
}

void AnaEkran::cikisCevap(bool evet)
{
    if (!_cikisAcik)
        return;
    _cikisAcik = false;
    emit cikisAcikChanged();
    if (evet)
        kok().pencere.kapat();
}

QString AnaEkran::bitisYazisi(const std::optional<QDateTime> &bitis, const QDateTime &simdi)
{
    if (!bitis)
        return {};
    // Counts whole days by integer division, which truncates toward zero. With 36 hours left this
    // gives 1. With 12 hours past the expiry it gives 0, still shown as days left, so only a full
    // day past reads as expired.
    const qint64 gun = simdi.msecsTo(*bitis) / (24LL * 3600 * 1000);
    const QString kalan = gun >= 0 ? dil(QStringLiteral("{0} gün kaldı"), {gun}) : dil(QStringLiteral("süresi doldu"));
    const QDate t = bitis->date();
    // Day and month are zero-padded to two digits, so day 5 is shown as 05.
    return dil(QStringLiteral("Bitiş: {0}/{1}/{2}\n{3}"),
               {QStringLiteral("%1").arg(t.day(), 2, 10, QLatin1Char('0')),
                QStringLiteral("%1").arg(t.month(), 2, 10, QLatin1Char('0')), QString::number(t.year()), kalan});
}

void AnaEkran::yenile()
{
    const Veri &veri = kok().veri;
    _sonKanallar.clear();
    // Keeps the recent list's order and skips sids the catalogue no longer has, as well as adult
    // channels.
    for (const QString &sid : kok().duzen.son()) {
        const std::optional<Kanal> kanal = veri.kanal(sid);
        if (kanal && !veri.yetiskinKanal(*kanal))
            _sonKanallar.append(QVariant::fromValue(*kanal));
    }
    _filmler = afisler(veri.filmler());
    _diziler = afisler(veri.diziler());
    _bitis = bitisYazisi(veri.bitisZamani(), QDateTime::currentDateTime());
    emit yenilendi();
}

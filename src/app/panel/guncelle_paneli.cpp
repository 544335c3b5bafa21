/*
 * Drives the update view. ac() and _denetle() start a check coroutine and _indirKur() starts a
 * download coroutine; both await the updater taken from the QML engine in classBegin(). Each
 * coroutine holds a QPointer to the panel and stops touching it if the panel is destroyed while it
 * waits. Every state change emits degisti(), and the result line is translated only when sonuc()
 * is read.
 */
#include "guncelle_paneli.h"

#include "dil.h"
#include "iz.h"
#include "motor_hizmeti.h"

#include <QLoggingCategory>
#include <QPointer>

#include <cmath>

GuncellePaneli::GuncellePaneli(QObject *parent)
    : QObject(parent)
{
    connect(&Dil::ortak(), &Dil::surumChanged, this, &GuncellePaneli::degisti);
}

void GuncellePaneli::classBegin()
{
    // An updater set through guncellemeKur before the component starts is kept.
    if (!_guncelleme)
        _guncelleme = MotorHizmeti::al<Guncelleme>(qmlEngine(this));
}

QString GuncellePaneli::boyutEki(qint64 bayt)
{
    constexpr qint64 mib = 1024 * 1024;
    // For example, 1572864 bytes is 1.5 MiB and rounds to " (2 MB)"; anything under 1048576 bytes
    // gives no size part.
    if (bayt < mib)
        return {};
    return QStringLiteral(" (%1 MB)").arg(std::llround(double(bayt) / double(mib)));
}

QString GuncellePaneli::sonuc() const
{
    return _sonuc ? dil(_sonuc->first, _sonuc->second) : QString();
}

QString GuncellePaneli::indirYazisi() const
{
    if (!_yeniSurum)
        return {};
    return dil(QStringLiteral("İndir ve kur {0}{1}"), {_yeniSurum->surumMetni, boyutEki(_yeniSurum->dosyaBoyutu)});
}

QString GuncellePaneli::indirmeYazisi() const
{
    return dil(QStringLiteral("İndiriliyor… %{0}"), {int(std::lround(indirmeOrani() * 100))});
}

QString GuncellePaneli::kuruluYazisi() const
{
    return dil(QStringLiteral("Kurulu sürüm: {0}"), {QStringLiteral(VELMORA_VERSION)});
}

void GuncellePaneli::_sonucKur(QString kaynak, QVariantList degerler)
{
    _sonuc = qMakePair(std::move(kaynak), std::move(degerler));
}

void GuncellePaneli::ac()
{
    _denetle();
}

void GuncellePaneli::_denetle()
{
    // Blocks a second check while one runs, and any check during a download.
    if (_denetleniyor || indiriliyor())
        return;
    _denetim();
}

void GuncellePaneli::_indirKur()
{
    if (!_yeniSurum || indiriliyor())
        return;
    _indirme();
}

QCoro::Task<> GuncellePaneli::_denetim()
{
    QPointer<GuncellePaneli> ben(this);
    _denetleniyor = true;
    // The old result and offer are cleared before awaiting, so no stale offer shows during the
    // check.
    _sonuc.reset();
    _yeniSurum.reset();
    emit degisti();

    auto is = _g().denetle();
    const Sonuc<std::optional<YeniSurum>> s = co_await std::move(is);
    if (!ben)
        co_return;
    if (s) {
        _yeniSurum = *s;
        if (_yeniSurum)
            _sonucKur(QStringLiteral("Yeni sürüm var: {0}"), {_yeniSurum->surumMetni});
        else
            _sonucKur(QStringLiteral("Uygulama güncel ({0})."), {QStringLiteral(VELMORA_VERSION)});
    } else {
        // The updater's own reason is for the log; the view has one plain text.
        _sonucKur(QStringLiteral("Denetlenemedi: güncelleme sunucusuna ulaşılamadı."));
    }
    _denetleniyor = false;
    emit degisti();
    emit denetimBitti();
}

QCoro::Task<> GuncellePaneli::_indirme()
{
    QPointer<GuncellePaneli> ben(this);
    Guncelleme &g = _g();
    const YeniSurum surum = *_yeniSurum;
    // Setting the rate, even to zero, is what makes indiriliyor() true.
    _indirmeOrani = 0.0;
    emit degisti();
    Iz::yaz(QStringLiteral("update-download"));

    const Guncelleme::Ilerleme ilerleme = [ben](double oran) {
        // Progress that arrives after the rate was reset at the end, or after the panel is gone,
        // is dropped.
        if (!ben || !ben->_indirmeOrani)
            return;
        ben->_indirmeOrani = oran;
        emit ben->degisti();
    };
    auto is = g.indir(surum, ilerleme);
    const Sonuc<QString> dosya = co_await std::move(is);
    // Gone with the tab or the window: the download has finished, but nothing is started.
    if (!ben)
        co_return;
    if (dosya) {
        _sonucKur(QStringLiteral("Kuruluyor… Uygulama kapanıp yeniden açılacak."));
        emit degisti();
        const QString hata = g.kur(*dosya);
        if (!ben)
            co_return;
        // An empty text from kur means the installer started, and the installing line stays.
        if (!hata.isEmpty())
            _sonucKur(hata);
    } else {
        _sonucKur(dosya.hata().kaynak(), dosya.hata().degerler());
    }
    // Resetting the rate ends the downloading state, so a new check or download may start.
    _indirmeOrani.reset();
    emit degisti();
    emit indirmeBitti();
}

#include "acilis.h"

#include "bildirim.h"
#include "dil.h"
#include "gezgin.h"
#include "hesap.h"
#include "iz.h"
#include "uygulama.h"
#include "veri.h"

#include <QLoggingCategory>
#include <QPointer>

#include <qcorosignal.h>

#include <exception>

Q_LOGGING_CATEGORY(lcAcilis, "velmora.splash")

Acilis::Acilis(QObject *parent)
    : QObject(parent)
    , _durumYazisi(dil(QStringLiteral("Bağlanılıyor…")))
{
    _zaman.setSingleShot(true);
    _zaman.setInterval(15000);
    connect(&_zaman, &QTimer::timeout, this, [this] {
        _otomatik = true;
        _dene();
    });
}

void Acilis::setDenemeAraligi(int ms)
{
    if (ms == _zaman.interval())
        return;
    _zaman.setInterval(ms);
    emit denemeAraligiChanged();
}

std::function<QCoro::Task<QString>(QVariantMap)> &Acilis::katalogYukleyici()
{
    static std::function<QCoro::Task<QString>(QVariantMap)> yukleyici = [](QVariantMap hesap) -> QCoro::Task<QString> {
        auto yukleme = Veri::ortak().yukle(std::move(hesap));
        const std::optional<IcerikHatasi> hata = co_await std::move(yukleme);
        if (!hata)
            co_return QString();
        // A refused status reads "Exception: HTTP 500"; other failures give their description.
        co_return hata->tur() == IcerikHatasi::Tur::Http ? QStringLiteral("Exception: ") + hata->metin() : hata->metin();
    };
    return yukleyici;
}

std::function<void()> &Acilis::guncellemePenceresi()
{
    static std::function<void()> pencere;
    return pencere;
}

std::optional<QVariantMap> &Acilis::oturumHesabi()
{
    static std::optional<QVariantMap> hesap;
    return hesap;
}

void Acilis::ac()
{
    _dene();
}

void Acilis::_dene()
{
    const bool otomatik = std::exchange(_otomatik, false);
    _deneme(otomatik);
}

void Acilis::_guncelle()
{
    if (const auto &ac = guncellemePenceresi())
        ac();
}

void Acilis::_durum(const QString &yazi)
{
    Iz::yaz(QStringLiteral("splash ") + yazi);
    _durumYazisi = yazi;
    emit degisti();
}

QCoro::Task<> Acilis::_deneme(bool otomatik)
{
    if (_mesgul)
        co_return;
    _zaman.stop();
    const int n = ++_nesil;
    _mesgul = true;
    _durum(dil(QStringLiteral("Yenileniyor…")));

    QPointer<Acilis> ben(this);
    const Kaynak kaynak = co_await _hesapAl(otomatik);
    if (!ben || _nesil != n)
        co_return;

    if (kaynak.hesap) {
        _durum(dil(QStringLiteral("Lütfen bekleyin, içerik yükleniyor…")));
        QString hata;
        try {
            auto denetim = Hesap::denetle(*kaynak.hesap);
            co_await std::move(denetim);
            if (ben && _nesil == n) {
                auto yukleme = katalogYukleyici()(*kaynak.hesap);
                hata = co_await std::move(yukleme);
            }
        } catch (const std::exception &e) {
            hata = QString::fromUtf8(e.what());
        } catch (...) {
            hata = QStringLiteral("Exception");
        }
        if (!ben || _nesil != n)
            co_return;
        if (hata.isEmpty()) {
            _mesgul = false;
            emit degisti();
            emit tamamlandi();
            Gezgin::ortak().degistir(Gezgin::sayfa(QStringLiteral("shell/AnaEkranGorunum.qml")));
            co_return;
        }
        qCInfo(lcAcilis) << "start attempt failed:" << hata;
        _durum(dil(QStringLiteral("Yayın sunucusundan liste alınamadı ({0}).\n15 sn sonra yeniden denenecek. "
                                  "Hemen denemek için YENİLE."),
                   {hata}));
    } else {
        _durum(kaynak.aciklama);
    }
    _mesgul = false;
    emit degisti();
    _zaman.start();
}

QCoro::Task<Acilis::Kaynak> Acilis::_hesapAl(bool otomatik)
{
    auto &oturum = oturumHesabi();
    if (oturum)
        co_return Kaynak{oturum, {}};
    if (auto h = KaynakHesap::argumanlardan(Uygulama::argumanlar())) {
        oturum = h;
        co_return Kaynak{h, {}};
    }
    QPointer<Acilis> ben(this);
    if (auto h = co_await KaynakHesap::kayitli()) {
        oturum = h;
        co_return Kaynak{h, {}};
    }
    if (!ben)
        co_return Kaynak{};

    const QString yardim = dil(QStringLiteral("Hesap bilgisi girilmedi. Hesap girmek için YENİLE."));
    // A dismissed form is offered again only when the user asks (YENİLE), not by the timer.
    if (otomatik && _formReddedildi)
        co_return Kaynak{std::nullopt, yardim};

    const auto bilgi = KaynakHesap::kayitliBilgi();
    _formSunucu = bilgi ? bilgi->value(QStringLiteral("domain")).toString() : QString();
    _formKullanici = bilgi ? bilgi->value(QStringLiteral("username")).toString() : QString();
    _formHesabi.reset();
    _formAcik = true;
    emit formDegisti();
    _durum(dil(QStringLiteral("Hesap bilgilerinizi girin.")));
    co_await qCoro(this, &Acilis::formCevaplandi);
    if (!ben)
        co_return Kaynak{};
    _formAcik = false;
    emit formDegisti();
    if (!_formHesabi) {
        _formReddedildi = true;
        co_return Kaynak{std::nullopt, yardim};
    }
    _formReddedildi = false;
    const QVariantMap hesap = *_formHesabi;
    _formHesabi.reset();
    const bool saklandi = co_await KaynakHesap::kaydet(hesap);
    if (!ben)
        co_return Kaynak{};
    if (!saklandi)
        bildir(dil(QStringLiteral("Hesap bu cihazda hatırlanamadı; yalnızca bu oturumda kullanılacak.")));
    oturum = hesap;
    co_return Kaynak{hesap, {}};
}

void Acilis::hesapGir(const QString &sunucu, const QString &kullanici, const QString &sifre)
{
    if (!_formAcik)
        return;
    const QString adres = KaynakHesap::adresDuzelt(sunucu);
    if (adres.isEmpty() || kullanici.trimmed().isEmpty()) {
        bildir(dil(QStringLiteral("Sunucu adresi ve kullanıcı adı gerekli.")));
        return;
    }
    _formHesabi = QVariantMap{{QStringLiteral("domain"), adres},
                              {QStringLiteral("username"), kullanici.trimmed()},
                              {QStringLiteral("password"), sifre}};
    emit formCevaplandi();
}

void Acilis::formuKapat()
{
    if (!_formAcik)
        return;
    _formHesabi.reset();
    emit formCevaplandi();
}

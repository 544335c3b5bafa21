/*
 * Runs the start-up as coroutines. _deneme gets an account through _hesapAl, which uses the
 * session, then the stored account, then the form. It loads that account through _yukle, and then
 * it either moves to the home page, reopens the form after a refusal, or shows the failure and
 * arms the retry timer. A generation counter lets only the latest attempt touch the screen after
 * each await, and QPointer guards stop the work once the object is gone. The form is a suspended
 * coroutine: hesapGir or formuKapat emit formCevaplandi, which resumes _hesapAl.
 */
#include "acilis.h"
#include "kok.h"

#include "adres_gizle.h"
#include "bildirim.h"
#include "dil.h"
#include "gezgin.h"
#include "guncelleme_hizmeti.h"
#include "hesap.h"
#include "hesap_kaynagi.h"
#include "iz.h"
#include "veri.h"

#include <QLoggingCategory>
#include <QPointer>

#include <qcorosignal.h>

Q_LOGGING_CATEGORY(lcAcilis, "velmora.splash")

Acilis::Acilis(QObject *parent)
    : KokNesnesi(parent)
    , _durumYazisi(dil(QStringLiteral("Bağlanılıyor…")))
{
}

Acilis::Acilis(Kok &kok, QObject *parent)
    : Acilis(parent)
{
    kokuKur(kok);
}

void Acilis::setDenemeAraligi(int ms)
{
    if (ms == _aralik)
        return;
    _aralik = ms;
    emit denemeAraligiChanged();
}

void Acilis::ac()
{
    _dene();
}

void Acilis::_dene()
{
    // Reads and clears the flag that the timer sets. Only an attempt started by the timer counts
    // as automatic; ac and YENİLE pass false.
    const bool otomatik = std::exchange(_otomatik, false);
    _deneme(otomatik);
}

void Acilis::_guncelle()
{
    kok().guncellemeHizmeti.guncellemePenceresi();
}

void Acilis::_durum(const QString &yazi)
{
    Iz::yaz(QStringLiteral("splash ") + yazi);
    _durumYazisi = yazi;
    emit degisti();
}

// Clears the busy flag before arming the timer, because _deneme returns at once while _mesgul is
// set and the retry would otherwise do nothing.
void Acilis::_beklemeyeGec()
{
    _mesgul = false;
    emit degisti();
    _zaman.baslat(std::chrono::milliseconds(_aralik), [this] {
        _otomatik = true;
        _dene();
    });
}

QCoro::Task<> Acilis::_deneme(bool otomatik)
{
    // A press while an attempt runs is dropped, not queued.
    if (_mesgul)
        co_return;
    _zaman.durdur();
    // Each attempt takes a new generation. After every await the attempt stops if a newer one has
    // started or the object was destroyed.
    const int n = ++_nesil;
    _mesgul = true;
    _durum(dil(QStringLiteral("Yenileniyor…")));

    QPointer<Acilis> ben(this);
    auto hesapIsi = _hesapAl(otomatik);
    const Kaynak kaynak = co_await std::move(hesapIsi);
    if (!ben || _nesil != n)
        co_return;
    if (!kaynak.hesap) {
        _durum(kaynak.aciklama);
        _beklemeyeGec();
        co_return;
    }

    _durum(dil(QStringLiteral("Lütfen bekleyin, içerik yükleniyor…")));
    const KaynakHesap hesap = *kaynak.hesap;
    auto yukleme = _yukle(hesap);
    const Yukleme sonuc = co_await std::move(yukleme);
    if (!ben || _nesil != n)
        co_return;

    switch (sonuc.tur) {
    case Yukleme::Tur::Tamam:
        Iz::yaz(QStringLiteral("catalogue"));
        // A success clears the refusal, so the next start uses the session again.
        _reddedilen.reset();
        _mesgul = false;
        emit degisti();
        emit tamamlandi();
        kok().gezgin.degistir(Gezgin::Sayfa::Ana);
        co_return;
    case Yukleme::Tur::Reddedildi:
        // Asking again with the same user name and password every 15 seconds gets accounts (or
        // addresses) blocked by many providers: the form asks for the account instead, and only
        // an account entered there is tried.
        qCInfo(lcAcilis) << "the server refused the account";
        // Remembering the refused account makes _hesapAl skip the session and the stored account.
        // Clearing the session drops the refused account from use. The nested attempt starts at
        // once with otomatik false, so the form opens even if an earlier form was dismissed.
        _reddedilen = hesap;
        kok().hesaplar.oturumKur(std::nullopt);
        _mesgul = false;
        _deneme(false);
        co_return;
    case Yukleme::Tur::Hata:
        break;
    }
    // The failure text passes through adresiGizle before it is logged and shown.
    const QString neden = adresiGizle(sonuc.hata);
    qCInfo(lcAcilis).noquote() << "start attempt failed:" << neden;
    _durum(dil(QStringLiteral("Yayın sunucusundan liste alınamadı ({0}).\n15 sn sonra yeniden denenecek. "
                              "Hemen denemek için YENİLE."),
               {neden}));
    _beklemeyeGec();
}

QCoro::Task<Acilis::Yukleme> Acilis::_yukle(KaynakHesap hesap)
{
    QPointer<Acilis> ben(this);
    auto denetim = Hesap::denetle(hesap, kok().depo, kok().izleme, kok().duzen, kok().ayar);
    const bool saklandi = co_await std::move(denetim);
    if (!saklandi)
        co_return Yukleme{Yukleme::Tur::Hata, dil(QStringLiteral("Cihazdaki kayıt yazılamadı"))};
    if (!ben)
        co_return Yukleme{Yukleme::Tur::Hata, {}};
    Iz::yaz(QStringLiteral("account-checked"));
    auto katalog = kok().veri.yukle(hesap);
    const std::optional<IcerikHatasi> hata = co_await std::move(katalog);
    if (!hata)
        co_return Yukleme{};
    switch (hata->tur()) {
    case IcerikHatasi::Tur::Giris:
        co_return Yukleme{Yukleme::Tur::Reddedildi, hata->metin()};
    case IcerikHatasi::Tur::Http:
        // A refused status reads "Exception: HTTP 500"; other failures give their description.
        co_return Yukleme{Yukleme::Tur::Hata, QStringLiteral("Exception: ") + hata->metin()};
    default:
        co_return Yukleme{Yukleme::Tur::Hata, hata->metin()};
    }
}

QCoro::Task<Acilis::Kaynak> Acilis::_hesapAl(bool otomatik)
{
    HesapKaynagi &kaynak = kok().hesaplar;
    QPointer<Acilis> ben(this);
    // A change asked for from the settings opens the form filled with the account in use.
    const bool degisim = kaynak.degisimAl();
    const std::optional<KaynakHesap> kullanilan = degisim ? kaynak.oturum() : std::nullopt;
    // After a refusal only the form gives the next account.
    if (!_reddedilen && !degisim) {
        if (const std::optional<KaynakHesap> oturum = kaynak.oturum())
            co_return Kaynak{oturum, {}};
        auto kayitli = kaynak.kayitli();
        const std::optional<KaynakHesap> saklanan = co_await std::move(kayitli);
        if (!ben)
            co_return Kaynak{};
        if (saklanan) {
            kaynak.oturumKur(saklanan);
            co_return Kaynak{saklanan, {}};
        }
    }

    const QString reddedildi = dil(QStringLiteral("Kullanıcı adı ya da şifre yanlış"));
    const QString aciklama =
        _reddedilen ? reddedildi : dil(QStringLiteral("Hesap bilgisi girilmedi. Hesap girmek için YENİLE."));
    // A dismissed form is offered again only when the user asks (YENİLE), not by the timer.
    if (otomatik && _formReddedildi && !degisim)
        co_return Kaynak{std::nullopt, aciklama};

    // Prefilled with the refused account, else the account in use or the stored server and user name.
    const std::optional<KaynakHesap> bilgi =
        _reddedilen ? _reddedilen : (kullanilan ? kullanilan : kaynak.kayitliBilgi());
    _formSunucu = bilgi ? bilgi->sunucu : QString();
    _formKullanici = bilgi ? bilgi->kullanici : QString();
    // Clears any earlier answer, so only a hesapGir during this wait can supply an account.
    _formHesabi.reset();
    _formAcik = true;
    emit formDegisti();
    _durum(_reddedilen ? reddedildi : dil(QStringLiteral("Hesap bilgilerinizi girin.")));
    // Suspends until formCevaplandi. hesapGir and formuKapat both return early unless _formAcik is
    // set.
    auto cevap = qCoro(this, &Acilis::formCevaplandi);
    co_await std::move(cevap);
    if (!ben)
        co_return Kaynak{};
    _formAcik = false;
    emit formDegisti();
    if (!_formHesabi) {
        // Dismissing a change keeps the account in use.
        if (kullanilan)
            co_return Kaynak{kullanilan, {}};
        _formReddedildi = true;
        co_return Kaynak{std::nullopt, aciklama};
    }
    _formReddedildi = false;
    const KaynakHesap hesap = *std::exchange(_formHesabi, std::nullopt);
    auto saklama = kaynak.kaydet(hesap);
    const bool saklandi = co_await std::move(saklama);
    if (!ben)
        co_return Kaynak{};
    // A failed save is only reported. The account still goes into the session and is used for this
    // attempt.
    if (!saklandi)
        kok().bildirim.bildir(dil(QStringLiteral("Hesap bu cihazda hatırlanamadı; yalnızca bu oturumda kullanılacak.")));
    kaynak.oturumKur(hesap);
    co_return Kaynak{hesap, {}};
}

void Acilis::hesapGir(const QString &sunucu, const QString &kullanici, const QString &sifre)
{
    if (!_formAcik)
        return;
    // adresDuzelt normalises the server address. An empty result or a blank user name leaves the
    // form waiting and shows a notice. The user name is trimmed, but the password is kept as
    // typed.
    const QString adres = HesapKaynagi::adresDuzelt(sunucu);
    if (adres.isEmpty() || kullanici.trimmed().isEmpty()) {
        kok().bildirim.bildir(dil(QStringLiteral("Sunucu adresi ve kullanıcı adı gerekli.")));
        return;
    }
    _formHesabi = KaynakHesap{adres, kullanici.trimmed(), sifre};
    emit formCevaplandi();
}

void Acilis::formuKapat()
{
    if (!_formAcik)
        return;
    // Leaving no account is what _hesapAl reads as a dismissal.
    _formHesabi.reset();
    emit formCevaplandi();
}

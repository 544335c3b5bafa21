// The splash against the demo server: failures and their retries, the account form (first start,
// dismissed form, YENİLE), a refused account, a store that cannot keep the account key.
#include "test_koku.h"
#include "acilis.h"
#include "bildirim.h"
#include "demo_sunucu.h"
#include "depo.h"
#include "gezgin.h"
#include "guncelleme_hizmeti.h"
#include "hesap_kaynagi.h"
#include "test_yuzeyi.h"
#include "veri.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QString S(const char *s) { return QString::fromUtf8(s); }

const QString reddedildi = S("Kullanıcı adı ya da şifre yanlış");

class AcilisTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sunucu.calisiyor());
        testKoku().hesaplar.oturumKur(std::nullopt);
        testKoku().depo.sil(S("kaynak"));
    }
    void TearDown() override { testKoku().hesaplar.oturumKur(std::nullopt); }

    // A request to the demo server's control routes; the answer's body.
    QByteArray denetim(const QString &yol)
    {
        QNetworkAccessManager ag;
        std::unique_ptr<QNetworkReply> cevap(ag.get(QNetworkRequest(QUrl(sunucu.adres() + S("_demo/") + yol))));
        QSignalSpy bitti(cevap.get(), &QNetworkReply::finished);
        EXPECT_TRUE(bitti.wait(5000));
        EXPECT_EQ(cevap->error(), QNetworkReply::NoError) << cevap->errorString().toStdString();
        return cevap->readAll();
    }
    // Login checks (the account request) the server has seen so far.
    int girisler() { return denetim(S("requests?action=account")).toInt(); }

    KaynakHesap dogruHesap() const { return {sunucu.adres(), sunucu.kullanici(), sunucu.sifre()}; }

    static bool bekle(const std::function<bool()> &kosul) { return QTest::qWaitFor(kosul, 20000); }

    DemoSunucu sunucu{{S("--live"), S("12"), S("--radio"), S("2"), S("--films"), S("6"), S("--series"), S("3")}};
};

// A server answering 500: the status line names it, and the next attempt comes by itself (the
// retry wait shortened through its seam); once the server recovers the home screen follows.
TEST_F(AcilisTest, ServerErrorIsShownAndRetriedWithoutInput)
{
    denetim(S("fault?action=*&kind=status&value=500"));
    testKoku().hesaplar.oturumKur(dogruHesap());
    Acilis a(testKoku());
    a.setDenemeAraligi(400);
    QSignalSpy bitti(&a, &Acilis::tamamlandi);
    QSignalSpy gecis(&testKoku().gezgin, &Gezgin::degistirIstendi);

    a.ac();
    EXPECT_TRUE(a.mesgul());
    EXPECT_EQ(a.nesil(), 1);
    // YENİLE during an attempt does nothing.
    a._dene();
    EXPECT_EQ(a.nesil(), 1);

    ASSERT_TRUE(bekle([&] { return !a.mesgul(); }));
    EXPECT_TRUE(a.durumYazisi().contains(S("HTTP 500"))) << a.durumYazisi().toStdString();
    EXPECT_TRUE(a.durumYazisi().contains(S("15 sn sonra")));
    EXPECT_TRUE(a.denemeBekliyor());
    EXPECT_EQ(bitti.count(), 0);

    denetim(S("fault?clear=1"));
    ASSERT_TRUE(bekle([&] { return bitti.count() == 1; })) << a.durumYazisi().toStdString();
    EXPECT_GE(a.nesil(), 2);
    EXPECT_EQ(gecis.count(), 1);
    EXPECT_FALSE(a.denemeBekliyor());
}

// A refused user name or password is not tried again by itself (providers block accounts after
// repeated failed logins): the form opens with server and user name filled in, and an account
// entered there is checked and loaded at once.
TEST_F(AcilisTest, RefusedAccountStopsRetryingAndOpensTheForm)
{
    testKoku().hesaplar.oturumKur(KaynakHesap{sunucu.adres(), sunucu.kullanici(), S("yanlis")});
    Acilis a(testKoku());
    a.setDenemeAraligi(100);
    QSignalSpy bitti(&a, &Acilis::tamamlandi);

    a.ac();
    ASSERT_TRUE(bekle([&] { return a.formAcik(); }));
    EXPECT_EQ(a.durumYazisi(), reddedildi);
    EXPECT_EQ(a.formSunucu(), sunucu.adres());
    EXPECT_EQ(a.formKullanici(), sunucu.kullanici());
    EXPECT_FALSE(a.denemeBekliyor());
    EXPECT_FALSE(testKoku().hesaplar.oturum().has_value());
    const int sonra = girisler();
    EXPECT_EQ(sonra, 1);

    // Dismissed: the refusal stays the explanation, and the timer's attempts log in no more.
    a.formuKapat();
    ASSERT_TRUE(bekle([&] { return !a.mesgul() && !a.formAcik(); }));
    EXPECT_EQ(a.durumYazisi(), reddedildi);
    const int n = a.nesil();
    ASSERT_TRUE(bekle([&] { return a.nesil() >= n + 3; })) << "the timer keeps offering YENİLE";
    EXPECT_FALSE(a.formAcik());
    EXPECT_EQ(girisler(), sonra);
    EXPECT_EQ(bitti.count(), 0);

    // YENİLE asks again; the same wrong password is refused again (the user asked for it) and the
    // form comes back; the right one loads at once, with no retry wait (an hour).
    a.setDenemeAraligi(3600 * 1000);
    ASSERT_TRUE(bekle([&] { return !a.mesgul(); }));
    a._dene();
    ASSERT_TRUE(bekle([&] { return a.formAcik(); }));
    a.hesapGir(sunucu.adres(), sunucu.kullanici(), S("yanlis"));
    ASSERT_TRUE(bekle([&] { return girisler() == sonra + 1 && a.formAcik(); }));
    EXPECT_EQ(a.durumYazisi(), reddedildi);
    EXPECT_FALSE(testKoku().hesaplar.kayitliBilgi().has_value()) << "a refused account is not remembered";
    a.hesapGir(sunucu.adres(), sunucu.kullanici(), sunucu.sifre());
    ASSERT_TRUE(bekle([&] { return bitti.count() == 1; })) << a.durumYazisi().toStdString();
    EXPECT_EQ(testKoku().hesaplar.oturum(), dogruHesap());
    EXPECT_EQ(testKoku().veri.istemci()->kullanici(), sunucu.kullanici());
    EXPECT_EQ(testKoku().hesaplar.kayitliBilgi(), (KaynakHesap{sunucu.adres(), sunucu.kullanici(), {}}));
}

// First start without an account: the empty form; a dismissed form is offered again on YENİLE, not
// by the timer; an address without scheme is completed and remembered with the user name.
TEST_F(AcilisTest, FirstStartFormDismissedAndOfferedAgainOnRefresh)
{
    Acilis a(testKoku());
    a.setDenemeAraligi(100);
    QSignalSpy bitti(&a, &Acilis::tamamlandi);
    QSignalSpy formlar(&a, &Acilis::formDegisti);

    a.ac();
    ASSERT_TRUE(bekle([&] { return a.formAcik(); }));
    EXPECT_EQ(a.formSunucu(), QString());
    EXPECT_EQ(a.formKullanici(), QString());
    EXPECT_EQ(a.durumYazisi(), S("Hesap bilgilerinizi girin."));
    EXPECT_TRUE(a.mesgul());
    a._dene();
    EXPECT_EQ(a.nesil(), 1) << "YENİLE while the form waits does nothing";

    // Server and user name are required.
    testKoku().bildirim.setEvSahibi(true);
    a.hesapGir(S("  "), S("u"), S("p"));
    EXPECT_TRUE(a.formAcik());
    EXPECT_EQ(testKoku().bildirim.metin(), S("Sunucu adresi ve kullanıcı adı gerekli."));

    a.formuKapat();
    ASSERT_TRUE(bekle([&] { return !a.mesgul(); }));
    EXPECT_EQ(a.durumYazisi(), S("Hesap bilgisi girilmedi. Hesap girmek için YENİLE."));
    EXPECT_TRUE(a.denemeBekliyor());
    formlar.clear();
    const int n = a.nesil();
    ASSERT_TRUE(bekle([&] { return a.nesil() >= n + 3; }));
    EXPECT_EQ(formlar.count(), 0) << "the timer does not open a dismissed form";
    EXPECT_EQ(girisler(), 0);

    a.setDenemeAraligi(3600 * 1000);
    ASSERT_TRUE(bekle([&] { return !a.mesgul(); }));
    a._dene();
    ASSERT_TRUE(bekle([&] { return a.formAcik(); }));
    const QString adres = sunucu.adres().mid(QStringLiteral("http://").size());
    a.hesapGir(S(" ") + adres + S(" "), S(" ") + sunucu.kullanici(), sunucu.sifre());
    ASSERT_TRUE(bekle([&] { return bitti.count() == 1; })) << a.durumYazisi().toStdString();
    EXPECT_EQ(testKoku().hesaplar.oturum(), (KaynakHesap{S("http://") + adres, sunucu.kullanici(), sunucu.sifre()}));
    const auto bilgi = testKoku().hesaplar.kayitliBilgi();
    ASSERT_TRUE(bilgi.has_value());
    EXPECT_EQ(bilgi->kullanici, sunucu.kullanici());
    EXPECT_EQ(bilgi->sifre, QString()) << "the password is never in the key-value store";
}

// A store that cannot keep the account key (written once the server has accepted the account)
// fails the attempt like a catalogue failure: the message with the retry, and the next attempt
// once the store takes writes again.
TEST_F(AcilisTest, StoreWriteFailureDuringTheAccountCheckIsRetried)
{
    testKoku().depo.sil(S("hesap"));
    QCoro::waitFor(testKoku().depo.bosalt());
    const QString ad = S("acilis-kilit");
    {
        QSqlDatabase kilit = QSqlDatabase::addDatabase(S("QSQLITE"), ad);
        kilit.setDatabaseName(testKoku().depo.dosyaYolu());
        ASSERT_TRUE(kilit.open());
        QSqlQuery q(kilit);
        ASSERT_TRUE(q.exec(S("BEGIN EXCLUSIVE")));
        ASSERT_TRUE(q.exec(S("INSERT OR REPLACE INTO kv(key, value) VALUES('kilit', '1')")));

        testKoku().hesaplar.oturumKur(dogruHesap());
        Acilis a(testKoku());
        a.setDenemeAraligi(200);
        QSignalSpy bitti(&a, &Acilis::tamamlandi);
        a.ac();
        ASSERT_TRUE(bekle([&] { return !a.mesgul(); }));
        EXPECT_TRUE(a.durumYazisi().startsWith(S("Yayın sunucusundan liste alınamadı (Cihazdaki kayıt yazılamadı)")))
            << a.durumYazisi().toStdString();
        EXPECT_TRUE(a.denemeBekliyor());
        EXPECT_GE(girisler(), 1) << "the server is asked first: the account key is written once it accepted the account";

        ASSERT_TRUE(q.exec(S("ROLLBACK")));
        kilit.close();
        ASSERT_TRUE(bekle([&] { return bitti.count() == 1; })) << a.durumYazisi().toStdString();
        EXPECT_EQ(testKoku().depo.oku(S("hesap")), dogruHesap().anahtar());
    }
    QSqlDatabase::removeDatabase(ad);
}

// GÜNCELLE opens the update window over the top page, once however often it is pressed while
// the window is open.
TEST_F(AcilisTest, UpdateButtonOpensTheUpdateWindow)
{
    TestYuzeyi yuzey;
    testKoku().guncellemeHizmeti.yuzeyKur(&yuzey);
    Acilis a(testKoku());
    a._guncelle();
    ASSERT_TRUE(yuzey.bekle(1));
    EXPECT_EQ(yuzey.gorunumler, QStringList{S("GuncellemePenceresi")});
    a._guncelle();
    EXPECT_EQ(yuzey.gorunumler.size(), 1);
    yuzey.kapat();
    ASSERT_TRUE(bekle([] { return !testKoku().guncellemeHizmeti.pencereAcik(); }));
    a._guncelle();
    ASSERT_TRUE(yuzey.bekle(2));
    yuzey.kapat();
    testKoku().guncellemeHizmeti.yuzeyKur(nullptr);
}

} // namespace

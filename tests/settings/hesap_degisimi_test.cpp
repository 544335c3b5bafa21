// Changing the source account from the account tab: the splash's form opens filled with the
// account in use; another account, once its server accepts it, forgets the previous one's layout
// and is remembered on this device; a refused one changes nothing; a dismissed form carries on
// with the account in use. Demo servers over loopback.
#include "test_koku.h"
#include "ayarlar_ortami.h"

#include "acilis.h"
#include "demo_sunucu.h"
#include "hesap.h"
#include "hesap_ayarlari.h"
#include "hesap_kaynagi.h"
#include "izleme.h"
#include "veri.h"

#include <QSignalSpy>
#include <QTest>

namespace {

KaynakHesap hesap(const DemoSunucu &s)
{
    return KaynakHesap{s.adres(), s.kullanici(), s.sifre()};
}

// Runs one splash until the home screen would replace it.
void acilisBitir(Acilis &a, QSignalSpy &bitti)
{
    ASSERT_TRUE(QTest::qWaitFor([&] { return bitti.count() == 1; }, 30000)) << a.durumYazisi().toStdString();
}

TEST_F(AyarlarTest, AccountChangeFromTheAccountTab)
{
    DemoSunucu ilk;
    DemoSunucu ikinci({S("--user"), S("ikinci"), S("--password"), S("gizli2"), S("--live"), S("12")});
    ASSERT_TRUE(ilk.calisiyor());
    ASSERT_TRUE(ikinci.calisiyor());

    // The first account in use, with a layout of its own.
    testKoku().hesaplar.oturumKur(hesap(ilk));
    {
        Acilis a(testKoku());
        QSignalSpy bitti(&a, &Acilis::tamamlandi);
        a.ac();
        acilisBitir(a, bitti);
    }
    testKoku().duzen.favoriDegis(S("1"));
    testKoku().duzen.izlendi(S("2"));
    HesapAyarlari tab(testKoku());
    EXPECT_EQ(tab.hesapIsmi(), S("demo"));

    // The button goes back to the splash as the only page.
    tab.hesapDegistir();
    ASSERT_EQ(yeniden.size(), 1u);
    EXPECT_EQ(yeniden[0].yol, S("shell/AcilisGorunum.qml"));

    // Dismissing the form goes on with the account in use: nothing is forgotten.
    {
        Acilis a(testKoku());
        QSignalSpy bitti(&a, &Acilis::tamamlandi);
        a.ac();
        ASSERT_TRUE(QTest::qWaitFor([&] { return a.formAcik(); }, 10000));
        EXPECT_EQ(a.formSunucu(), ilk.adres());
        EXPECT_EQ(a.formKullanici(), S("demo"));
        a.formuKapat();
        acilisBitir(a, bitti);
    }
    EXPECT_EQ(testKoku().duzen.fav(), QStringList{S("1")});
    EXPECT_EQ(testKoku().veri.hesap().value(S("username")), S("demo"));

    // Another account: the layout of the first is forgotten and the new catalogue is loaded.
    tab.hesapDegistir();
    {
        Acilis a(testKoku());
        QSignalSpy bitti(&a, &Acilis::tamamlandi);
        a.ac();
        ASSERT_TRUE(QTest::qWaitFor([&] { return a.formAcik(); }, 10000));
        a.hesapGir(ikinci.adres(), S("ikinci"), S("gizli2"));
        acilisBitir(a, bitti);
    }
    EXPECT_EQ(tab.hesapIsmi(), S("ikinci"));
    EXPECT_TRUE(testKoku().duzen.fav().isEmpty());
    EXPECT_TRUE(testKoku().duzen.son().isEmpty());
    EXPECT_EQ(testKoku().hesaplar.oturum()->kullanici, S("ikinci"));
    EXPECT_EQ(testKoku().veri.kanallar().size(), 12);
    // The accepted account is the one remembered for the next start.
    ASSERT_TRUE(testKoku().hesaplar.kayitliBilgi().has_value());
    EXPECT_EQ(testKoku().hesaplar.kayitliBilgi()->kullanici, S("ikinci"));
    EXPECT_EQ(testKoku().depo.oku(S("hesap")), hesap(ikinci).anahtar());

    testKoku().hesaplar.oturumKur(std::nullopt);
    testKoku().veri.kur(std::nullopt, {}, {}, {}, {}, {});
}

// A mistyped user name typed over the account in use: the server refuses it, and the account in
// use keeps everything of its own, in memory and on the device (favourites, channel order,
// resume positions, continue list, last radio station, the remembered account and its password);
// the form comes back, and dismissing it goes on with the account in use.
TEST_F(AyarlarTest, RefusedAccountTypedOverTheAccountInUseChangesNothing)
{
    DemoSunucu sunucu;
    ASSERT_TRUE(sunucu.calisiyor());
    const KaynakHesap kullanilan = hesap(sunucu);
    Izleme &izleme = testKoku().izleme;
    izleme.yukle(depo.depo);
    testKoku().depo.sil(S("hesap"));

    // The account in use, remembered on this device (the password only where the test session has
    // a credential store of its own), with a layout and progress of its own.
    const bool anahtarlik = qEnvironmentVariableIsSet("VELMORA_TEST_ANAHTARLIK");
    const bool hatirlandi = QCoro::waitFor(testKoku().hesaplar.kaydet(kullanilan));
    EXPECT_TRUE(hatirlandi || !anahtarlik);
    testKoku().hesaplar.oturumKur(kullanilan);
    {
        Acilis a(testKoku());
        QSignalSpy bitti(&a, &Acilis::tamamlandi);
        a.ac();
        acilisBitir(a, bitti);
    }
    Duzen &duzen = testKoku().duzen;
    Ayar &ayar = testKoku().ayar;
    duzen.favoriDegis(S("1"));
    duzen.siraYaz(S("1"), {S("3"), S("2")});
    duzen.izlendi(S("2"));
    izleme.konumYaz(S("f7"), 600, 3600);
    izleme.devamEkle(Izleme::filmGirdisi(S("7"), S("Film"), S(""), S("7.5"), S("mp4")));
    ayar.sonRadyo = S("501");
    ayar.kaydet();
    const auto hepsiYerinde = [&](const Duzen &d, const Izleme &i, const Ayar &a) {
        EXPECT_EQ(d.fav(), QStringList{S("1")});
        EXPECT_EQ(d.sira(S("1")), (QStringList{S("3"), S("2")}));
        EXPECT_EQ(d.son(), QStringList{S("2")});
        EXPECT_EQ(i.konum(S("f7")), std::optional<qint64>(600));
        EXPECT_EQ(i.devamListesi(S("film")).size(), 1);
        EXPECT_EQ(a.sonRadyo, S("501"));
    };
    const auto cihazdaYerinde = [&] {
        depo.depo.bekle();
        Duzen d;
        d.yukle(depo.depo);
        Izleme i;
        i.yukle(depo.depo);
        Ayar a;
        a.yukle(depo.depo);
        hepsiYerinde(d, i, a);
    };

    HesapAyarlari tab(testKoku());
    tab.hesapDegistir();
    Acilis a(testKoku());
    QSignalSpy bitti(&a, &Acilis::tamamlandi);
    a.ac();
    ASSERT_TRUE(QTest::qWaitFor([&] { return a.formAcik(); }, 10000));
    a.hesapGir(sunucu.adres(), S("dem0"), sunucu.sifre());
    ASSERT_TRUE(QTest::qWaitFor([&] { return a.formAcik() && a.formKullanici() == S("dem0"); }, 20000))
        << a.durumYazisi().toStdString();
    EXPECT_EQ(a.durumYazisi(), S("Kullanıcı adı ya da şifre yanlış"));

    hepsiYerinde(duzen, izleme, ayar);
    cihazdaYerinde();
    EXPECT_EQ(testKoku().depo.oku(S("hesap")), kullanilan.anahtar());
    EXPECT_EQ(testKoku().hesaplar.kayitliBilgi(), (KaynakHesap{kullanilan.sunucu, kullanilan.kullanici, {}}));
    if (hatirlandi)
        EXPECT_EQ(QCoro::waitFor(testKoku().hesaplar.kayitli()), kullanilan);
    EXPECT_EQ(testKoku().hesaplar.oturum(), kullanilan);
    EXPECT_EQ(testKoku().veri.hesap().value(S("username")), S("demo"));

    // Dismissed: the account in use loads again, with everything of its own.
    a.formuKapat();
    acilisBitir(a, bitti);
    hepsiYerinde(duzen, izleme, ayar);
    EXPECT_EQ(testKoku().hesaplar.oturum(), kullanilan);

    testKoku().hesaplar.oturumKur(std::nullopt);
    testKoku().veri.kur(std::nullopt, {}, {}, {}, {}, {});
}

} // namespace

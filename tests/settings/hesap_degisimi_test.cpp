// Changing the source account from the account tab: the splash's form opens filled with the
// account in use; another account forgets the previous one's layout and loads its catalogue;
// a dismissed form carries on with the account in use. Two demo servers over loopback.
#include "test_koku.h"
#include "ayarlar_ortami.h"

#include "acilis.h"
#include "demo_sunucu.h"
#include "hesap.h"
#include "hesap_ayarlari.h"
#include "hesap_kaynagi.h"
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

    testKoku().hesaplar.oturumKur(std::nullopt);
    testKoku().veri.kur(std::nullopt, {}, {}, {}, {}, {});
}

} // namespace

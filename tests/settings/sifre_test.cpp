// The settings password: the prompt's rules, opening the settings behind it, and the parental
// lock tab that sets, changes and removes it and guards the adult switch.
#include "test_koku.h"
#include "ayarlar_ortami.h"

#include "ana_ekran.h"
#include "ayarlar_ac.h"
#include "ebeveyn_ayarlari.h"

#include <QSignalSpy>
#include <QTest>

#include <qcorotask.h>

namespace {

TEST(SifreSor, FieldsKeepAtMostEightDigitsAndNewModeChecksLengthAndRepeat)
{
    const struct {
        const char *alan1, *alan2;
        const char *hata;  // the error shown, or null when the prompt ends
    } durumlar[] = {
        {"", "", "En az 4 hane"},
        {"123", "123", "En az 4 hane"},
        {"1234", "1235", "Şifreler aynı değil"},
        {"1234", "", "Şifreler aynı değil"},
        {"1234", "1234", nullptr},
        {"12345678", "12345678", nullptr},
    };
    for (const auto &d : durumlar) {
        SifreSor soru(S("Yeni şifre (en az 4 hane)"), true);
        QSignalSpy bitti(&soru, &SifreSor::bitti);
        soru.setAlan1(S(d.alan1));
        soru.setAlan2(S(d.alan2));
        soru._tamam();
        if (d.hata) {
            EXPECT_EQ(soru.hata(), S(d.hata)) << d.alan1 << "/" << d.alan2;
            EXPECT_FALSE(soru.bittiMi());
        } else {
            EXPECT_TRUE(soru.hata().isEmpty());
            ASSERT_EQ(bitti.count(), 1);
            EXPECT_EQ(soru.sonuc(), S(d.alan1));
        }
    }

    // A ninth digit or a letter cannot be typed.
    const struct { const char *yazilan, *kalan; } alanlar[] = {
        {"123456789", "12345678"}, {"12a3", "123"}, {"abc", ""}, {" 4 5 ", "45"}, {"١٢٣", ""}, {"1234567a8", "12345678"},
    };
    for (const auto &a : alanlar) {
        SifreSor soru(S("Ayarlar şifresi"), false);
        soru.setAlan1(S(a.yazilan));
        soru.setAlan2(S(a.yazilan));
        EXPECT_EQ(soru.alan1(), S(a.kalan)) << a.yazilan;
        EXPECT_EQ(soru.alan2(), S(a.kalan)) << a.yazilan;
    }

    // Check mode returns any entry, the empty one included; a cancel returns nothing; a prompt
    // ends once.
    SifreSor kontrol(S("Mevcut şifre"), false);
    kontrol._tamam();
    EXPECT_EQ(kontrol.sonuc(), QString());
    kontrol.vazgec();
    EXPECT_EQ(kontrol.sonuc(), QString());
    SifreSor iptal(S("Mevcut şifre"), false);
    iptal.setAlan1(S("1234"));
    iptal.vazgec();
    iptal._tamam();
    EXPECT_TRUE(iptal.bittiMi());
    EXPECT_EQ(iptal.sonuc(), std::nullopt);
}

// A second prompt asked while one is open cancels the first; the root view always sees the
// newest one.
TEST(SifreSor, NewPromptCancelsTheOpenOne)
{
    auto ilk = testKoku().sifreKutusu.sor(S("Mevcut şifre"), false);
    SifreSor *ilkSoru = testKoku().sifreKutusu.soru();
    ASSERT_TRUE(ilkSoru);
    auto ikinci = testKoku().sifreKutusu.sor(S("Ayarlar şifresi"), false);
    EXPECT_EQ(QCoro::waitFor(std::move(ilk)), std::nullopt);
    SifreSor *ikinciSoru = testKoku().sifreKutusu.soru();
    ASSERT_TRUE(ikinciSoru);
    EXPECT_EQ(ikinciSoru->baslik(), S("Ayarlar şifresi"));
    ikinciSoru->setAlan1(S("42"));
    ikinciSoru->_tamam();
    EXPECT_EQ(QCoro::waitFor(std::move(ikinci)), S("42"));
    QCoreApplication::processEvents();
    EXPECT_EQ(testKoku().sifreKutusu.soru(), nullptr);
}

// The third wrong entry in a row makes the next prompt wait: it says so, counts down, and takes no
// entry until the wait is over; then a right entry is accepted and the count starts over.
TEST(SifreSor, WrongEntriesInARowMakeTheNextPromptWait)
{
    SifreKutusu &kutu = testKoku().sifreKutusu;
    const auto dogruMu = [](const QString &g) { return g == S("2468"); };
    const auto gir = [&](const char *giris) {
        auto denetim = kutu.denetle(S("Ayarlar şifresi"), dogruMu);
        SifreSor *soru = kutu.soru();
        EXPECT_TRUE(soru);
        EXPECT_TRUE(soru->hata().isEmpty()) << soru->hata().toStdString();
        soru->setAlan1(S(giris));
        soru->_tamam();
        return QCoro::waitFor(std::move(denetim));
    };
    EXPECT_EQ(gir("1111"), SifreKutusu::Denetim::Yanlis);
    EXPECT_EQ(gir("2222"), SifreKutusu::Denetim::Yanlis);
    EXPECT_EQ(gir("3333"), SifreKutusu::Denetim::Yanlis);

    Dil::ortak().kur(S("tr"));
    auto denetim = kutu.denetle(S("Ayarlar şifresi"), dogruMu);
    SifreSor *soru = kutu.soru();
    ASSERT_TRUE(soru);
    EXPECT_EQ(soru->hata(), S("Çok fazla yanlış deneme. 1 sn bekleyin."));
    soru->setAlan1(S("2468"));
    soru->_tamam();
    EXPECT_FALSE(soru->bittiMi()) << "an entry was taken during the wait";
    ASSERT_TRUE(QTest::qWaitFor([&] { return soru->hata().isEmpty(); }, 10000));
    soru->_tamam();
    EXPECT_EQ(QCoro::waitFor(std::move(denetim)), SifreKutusu::Denetim::Dogru);
    EXPECT_EQ(gir("1111"), SifreKutusu::Denetim::Yanlis) << "the count started over";

    // A cancel during a wait ends the prompt and counts as no entry.
    auto iptal = kutu.denetle(S("Ayarlar şifresi"), dogruMu);
    kutu.soru()->vazgec();
    EXPECT_EQ(QCoro::waitFor(std::move(iptal)), SifreKutusu::Denetim::Vazgecildi);
}

// Opening the settings with and without a password: what is asked, what opens, what is said.
TEST_F(AyarlarTest, OpeningAsksForThePasswordOnlyWhenOneIsSet)
{
    const struct {
        const char *ad;
        const char *kayitli;           // stored "ayar" text; null: password set through the store
        std::optional<QString> cevap;  // the entry typed, or nothing for a cancel
        bool sorulur, acilir;
        const char *bildirim;
    } durumlar[] = {
        {"no password", "{}", std::nullopt, false, true, ""},
        {"right password", nullptr, S("2468"), true, true, ""},
        {"wrong password", nullptr, S("1357"), true, false, "Şifre yanlış"},
        {"empty entry", nullptr, S(""), true, false, "Şifre yanlış"},
        {"cancelled", nullptr, std::nullopt, true, false, ""},
        {"clear password of an older store", R"({"sifre":"9753"})", S("9753"), true, true, ""},
        {"clear password, wrong entry", R"({"sifre":"9753"})", S("975"), true, false, "Şifre yanlış"},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        GeciciDepo kendi;
        kendi.depo.yaz(S("ayar"), S(d.kayitli ? d.kayitli : "{}"));
        kendi.depo.bekle();
        testKoku().ayar.yukle(kendi.depo);
        Dil::ortak().kur(S("tr"));
        if (!d.kayitli)
            testKoku().ayar.sifreKoy(S("2468"));
        acilanlar.clear();
        sorulanlar.clear();
        const int once = bildirimler();
        cevaplar = {d.cevap};

        QObject cagiran;
        auto ac = ayarlarAc(testKoku(), &cagiran, 0);
        EXPECT_EQ(sorulanlar, d.sorulur ? QStringList{S("Ayarlar şifresi")} : QStringList());
        ASSERT_EQ(acilanlar.size(), d.acilir ? 1u : 0u);
        if (d.acilir) {
            EXPECT_EQ(acilanlar[0].yol, S("settings/AyarlarGorunum.qml"));
            EXPECT_EQ(acilanlar[0].ozellikler.value(S("sekme")), 0);
            // Completes only when the settings page is closed again.
            QCoreApplication::processEvents();
            EXPECT_FALSE(ac.isReady());
            sayfaKapat();
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return ac.isReady(); }, 10000));
        EXPECT_EQ(bildirimler() - once, *d.bildirim ? 1 : 0);
        if (*d.bildirim)
            EXPECT_EQ(sonBildirim(), S(d.bildirim));
        cevaplar.clear();
    }
}

// The tab asked for reaches the page as it is; the page maps it (see the frame's test).
TEST_F(AyarlarTest, OpeningCarriesTheTabAndSkipsAGoneCaller)
{
    {
        QObject cagiran;
        auto ac = ayarlarAc(testKoku(), &cagiran, 1);
        ASSERT_EQ(acilanlar.size(), 1u);
        EXPECT_EQ(acilanlar[0].ozellikler.value(S("sekme")), 1);
        sayfaKapat();
        EXPECT_TRUE(QTest::qWaitFor([&] { return ac.isReady(); }, 10000));
    }
    // The caller is gone by the time the right password comes: nothing opens, nothing is said.
    testKoku().ayar.sifreKoy(S("2468"));
    auto *cagiran = new QObject;
    auto ac = ayarlarAc(testKoku(), cagiran, 0);
    SifreSor *soru = testKoku().sifreKutusu.soru();
    ASSERT_TRUE(soru);
    delete cagiran;
    soru->setAlan1(S("2468"));
    soru->_tamam();
    EXPECT_TRUE(QTest::qWaitFor([&] { return ac.isReady(); }, 10000));
    EXPECT_EQ(acilanlar.size(), 1u);
    EXPECT_EQ(bildirimler(), 0);
}

// The home screen's "Ayarlar" entry goes through the same door and redraws when it closes.
TEST_F(AyarlarTest, HomeEntryAsksForThePasswordAndRedrawsAfter)
{
    AnaEkran ana(testKoku());
    QSignalSpy yenilendi(&ana, &AnaEkran::yenilendi);
    testKoku().ayar.sifreKoy(S("8642"));

    cevaplar = {std::nullopt};
    ana.calistir(AnaEkran::Ayarlar);
    EXPECT_EQ(sorulanlar, QStringList{S("Ayarlar şifresi")});
    EXPECT_TRUE(acilanlar.empty());
    EXPECT_EQ(bildirimler(), 0);

    cevaplar = {S("1111")};
    ana._tus(Qt::Key_Return);
    EXPECT_TRUE(acilanlar.empty());
    EXPECT_EQ(sonBildirim(), S("Şifre yanlış"));

    cevaplar = {S("8642")};
    ana._tus(Qt::Key_Return);
    ASSERT_EQ(acilanlar.size(), 1u);
    EXPECT_EQ(acilanlar[0].yol, S("settings/AyarlarGorunum.qml"));
    EXPECT_EQ(acilanlar[0].ozellikler.value(S("sekme")), 0);
    EXPECT_EQ(sorulanlar.size(), 3);
    const int once = yenilendi.count();
    sayfaKapat();
    EXPECT_TRUE(QTest::qWaitFor([&] { return yenilendi.count() > once; }, 10000));
}

TEST_F(AyarlarTest, PasswordIsSetChangedAndRemovedWithTheCurrentOne)
{
    EbeveynAyarlari tab(testKoku());
    QSignalSpy degisti(&tab, &EbeveynAyarlari::degisti);
    EXPECT_FALSE(tab.sifreVar());

    // The first password needs no current one; a cancelled new-password prompt changes nothing.
    cevaplar = {std::nullopt};
    tab.sifreBelirle();
    EXPECT_EQ(sorulanlar, QStringList{S("Yeni şifre (en az 4 hane)")});
    EXPECT_FALSE(tab.sifreVar());
    EXPECT_EQ(bildirimler(), 0);

    cevaplar = {S("12345678")};
    tab.sifreBelirle();
    EXPECT_TRUE(tab.sifreVar());
    EXPECT_GT(degisti.count(), 0);
    EXPECT_EQ(sonBildirim(), S("Ayarlar şifresi kaydedildi"));
    // Only the digest is stored.
    const QString kayit = depo.kayitli(S("ayar"));
    EXPECT_FALSE(kayit.contains(S("12345678"))) << kayit.toStdString();
    EXPECT_TRUE(kayit.contains(S("$argon2id$"))) << kayit.toStdString();

    // Changing asks for the current one first: wrong → notice, unchanged; cancel → silent.
    sorulanlar.clear();
    cevaplar = {S("1234")};
    tab.sifreBelirle();
    EXPECT_EQ(sorulanlar, QStringList{S("Mevcut şifre")});
    EXPECT_EQ(sonBildirim(), S("Şifre yanlış"));
    EXPECT_TRUE(testKoku().ayar.sifreDogruMu(S("12345678")));
    const int once = bildirimler();
    cevaplar = {std::nullopt};
    tab.sifreKaldir();
    EXPECT_EQ(bildirimler(), once);
    EXPECT_TRUE(tab.sifreVar());

    sorulanlar.clear();
    cevaplar = {S("12345678"), S("5555")};
    tab.sifreBelirle();
    EXPECT_EQ(sorulanlar, (QStringList{S("Mevcut şifre"), S("Yeni şifre (en az 4 hane)")}));
    EXPECT_TRUE(testKoku().ayar.sifreDogruMu(S("5555")));
    EXPECT_FALSE(testKoku().ayar.sifreDogruMu(S("12345678")));

    // Removing: after it the settings open without a prompt.
    cevaplar = {S("5555")};
    tab.sifreKaldir();
    EXPECT_FALSE(tab.sifreVar());
    EXPECT_EQ(sonBildirim(), S("Ayarlar şifresi kaldırıldı"));
    sorulanlar.clear();
    QObject cagiran;
    auto ac = ayarlarAc(testKoku(), &cagiran);
    EXPECT_TRUE(sorulanlar.isEmpty());
    EXPECT_EQ(acilanlar.size(), 1u);
    sayfaKapat();
}

TEST_F(AyarlarTest, AdultSwitchAsksOnlyWhenSwitchingOn)
{
    EbeveynAyarlari tab(testKoku());
    QSignalSpy degisti(&tab, &EbeveynAyarlari::degisti);

    // No password: on and off without a prompt.
    tab.yetiskinYaz(true);
    EXPECT_TRUE(tab.yetiskin());
    tab.yetiskinYaz(false);
    EXPECT_FALSE(tab.yetiskin());
    EXPECT_TRUE(sorulanlar.isEmpty());

    testKoku().ayar.sifreKoy(S("2580"));
    const struct {
        std::optional<QString> cevap;
        bool sonra;
        const char *bildirim;
    } durumlar[] = {
        {std::nullopt, false, ""},
        {S("0000"), false, "Şifre yanlış"},
        {S("2580"), true, ""},
    };
    for (const auto &d : durumlar) {
        sorulanlar.clear();
        cevaplar = {d.cevap};
        const int once = bildirimler();
        const int sinyal = degisti.count();
        tab.yetiskinYaz(true);
        EXPECT_EQ(sorulanlar, QStringList{S("Mevcut şifre")});
        EXPECT_EQ(tab.yetiskin(), d.sonra);
        EXPECT_EQ(bildirimler() - once, *d.bildirim ? 1 : 0);
        // The switch redraws in every case, so a refused switch shows "off" again.
        EXPECT_GT(degisti.count(), sinyal);
    }
    EXPECT_TRUE(depo.kayitli(S("ayar")).contains(S("\"yetiskin\":true")));

    sorulanlar.clear();
    tab.yetiskinYaz(false);
    EXPECT_TRUE(sorulanlar.isEmpty());
    EXPECT_FALSE(tab.yetiskin());
}

// A tab closed while its prompt is open drops the answer: nothing stored, nothing said.
TEST_F(AyarlarTest, AnswerAfterTheTabClosedIsDropped)
{
    auto *tab = new EbeveynAyarlari(testKoku());
    tab->sifreBelirle();
    SifreSor *soru = testKoku().sifreKutusu.soru();
    ASSERT_TRUE(soru);
    EXPECT_TRUE(soru->yeni());
    delete tab;
    soru->setAlan1(S("4444"));
    soru->setAlan2(S("4444"));
    soru->_tamam();
    QTest::qWaitFor([] { return !testKoku().sifreKutusu.soru(); }, 10000);
    QCoreApplication::processEvents();
    EXPECT_FALSE(testKoku().ayar.sifreVarMi());
    EXPECT_EQ(bildirimler(), 0);
}

} // namespace

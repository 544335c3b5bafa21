// The settings in the real program: every tab, the password prompt in both modes, the settings
// behind their password, and the language change rebuilding the pages in German. Screenshots of
// each land in build/screenshots/.
#include "demo_sunucu.h"
#include "shell_oturum.h"

#include <gtest/gtest.h>

namespace {

QString S(const char *s) { return QString::fromUtf8(s); }

class Ayarlar : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!oturum.hazir() || !oturum.pencereYoneticisiVar())
            GTEST_SKIP() << "Xvfb and openbox are needed (scripts/setup installs them)";
        ASSERT_TRUE(sunucu.calisiyor());
        ASSERT_TRUE(oturum.anaEkranaGel(sunucu)) << oturum.iz().toStdString();
        ASSERT_FALSE(oturum.pencere().isEmpty());
    }

    // Waits for the n-th trace line that contains `metin` (counting from 1).
    bool izSayisi(const QString &metin, int n)
    {
        QElapsedTimer t;
        t.start();
        while (oturum.iz().count(metin) < n) {
            if (t.elapsed() > 20000 || oturum.oynatici().state() == QProcess::NotRunning)
                return false;
            oturum.oynatici().waitForReadyRead(100);
        }
        return true;
    }
    // Chooses a tab with the keyboard: from the page, Tab reaches the first tab row, the arrows
    // move between rows, Return shows the row's tab.
    void sekme(int i)
    {
        QStringList tuslar{S("Tab")};
        for (int k = 0; k < i; ++k)
            tuslar << S("Down");
        tuslar << S("Return");
        const int once = oturum.iz().count(S("settings tab %1").arg(i));
        oturum.tus(tuslar);
        ASSERT_TRUE(izSayisi(S("settings tab %1").arg(i), once + 1)) << oturum.iz().toStdString();
        QThread::msleep(700);
    }
    void ekranGoruntusu(const char *ad) { EXPECT_FALSE(oturum.goruntu(S(ad)).isNull()) << ad; }

    DemoSunucu sunucu;
    ShellOturum oturum;
};

TEST_F(Ayarlar, EveryTabThePasswordPromptAndGerman)
{
    // Home: "Ayarlar" is two rows up from "Kanallar"; no password yet, so the page opens at once.
    oturum.tus({S("Up"), S("Up"), S("Return")});
    ASSERT_TRUE(izSayisi(S("settings tab 0"), 1)) << oturum.iz().toStdString();
    EXPECT_FALSE(oturum.iz().contains(S("password prompt")));
    QThread::msleep(900);
    ekranGoruntusu("ayarlar_hesap");

    const char *const adlar[] = {nullptr, "ayarlar_kategoriler", "ayarlar_oynatici", "ayarlar_ebeveyn",
                                 "ayarlar_genel", "ayarlar_guncelle"};
    for (int i = 1; i <= 5; ++i) {
        // Escape leaves the page, Return on "Ayarlar" opens it again: each tab from a fresh page.
        sekme(i);
        ekranGoruntusu(adlar[i]);
        oturum.tus({S("Escape")});
        QThread::msleep(400);
        oturum.tus({S("Return")});
        ASSERT_TRUE(izSayisi(S("settings tab 0"), i + 1)) << oturum.iz().toStdString();
        QThread::msleep(500);
    }

    // Parental lock: "Şifre belirle" is the first control of the tab after the tab rows and
    // "Geri". A repeat that differs keeps the prompt open with its error.
    sekme(3);
    oturum.tus({S("Tab"), S("Tab"), S("Tab"), S("Tab"), S("Return")});
    ASSERT_TRUE(izSayisi(S("password prompt"), 1)) << oturum.iz().toStdString();
    QThread::msleep(400);
    oturum.tus({S("1"), S("2"), S("a"), S("3"), S("4"), S("Tab"), S("1"), S("2"), S("3"), S("5"), S("Return")});
    QThread::msleep(500);
    ekranGoruntusu("ayarlar_sifre_yeni");
    oturum.tus({S("BackSpace"), S("4"), S("Return")});
    QThread::msleep(600);
    ekranGoruntusu("ayarlar_ebeveyn_sifreli");

    // Back home, the settings now ask for their password.
    oturum.tus({S("Escape")});
    QThread::msleep(400);
    oturum.tus({S("Return")});
    ASSERT_TRUE(izSayisi(S("password prompt"), 2)) << oturum.iz().toStdString();
    QThread::msleep(400);
    oturum.tus({S("1"), S("2"), S("3")});
    QThread::msleep(300);
    ekranGoruntusu("ayarlar_sifre_sor");
    const int acilis = oturum.iz().count(S("settings tab 0"));
    oturum.tus({S("4"), S("Return")});
    ASSERT_TRUE(izSayisi(S("settings tab 0"), acilis + 1)) << oturum.iz().toStdString();

    // German: "Deutsch" is the fifth language chip; the pages are rebuilt with the settings on
    // "Genel" and no password prompt.
    sekme(4);
    const int genel = oturum.iz().count(S("settings tab 4"));
    oturum.tus({S("Tab"), S("Tab"), S("Tab"), S("Tab"), S("Tab"), S("Tab"), S("Tab"), S("Return")});
    ASSERT_TRUE(izSayisi(S("settings tab 4"), genel + 1)) << oturum.iz().toStdString();
    EXPECT_EQ(oturum.iz().count(S("password prompt")), 2);
    QThread::msleep(900);
    ekranGoruntusu("ayarlar_genel_de");

    // Escape returns to the home screen (the only page below).
    oturum.tus({S("Escape")});
    QThread::msleep(600);
    ekranGoruntusu("ayarlar_ana_de");
    EXPECT_NE(oturum.oynatici().state(), QProcess::NotRunning) << "the program ended after the language change";
}

} // namespace

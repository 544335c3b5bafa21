// The start of the real program: splash to home, screenshots, the exit confirmation.
#include "demo_sunucu.h"
#include "shell_oturum.h"

#include <gtest/gtest.h>

namespace {

TEST(ShellAcilis, SplashToHomeAndExitConfirmation)
{
    ShellOturum oturum;
    if (!oturum.hazir())
        GTEST_SKIP() << "Xvfb is needed (scripts/setup installs it)";
    DemoSunucu sunucu;
    ASSERT_TRUE(sunucu.calisiyor());
    oturum.baslat({QStringLiteral("--server"), sunucu.adres(), QStringLiteral("--username"), sunucu.kullanici(),
                   QStringLiteral("--password"), sunucu.sifre()});
    ASSERT_TRUE(oturum.izBekle(QStringLiteral("home-frame"))) << oturum.iz().toStdString();
    ASSERT_FALSE(oturum.pencere().isEmpty());
    QThread::msleep(4000); // cross-fade and poster downloads
    oturum.goruntu(QStringLiteral("shell_ana_ekran"));

    // Escape asks; Enter answers with the focused "Evet"; the program ends normally.
    oturum.tus({QStringLiteral("Escape")});
    QThread::msleep(400);
    oturum.goruntu(QStringLiteral("shell_cikis_sorusu"));
    EXPECT_NE(oturum.oynatici().state(), QProcess::NotRunning);
    oturum.tus({QStringLiteral("Return")});
    EXPECT_EQ(oturum.cikisBekle(), 0);
}

TEST(ShellAcilis, FailingServerShowsTheErrorOnTheSplash)
{
    ShellOturum oturum;
    if (!oturum.hazir())
        GTEST_SKIP() << "Xvfb is needed (scripts/setup installs it)";
    DemoSunucu sunucu({QStringLiteral("--fault"), QStringLiteral("*:status:500")});
    ASSERT_TRUE(sunucu.calisiyor());
    oturum.baslat({QStringLiteral("--server"), sunucu.adres(), QStringLiteral("--username"), sunucu.kullanici(),
                   QStringLiteral("--password"), sunucu.sifre()});
    ASSERT_TRUE(oturum.izBekle(QStringLiteral("HTTP 500"))) << oturum.iz().toStdString();
    ASSERT_FALSE(oturum.pencere().isEmpty());
    QThread::msleep(2500); // window shown and the splash faded in
    oturum.goruntu(QStringLiteral("shell_acilis_hata"));
    EXPECT_FALSE(oturum.iz().contains(QStringLiteral("home-frame")));
}

} // namespace

// The start of the real program: splash to home, screenshots, the exit confirmation.
#include "demo_sunucu.h"
#include "shell_oturum.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

TEST(ShellAcilis, SplashToHomeAndExitConfirmation)
{
    ShellOturum oturum;
    if (!oturum.hazir())
        GTEST_SKIP() << "Xvfb is needed (scripts/setup installs it)";
    DemoSunucu sunucu;
    ASSERT_TRUE(sunucu.calisiyor());
    oturum.sunucuylaBaslat(sunucu);
    ASSERT_TRUE(oturum.izBekle(QStringLiteral("home-frame"))) << oturum.iz().toStdString();
    ASSERT_FALSE(oturum.pencere().isEmpty());
    // The UI thread's longest stall up to home follows (the huge-account bench reads it).
    EXPECT_TRUE(oturum.izBekle(QStringLiteral("ui-longest-gap"))) << oturum.iz().toStdString();
    // The cross-fade ends and the posters come in.
    const QImage ana = oturum.durgunGoruntu(QStringLiteral("shell_ana_ekran"));
    ASSERT_FALSE(ana.isNull()) << "the home screen never held still";

    // Escape asks; Enter answers with the focused "Evet"; the program ends normally.
    oturum.tus({QStringLiteral("Escape")});
    EXPECT_FALSE(oturum.durgunGoruntu(QStringLiteral("shell_cikis_sorusu"), ana).isNull()) << "no question shown";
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
    oturum.sunucuylaBaslat(sunucu);
    ASSERT_TRUE(oturum.izBekle(QStringLiteral("HTTP 500"))) << oturum.iz().toStdString();
    ASSERT_FALSE(oturum.pencere().isEmpty());
    // The window is shown (the splash's first attempt may end before it is) and the splash has
    // faded in.
    ASSERT_TRUE(oturum.izBekle(QStringLiteral("first-frame"))) << oturum.iz().toStdString();
    EXPECT_FALSE(oturum.durgunGoruntu(QStringLiteral("shell_acilis_hata")).isNull());
    EXPECT_FALSE(oturum.iz().contains(QStringLiteral("home-frame")));
}

// A store file damaged between two runs: the program starts as on a first run (default
// settings) and keeps the damaged file beside the fresh one.
TEST(ShellAcilis, DamagedStoreFileStartsWithDefaults)
{
    ShellOturum oturum;
    if (!oturum.hazir())
        GTEST_SKIP() << "Xvfb is needed (scripts/setup installs it)";
    DemoSunucu sunucu;
    ASSERT_TRUE(sunucu.calisiyor());
    ASSERT_TRUE(QDir().mkpath(oturum.veriKlasoru()));
    {
        QFile f(oturum.veriKlasoru() + QStringLiteral("/velmora.db"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(8192, '\x5a'));
    }
    oturum.sunucuylaBaslat(sunucu);
    ASSERT_TRUE(oturum.izBekle(QStringLiteral("home-frame"))) << oturum.iz().toStdString();
    const QImage ana = oturum.durgunGoruntu(QStringLiteral("shell_bozuk_depo"));
    ASSERT_FALSE(ana.isNull());
    const QDir klasor(oturum.veriKlasoru());
    EXPECT_EQ(klasor.entryList({QStringLiteral("velmora.db.bozuk-*")}, QDir::Files).size(), 1) << klasor.entryList().join(u' ').toStdString();
    EXPECT_TRUE(klasor.exists(QStringLiteral("velmora.db")));

    oturum.tus({QStringLiteral("Escape")});
    ASSERT_FALSE(oturum.durgunGoruntu(QStringLiteral("shell_bozuk_depo_cikis"), ana).isNull());
    oturum.tus({QStringLiteral("Return")});
    EXPECT_EQ(oturum.cikisBekle(), 0);
}

} // namespace

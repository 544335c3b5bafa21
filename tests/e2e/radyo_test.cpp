// The radio screen in the real program: opened from the home screen, playing a station, and an
// account without radio. Screenshots land in build/screenshots/.
#include "demo_sunucu.h"
#include "shell_oturum.h"

#include <gtest/gtest.h>

namespace {

// Starts the player on a demo server and opens "Radyo" from the home menu.
void radyoyuAc(ShellOturum &oturum, const DemoSunucu &sunucu)
{
    // No sound device under Xvfb.
    oturum.sessizBaslat();
    ASSERT_TRUE(oturum.anaEkranaGel(sunucu)) << oturum.iz().toStdString();
    ASSERT_FALSE(oturum.pencere().isEmpty());
    oturum.tus({QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")});
    QThread::msleep(1000);
}

TEST(Radyo, StationPlaysFromTheHomeMenu)
{
    ShellOturum oturum;
    if (!oturum.hazir())
        GTEST_SKIP() << "Xvfb is needed (scripts/setup installs it)";
    DemoSunucu sunucu;
    ASSERT_TRUE(sunucu.calisiyor());
    radyoyuAc(oturum, sunucu);

    // The second station of "Tümü", then down one row in the list without playing it.
    oturum.tus({QStringLiteral("Down"), QStringLiteral("Return"), QStringLiteral("Down")});
    ASSERT_TRUE(oturum.izBekle(QStringLiteral("radio-playing"))) << oturum.iz().toStdString();
    QThread::msleep(2500); // logos and the status line
    oturum.goruntu(QStringLiteral("radyo_caliyor"));

    // Escape goes back home; the program keeps running.
    oturum.tus({QStringLiteral("Escape")});
    QThread::msleep(800);
    EXPECT_NE(oturum.oynatici().state(), QProcess::NotRunning);
}

TEST(Radyo, AccountWithoutRadio)
{
    ShellOturum oturum;
    if (!oturum.hazir())
        GTEST_SKIP() << "Xvfb is needed (scripts/setup installs it)";
    DemoSunucu sunucu({QStringLiteral("--radio"), QStringLiteral("0")});
    ASSERT_TRUE(sunucu.calisiyor());
    radyoyuAc(oturum, sunucu);
    oturum.tus({QStringLiteral("Return"), QStringLiteral("space")});
    QThread::msleep(800);
    oturum.goruntu(QStringLiteral("radyo_istasyon_yok"));
    EXPECT_FALSE(oturum.iz().contains(QStringLiteral("radio-playing")));
    EXPECT_NE(oturum.oynatici().state(), QProcess::NotRunning);
}

} // namespace

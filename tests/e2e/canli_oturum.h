#pragma once

// The live TV screen's whole-window runs: reading colours off a screenshot, and the way in from
// the start of the program to the red test channel playing beside the lists, which every such
// test starts from.
#include "demo_sunucu.h"
#include "shell_oturum.h"

#include <QColor>

#include <gtest/gtest.h>

// The colour at a point given as fractions of the width and the height.
inline QColor renk(const QImage &g, double x, double y)
{
    return g.pixelColor(int(g.width() * x), int(g.height() * y));
}

inline bool kirmizi(const QColor &c, int enAz)
{
    return c.red() >= enAz && c.red() > c.green() + 40 && c.red() > c.blue() + 40;
}

// Starts the player on the demo server, opens "Kanallar" from the home screen (the highlighted
// entry) and waits until the first run's channel 1, the red test picture, shows beside the lists
// (the page's entry animation and the first frames over).
inline void canliyaGir(ShellOturum &oturum, const DemoSunucu &sunucu)
{
    ASSERT_TRUE(oturum.anaEkranaGel(sunucu)) << oturum.iz().toStdString();
    oturum.tus({QStringLiteral("Return")});
    ASSERT_TRUE(oturum.izBekle(QStringLiteral("live-playing 1"), 60000)) << oturum.iz().toStdString();
    ASSERT_TRUE(ShellOturum::bekle([&] { return kirmizi(renk(oturum.goruntu(), 0.6, 0.3), 180); }, 30000));
}

class CanliPencereTesti : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!oturum.hazir())
            GTEST_SKIP() << "Xvfb is needed (scripts/setup installs it)";
        ASSERT_TRUE(sunucu.calisiyor());
        canliyaGir(oturum, sunucu);
    }

    DemoSunucu sunucu;
    ShellOturum oturum;
};

// Window behaviour of the real program: title bar, maximise, full screen, close button.
#include "demo_sunucu.h"
#include "shell_oturum.h"

#include <gtest/gtest.h>

namespace {

const QColor baslikRengi(0x0D, 0x0B, 0x1F);

// True when the pixel a third of the way across and 16 pixels below the window's top matches
// baslikRengi within 5 on each channel; for a 1280-wide window at x = 0, that pixel is (426, 16).
bool baslikVar(ShellOturum &o)
{
    const QRect g = o.geometri();
    const QImage resim = o.goruntu();
    const QColor c = resim.pixelColor(g.x() + g.width() / 3, g.y() + 16);
    return qAbs(c.red() - baslikRengi.red()) < 6 && qAbs(c.green() - baslikRengi.green()) < 6
           && qAbs(c.blue() - baslikRengi.blue()) < 6;
}

class ShellPencere : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Skips instead of failing when there is no Xvfb or window manager.
        if (!oturum.hazir() || !oturum.pencereYoneticisiVar())
            GTEST_SKIP() << "Xvfb and openbox are needed (scripts/setup installs them)";
        ASSERT_TRUE(sunucu.calisiyor());
        oturum.sunucuylaBaslat(sunucu);
        ASSERT_FALSE(oturum.pencere().isEmpty());
        ASSERT_TRUE(oturum.izBekle(QStringLiteral("home-frame"))) << oturum.iz().toStdString();
        // Later steps read geometry and click the title, so they wait until the title bar has been
        // drawn.
        ASSERT_TRUE(ShellOturum::bekle([&] { return baslikVar(oturum); })) << "no title bar drawn";
    }

    DemoSunucu sunucu;
    ShellOturum oturum;
};

TEST_F(ShellPencere, MaximiseFullScreenAndTheTitleBar)
{
    EXPECT_TRUE(ShellOturum::bekle([&] { return baslikVar(oturum); }));
    const QRect normal = oturum.geometri();
    EXPECT_EQ(normal.size(), QSize(1280, 760));
    const QPoint baslik(normal.x() + normal.width() / 3, normal.y() + 16);

    // Double click on the title maximises; full screen from there and back returns to maximised.
    oturum.tikla(baslik, 1, 2);
    ASSERT_TRUE(ShellOturum::bekle([&] { return oturum.buyukMu(); }));
    oturum.tus({QStringLiteral("F11")});
    ASSERT_TRUE(ShellOturum::bekle([&] { return oturum.tamMi(); }));
    // Full screen is expected to hide the title bar.
    EXPECT_TRUE(ShellOturum::bekle([&] { return !baslikVar(oturum); })) << "the title bar stays in full screen";
    oturum.tus({QStringLiteral("F11")});
    ASSERT_TRUE(ShellOturum::bekle([&] { return !oturum.tamMi() && oturum.buyukMu(); }));
    EXPECT_TRUE(ShellOturum::bekle([&] { return baslikVar(oturum); })) << "the title bar did not come back";

    // Double click again restores the previous size.
    oturum.tikla(QPoint(oturum.geometri().x() + 400, oturum.geometri().y() + 16), 1, 2);
    ASSERT_TRUE(ShellOturum::bekle([&] { return !oturum.buyukMu(); }));
    EXPECT_TRUE(ShellOturum::bekle([&] { return oturum.geometri().size() == normal.size(); }));

    // Two quick full-screen requests end in normal mode.
    oturum.tus({QStringLiteral("F11"), QStringLiteral("F11")});
    // No state change signals that both presses were handled, so this is a fixed wait before the
    // checks.
    QThread::msleep(1500);
    EXPECT_FALSE(oturum.tamMi());
    EXPECT_FALSE(oturum.buyukMu());
    EXPECT_TRUE(baslikVar(oturum));
}

TEST_F(ShellPencere, CloseButtonEndsTheProgram)
{
    const QRect g = oturum.geometri();
    // Clicks 23 pixels in from the right edge, on the same row used for the title check.
    oturum.tikla(QPoint(g.right() - 23, g.y() + 16));
    EXPECT_EQ(oturum.cikisBekle(), 0);
}

} // namespace

// The live TV screen in the real program: home → Kanallar → the red test channel playing under
// the lists → full view with the information box → control bar → Escape to the lists → Escape to
// home. Screenshots of each step under build/screenshots/.
#include "canli_oturum.h"

namespace {

using CanliPencere = CanliPencereTesti;

// A first run plays the first channel of "Tümü", the red test picture.
TEST_F(CanliPencere, ListsFullViewControlBarAndBack)
{
    QThread::msleep(500);
    QImage g = oturum.goruntu(QStringLiteral("canli_liste"));
    ASSERT_FALSE(g.isNull());
    // The video shows through the right part of the list panel, darkened; beside the panel, as is.
    EXPECT_TRUE(kirmizi(renk(g, 0.44, 0.5), 60)) << renk(g, 0.44, 0.5).name().toStdString();
    EXPECT_TRUE(kirmizi(renk(g, 0.6, 0.3), 180)) << renk(g, 0.6, 0.3).name().toStdString();

    // Full view: the information box at first, with the control bar while the pointer is inside.
    oturum.tus({QStringLiteral("f")});
    ASSERT_TRUE(ShellOturum::bekle([&] { return oturum.tamMi(); }));
    QThread::msleep(1000);
    g = oturum.goruntu(QStringLiteral("canli_tam_bilgi"));
    oturum.xdotool({QStringLiteral("mousemove"), QString::number(g.width() / 2), QString::number(g.height() / 2)});
    QThread::msleep(7000);
    g = oturum.goruntu(QStringLiteral("canli_tam"));
    // Only the video: the red picture reaches the left part where the lists were.
    EXPECT_TRUE(kirmizi(renk(g, 0.3, 0.5), 180)) << renk(g, 0.3, 0.5).name().toStdString();

    oturum.xdotool({QStringLiteral("mousemove"), QString::number(g.width() / 2 + 40), QString::number(g.height() / 2 + 40)});
    QThread::msleep(800);
    g = oturum.goruntu(QStringLiteral("canli_kontrol_cubugu"));
    // The control bar darkens the bottom edge.
    const QColor alt = renk(g, 0.5, 0.985);
    EXPECT_LT(alt.red(), 200) << alt.name().toStdString();

    // Escape leaves the full view, the second one the screen.
    oturum.tus({QStringLiteral("Escape")});
    ASSERT_TRUE(ShellOturum::bekle([&] { return !oturum.tamMi(); }));
    QThread::msleep(800);
    oturum.goruntu(QStringLiteral("canli_liste_geri"));
    oturum.tus({QStringLiteral("Escape")});
    ASSERT_TRUE(oturum.izBekle(QStringLiteral("live-end"))) << oturum.iz().toStdString();
    QThread::msleep(1000);
    oturum.goruntu(QStringLiteral("canli_ana_ekrana_donus"));
    EXPECT_NE(oturum.oynatici().state(), QProcess::NotRunning);
}

} // namespace

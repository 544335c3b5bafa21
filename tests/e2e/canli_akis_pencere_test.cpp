// The live TV guide in the real program: the red test channel playing, G opens the guide panel on
// the right over the video (the content server's guide), the next day, channel 10 typed in while
// it is open (its guide from the demo panel), back to channel 1, then the full view with the
// information box's programme line. Screenshots of each step under build/screenshots/.
#include "canli_oturum.h"

namespace {

// The panel's very dark violet over the video.
bool panelRengi(const QColor &c)
{
    return c.red() < 70 && c.green() < 50 && c.blue() < 80;
}

// The panel's background shows somewhere down its column, between the rows: one row is the
// highlighted current programme, and where it lies depends on the time of day.
bool panelGorunur(const QImage &g)
{
    for (double y = 0.3; y < 0.95; y += 0.1)
        if (panelRengi(renk(g, 0.7, y)))
            return true;
    return false;
}

using CanliAkisPencere = CanliPencereTesti;

TEST_F(CanliAkisPencere, GuidePanelOverThePlayingChannelAndTheInformationBox)
{
    ASSERT_TRUE(kirmizi(renk(oturum.goruntu(), 0.7, 0.4), 180));

    // G: the panel covers the right part of the video, with the day chips and the rows.
    oturum.tus({QStringLiteral("g")});
    ASSERT_TRUE(ShellOturum::bekle([&] {
        const QImage g = oturum.goruntu();
        return !kirmizi(renk(g, 0.7, 0.4), 180) && panelGorunur(g);
    }, 10000)) << renk(oturum.goruntu(QStringLiteral("canli_akis_paneli_yok")), 0.7, 0.4).name().toStdString();
    QThread::msleep(2500); // the listing over loopback, scrolled to the current programme
    QImage g = oturum.goruntu(QStringLiteral("canli_akis_paneli"));
    // Left of the panel (40 % of the width, at least 360 px) the video shows as before.
    EXPECT_TRUE(kirmizi(renk(g, 0.52, 0.3), 180)) << renk(g, 0.52, 0.3).name().toStdString();

    oturum.tus({QStringLiteral("Right")});
    QThread::msleep(800);
    oturum.goruntu(QStringLiteral("canli_akis_yarin"));

    // Channel 10 typed in while the panel is open: its listing comes from the demo panel.
    oturum.tus({QStringLiteral("1"), QStringLiteral("0")});
    ASSERT_TRUE(ShellOturum::bekle([&] { return !kirmizi(renk(oturum.goruntu(), 0.52, 0.3), 180); }, 20000));
    QThread::msleep(2500);
    g = oturum.goruntu(QStringLiteral("canli_akis_panelden"));
    // Still open.
    EXPECT_TRUE(panelGorunur(g)) << renk(g, 0.7, 0.4).name().toStdString();

    // R goes back to channel 1, G closes the panel over it; the full view shows the information
    // box with now and next.
    oturum.tus({QStringLiteral("r")});
    ASSERT_TRUE(ShellOturum::bekle([&] { return kirmizi(renk(oturum.goruntu(), 0.52, 0.3), 180); }, 30000));
    oturum.tus({QStringLiteral("g")});
    ASSERT_TRUE(ShellOturum::bekle([&] { return kirmizi(renk(oturum.goruntu(), 0.7, 0.4), 180); }, 10000));
    oturum.tus({QStringLiteral("f")});
    ASSERT_TRUE(ShellOturum::bekle([&] { return oturum.tamMi(); }));
    QThread::msleep(1200);
    g = oturum.goruntu(QStringLiteral("canli_tam_bilgi_programi"));
    // The box darkens the bottom of the picture.
    const QColor kutu = renk(g, 0.5, 0.86);
    EXPECT_LT(kutu.red(), 150) << kutu.name().toStdString();

    oturum.tus({QStringLiteral("Escape")});
    ASSERT_TRUE(ShellOturum::bekle([&] { return !oturum.tamMi(); }));
    oturum.tus({QStringLiteral("Escape")});
    ASSERT_TRUE(oturum.izBekle(QStringLiteral("live-end"))) << oturum.iz().toStdString();
}

} // namespace

// A panel message in the real program: shown over the home screen about 8 s after the start,
// acknowledged with the keyboard, and the exit notice sent when the window closes.
#include "demo_panel.h"
#include "shell_oturum.h"

#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

TEST(PanelMesaj, AnaEkranUstundeMesajOkudumVeCikisBildirimi)
{
    ShellOturum oturum;
    if (!oturum.hazir())
        GTEST_SKIP() << "Xvfb is needed (scripts/setup installs it)";
    DemoSunucu sunucu({QStringLiteral("--panel-message"),
                       QStringLiteral("Bakım duyurusu|Bu gece 02:00 ile 04:00 arasında sunucularımızda bakım yapılacaktır. "
                                      "<b>Yayınlarda</b> kısa kesintiler olabilir; anlayışınız için teşekkür ederiz.")});
    ASSERT_TRUE(sunucu.calisiyor());
    oturum.sunucuylaBaslat(sunucu);
    ASSERT_TRUE(oturum.izBekle(QStringLiteral("home-frame"))) << oturum.iz().toStdString();
    ASSERT_TRUE(oturum.izBekle(QStringLiteral("panel-message"), 60000)) << oturum.iz().toStdString();
    ASSERT_FALSE(oturum.pencere().isEmpty());
    EXPECT_FALSE(oturum.durgunGoruntu(QStringLiteral("panel_mesaj_ana_ekran")).isNull()); // posters and the dialog drawn

    // Escape leaves it open; Enter on "OKUDUM" acknowledges it.
    oturum.tus({QStringLiteral("Escape")});
    oturum.tus({QStringLiteral("Return")});
    EXPECT_TRUE(ShellOturum::bekle([&] { return DemoPanel::alinan(sunucu, QStringLiteral("mesaj-okundu")).size() == 1; }, 20000));
    const QJsonArray okundu = DemoPanel::alinan(sunucu, QStringLiteral("mesaj-okundu"));
    ASSERT_EQ(okundu.size(), 1);
    EXPECT_EQ(okundu.at(0).toObject().value(QStringLiteral("id")).toString(), QStringLiteral("1"));

    // The home screen has the keys again: Escape asks, Enter confirms; the notice goes out once.
    oturum.tus({QStringLiteral("Escape")});
    QThread::msleep(400);
    oturum.tus({QStringLiteral("Return")});
    EXPECT_EQ(oturum.cikisBekle(15000), 0);
    EXPECT_EQ(DemoPanel::alinan(sunucu, QStringLiteral("cikis")).size(), 1);
}

} // namespace

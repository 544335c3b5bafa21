// The update window in the real program: opened by the home screen's automatic check when the
// panel offers a newer version, its own check, the offer with the keyboard focus, and a download
// in progress (held at half by the demo panel, so the installer never starts here); and the
// settings' update tab offering the same newer version.
#include "demo_panel.h"
#include "shell_oturum.h"

#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

TEST(GuncellemePenceresi, OtomatikDenetimTeklifVeIndirme)
{
    ShellOturum oturum;
    if (!oturum.hazir())
        GTEST_SKIP() << "Xvfb is needed (scripts/setup installs it)";
    DemoSunucu sunucu({QStringLiteral("--update"), QStringLiteral("1.8.1")});
    ASSERT_TRUE(sunucu.calisiyor());
    DemoPanel::ariza(sunucu, QStringLiteral("indir"), QStringLiteral("stall"));
    oturum.sunucuylaBaslat(sunucu);
    ASSERT_TRUE(oturum.izBekle(QStringLiteral("home-frame"))) << oturum.iz().toStdString();
    ASSERT_TRUE(oturum.izBekle(QStringLiteral("update-window"), 30000)) << oturum.iz().toStdString();
    // The automatic check and the window's own.
    ASSERT_TRUE(ShellOturum::bekle([&] { return DemoPanel::alinan(sunucu, QStringLiteral("surum-platform")).size() == 2; }));
    ASSERT_FALSE(oturum.pencere().isEmpty());
    EXPECT_FALSE(oturum.durgunGoruntu(QStringLiteral("guncelleme_penceresi_teklif")).isNull());

    // Enter on "İndir ve kur": the download starts and stops at half.
    oturum.tus({QStringLiteral("Return")});
    ASSERT_TRUE(oturum.izBekle(QStringLiteral("update-download"), 20000)) << oturum.iz().toStdString();
    ASSERT_TRUE(ShellOturum::bekle([&] { return DemoPanel::alinan(sunucu, QStringLiteral("indir")).size() == 1; }));
    EXPECT_EQ(DemoPanel::alinan(sunucu, QStringLiteral("indir")).at(0).toObject().value(QStringLiteral("_ua")).toString(),
              QStringLiteral("VelmoraMasaustu/1.8.0"));
    EXPECT_FALSE(oturum.durgunGoruntu(QStringLiteral("guncelleme_penceresi_indiriliyor")).isNull());

    // Escape closes the window; the home screen has the keys again (Escape asks to leave).
    oturum.tus({QStringLiteral("Escape")});
    QThread::msleep(400);
    oturum.tus({QStringLiteral("Escape")});
    QThread::msleep(400);
    oturum.tus({QStringLiteral("Return")});
    EXPECT_EQ(oturum.cikisBekle(15000), 0);
}

TEST(GuncellemePenceresi, GuncelleSekmesiYeniSurumuSunar)
{
    ShellOturum oturum;
    if (!oturum.hazir() || !oturum.pencereYoneticisiVar())
        GTEST_SKIP() << "Xvfb and openbox are needed (scripts/setup installs them)";
    DemoSunucu sunucu({QStringLiteral("--update"), QStringLiteral("1.8.1")});
    ASSERT_TRUE(sunucu.calisiyor());
    oturum.sunucuylaBaslat(sunucu);
    ASSERT_TRUE(oturum.izBekle(QStringLiteral("update-window"), 30000)) << oturum.iz().toStdString();
    ASSERT_TRUE(ShellOturum::bekle([&] { return DemoPanel::alinan(sunucu, QStringLiteral("surum-platform")).size() == 2; }));

    // Escape closes the offer; "Ayarlar" is two rows up from "Kanallar"; the update tab is the
    // sixth row of the tab list, and it checks again when it is shown.
    oturum.tus({QStringLiteral("Escape")});
    ASSERT_FALSE(oturum.durgunGoruntu(QStringLiteral("guncelleme_penceresi_kapandi")).isNull());
    oturum.tus({QStringLiteral("Up"), QStringLiteral("Up"), QStringLiteral("Return")});
    ASSERT_TRUE(oturum.izBekle(QStringLiteral("settings tab 0"), 20000)) << oturum.iz().toStdString();
    ASSERT_FALSE(oturum.durgunGoruntu(QStringLiteral("ayarlar_acildi")).isNull());
    QStringList tuslar{QStringLiteral("Tab")};
    for (int i = 0; i < 5; ++i)
        tuslar << QStringLiteral("Down");
    oturum.tus(tuslar << QStringLiteral("Return"));
    ASSERT_TRUE(oturum.izBekle(QStringLiteral("settings tab 5"), 20000)) << oturum.iz().toStdString();
    ASSERT_TRUE(ShellOturum::bekle([&] { return DemoPanel::alinan(sunucu, QStringLiteral("surum-platform")).size() == 3; }));
    EXPECT_FALSE(oturum.durgunGoruntu(QStringLiteral("guncelle_sekmesi_teklif")).isNull());
    EXPECT_EQ(oturum.iz().count(QStringLiteral("update-download")), 0);
}

} // namespace

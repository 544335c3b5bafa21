// A huge account in the real program: the demo server with 500 000 live channels, 200 000 films
// and 50 000 series. The splash reaches home, the live list opens and a search in it finds
// channels, the film list opens and a search in it finds films. Screenshots of each step under
// build/screenshots/. A long test (label `long`): the load alone takes tens of seconds.
#include "canli_oturum.h"

#include <QRegularExpression>

namespace {

// The number on the last trace line "<olay> <number>".
int sonSayi(const QString &iz, const QString &olay)
{
    const QRegularExpression satir(QStringLiteral(" %1 (\\d+)\\n").arg(olay));
    int sayi = -1;
    for (auto it = satir.globalMatch(iz); it.hasNext();)
        sayi = it.next().captured(1).toInt();
    return sayi;
}

TEST(BuyukHesap, HomeLiveListSearchAndFilms)
{
    ShellOturum oturum;
    if (!oturum.hazir())
        GTEST_SKIP() << "Xvfb is needed (scripts/setup installs it)";
    DemoSunucu sunucu({QStringLiteral("--live"), QStringLiteral("500000"), QStringLiteral("--films"),
                       QStringLiteral("200000"), QStringLiteral("--series"), QStringLiteral("50000")});
    ASSERT_TRUE(sunucu.calisiyor());

    // Home, with the UI thread's longest stall on the way noted in the trace.
    oturum.sunucuylaBaslat(sunucu);
    ASSERT_TRUE(oturum.izBekle(QStringLiteral("home-frame"), 1, 240000)) << oturum.iz().toStdString();
    EXPECT_TRUE(oturum.izBekle(QStringLiteral("ui-longest-gap"), 1, 30000)) << oturum.iz().toStdString();
    ASSERT_FALSE(oturum.durgunGoruntu(QStringLiteral("buyuk_hesap_ana"), {}, 60000).isNull());

    // "Kanallar": the first channel plays beside the lists.
    oturum.tus({QStringLiteral("Return")});
    ASSERT_TRUE(oturum.izBekle(QStringLiteral("live-playing 1"), 1, 120000)) << oturum.iz().toStdString();
    ASSERT_TRUE(ShellOturum::bekle([&] { return kirmizi(renk(oturum.goruntu(), 0.6, 0.3), 180); }, 60000));
    oturum.goruntu(QStringLiteral("buyuk_hesap_canli"));

    // The search box over "Tümü": some of the half million channels, not all, not none.
    oturum.tus({QStringLiteral("ctrl+f")});
    oturum.xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("120"), QStringLiteral("trt 1 hd")});
    ASSERT_TRUE(oturum.izBekle(QStringLiteral("live-search"), 8, 60000)) << oturum.iz().toStdString();
    const int kanal = sonSayi(oturum.iz(), QStringLiteral("live-search"));
    EXPECT_GT(kanal, 0);
    EXPECT_LT(kanal, 500000);
    QThread::msleep(500);
    oturum.goruntu(QStringLiteral("buyuk_hesap_canli_arama"));

    // Escape leaves the search box, then the screen.
    for (int i = 0; i < 3 && !oturum.iz().contains(QStringLiteral("live-end")); ++i) {
        oturum.tus({QStringLiteral("Escape")});
        oturum.izBekle(QStringLiteral("live-end"), 1, 5000);
    }
    ASSERT_TRUE(oturum.iz().contains(QStringLiteral("live-end"))) << oturum.iz().toStdString();
    ASSERT_TRUE(oturum.durulsun(60000));

    // "Filmler", then a search among them.
    oturum.tus({QStringLiteral("Down"), QStringLiteral("Return")});
    ASSERT_TRUE(oturum.izBekle(QStringLiteral("vod-browser-loaded"), 1, 180000)) << oturum.iz().toStdString();
    // Every film but the few of the demo's adult category, hidden by default.
    const int filmler = sonSayi(oturum.iz(), QStringLiteral("vod-browser-loaded"));
    EXPECT_GT(filmler, 199000);
    EXPECT_LE(filmler, 200000);
    ASSERT_FALSE(oturum.durgunGoruntu(QStringLiteral("buyuk_hesap_filmler"), {}, 60000).isNull());
    oturum.tus({QStringLiteral("ctrl+f")});
    oturum.xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("120"), QStringLiteral("derin")});
    ASSERT_TRUE(oturum.izBekle(QStringLiteral("vod-search"), 5, 60000)) << oturum.iz().toStdString();
    const int film = sonSayi(oturum.iz(), QStringLiteral("vod-search"));
    EXPECT_GT(film, 0);
    EXPECT_LT(film, 200000);
    QThread::msleep(500);
    oturum.goruntu(QStringLiteral("buyuk_hesap_film_arama"));
    EXPECT_NE(oturum.oynatici().state(), QProcess::NotRunning);
}

} // namespace

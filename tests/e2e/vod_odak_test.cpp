// The film and series screens by keyboard alone, in the real program: the browser opens with a
// card lit, a detail page with its button focused, and closing the player and then the page gives
// the focus back to what opened each. The focus is followed by the program's trace ("focus ...");
// a screenshot of every step lands under build/screenshots/.
#include "demo_sunucu.h"
#include "shell_oturum.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

class VodOdak : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!oturum.hazir())
            GTEST_SKIP() << "Xvfb is needed (scripts/setup installs it)";
        ASSERT_TRUE(sunucu.calisiyor());
        oturum.sessizBaslat();
        ASSERT_TRUE(oturum.anaEkranaGel(sunucu)) << oturum.iz().toStdString();
        // The pointer away from the window: only the keyboard lights anything.
        oturum.xdotool({QStringLiteral("mousemove"), QStringLiteral("0"), QStringLiteral("0")});
    }

    // What has the focus, by the last trace line about it.
    QString odak()
    {
        static const QRegularExpression satir(QStringLiteral("velmora-trace: \\d+ focus ([^\\n]*)"));
        QString son;
        for (auto it = satir.globalMatch(oturum.iz()); it.hasNext();)
            son = it.next().captured(1).trimmed();
        return son;
    }
    // Waits until the focus is on something that `kosul` accepts; its words.
    QString odakBekle(const std::function<bool(const QString &)> &kosul, int ms = 30000)
    {
        QString o;
        ShellOturum::bekle([&] { return kosul(o = odak()); }, ms);
        return o;
    }
    QString odakBekle(const QString &tam) { return odakBekle([&](const QString &o) { return o == tam; }); }
    static bool bas(const QString &o, const char *onek) { return o.startsWith(QString::fromUtf8(onek)); }

    // A screenshot once the window holds still, named by the step.
    void adim(int no, const char *ad)
    {
        oturum.durgunGoruntu(QStringLiteral("vod_odak_%1_%2").arg(no, 2, 10, QLatin1Char('0')).arg(QString::fromUtf8(ad)));
    }

    ShellOturum oturum;
    DemoSunucu sunucu;
};

TEST_F(VodOdak, FilmWalkByKeyboard)
{
    // Home → Filmler: the first card is lit.
    oturum.tus({QStringLiteral("Down"), QStringLiteral("Return")});
    ASSERT_TRUE(oturum.izBekle(QStringLiteral("vod-browser-loaded"))) << oturum.iz().toStdString();
    const QString ilk = odakBekle([](const QString &o) { return bas(o, "kart "); });
    ASSERT_TRUE(bas(ilk, "kart ")) << oturum.iz().toStdString();
    adim(1, "filmler_ilk_kart");

    // The first arrow lights the next card.
    oturum.tus({QStringLiteral("Right")});
    const QString kart = odakBekle([&](const QString &o) { return bas(o, "kart ") && o != ilk; });
    ASSERT_TRUE(bas(kart, "kart ") && kart != ilk) << oturum.iz().toStdString();
    adim(2, "filmler_ok");

    // Enter: the film page with its button focused.
    oturum.tus({QStringLiteral("Return")});
    const QString dugme = odakBekle([](const QString &o) { return bas(o, "dugme ▶"); });
    ASSERT_TRUE(bas(dugme, "dugme ▶")) << oturum.iz().toStdString();
    adim(3, "film_sayfasi");

    // Enter plays; Escape closes the player and the same button has the focus again.
    oturum.tus({QStringLiteral("Return")});
    ASSERT_TRUE(oturum.izBekle(QStringLiteral("player-opened 0 ok"))) << oturum.iz().toStdString();
    QThread::msleep(1500);
    oturum.goruntu(QStringLiteral("vod_odak_04_oynatici"));
    oturum.tus({QStringLiteral("Escape")});
    ASSERT_TRUE(oturum.izBekle(QStringLiteral("player-closed"))) << oturum.iz().toStdString();
    EXPECT_EQ(odakBekle(dugme), dugme) << oturum.iz().toStdString();
    adim(5, "film_sayfasi_geri");

    // Escape closes the page: the same card has the focus.
    oturum.tus({QStringLiteral("Escape")});
    EXPECT_EQ(odakBekle(kart), kart) << oturum.iz().toStdString();
    adim(6, "filmler_geri");
}

TEST_F(VodOdak, SeriesEpisodeWalkByKeyboard)
{
    // Home → Diziler → the second series.
    oturum.tus({QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")});
    ASSERT_TRUE(oturum.izBekle(QStringLiteral("vod-browser-loaded"))) << oturum.iz().toStdString();
    const QString ilk = odakBekle([](const QString &o) { return bas(o, "kart "); });
    ASSERT_TRUE(bas(ilk, "kart ")) << oturum.iz().toStdString();
    adim(11, "diziler_ilk_kart");
    oturum.tus({QStringLiteral("Right")});
    const QString kart = odakBekle([&](const QString &o) { return bas(o, "kart ") && o != ilk; });
    ASSERT_TRUE(bas(kart, "kart ") && kart != ilk) << oturum.iz().toStdString();
    oturum.tus({QStringLiteral("Return")});
    ASSERT_TRUE(bas(odakBekle([](const QString &o) { return bas(o, "dugme ▶"); }), "dugme ▶")) << oturum.iz().toStdString();
    adim(12, "dizi_sayfasi");

    // Down to the season tabs, down to the first episode, down to the second.
    oturum.tus({QStringLiteral("Down")});
    ASSERT_TRUE(odakBekle([](const QString &o) { return o.endsWith(QStringLiteral("Sezon")); }).endsWith(QStringLiteral("Sezon")))
        << oturum.iz().toStdString();
    oturum.tus({QStringLiteral("Down")});
    const QString birinci = odakBekle([](const QString &o) { return bas(o, "bolum "); });
    ASSERT_TRUE(bas(birinci, "bolum ")) << oturum.iz().toStdString();
    oturum.tus({QStringLiteral("Down")});
    const QString bolum = odakBekle([&](const QString &o) { return bas(o, "bolum ") && o != birinci; });
    ASSERT_TRUE(bas(bolum, "bolum ") && bolum != birinci) << oturum.iz().toStdString();
    adim(13, "dizi_bolum");

    // Enter plays it; Escape comes back to the same episode row.
    oturum.tus({QStringLiteral("Return")});
    ASSERT_TRUE(oturum.izBekle(QStringLiteral("player-opened 1 ok"))) << oturum.iz().toStdString();
    QThread::msleep(1500);
    oturum.goruntu(QStringLiteral("vod_odak_14_oynatici"));
    oturum.tus({QStringLiteral("Escape")});
    ASSERT_TRUE(oturum.izBekle(QStringLiteral("player-closed"))) << oturum.iz().toStdString();
    EXPECT_EQ(odakBekle(bolum), bolum) << oturum.iz().toStdString();
    adim(15, "dizi_bolum_geri");

    // Escape closes the page: the same card.
    oturum.tus({QStringLiteral("Escape")});
    EXPECT_EQ(odakBekle(kart), kart) << oturum.iz().toStdString();
    adim(16, "diziler_geri");
}

// The first click of a double click on the picture is not a click: the double click toggles full
// screen and nothing else; a single click still pauses.
TEST_F(VodOdak, DoubleClickOnThePictureOnlyTogglesFullScreen)
{
    oturum.tus({QStringLiteral("Down"), QStringLiteral("Return")});
    ASSERT_TRUE(bas(odakBekle([](const QString &o) { return bas(o, "kart "); }), "kart ")) << oturum.iz().toStdString();
    oturum.tus({QStringLiteral("Return")});
    ASSERT_TRUE(bas(odakBekle([](const QString &o) { return bas(o, "dugme ▶"); }), "dugme ▶")) << oturum.iz().toStdString();
    oturum.tus({QStringLiteral("Return")});
    ASSERT_TRUE(oturum.izBekle(QStringLiteral("player-opened 0 ok"))) << oturum.iz().toStdString();
    ASSERT_FALSE(oturum.tamMi());

    const QPoint orta = oturum.geometri().center();
    oturum.tikla(orta, 1, 2);
    ASSERT_TRUE(ShellOturum::bekle([&] { return oturum.tamMi(); })) << "the double click gives full screen\n" << oturum.iz().toStdString();
    // Longer than a double click's interval: a late single click would have come by now.
    QThread::msleep(1500);
    EXPECT_FALSE(oturum.iz().contains(QStringLiteral("player-play-pause"))) << oturum.iz().toStdString();
    oturum.goruntu(QStringLiteral("vod_odak_21_cift_tik_tam_ekran"));

    // Again: back to the window, still playing.
    oturum.tikla(oturum.geometri().center(), 1, 2);
    ASSERT_TRUE(ShellOturum::bekle([&] { return !oturum.tamMi(); })) << "the double click leaves full screen";
    QThread::msleep(1500);
    EXPECT_FALSE(oturum.iz().contains(QStringLiteral("player-play-pause"))) << oturum.iz().toStdString();

    // One click pauses.
    oturum.tikla(oturum.geometri().center());
    EXPECT_TRUE(oturum.izBekle(QStringLiteral("player-play-pause"), 1, 10000)) << oturum.iz().toStdString();
    EXPECT_FALSE(oturum.tamMi());
}

} // namespace

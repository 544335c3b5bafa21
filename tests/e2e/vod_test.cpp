// Films and series in the real program: home → Filmler → a film → play → seek → back shows the
// resume button; N in a series episode plays the next one, and its page then continues with it.
// Screenshots of the browser, both detail pages and the player.
#include "demo_sunucu.h"
#include "shell_oturum.h"

#include <gtest/gtest.h>

namespace {

class VodOturum
{
public:
    explicit VodOturum(ShellOturum &o)
        : _o(o)
    {
    }
    // Waits until `metin` has appeared `kez` times in the trace.
    bool izBekle(const QString &metin, int kez = 1, int ms = 30000) { return _o.izBekle(metin, kez, ms); }
    // The first poster card of the browser's grid (window of 1280 wide or more: scale from it).
    void ilkKart()
    {
        const QRect r = _o.geometri();
        const double s = qBound(0.7, r.width() / 1280.0, 1.6);
        const int x = r.x() + int(r.width() * 0.2 + 12 * s + 16 * s + 80 * s);
        const int y = r.y() + 32 + int(64 * s + 12 * s + 130 * s);
        _o.tikla(QPoint(x, y));
    }

private:
    ShellOturum &_o;
};

// The program on a demo server, at its home screen.
class VodPencere : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!oturum.hazir())
            GTEST_SKIP() << "Xvfb is needed (scripts/setup installs it)";
        ASSERT_TRUE(sunucu.calisiyor());
        ASSERT_TRUE(oturum.anaEkranaGel(sunucu)) << oturum.iz().toStdString();
    }

    ShellOturum oturum;
    DemoSunucu sunucu;
    VodOturum v{oturum};
};

TEST_F(VodPencere, FilmPlayedAndLeftOffersToResume)
{
    // Home → Filmler.
    oturum.tus({QStringLiteral("Down"), QStringLiteral("Return")});
    ASSERT_TRUE(v.izBekle(QStringLiteral("vod-browser-loaded"))) << oturum.iz().toStdString();
    QThread::msleep(2500); // posters
    oturum.goruntu(QStringLiteral("vod_filmler"));

    // A film: its page offers "İzle"; Enter plays it.
    v.ilkKart();
    ASSERT_TRUE(v.izBekle(QStringLiteral("film-page ▶  İzle"))) << oturum.iz().toStdString();
    QThread::msleep(1500);
    oturum.goruntu(QStringLiteral("vod_film_detay"));
    oturum.tus({QStringLiteral("Return")});
    ASSERT_TRUE(v.izBekle(QStringLiteral("player-opened 0 ok"))) << oturum.iz().toStdString();

    // Seek ahead (each press 10 s), show the bars over the picture with a subtitle, then back:
    // the page offers to resume where it was left.
    oturum.tus({QStringLiteral("Right"), QStringLiteral("Right"), QStringLiteral("Right"), QStringLiteral("Right")});
    QThread::msleep(1500);
    const QRect r = oturum.geometri();
    oturum.xdotool({QStringLiteral("mousemove"), QString::number(r.center().x()), QString::number(r.center().y())});
    QThread::msleep(500);
    oturum.goruntu(QStringLiteral("vod_oynatici"));
    oturum.tus({QStringLiteral("Escape")});
    ASSERT_TRUE(v.izBekle(QStringLiteral("player-closed"))) << oturum.iz().toStdString();
    ASSERT_TRUE(v.izBekle(QStringLiteral("film-page ▶  Devam et  00:"))) << oturum.iz().toStdString();
    QThread::msleep(1000);
    oturum.goruntu(QStringLiteral("vod_film_devam"));
}

TEST_F(VodPencere, NextEpisodeKeyAndTheSeriesPageContinuesWithIt)
{
    // Home → Diziler → a series → its first episode.
    oturum.tus({QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")});
    ASSERT_TRUE(v.izBekle(QStringLiteral("vod-browser-loaded"))) << oturum.iz().toStdString();
    QThread::msleep(2000);
    oturum.goruntu(QStringLiteral("vod_diziler"));
    v.ilkKart();
    ASSERT_TRUE(v.izBekle(QStringLiteral("series-page ▶  İzle: S"))) << oturum.iz().toStdString();
    QThread::msleep(1500);
    oturum.goruntu(QStringLiteral("vod_dizi_detay"));
    oturum.tus({QStringLiteral("Return")});
    ASSERT_TRUE(v.izBekle(QStringLiteral("player-opened 0 ok"))) << oturum.iz().toStdString();

    // N moves on to the next episode (the end of an episode doing the same is a player test).
    oturum.tus({QStringLiteral("n")});
    ASSERT_TRUE(v.izBekle(QStringLiteral("player-opened 1 ok"))) << oturum.iz().toStdString();
    QThread::msleep(1000);
    oturum.goruntu(QStringLiteral("vod_sonraki_bolum"));

    // Back on the series page the button continues with the episode now playing.
    oturum.tus({QStringLiteral("Escape")});
    ASSERT_TRUE(v.izBekle(QStringLiteral("player-closed"))) << oturum.iz().toStdString();
    EXPECT_TRUE(v.izBekle(QStringLiteral("series-page ▶  Devam et: S"))) << oturum.iz().toStdString();
}

} // namespace

// Reconnect protection of the live TV screen with real libmpv against the demo server's faulty
// streams. Waiting is done on the hand-moved clock; what libmpv reports comes in real time.

#include "test_koku.h"
#include "canli_ortak.h"

#include "../content/indir.h"
#include "oynatici.h"

#include <QSignalSpy>

namespace {

class CanliBaglantiTest : public CanliTesti
{
protected:
    void TearDown() override
    {
        ariza(S("clear=1"));
        CanliTesti::TearDown();
    }
    // Plans a fault for the following stream requests ("kind=stall&value=0"), or clears them.
    static void ariza(const QString &sorgu)
    {
        QCoro::waitFor(indir(QUrl(sunucuAdresi() + S("_demo/stream-fault?") + sorgu)));
    }
    // Moves the clock in watchdog steps until an attempt comes or `enFazla` has passed.
    bool denemeyeKadar(QSignalSpy &denemeler, std::chrono::milliseconds enFazla)
    {
        const qsizetype once = denemeler.size();
        for (auto t = 0ms; t < enFazla && denemeler.size() == once; t += 2s)
            saat.ilerlet(2s);
        return denemeler.size() > once;
    }
    static int bekleme(const QSignalSpy &d, qsizetype i) { return d.at(i).at(2).toInt(); }
    static QString neden(const QSignalSpy &d, qsizetype i) { return d.at(i).at(0).toString(); }
};

// A stream that never delivers is reopened once 20 s have passed since the open, not before.
TEST_F(CanliBaglantiTest, NeverStartingStreamIsReopenedAfter20Seconds)
{
    ariza(S("kind=stall&value=0"));
    CanliEkran &ekran = ac();
    QSignalSpy denemeler(&ekran, &CanliEkran::baglantiDenemesi);
    saat.ilerlet(18s);
    EXPECT_EQ(denemeler.size(), 0);
    saat.ilerlet(2s);
    ASSERT_EQ(denemeler.size(), 1);
    EXPECT_EQ(neden(denemeler, 0), S("takıldı"));
    EXPECT_EQ(bekleme(denemeler, 0), 0);
    EXPECT_TRUE(ekran.oynatma.baglaniyor);
}

// A stream that stops after playing is reopened 8 s after the watchdog last saw it move.
TEST_F(CanliBaglantiTest, FrozenStreamIsReopenedAfter8Seconds)
{
    ariza(S("kind=stall&value=3"));
    CanliEkran &ekran = ac();
    QSignalSpy denemeler(&ekran, &CanliEkran::baglantiDenemesi);
    ASSERT_TRUE(bekle([&] { return ekran.oynatici()->konum() > 0.5; }));
    saat.ilerlet(2s);
    ASSERT_GT(ekran.oynatma.sonKonum, 0);
    // Frozen: the position stands still for a while.
    double onceki = -1;
    ASSERT_TRUE(bekle([&] {
        QTest::qWait(1500);
        const double p = ekran.oynatici()->konum();
        const bool durdu = p == onceki;
        onceki = p;
        return durdu;
    }));
    saat.ilerlet(2s);
    ASSERT_EQ(ekran.oynatma.sonKonum, ekran.oynatici()->konum());
    saat.ilerlet(6s);
    EXPECT_EQ(denemeler.size(), 0);
    saat.ilerlet(2s);
    ASSERT_EQ(denemeler.size(), 1);
    EXPECT_EQ(neden(denemeler, 0), S("takıldı"));
}

// An error reopens at once, except within 1.5 s of the last open; so does an end of stream.
TEST_F(CanliBaglantiTest, ErrorAndEndReopenAtOnceButNotRightAfterAnOpen)
{
    ariza(S("kind=status&value=404"));
    CanliEkran &ekran = ac();
    QSignalSpy denemeler(&ekran, &CanliEkran::baglantiDenemesi);
    saat.ilerlet(1600ms);
    // libmpv's own error for the 404.
    ASSERT_TRUE(bekle([&] { return denemeler.size() == 1; }));
    EXPECT_EQ(neden(denemeler, 0), S("hata"));
    EXPECT_EQ(bekleme(denemeler, 0), 0);
    // The reopen fails as well, within the guard: nothing.
    ASSERT_TRUE(bekle([&] { return !ekran.oynatma.baglaniyor; }));
    QTest::qWait(300);
    EXPECT_EQ(denemeler.size(), 1);

    saat.ilerlet(1000ms);
    emit ekran.oynatici()->hata(S("x"));
    QTest::qWait(200);
    EXPECT_EQ(denemeler.size(), 1);
    saat.ilerlet(600ms);
    emit ekran.oynatici()->bittiDegisti(true);
    ASSERT_TRUE(bekle([&] { return denemeler.size() == 2; }));
    EXPECT_EQ(neden(denemeler, 1), S("bitti"));
    EXPECT_EQ(bekleme(denemeler, 1), 2);
}

// Repeated failures wait 0, 2, 4, 8, 16, 16 s; the notice comes from the second attempt on; a
// channel change starts counting afresh.
TEST_F(CanliBaglantiTest, BackOffAndNotice)
{
    ariza(S("kind=status&value=404"));
    CanliEkran &ekran = ac();
    QSignalSpy denemeler(&ekran, &CanliEkran::baglantiDenemesi);
    const QList<int> beklenen = {0, 2, 4, 8, 16, 16};
    for (qsizetype i = 0; i < beklenen.size(); ++i) {
        SCOPED_TRACE(i);
        bildirimSil();
        ASSERT_TRUE(denemeyeKadar(denemeler, 40s));
        EXPECT_EQ(bekleme(denemeler, i), beklenen[i]);
        EXPECT_EQ(ekran.oynatma.denemeSayisi, i + 1);
        EXPECT_EQ(bildirim(), i == 0 ? QString() : S("Bağlantı yenileniyor…"));
        saat.ilerlet(std::chrono::seconds(beklenen[i]));
        ASSERT_TRUE(bekle([&] { return !ekran.oynatma.baglaniyor; }));
    }
    ekran._kanalDegis(+1);
    EXPECT_EQ(ekran.oynatma.denemeSayisi, 0);
}

// Paused for a minute: no attempt, and none right after resuming.
TEST_F(CanliBaglantiTest, NothingWhilePaused)
{
    CanliEkran &ekran = ac();
    QSignalSpy denemeler(&ekran, &CanliEkran::baglantiDenemesi);
    ASSERT_TRUE(bekle([&] { return ekran.oynatici()->konum() > 0.5; }));
    saat.ilerlet(2s);
    tus(Qt::Key_Space);
    ASSERT_TRUE(ekran.oynatma.duraklatildi);
    ASSERT_TRUE(bekle([&] { return ekran.oynatici()->duraklatildi(); }));
    saat.ilerlet(60s);
    emit ekran.oynatici()->hata(S("x"));
    QTest::qWait(200);
    EXPECT_EQ(denemeler.size(), 0);
    tus(Qt::Key_Space);
    EXPECT_EQ(bildirim(), S("Devam"));
    saat.ilerlet(2s);
    EXPECT_EQ(denemeler.size(), 0);
}

// In real time: a stream whose connection drops plays on again.
TEST_F(CanliBaglantiTest, DroppedStreamPlaysAgain)
{
    ariza(S("kind=drop&value=3&count=1"));
    CanliEkran ekran(testKoku(), Saat::gercek());
    ekran.baslat();
    ASSERT_TRUE(bekle([&] { return ekran.oynatici() && ekran.oynatici()->konum() > 1; }));
    const double baslangic = ekran.oynatici()->konum();
    // Well past the drop, and moving.
    ASSERT_TRUE(bekle([&] { return ekran.oynatici()->konum() > baslangic + 8; }, 60000))
        << ekran.oynatici()->konum() << " from " << baslangic;
    const double p = ekran.oynatici()->konum();
    EXPECT_TRUE(bekle([&] { return ekran.oynatici()->konum() > p + 1; }));
}

} // namespace

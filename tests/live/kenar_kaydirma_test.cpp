// Scrolling a list while a row is dragged near its edges: the speed for each place of the pointer,
// and the steps on the hand-moved clock (starting, changing speed, stopping).

#include "elle_saat.h"
#include "kenar_kaydirma.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace std::chrono_literals;

namespace {

testing::AssertionResult yakin(const std::vector<qreal> &a, const std::vector<qreal> &b)
{
    bool ayni = a.size() == b.size();
    for (size_t i = 0; ayni && i < a.size(); ++i)
        ayni = std::abs(a[i] - b[i]) < 1e-6;
    if (ayni)
        return testing::AssertionSuccess();
    auto m = testing::AssertionFailure() << "steps:";
    for (qreal x : a)
        m << ' ' << x;
    return m;
}

TEST(KenarKaydirma, SpeedGrowsTowardsTheEdges)
{
    struct Durum
    {
        qreal y, yukseklik, hiz;
    };
    // Pixels a second.
    const Durum durumlar[] = {
        {200, 400, 0},       // between the bands
        {46, 400, 0},        // the inner side of the top band
        {354, 400, 0},       // the inner side of the bottom band
        {45, 400, -149.46},  // just inside: nearly the slowest
        {23, 400, -687.5},   // half way
        {0, 400, -1250},     // at the edge
        {-80, 400, -1250},   // past the edge: no faster
        {377, 400, 687.5},
        {400, 400, 1250},
        {900, 400, 1250},
        {10, 60, -687.5},    // a low list: bands of a third of its height (20 px)
        {50, 60, 687.5},
        {30, 60, 0},
        {10, 0, 0},          // no list to scroll
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(testing::Message() << "y " << d.y << " of " << d.yukseklik);
        EXPECT_NEAR(KenarKaydirma::hiz(d.y, d.yukseklik), d.hiz, 0.01);
    }
}

TEST(KenarKaydirma, StepsWhileThePointerStaysInABand)
{
    ElleSaat saat;
    std::vector<qreal> adimlar;
    KenarKaydirma k(saat, [&](qreal h) { adimlar.push_back(h); });

    k.isaretci(200, 400);
    saat.ilerlet(1s);
    EXPECT_TRUE(adimlar.empty());
    EXPECT_FALSE(k.kayiyor());

    // Into the bottom band at the edge: one step each 16 ms, 1250 px a second.
    k.isaretci(400, 400);
    EXPECT_TRUE(k.kayiyor());
    saat.ilerlet(48ms);
    EXPECT_TRUE(yakin(adimlar, {20, 20, 20}));

    // Further moves within the bands change the speed, not the rhythm.
    adimlar.clear();
    k.isaretci(23, 400);
    saat.ilerlet(32ms);
    EXPECT_TRUE(yakin(adimlar, {-11, -11}));

    // Back between the bands, and stopped: no more steps.
    adimlar.clear();
    k.isaretci(200, 400);
    saat.ilerlet(1s);
    EXPECT_TRUE(adimlar.empty());
    k.isaretci(0, 400);
    k.dur();
    saat.ilerlet(1s);
    EXPECT_TRUE(adimlar.empty());
    EXPECT_FALSE(k.kayiyor());
}

} // namespace

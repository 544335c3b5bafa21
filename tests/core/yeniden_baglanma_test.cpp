// The reconnect mechanism both players use: waits taken from the plan with the last one repeating,
// the notice from the plan's attempt on, counting afresh after a reset, and its waits on the clock.
#include "yeniden_baglanma.h"

#include "elle_saat.h"

#include <gtest/gtest.h>

#include <vector>

using namespace std::chrono_literals;

namespace {

struct PlanDurumu
{
    const char *ad;
    BaglantiPlani plan;
    // The waits of the first attempts, in seconds, and whether each one is told to the user.
    std::vector<int> beklemeler;
    std::vector<bool> haberler;
};

TEST(YenidenBaglanma, WaitsAndNoticesFollowThePlan)
{
    const PlanDurumu durumlar[] = {
        {"starts at once", {{0s, 2s, 4s, 8s, 16s}, 2}, {0, 2, 4, 8, 16, 16, 16}, {0, 1, 1, 1, 1, 1, 1}},
        {"told late", {{1s, 2s, 4s, 8s, 15s}, 4}, {1, 2, 4, 8, 15, 15, 15}, {0, 0, 0, 1, 1, 1, 1}},
        {"one wait", {{3s}, 1}, {3, 3, 3}, {1, 1, 1}},
    };
    for (const PlanDurumu &d : durumlar) {
        SCOPED_TRACE(d.ad);
        ElleSaat saat;
        YenidenBaglanma b(d.plan, saat);
        for (int tur = 0; tur < 2; ++tur) {
            SCOPED_TRACE(tur == 0 ? "first run" : "after a reset");
            EXPECT_EQ(b.deneme, 0);
            EXPECT_FALSE(b.haberVer());
            for (size_t i = 0; i < d.beklemeler.size(); ++i) {
                SCOPED_TRACE(i + 1);
                EXPECT_EQ(b.sonraki(), std::chrono::seconds(d.beklemeler[i]));
                EXPECT_EQ(b.deneme, int(i + 1));
                EXPECT_EQ(b.haberVer(), d.haberler[i]);
            }
            b.sifirla();
        }
    }
}

TEST(YenidenBaglanma, WaitRunsOnceOnTheClockAndAZeroWaitRunsAtOnce)
{
    ElleSaat saat;
    YenidenBaglanma b({{0s, 2s}, 1}, saat);
    int calisti = 0;

    b.bekle(0ms, [&] { ++calisti; });
    EXPECT_EQ(calisti, 1) << "a zero wait runs before returning";
    EXPECT_FALSE(b.bekliyor());

    b.bekle(2s, [&] { ++calisti; });
    EXPECT_TRUE(b.bekliyor());
    saat.ilerlet(2s - 1ms);
    EXPECT_EQ(calisti, 1);
    saat.ilerlet(1ms);
    EXPECT_EQ(calisti, 2);
    EXPECT_FALSE(b.bekliyor());
    saat.ilerlet(10s);
    EXPECT_EQ(calisti, 2) << "once";

    // A new wait supersedes the running one; a zero wait does too.
    int ilk = 0;
    int ikinci = 0;
    b.bekle(5s, [&] { ++ilk; });
    b.bekle(1s, [&] { ++ikinci; });
    saat.ilerlet(10s);
    EXPECT_EQ(ilk, 0);
    EXPECT_EQ(ikinci, 1);
    b.bekle(5s, [&] { ++ilk; });
    b.bekle(0ms, [&] { ++ikinci; });
    saat.ilerlet(10s);
    EXPECT_EQ(ilk, 0);
    EXPECT_EQ(ikinci, 2);

    // Neither a stopped wait nor that of a destroyed mechanism runs.
    b.bekle(1s, [&] { ++ilk; });
    b.durdur();
    EXPECT_FALSE(b.bekliyor());
    {
        YenidenBaglanma gecici({{1s}, 1}, saat);
        gecici.bekle(1s, [&] { ++ilk; });
    }
    saat.ilerlet(10s);
    EXPECT_EQ(ilk, 0);
}

} // namespace

// Wrong password entries in a row slow the next ones down.
#include "deneme_siniri.h"

#include <gtest/gtest.h>

namespace {

TEST(DenemeSiniri, WaitGrowsFromTheThirdWrongEntryAndEndsWithARightOne)
{
    DenemeSiniri s;
    qint64 simdi = 1000;
    // The wait after each wrong entry in a row: none for the first two, then 1 s doubling to 30 s.
    const qint64 beklemeler[] = {0, 0, 1000, 2000, 4000, 8000, 16000, 30000, 30000, 30000};
    for (const qint64 beklenen : beklemeler) {
        s.yanlis(simdi);
        EXPECT_EQ(s.kalanMs(simdi), beklenen) << "at " << simdi;
        EXPECT_EQ(s.kalanMs(simdi + beklenen), 0);
        simdi += beklenen + 500;
    }
    s.dogru();
    EXPECT_EQ(s.kalanMs(simdi), 0);
    s.yanlis(simdi);
    s.yanlis(simdi);
    EXPECT_EQ(s.kalanMs(simdi), 0) << "a right entry starts the count over";
    s.yanlis(simdi);
    EXPECT_EQ(s.kalanMs(simdi + 400), 600);
}

} // namespace

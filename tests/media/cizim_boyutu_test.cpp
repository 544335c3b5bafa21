/*
 * Checks cizimBoyutu against a table of view size, video size, mode name ("sigdir", "doldur",
 * "uzat") and expected size, including an unknown 0x0 video, which gives the view size, and an
 * empty view, which gives 0x0.
 */
#include "cizim_boyutu.h"

#include <gtest/gtest.h>

TEST(CizimBoyutu, BuyukBuyutulenResimKendiBoyundaKalanlarGorunumBoyundaCizilir)
{
    struct Durum
    {
        const char *ad;
        QSize hedef, video;
        const char *oran;
        QSize beklenen;
    };
    // In the enlarged rows, the expected size is the view divided by the enlargement: 320x180
    // fitted in 1920x1200 is enlarged 6 times (the smaller of 6 and 6.67), and 1920x1200 / 6 gives
    // 320x200.
    const Durum durumlar[] = {
        // 240x180 in 640x360: fitted it is enlarged twice, filled 2.67 times (cropped top and bottom).
        {"fitted", {640, 360}, {240, 180}, "sigdir", {320, 180}},
        {"filled", {640, 360}, {240, 180}, "doldur", {240, 135}},
        {"stretched: the smaller enlargement", {640, 360}, {240, 180}, "uzat", {320, 180}},
        {"channel in a full-screen window", {1920, 1200}, {320, 180}, "sigdir", {320, 200}},
        {"anamorphic picture, display size", {1920, 1200}, {1024, 576}, "sigdir", {1024, 640}},
        {"one and a half times", {1920, 1080}, {1280, 720}, "sigdir", {1280, 720}},
        {"just under", {1920, 1080}, {1366, 768}, "sigdir", {1920, 1080}},
        {"same size", {1920, 1200}, {1920, 1080}, "sigdir", {1920, 1200}},
        {"made smaller", {640, 360}, {1920, 1080}, "doldur", {640, 360}},
        {"size not known yet", {1920, 1080}, {0, 0}, "sigdir", {1920, 1080}},
        {"empty view", {0, 0}, {320, 180}, "sigdir", {0, 0}},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        EXPECT_EQ(cizimBoyutu(d.hedef, d.video, QString::fromLatin1(d.oran)), d.beklenen);
    }
}

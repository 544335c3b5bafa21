#include "ana_ekran.h"

#include <gtest/gtest.h>

namespace {

TEST(AnaEkran, MenuKeysWrapAndEscapeAsksBeforeExiting)
{
    AnaEkran e;
    EXPECT_EQ(e.secim(), 0);
    EXPECT_TRUE(e._tus(Qt::Key_Up));
    EXPECT_EQ(e.secim(), AnaEkran::Cikis);
    EXPECT_TRUE(e._tus(Qt::Key_Down));
    EXPECT_EQ(e.secim(), AnaEkran::Kanallar);
    for (int i = 0; i < 4; ++i)
        e._tus(Qt::Key_Down);
    EXPECT_EQ(e.secim(), AnaEkran::Ayarlar);
    EXPECT_FALSE(e._tus(Qt::Key_Left));
    EXPECT_FALSE(e._tus(Qt::Key_A));

    EXPECT_TRUE(e._tus(Qt::Key_Escape));
    EXPECT_TRUE(e.cikisAcik());
    // Dismissed (Escape on the dialog, or "Hayır"): nothing happens.
    e.cikisCevap(false);
    EXPECT_FALSE(e.cikisAcik());

    // Enter on "Çıkış" asks too.
    e._tus(Qt::Key_Down);
    EXPECT_TRUE(e._tus(Qt::Key_Enter));
    EXPECT_TRUE(e.cikisAcik());
    e.cikisCevap(false);
}

} // namespace

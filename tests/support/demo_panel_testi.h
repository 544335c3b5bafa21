#pragma once

// A suite of tests that share one demo server (content side and panel): started before the
// suite's first test with `Kanallar` TV channels (and any further arguments), stopped after its last; before every test its
// panel side forgets the answers it was told, what it received and its faults.
#include "demo_panel.h"
#include "demo_sunucu.h"

#include <gtest/gtest.h>

template <int Kanallar = 10>
class DemoPanelTesti : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { sunucuyuBaslat({}); }
    // A suite whose server needs more than its channels declares its own SetUpTestSuite calling
    // this with the further arguments.
    static void sunucuyuBaslat(const QStringList &ekArgumanlar)
    {
        sunucu = new DemoSunucu(QStringList{QStringLiteral("--live"), QString::number(Kanallar)} + ekArgumanlar);
    }
    static void TearDownTestSuite()
    {
        delete sunucu;
        sunucu = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(sunucu && sunucu->calisiyor());
        DemoPanel::sifirla(*sunucu);
    }

    static inline DemoSunucu *sunucu = nullptr;
};

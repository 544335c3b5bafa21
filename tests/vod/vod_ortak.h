#pragma once

// The film and series screens against the demo server: one server per test program, a fresh
// catalogue and a fresh watch-progress store (a real SQLite file) for every test.
#include "test_koku.h"
#include "../content/indir.h"
#include "../stores/gecici_depo.h"
#include "ayar.h"
#include "bildirim.h"
#include "demo_sunucu.h"
#include "izleme.h"
#include "liste_yardim.h"
#include "oynatici_ekran.h"
#include "veri.h"

#include <QTest>

#include <qcorotask.h>

#include <gtest/gtest.h>

#include <functional>

class VodTesti : public ::testing::Test
{
public:
    static void SetUpTestSuite()
    {
        if (!sunucu)
            sunucu = new DemoSunucu({QStringLiteral("--live"), QStringLiteral("12"), QStringLiteral("--radio"),
                                     QStringLiteral("2"), QStringLiteral("--films"), QStringLiteral("40"),
                                     QStringLiteral("--series"), QStringLiteral("8")});
    }
    static void TearDownTestSuite()
    {
        delete sunucu;
        sunucu = nullptr;
    }

protected:
    void SetUp() override
    {
        ASSERT_TRUE(sunucu && sunucu->calisiyor());
        denetim(QStringLiteral("fault?clear=1"));
        denetim(QStringLiteral("stream-fault?clear=1"));
        testKoku().izleme.yukle(depo.depo);
        OynaticiEkran::oynatmaHizi = 1.0;
        testKoku().bildirim.setEvSahibi(true);
        ASSERT_FALSE(QCoro::waitFor(veri.yukle(hesap(*sunucu))).has_value());
    }
    void TearDown() override
    {
        denetim(QStringLiteral("fault?clear=1"));
    }

    static KaynakHesap hesap(const DemoSunucu &s) { return {s.adres(), s.kullanici(), s.sifre()}; }
    static QByteArray denetim(const QString &yol)
    {
        return QCoro::waitFor(indir(QUrl(sunucu->adres() + QStringLiteral("_demo/") + yol)));
    }
    static bool bekle(const std::function<bool()> &kosul, int ms = 15000) { return QTest::qWaitFor(kosul, ms); }

    // The whole film or series list of the test catalogue.
    Veri::Listeler listeler(bool dizi)
    {
        Sonuc<Veri::Listeler> s;
        if (dizi) {
            auto istek = veri.diziListesi();
            s = QCoro::waitFor(std::move(istek));
        } else {
            auto istek = veri.filmListesi();
            s = QCoro::waitFor(std::move(istek));
        }
        EXPECT_TRUE(s.tamam());
        return s.tamam() ? *s : Veri::Listeler{};
    }

    static inline DemoSunucu *sunucu = nullptr;
    GeciciDepo depo;
    // The test root's catalogue, which the screens use.
    Veri &veri = testKoku().veri;
};

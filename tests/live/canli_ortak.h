#pragma once

// Shared set-up of the live TV screen's tests: one demo server per program (its panel stands in for
// the panel service, which the guide asks), and for every test a root of its own with the server's
// catalogue, a fresh layout and settings store, the hand-moved clock and notices that can be read
// back.

#include "test_koku.h"
#include "../stores/gecici_depo.h"
#include "ayar.h"
#include "bildirim.h"
#include "canli_ekran.h"
#include "demo_panel.h"
#include "demo_sunucu.h"
#include "dil.h"
#include "duzen.h"
#include "elle_saat.h"
#include "kaynak_hesap.h"
#include "panel.h"
#include "veri.h"

#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace std::chrono_literals;

inline QString S(const char *s)
{
    return QString::fromUtf8(s);
}

class CanliTesti : public ::testing::Test
{
public:
    static void SetUpTestSuite() { sunucuKur({}); }
    // The suite's demo server, started with these arguments.
    static void sunucuKur(const QStringList &argumanlar)
    {
        if (!_sunucu)
            _sunucu = new DemoSunucu(argumanlar);
    }
    static void TearDownTestSuite()
    {
        delete _sunucu;
        _sunucu = nullptr;
    }

protected:
    void SetUp() override
    {
        ASSERT_TRUE(_sunucu && _sunucu->calisiyor());
        // Players decode without sound devices.
        testKoku().oynaticiAyari = [](OynaticiAyar &a) { a.ao = QStringLiteral("null"); };
        const KaynakHesap hesap{_sunucu->adres(), _sunucu->kullanici(), _sunucu->sifre()};
        ASSERT_FALSE(QCoro::waitFor(testKoku().veri.yukle(hesap)).has_value());
        testKoku().panel.tabanlarKur(QStringList{DemoPanel::taban(*_sunucu)});
        testKoku().ayar.yukle(_depo.depo);
        Dil::ortak().kur(S("tr"));
        testKoku().duzen.yukle(_depo.depo);
        testKoku().bildirim.setEvSahibi(true);
    }
    void TearDown() override
    {
        _ekran.reset();
    }

    // A started screen on the hand-moved clock.
    CanliEkran &ac(const QString &ilkKanal = {}, const QString &ilkKategori = {})
    {
        _ekran = std::make_unique<CanliEkran>(testKoku(), saat);
        _ekran->ilkKanal = ilkKanal;
        _ekran->ilkKategori = ilkKategori;
        _ekran->baslat();
        return *_ekran;
    }
    CanliEkran &e() { return *_ekran; }

    static QString bildirim() { return testKoku().bildirim.gorunur() ? testKoku().bildirim.metin() : QString(); }
    static void bildirimSil() { testKoku().bildirim.setEvSahibi(false), testKoku().bildirim.setEvSahibi(true); }

    QString oynayan() const { return _ekran->oynatma.oynayanSid(); }
    QString kat() const { return _ekran->_kat().id; }
    bool tus(int t, const QString &metin = {}, int mod = 0) { return _ekran->_tus(t, mod, metin); }

    // Runs the event loop until `kosul` holds (real time, generous for a loaded machine).
    static bool bekle(const std::function<bool()> &kosul, int ms = 30000) { return QTest::qWaitFor(kosul, ms); }

    static QString sunucuAdresi() { return _sunucu->adres(); }
    static const DemoSunucu &sunucu() { return *_sunucu; }

    // The layout as a fresh start of the program reads it from this test's store file.
    std::unique_ptr<Duzen> kayitliDuzen()
    {
        _depo.depo.bekle();
        auto depo = std::make_unique<Depo>();
        EXPECT_TRUE(depo->ac(_depo.depo.dosyaYolu()));
        auto d = std::make_unique<Duzen>();
        d->yukle(*depo);
        _okunanDepolar.push_back(std::move(depo));
        return d;
    }

    ElleSaat saat;

private:
    GeciciDepo _depo;
    std::vector<std::unique_ptr<Depo>> _okunanDepolar;
    std::unique_ptr<CanliEkran> _ekran;
    static inline DemoSunucu *_sunucu = nullptr;
};

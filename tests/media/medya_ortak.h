#pragma once

#include "demo_sunucu.h"
#include "oynatici.h"

#include <QTest>

#include <gtest/gtest.h>

#include <functional>

// Players for tests decode without picture or sound devices.
inline OynaticiAyar sessizAyar()
{
    OynaticiAyar a;
    a.vo = QStringLiteral("null");
    a.ao = QStringLiteral("null");
    return a;
}

// Opens a live channel the way the live TV screen does (its probing options with the open).
inline QCoro::Task<bool> canliAc(Oynatici &o, const QString &adres)
{
    return o.ac(adres, Oynatici::varsayilanBasliklar(), std::nullopt, Oynatici::canliAcilis());
}

// Runs the event loop until `kosul` holds or the time is up. `ms` is what an idle machine needs;
// the wait is four times as long, so a busy two-core machine (a build beside the suite) still
// gets there. Only a condition that never comes costs the whole wait.
inline bool bekle(const std::function<bool()> &kosul, int ms)
{
    return QTest::qWaitFor(kosul, ms * 4);
}

// One demo server per test program run: stream addresses on it.
class MedyaTesti : public ::testing::Test
{
public:
    static void SetUpTestSuite()
    {
        if (!_sunucu)
            _sunucu = new DemoSunucu;
    }
    static void TearDownTestSuite()
    {
        delete _sunucu;
        _sunucu = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(_sunucu && _sunucu->calisiyor()); }

    static QString adres(const QString &tur, const QString &dosya)
    {
        return _sunucu->adres() + tur + u'/' + _sunucu->kullanici() + u'/' + _sunucu->sifre() + u'/' + dosya;
    }
    static QString canli(int sid, const QString &ek = {}) { return adres(QStringLiteral("live"), QString::number(sid) + ek); }
    static QString film(const QString &ek = {}) { return adres(QStringLiteral("movie"), QStringLiteral("1.mp4") + ek); }
    static QString sunucuAdresi() { return _sunucu->adres(); }

    static inline DemoSunucu *_sunucu = nullptr;
};

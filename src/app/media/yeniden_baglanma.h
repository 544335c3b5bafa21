#pragma once

#include "saat.h"
#include "saat_zamanlayici.h"

#include <QList>

#include <chrono>
#include <functional>

// How a dropped stream is opened again: the wait before each attempt and the attempt from which
// on the user is told. Each screen that plays has its own.
struct BaglantiPlani
{
    // The waits before the first, second, ... attempt; the last one is kept for every further
    // attempt. Never empty.
    QList<std::chrono::milliseconds> beklemeler;
    // The first attempt (counted from 1) the user is told of.
    int haberDenemesi = 1;
};

// The reconnect mechanism of a player: counts the attempts since the last good stretch, gives
// each one its wait from the plan and waits it on the clock. What an attempt does, and when the
// stream counts as good again, is the owner's.
class YenidenBaglanma
{
public:
    YenidenBaglanma(BaglantiPlani plan, Saat &saat);

    // Counts one more attempt and returns its wait.
    std::chrono::milliseconds sonraki();
    // The attempt last counted is one the user is told of.
    bool haberVer() const { return deneme >= _plan.haberDenemesi; }
    // Counting starts again from the plan's first wait. A running wait goes on.
    void sifirla() { deneme = 0; }

    // Runs `is` once `sure` has passed on the clock; at once, before returning, when `sure` is
    // zero. A new wait or durdur() supersedes the running one; nothing runs after destruction.
    void bekle(std::chrono::milliseconds sure, std::function<void()> is);
    bool bekliyor() const { return _zamanlayici.calisiyor(); }
    void durdur() { _zamanlayici.durdur(); }

    // Attempts counted since the last reset.
    int deneme = 0;

private:
    BaglantiPlani _plan;
    SaatZamanlayici _zamanlayici;
};

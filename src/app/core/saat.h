#pragma once

#include <chrono>

#include <qcorotask.h>

// Time and waits that decide behaviour (watchdogs, retries, watchers) go through a Saat so tests
// can move time by hand instead of sleeping. Saat::gercek() is the real monotonic clock with
// QTimer-based waits; it lives for the whole process.
class Saat
{
public:
    virtual ~Saat() = default;

    // Monotonic time since an arbitrary start.
    virtual std::chrono::milliseconds simdi() const = 0;
    // Completes once `sure` has passed: on the UI thread, or for the real clock on the waiting
    // thread (which needs an event loop). A waiting coroutine must check, after the wait, that
    // whatever it works on still exists.
    virtual QCoro::Task<> bekle(std::chrono::milliseconds sure) = 0;

    static Saat &gercek();
};

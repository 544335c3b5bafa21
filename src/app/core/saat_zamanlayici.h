#pragma once

#include "saat.h"

#include <chrono>
#include <functional>
#include <memory>

// The timer of every part whose timers decide behaviour (watchdogs, idle fades, typed-number
// timeouts, reconnect delays, request time limits): one-shot or periodic, on a Saat, so tests move
// the clock by hand instead of waiting. Starting again or stopping supersedes the running wait; the
// action never runs after stop() or destruction. Used on one thread: the one its clock's waits
// complete on.
class SaatZamanlayici
{
public:
    explicit SaatZamanlayici(Saat &saat = Saat::gercek());
    ~SaatZamanlayici();
    SaatZamanlayici(const SaatZamanlayici &) = delete;
    SaatZamanlayici &operator=(const SaatZamanlayici &) = delete;

    // Runs `is` once after `sure`, or every `sure` when `tekrar`.
    void baslat(std::chrono::milliseconds sure, std::function<void()> is, bool tekrar = false);
    void durdur();
    bool calisiyor() const { return _d->calisiyor; }

private:
    struct Durum
    {
        quint64 nesil = 0;
        bool calisiyor = false;
    };
    static QCoro::Task<> _calis(Saat &saat, std::shared_ptr<Durum> d, quint64 nesil,
                                std::chrono::milliseconds sure, std::function<void()> is, bool tekrar);

    Saat &_saat;
    std::shared_ptr<Durum> _d = std::make_shared<Durum>();
};

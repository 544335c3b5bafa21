#pragma once

#include "saat.h"

#include <chrono>
#include <functional>
#include <memory>

// A one-shot timer on the clock seam: at most one wait is pending; setting it again or cancelling
// it drops the previous one. The action runs on the UI thread and never after the timer is gone.
class Zamanlayici
{
public:
    explicit Zamanlayici(Saat &saat);
    ~Zamanlayici();
    Zamanlayici(const Zamanlayici &) = delete;
    Zamanlayici &operator=(const Zamanlayici &) = delete;

    void kur(std::chrono::milliseconds sure, std::function<void()> is);
    void iptal();
    bool bekliyor() const { return _durum->bekliyor; }

private:
    struct Durum
    {
        quint64 nesil = 0;
        bool bekliyor = false;
    };
    static QCoro::Task<> _bekle(Saat &saat, std::chrono::milliseconds sure, std::shared_ptr<Durum> durum,
                                quint64 nesil, std::function<void()> is);

    Saat &_saat;
    std::shared_ptr<Durum> _durum = std::make_shared<Durum>();
};

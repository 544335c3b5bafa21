#include "zamanlayici.h"

Zamanlayici::Zamanlayici(Saat &saat)
    : _saat(saat)
{
}

Zamanlayici::~Zamanlayici()
{
    iptal();
}

void Zamanlayici::kur(std::chrono::milliseconds sure, std::function<void()> is)
{
    const quint64 nesil = ++_durum->nesil;
    _durum->bekliyor = true;
    // Runs until its first wait; the frame ends by itself when the wait is over.
    _bekle(_saat, sure, _durum, nesil, std::move(is));
}

void Zamanlayici::iptal()
{
    ++_durum->nesil;
    _durum->bekliyor = false;
}

QCoro::Task<> Zamanlayici::_bekle(Saat &saat, std::chrono::milliseconds sure, std::shared_ptr<Durum> durum,
                                  quint64 nesil, std::function<void()> is)
{
    auto bekleme = saat.bekle(sure);
    co_await std::move(bekleme);
    if (durum->nesil != nesil)
        co_return;
    durum->bekliyor = false;
    is();
}

/*
 * Runs an action on a Saat after a wait, once or repeatedly. Each baslat() and durdur() bumps a
 * generation number in shared state. A waiting coroutine keeps its own copy of that state, so it
 * can still read the number after the timer is gone, and it ends once its number is stale.
 */
#include "saat_zamanlayici.h"

SaatZamanlayici::SaatZamanlayici(Saat &saat)
    : _saat(saat)
{
}

SaatZamanlayici::~SaatZamanlayici()
{
    durdur();
}

void SaatZamanlayici::baslat(std::chrono::milliseconds sure, std::function<void()> is, bool tekrar)
{
    const quint64 nesil = ++_d->nesil;
    _d->calisiyor = true;
    _calis(_saat, _d, nesil, sure, std::move(is), tekrar);
}

void SaatZamanlayici::durdur()
{
    ++_d->nesil;
    _d->calisiyor = false;
}

QCoro::Task<> SaatZamanlayici::_calis(Saat &saat, std::shared_ptr<Durum> d, quint64 nesil,
                                      std::chrono::milliseconds sure, std::function<void()> is, bool tekrar)
{
    do {
        auto bekleme = saat.bekle(sure);
        co_await std::move(bekleme);
        if (d->nesil != nesil)
            co_return;
        if (!tekrar)
            d->calisiyor = false;
        // The action may restart or stop this timer, or destroy its owner; the state is shared.
        is();
        // The action may have restarted or stopped this timer, so the loop must end here rather
        // than wait again.
        if (d->nesil != nesil)
            co_return;
    } while (tekrar);
}

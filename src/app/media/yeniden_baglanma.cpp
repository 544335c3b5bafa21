/*
 * Gives each reconnect attempt its wait from the plan and runs the attempt's work after that wait
 * on the clock.
 */
#include "yeniden_baglanma.h"

#include <QtGlobal>

#include <utility>

YenidenBaglanma::YenidenBaglanma(BaglantiPlani plan, Saat &saat)
    : _plan(std::move(plan))
    , _zamanlayici(saat)
{
    Q_ASSERT(!_plan.beklemeler.isEmpty());
}

std::chrono::milliseconds YenidenBaglanma::sonraki()
{
    // The index is clamped into the list: with waits {1s, 5s, 30s}, the fourth attempt (deneme 3)
    // still gets 30s.
    const auto sure = _plan.beklemeler[qBound(0, deneme, int(_plan.beklemeler.size()) - 1)];
    ++deneme;
    return sure;
}

void YenidenBaglanma::bekle(std::chrono::milliseconds sure, std::function<void()> is)
{
    // At zero or less, the running wait is stopped so it cannot fire later, and the work runs now.
    if (sure <= std::chrono::milliseconds::zero()) {
        _zamanlayici.durdur();
        is();
        return;
    }
    _zamanlayici.baslat(sure, std::move(is));
}

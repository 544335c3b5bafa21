/*
 * Pending waits are kept unsorted; ilerlet() ends them earliest first and steps the clock to each
 * end before resuming it.
 */
#include "elle_saat.h"

#include <algorithm>

QCoro::Task<> ElleSaat::bekle(std::chrono::milliseconds sure)
{
    // Named, not a temporary inside co_await (GCC 12).
    Bekle bekleme{this, _simdi + sure};
    // A zero or negative wait ends at or before now, so await_ready lets it pass without
    // suspending.
    co_await bekleme;
}

void ElleSaat::ilerlet(std::chrono::milliseconds sure)
{
    const auto hedef = _simdi + sure;
    for (;;) {
        auto ilk = std::min_element(_bekleyenler.begin(), _bekleyenler.end(),
                                    [](const Bekleyen &a, const Bekleyen &b) { return a.bitis < b.bitis; });
        if (ilk == _bekleyenler.end() || ilk->bitis > hedef)
            break;
        // The time is set before resuming, so the woken coroutine sees its own end time. The entry
        // is erased first so the vector stays valid if that coroutine adds waits, and the loop
        // ends those too if they fall before hedef. For example, from 0 with waits at 100 and 300,
        // ilerlet(200) resumes the first at 100 and leaves the clock at 200.
        _simdi = ilk->bitis;
        const auto devam = ilk->devam;
        _bekleyenler.erase(ilk);
        devam.resume();
    }
    _simdi = hedef;
}

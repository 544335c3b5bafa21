/*
 * Clamps a scroll position and finds the smallest scroll that brings one row fully into view.
 */
#include "satir_kaydirma.h"

#include <algorithm>

namespace SatirKaydirma {

qreal sinirla(qreal konum, qreal gorunen, qreal icerik)
{
    return std::clamp(konum, qreal(0), std::max(qreal(0), icerik - gorunen));
}

qreal satiriGoster(int indeks, qreal satir, qreal konum, qreal gorunen, qreal icerik)
{
    const qreal ust = indeks * satir;
    if (ust < konum)
        return ust;
    // Example: rows 40 high, view 100 high at 0; row 3 spans 120 to 160, so the list scrolls to
    // 60.
    if (ust + satir > konum + gorunen)
        return sinirla(ust + satir - gorunen, gorunen, icerik);
    return konum;
}

} // namespace SatirKaydirma

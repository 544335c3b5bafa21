#pragma once

#include "saat.h"
#include "saat_zamanlayici.h"

#include <QtGlobal>

#include <chrono>
#include <functional>

// Scrolls a list while a row is dragged near its top or bottom edge: the deeper the pointer goes
// into the band along the edge (or past the edge), the faster, and it stops as soon as the
// pointer leaves the band or the drag ends. The owner reports where the pointer is in the list's
// viewport whenever it moves, and applies each step to the list's scroll position. The steps run
// on the clock given at construction.
class KenarKaydirma
{
public:
    // The band along each edge (one row), the time between steps, and the slowest and fastest
    // speed in pixels a second (at the fastest about 27 rows a second).
    static constexpr qreal bant = 46;
    static constexpr std::chrono::milliseconds aralik{16};
    static constexpr qreal enYavas = 125;
    static constexpr qreal enHizli = 1250;

    // `adim` gets each step in pixels (negative scrolls up): the speed times the time since the
    // last step, so a busy machine that steps less often scrolls just as fast.
    KenarKaydirma(Saat &saat, std::function<void(qreal)> adim);

    // The pointer is at `y` in a viewport `yukseklik` high (`y` may lie outside it).
    void isaretci(qreal y, qreal yukseklik);
    void dur();
    bool kayiyor() const { return _hiz != 0; }
    // The speed for a pointer at `y`: negative in the top band, positive in the bottom one, 0
    // between them. A low viewport narrows the bands to a third of its height each.
    static qreal hiz(qreal y, qreal yukseklik);

private:
    void _adimAt();

    Saat &_saat;
    SaatZamanlayici _zamanlayici;
    std::function<void(qreal)> _adim;
    qreal _hiz = 0;
    std::chrono::milliseconds _sonAdim{0};
};

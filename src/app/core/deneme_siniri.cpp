/*
 * Counts wrong entries in a row and turns the count past the free tries into a deadline.
 */
#include "deneme_siniri.h"

#include <algorithm>

void DenemeSiniri::yanlis(qint64 simdiMs)
{
    ++_yanlislar;
    if (_yanlislar < serbestDeneme)
        return;
    // Third wrong entry: kat 0, 1000 ms; fourth 2000; seventh 16000; from the eighth, 32000 is cut
    // to 30000.
    const int kat = std::min(_yanlislar - serbestDeneme, 5);
    _bitisMs = simdiMs + std::min(ilkBeklemeMs << kat, enUzunBeklemeMs);
}

void DenemeSiniri::dogru()
{
    _yanlislar = 0;
    _bitisMs = 0;
}

qint64 DenemeSiniri::kalanMs(qint64 simdiMs) const
{
    return std::max<qint64>(0, _bitisMs - simdiMs);
}

#pragma once

#include <QtGlobal>

// Wrong entries of a password in a row: from the third on, the next entry waits 1 s, twice as
// long after each further wrong one, at most 30 s. A right entry starts over. Times are
// milliseconds of any steady clock the caller uses.
class DenemeSiniri
{
public:
    static constexpr int serbestDeneme = 3;
    static constexpr qint64 ilkBeklemeMs = 1000;
    static constexpr qint64 enUzunBeklemeMs = 30000;

    void yanlis(qint64 simdiMs);
    void dogru();
    // How long the next entry must still wait; 0 when it may be made now.
    qint64 kalanMs(qint64 simdiMs) const;

private:
    int _yanlislar = 0;
    qint64 _bitisMs = 0;
};

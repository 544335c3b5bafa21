#pragma once

#include <QtGlobal>

// The scroll position of a list of rows of one height, for every screen that scrolls one from
// C++: `konum` is how far the list is scrolled, `gorunen` the height of its view and `icerik` the
// height of all its rows.
namespace SatirKaydirma {

// `konum` kept inside the list: between 0 and `icerik` - `gorunen` (0 when all rows fit).
qreal sinirla(qreal konum, qreal gorunen, qreal icerik);

// Where the list must scroll so that row `indeks` (rows `satir` high) is whole in view, with the
// least movement: to the row's top when it lies above the view, until its bottom shows when it
// lies below (never past the end of the list), otherwise nowhere.
qreal satiriGoster(int indeks, qreal satir, qreal konum, qreal gorunen, qreal icerik);

} // namespace SatirKaydirma

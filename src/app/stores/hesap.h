#pragma once

#include "kaynak_hesap.h"

#include <qcorotask.h>

class Ayar;
class Depo;
class Duzen;
class Izleme;

// The account check: the stored key "hesap" (KaynakHesap::anahtar) tells whether the source
// account changed since the last run; a change forgets the previous account's layout, watch
// progress and last radio station.
namespace Hesap {

// Compares with the key stored in `depo`, resets the three stores on a change, stores the new key and
// waits for the write.
// False when the store could not keep the key (the splash treats that like a failed load).
QCoro::Task<bool> denetle(KaynakHesap hesap, Depo &depo, Izleme &izleme, Duzen &duzen, Ayar &ayar);

} // namespace Hesap

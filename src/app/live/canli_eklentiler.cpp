// Operations of the live TV screen that belong to its guide panel. The keys, the legend and the
// control bar already call them; until that part is built they change nothing.

#include "canli_ekran.h"

void CanliEkran::_akisAc() {}
void CanliEkran::_akisGunDegis(int) {}
void CanliEkran::_akisKaydir(int) {}
void CanliEkran::_akisYukle(const Kanal &) {}
void CanliEkran::_epgTazele() {}

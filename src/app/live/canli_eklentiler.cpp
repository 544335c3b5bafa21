// Operations of the live TV screen that belong to its guide panel, channel editing and channel
// search. The keys, the legend and the control bar already call them; until those parts are
// built they change nothing, apart from leaving move mode and applying a search text.

#include "canli_ekran.h"

void CanliEkran::_akisAc() {}
void CanliEkran::_akisGunDegis(int) {}
void CanliEkran::_akisKaydir(int) {}
void CanliEkran::_akisYukle(const Kanal &) {}
void CanliEkran::_epgTazele() {}

void CanliEkran::_tasimaAc() {}
void CanliEkran::_tasi(int) {}

void CanliEkran::_tasiBitir()
{
    tasimaModu = false;
    emit degisti();
}

void CanliEkran::_favori() {}
void CanliEkran::_sil() {}
void CanliEkran::_kanalMenu(QPointF) {}
void CanliEkran::_katMenu(QPointF) {}
void CanliEkran::_ara() {}

void CanliEkran::_sorguDegis(const QString &metin)
{
    sorgu = metin.trimmed();
    kanalIndeks = 0;
    _kanallariKur();
}

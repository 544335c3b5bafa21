// The live TV screen's guide: opening and closing the guide panel, and handing the day keys, the
// scroll keys and the 20-second refresh to the guide part `rehber`, which owns the listings.

#include "canli_ekran.h"
#include "kok.h"

#include "bildirim.h"
#include "dil.h"

void CanliEkran::_akisAc()
{
    if (!oynatma.oynayan) {
        kok().bildirim.bildir(dil(QStringLiteral("Önce bir kanal açın")));
        return;
    }
    // Closing keeps the listing; the next opening loads it again.
    akisAcik = !akisAcik;
    _degisti();
    if (akisAcik)
        rehber.ac();
}

void CanliEkran::_akisGunDegis(int delta)
{
    rehber._akisGunDegis(delta);
}

void CanliEkran::_akisKaydir(int yon)
{
    rehber._akisKaydir(yon);
}

void CanliEkran::_akisYukle(const Kanal &kanal)
{
    rehber._akisYukle(kanal);
}

void CanliEkran::_epgTazele()
{
    rehber.tazele();
}

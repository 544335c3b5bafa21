/*
 * Classifies a window point in a fixed order: outside, full screen, the sizing border, the
 * maximise box, the drag area, and otherwise content.
 */
#include "isabet.h"

namespace Win32 {

Isabet isabetBul(const IsabetGirdisi &g)
{
    if (g.x < 0 || g.y < 0 || g.x >= g.genislik || g.y >= g.yukseklik)
        return Isabet::Disarida;
    if (g.tamEkran)
        return Isabet::Icerik;
    if (!g.buyuk && g.kenar > 0) {
        // With kenar 8 and width 800, x 795 lies in the right border because 795 >= 792. Corners
        // win over plain edges because top and bottom are tested before the sides.
        const bool sol = g.x < g.kenar, sag = g.x >= g.genislik - g.kenar;
        const bool ust = g.y < g.kenar, alt = g.y >= g.yukseklik - g.kenar;
        if (ust)
            return sol ? Isabet::SolUst : sag ? Isabet::SagUst : Isabet::Ust;
        if (alt)
            return sol ? Isabet::SolAlt : sag ? Isabet::SagAlt : Isabet::Alt;
        if (sol)
            return Isabet::Sol;
        if (sag)
            return Isabet::Sag;
    }
    if (g.buyutKutusu.icerir(g.x, g.y))
        return Isabet::BuyutKutusu;
    if (g.suruklemeAlani.icerir(g.x, g.y))
        return Isabet::Baslik;
    return Isabet::Icerik;
}

} // namespace Win32

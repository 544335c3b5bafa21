/*
 * A table of window positions and states, each with the hit-test answer it must get, shared so two
 * programs can check the same rules. hatalar() runs every row through Win32::isabetBul with one
 * fixed window geometry, changing only the point and the maximised and full-screen flags. It
 * returns one message per row whose answer differs, so an empty result means every row passed.
 */
#pragma once
// The main window's hit-test table, shared by the native test and the check program run under
// Wine: a 1000×700 window with a 6-pixel sizing border, a 40-pixel title bar whose free part runs
// from x 120 to 850, and a maximise box at 900..945.
#include "isabet.h"

#include <string>
#include <vector>

namespace IsabetTablosu {

// One expectation: a name shown on failure, a point in window coordinates, the maximised and
// full-screen flags, and the answer isabetBul must give.
struct Satir
{
    const char *ad;
    int x, y;
    bool buyuk, tamEkran;
    Win32::Isabet beklenen;
};

inline std::vector<std::string> hatalar()
{
    using Win32::Isabet;
    // The edges come from the width and height: 1000 wide makes x 999 the right edge, and (500,
    // 700) lies one row below a 700-high window, so it is outside. (880, 20) is within the title
    // bar's height but past the drag area's end and before the box, so it belongs to the page.
    const Satir satirlar[] = {
        {"page", 500, 400, false, false, Isabet::Icerik},
        {"title bar's free part", 500, 20, false, false, Isabet::Baslik},
        {"title bar's button area is the page's", 880, 20, false, false, Isabet::Icerik},
        {"maximise box", 910, 20, false, false, Isabet::BuyutKutusu},
        {"top edge over the title bar", 500, 2, false, false, Isabet::Ust},
        {"left edge", 0, 300, false, false, Isabet::Sol},
        {"right edge", 999, 300, false, false, Isabet::Sag},
        {"bottom edge", 500, 699, false, false, Isabet::Alt},
        {"top-left corner", 3, 3, false, false, Isabet::SolUst},
        {"top-right corner", 996, 1, false, false, Isabet::SagUst},
        {"bottom-left corner", 2, 697, false, false, Isabet::SolAlt},
        {"bottom-right corner", 999, 699, false, false, Isabet::SagAlt},
        {"maximised: no sizing edge, the top drags", 500, 2, true, false, Isabet::Baslik},
        {"maximised: the left column is the page", 0, 300, true, false, Isabet::Icerik},
        {"maximised: maximise box", 910, 2, true, false, Isabet::BuyutKutusu},
        {"full screen: the title bar is the page", 500, 20, false, true, Isabet::Icerik},
        {"full screen: edges are the page", 0, 0, false, true, Isabet::Icerik},
        {"outside", -1, 20, false, false, Isabet::Disarida},
        {"outside below", 500, 700, false, false, Isabet::Disarida},
    };
    std::vector<std::string> sonuc;
    for (const Satir &s : satirlar) {
        Win32::IsabetGirdisi g;
        g.x = s.x;
        g.y = s.y;
        g.genislik = 1000;
        g.yukseklik = 700;
        g.kenar = 6;
        g.buyuk = s.buyuk;
        g.tamEkran = s.tamEkran;
        // Rectangles are x, y, width, height: 120 + 730 = 850 and 900 + 45 = 945 give the bounds
        // the rows rely on.
        g.suruklemeAlani = {120, 0, 730, 40};
        g.buyutKutusu = {900, 0, 45, 40};
        const Win32::Isabet bulunan = Win32::isabetBul(g);
        // Both answers are printed as their integer values, so a message can be read against the
        // enum.
        if (bulunan != s.beklenen)
            sonuc.push_back(std::string(s.ad) + ": " + std::to_string(int(bulunan)) + " instead of "
                            + std::to_string(int(s.beklenen)));
    }
    return sonuc;
}

} // namespace IsabetTablosu

#pragma once
// Where a point of the main window lies, for Windows' WM_NCHITTEST: the window draws its own title
// bar, and answering this message the way a captioned window would gives it what Windows does for
// such windows (snapping, the shadow, restoring a maximised window dragged off the top, the snap
// layouts over the maximise box). Free of Win32 and Qt, so it is tested natively and under Wine.

namespace Win32 {

// The answers used, with WM_NCHITTEST's values (HTCLIENT, HTCAPTION, ...).
enum class Isabet : int {
    Disarida = 0,
    Icerik = 1,
    Baslik = 2,
    BuyutKutusu = 9,
    Sol = 10,
    Sag = 11,
    Ust = 12,
    SolUst = 13,
    SagUst = 14,
    Alt = 15,
    SolAlt = 16,
    SagAlt = 17,
};

struct Dikdortgen
{
    int x = 0, y = 0, genislik = 0, yukseklik = 0;
    bool icerir(int px, int py) const { return px >= x && py >= y && px < x + genislik && py < y + yukseklik; }
};

struct IsabetGirdisi
{
    int x = 0, y = 0;               // the point, relative to the window's top-left corner
    int genislik = 0, yukseklik = 0; // the window's size
    int kenar = 0;                  // thickness of the sizing border inside the window
    bool buyuk = false;             // maximised: no sizing border
    bool tamEkran = false;          // full screen: everything is the page
    Dikdortgen suruklemeAlani;      // the title bar's free part (drags the window)
    Dikdortgen buyutKutusu;         // the title bar's maximise button
};

Isabet isabetBul(const IsabetGirdisi &g);

} // namespace Win32

/*
 * Loads the executable's icon at the system's large and small icon sizes and hands both to the
 * window with WM_SETICON.
 */
#ifdef _WIN32

#include "simge.h"

namespace Win32 {

bool simgeUygula(HWND pencere)
{
    const HINSTANCE program = GetModuleHandleW(nullptr);
    auto yukle = [&](int boyut) {
        // LR_SHARED leaves the icon handles owned by the system, so nothing here frees them.
        return static_cast<HICON>(LoadImageW(program, MAKEINTRESOURCEW(simgeKaynagi), IMAGE_ICON, boyut, boyut,
                                             LR_DEFAULTCOLOR | LR_SHARED));
    };
    const HICON buyuk = yukle(GetSystemMetrics(SM_CXICON));
    const HICON kucuk = yukle(GetSystemMetrics(SM_CXSMICON));
    // If either size cannot be loaded, neither is set on the window.
    if (!buyuk || !kucuk)
        return false;
    if (pencere) {
        SendMessageW(pencere, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(buyuk));
        SendMessageW(pencere, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(kucuk));
    }
    return true;
}

} // namespace Win32

#endif

/*
 * Reads the current user's AppsUseLightTheme registry value, turns it into the DWM dark-frame flag
 * and sets that flag on the window. temaDegistiMi recognises the two messages after which the
 * filter in qt_pencere calls temaUygula again.
 */
#ifdef _WIN32

#include "tema.h"

#include <dwmapi.h>

#include <cwchar>

namespace Win32 {

namespace {
constexpr wchar_t temaAnahtari[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
constexpr wchar_t temaDegeri[] = L"AppsUseLightTheme";
constexpr UINT renklendirmeDegisti = 0x0320; // WM_DWMCOLORIZATIONCOLORCHANGED
} // namespace

std::optional<DWORD> acikTemaDegeri()
{
    DWORD deger = 0;
    DWORD boyut = sizeof(deger);
    // RRF_RT_REG_DWORD accepts only a DWORD value. A missing key, a missing value or a value of
    // another type all give nullopt.
    if (RegGetValueW(HKEY_CURRENT_USER, temaAnahtari, temaDegeri, RRF_RT_REG_DWORD, nullptr, &deger, &boyut)
        != ERROR_SUCCESS)
        return std::nullopt;
    return deger;
}

BOOL cerceveDegeri(DWORD acikTema)
{
    // 0 means apps use the dark theme, so 0 gives TRUE (dark frame) and any non-zero value gives
    // FALSE.
    return acikTema == 0 ? TRUE : FALSE;
}

std::optional<BOOL> istenenCerceve()
{
    const auto deger = acikTemaDegeri();
    if (!deger)
        return std::nullopt;
    return cerceveDegeri(*deger);
}

bool temaUygula(HWND pencere)
{
    const auto koyu = istenenCerceve();
    // Without a readable theme value nothing is set, and the frame stays as the system draws it.
    if (!pencere || !koyu)
        return false;
    const BOOL deger = *koyu;
    return SUCCEEDED(DwmSetWindowAttribute(pencere, koyuCerceveOzniteligi, &deger, sizeof(deger)));
}

bool temaDegistiMi(UINT mesaj, WPARAM, LPARAM l)
{
    if (mesaj == renklendirmeDegisti)
        return true;
    // Switching the app theme in the Windows settings is announced as this setting change.
    if (mesaj == WM_SETTINGCHANGE && l)
        return std::wcscmp(reinterpret_cast<const wchar_t *>(l), L"ImmersiveColorSet") == 0;
    return false;
}

} // namespace Win32

#endif

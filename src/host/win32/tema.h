#pragma once
// The window frame follows the Windows app theme: dark when apps use the dark theme.
#ifdef _WIN32

#include <windows.h>

#include <optional>

namespace Win32 {

// The DWM attribute that turns the immersive dark frame on (1) or off (0).
inline constexpr DWORD koyuCerceveOzniteligi = 20;

// The value "AppsUseLightTheme" of the current user, or nothing when it cannot be read.
std::optional<DWORD> acikTemaDegeri();

// The frame attribute for a theme value: dark (1) exactly when apps do not use the light theme.
BOOL cerceveDegeri(DWORD acikTema);

// The frame attribute the current theme asks for; nothing when the theme value cannot be read,
// and the window then keeps the system's frame.
std::optional<BOOL> istenenCerceve();

// Sets the window's frame from the current theme; false when nothing was set.
bool temaUygula(HWND pencere);

// Whether a top-level window message reports a change of the colours or of the app theme.
bool temaDegistiMi(UINT mesaj, WPARAM w, LPARAM l);

} // namespace Win32

#endif

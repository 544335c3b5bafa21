#pragma once
// The program's icon, resource 101 of the executable.
#ifdef _WIN32

#include <windows.h>

namespace Win32 {

inline constexpr int simgeKaynagi = 101;

// Gives the window the program's icon for its title bar and the task bar; false when the
// executable holds no icon 101.
bool simgeUygula(HWND pencere);

} // namespace Win32

#endif

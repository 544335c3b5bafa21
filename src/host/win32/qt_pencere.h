#pragma once
// Windows touches on the Qt window: the program's icon, and a frame that follows the app theme
// for as long as the window lives.
#ifdef _WIN32

class QWindow;

namespace Win32 {

void pencereHazirla(QWindow *pencere);

} // namespace Win32

#endif

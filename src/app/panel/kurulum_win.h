#pragma once
// The downloaded installer's file on Windows: made by this process alone, then held open so nobody
// can change, rename or delete it between its checks and its start, and started from its own
// folder. Plain Win32, so it builds and is checked without Qt.
#ifdef _WIN32

#include <windows.h>

#include <cstddef>
#include <string>
#include <vector>

namespace KurulumWin {

// Creates the file `yol` for writing; fails when anything already has that name. No other handle
// to it can be opened while this one is open. INVALID_HANDLE_VALUE on failure.
HANDLE yeniDosya(const std::wstring &yol);
// Writes all of `veri`; false when the disk refused some of it.
bool yaz(HANDLE dosya, const char *veri, std::size_t boyut);

// Opens the finished file for reading and holds it: others may still read it (the system must, to
// start it), but no one can open it for writing, rename or delete it while this handle is open.
// INVALID_HANDLE_VALUE on failure.
HANDLE tut(const std::wstring &yol);
// Moves to the start, for reading the file again.
bool basaDon(HANDLE dosya);
// Reads up to `boyut` bytes: their number, 0 at the end, -1 on an error.
long long oku(HANDLE dosya, char *tampon, std::size_t boyut);
void kapat(HANDLE dosya);

struct Baslatma
{
    bool tamam = false;
    DWORD hata = 0;           // the system's error when it did not start
    bool yukseltildi = false; // started through the shell because it needs elevation
};

// Starts `yol` with `argumanlar` in the folder `klasor` and returns once its process exists. When
// the system answers that the program needs elevation, it is started through the shell instead,
// which asks the user (the same file, the same folder).
Baslatma baslat(const std::wstring &yol, const std::vector<std::wstring> &argumanlar, const std::wstring &klasor);
// The shell's way, on its own: ShellExecuteEx with the file's path.
Baslatma kabuklaBaslat(const std::wstring &yol, const std::vector<std::wstring> &argumanlar,
                       const std::wstring &klasor);

// The arguments as one command-line text, each quoted when it needs it (by the rules the C
// runtime splits them with).
std::wstring argumanMetni(const std::vector<std::wstring> &argumanlar);

} // namespace KurulumWin

#endif

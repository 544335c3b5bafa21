#ifdef _WIN32

#include "kurulum_win.h"

#include <shellapi.h>

#include <algorithm>
#include <limits>

// Not in every SDK's headers (mingw-w64's lacks it).
#ifndef ERROR_ELEVATION_REQUIRED
#define ERROR_ELEVATION_REQUIRED 740L
#endif

namespace KurulumWin {

namespace {

// One argument as CommandLineToArgvW and the C runtime read it back: quoted when it holds a space,
// a tab or a quote, with backslashes doubled before a quote.
std::wstring tirnakla(const std::wstring &arguman)
{
    if (!arguman.empty() && arguman.find_first_of(L" \t\"") == std::wstring::npos)
        return arguman;
    std::wstring s = L"\"";
    std::size_t egik = 0;
    for (const wchar_t c : arguman) {
        if (c == L'\\') {
            ++egik;
            continue;
        }
        s.append(c == L'"' ? egik * 2 + 1 : egik, L'\\');
        egik = 0;
        s += c;
    }
    s.append(egik * 2, L'\\');
    s += L'"';
    return s;
}

} // namespace

HANDLE yeniDosya(const std::wstring &yol)
{
    return CreateFileW(yol.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
}

bool yaz(HANDLE dosya, const char *veri, std::size_t boyut)
{
    while (boyut > 0) {
        const DWORD parca = DWORD(std::min<std::size_t>(boyut, 1u << 30));
        DWORD yazilan = 0;
        if (!WriteFile(dosya, veri, parca, &yazilan, nullptr) || yazilan == 0)
            return false;
        veri += yazilan;
        boyut -= yazilan;
    }
    return true;
}

HANDLE tut(const std::wstring &yol)
{
    // Sharing only reading: an open for writing or deleting (which renaming needs too) fails with
    // a sharing violation while this handle lives. Starting the file opens it for reading and
    // executing only, which this allows.
    return CreateFileW(yol.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

bool basaDon(HANDLE dosya)
{
    LARGE_INTEGER sifir{};
    return SetFilePointerEx(dosya, sifir, nullptr, FILE_BEGIN);
}

long long oku(HANDLE dosya, char *tampon, std::size_t boyut)
{
    DWORD okunan = 0;
    const DWORD istenen = DWORD(std::min<std::size_t>(boyut, std::numeric_limits<DWORD>::max()));
    if (!ReadFile(dosya, tampon, istenen, &okunan, nullptr))
        return -1;
    return okunan;
}

void kapat(HANDLE dosya)
{
    if (dosya && dosya != INVALID_HANDLE_VALUE)
        CloseHandle(dosya);
}

std::wstring argumanMetni(const std::vector<std::wstring> &argumanlar)
{
    std::wstring s;
    for (const std::wstring &a : argumanlar) {
        if (!s.empty())
            s += L' ';
        s += tirnakla(a);
    }
    return s;
}

Baslatma kabuklaBaslat(const std::wstring &yol, const std::vector<std::wstring> &argumanlar,
                       const std::wstring &klasor)
{
    const std::wstring parametreler = argumanMetni(argumanlar);
    SHELLEXECUTEINFOW bilgi{};
    bilgi.cbSize = sizeof(bilgi);
    // Not the "runas" verb: the shell elevates a program whose manifest asks for it by itself, and
    // starts one that does not ask as it is.
    bilgi.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
    bilgi.lpFile = yol.c_str();
    bilgi.lpParameters = parametreler.c_str();
    bilgi.lpDirectory = klasor.c_str();
    bilgi.nShow = SW_SHOWNORMAL;
    Baslatma b;
    b.yukseltildi = true;
    if (!ShellExecuteExW(&bilgi)) {
        b.hata = GetLastError();
        return b;
    }
    if (bilgi.hProcess)
        CloseHandle(bilgi.hProcess);
    b.tamam = true;
    return b;
}

Baslatma baslat(const std::wstring &yol, const std::vector<std::wstring> &argumanlar, const std::wstring &klasor)
{
    std::wstring satir = tirnakla(yol);
    if (!argumanlar.empty())
        satir += L' ' + argumanMetni(argumanlar);
    STARTUPINFOW baslangic{};
    baslangic.cb = sizeof(baslangic);
    PROCESS_INFORMATION surec{};
    // The program by its full path (no search), the command line writable as CreateProcessW wants.
    if (CreateProcessW(yol.c_str(), satir.data(), nullptr, nullptr, FALSE, 0, nullptr, klasor.c_str(), &baslangic,
                       &surec)) {
        CloseHandle(surec.hThread);
        CloseHandle(surec.hProcess);
        Baslatma b;
        b.tamam = true;
        return b;
    }
    const DWORD hata = GetLastError();
    if (hata == ERROR_ELEVATION_REQUIRED)
        return kabuklaBaslat(yol, argumanlar, klasor);
    Baslatma b;
    b.hata = hata;
    return b;
}

} // namespace KurulumWin

#endif

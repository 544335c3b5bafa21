// Autostart on Windows: the string value "VelmoraPlayer" under the current user's Run key, holding
// the quoted path of the running executable.
#ifdef _WIN32

#include "ayar.h"

#include <QCoreApplication>
#include <QDir>

#include <windows.h>

#include <string>

namespace {
constexpr wchar_t runAnahtari[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr wchar_t degerAdi[] = L"VelmoraPlayer";
} // namespace

bool Ayar::acilistaMi()
{
    DWORD boyut = 0;
    if (RegGetValueW(HKEY_CURRENT_USER, runAnahtari, degerAdi, RRF_RT_REG_SZ, nullptr, nullptr, &boyut)
        != ERROR_SUCCESS)
        return false;
    std::wstring veri(boyut / sizeof(wchar_t) + 1, L'\0');
    boyut = DWORD(veri.size() * sizeof(wchar_t));
    if (RegGetValueW(HKEY_CURRENT_USER, runAnahtari, degerAdi, RRF_RT_REG_SZ, nullptr, veri.data(), &boyut)
        != ERROR_SUCCESS)
        return false;
    return veri[0] != L'\0';
}

bool Ayar::acilistaYaz(bool acik)
{
    HKEY anahtar = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, runAnahtari, 0, KEY_ALL_ACCESS, &anahtar) != ERROR_SUCCESS)
        return false;
    LSTATUS sonuc;
    if (acik) {
        const std::wstring yol = (QLatin1Char('"') + QDir::toNativeSeparators(QCoreApplication::applicationFilePath())
                                  + QLatin1Char('"')).toStdWString();
        sonuc = RegSetValueExW(anahtar, degerAdi, 0, REG_SZ, reinterpret_cast<const BYTE *>(yol.c_str()),
                               DWORD((yol.size() + 1) * sizeof(wchar_t)));
    } else {
        sonuc = RegDeleteValueW(anahtar, degerAdi);
        if (sonuc == ERROR_FILE_NOT_FOUND)
            sonuc = ERROR_SUCCESS;
    }
    RegCloseKey(anahtar);
    return sonuc == ERROR_SUCCESS;
}

#endif

/*
 * Reads, writes and removes the current user's start-at-login entry, a string value named
 * VelmoraPlayer under the per-user Windows Run key. The program path is stored inside double
 * quotes, so a path with spaces is read as one command.
 */
#ifdef _WIN32

#include "acilis_kaydi_win.h"

#include <windows.h>

namespace AcilisKaydi {

namespace {
constexpr wchar_t runAnahtari[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr wchar_t degerAdi[] = L"VelmoraPlayer";
} // namespace

std::optional<std::wstring> oku()
{
    // The first call has no buffer and only asks for the value's size in bytes; the buffer then
    // gets one extra character of room.
    DWORD boyut = 0;
    if (RegGetValueW(HKEY_CURRENT_USER, runAnahtari, degerAdi, RRF_RT_REG_SZ, nullptr, nullptr, &boyut)
        != ERROR_SUCCESS)
        return std::nullopt;
    std::wstring veri(boyut / sizeof(wchar_t) + 1, L'\0');
    boyut = DWORD(veri.size() * sizeof(wchar_t));
    if (RegGetValueW(HKEY_CURRENT_USER, runAnahtari, degerAdi, RRF_RT_REG_SZ, nullptr, veri.data(), &boyut)
        != ERROR_SUCCESS)
        return std::nullopt;
    // After the call, boyut is the byte count actually written, terminator included; the trailing
    // nulls are trimmed so only the path text comes back.
    veri.resize(boyut / sizeof(wchar_t));
    while (!veri.empty() && veri.back() == L'\0')
        veri.pop_back();
    return veri;
}

bool yaz(std::wstring_view programYolu)
{
    HKEY anahtar = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, runAnahtari, 0, KEY_SET_VALUE, &anahtar) != ERROR_SUCCESS)
        return false;
    std::wstring veri;
    veri.reserve(programYolu.size() + 2);
    veri += L'"';
    veri += programYolu;
    veri += L'"';
    // The size passed counts the terminating null, as a REG_SZ value needs.
    const LSTATUS sonuc = RegSetValueExW(anahtar, degerAdi, 0, REG_SZ, reinterpret_cast<const BYTE *>(veri.c_str()),
                                         DWORD((veri.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(anahtar);
    return sonuc == ERROR_SUCCESS;
}

bool sil()
{
    HKEY anahtar = nullptr;
    const LSTATUS acildi = RegOpenKeyExW(HKEY_CURRENT_USER, runAnahtari, 0, KEY_SET_VALUE, &anahtar);
    // A missing Run key means there is nothing to remove, so it counts as success; a missing value
    // is treated the same way below.
    if (acildi == ERROR_FILE_NOT_FOUND)
        return true;
    if (acildi != ERROR_SUCCESS)
        return false;
    LSTATUS sonuc = RegDeleteValueW(anahtar, degerAdi);
    if (sonuc == ERROR_FILE_NOT_FOUND)
        sonuc = ERROR_SUCCESS;
    RegCloseKey(anahtar);
    return sonuc == ERROR_SUCCESS;
}

} // namespace AcilisKaydi

#endif

/*
 * Converts the UTF-16 command line Windows keeps into UTF-8 arguments. komutSatiri splits it by
 * the shell's rules and passes each piece through utf8, which sizes the result with one conversion
 * call and fills it with a second.
 */
#ifdef _WIN32

#include "argumanlar.h"

#include <windows.h>
#include <shellapi.h>

namespace Win32 {

std::string utf8(std::wstring_view metin)
{
    if (metin.empty())
        return {};
    const int uzunluk = int(metin.size());
    const int gereken = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, metin.data(), uzunluk, nullptr, 0,
                                            nullptr, nullptr);
    if (gereken <= 0)
        return {};
    std::string sonuc(size_t(gereken), '\0');
    if (WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, metin.data(), uzunluk, sonuc.data(), gereken, nullptr,
                            nullptr)
        != gereken)
        return {};
    return sonuc;
}

std::vector<std::string> komutSatiri(const wchar_t *satir)
{
    std::vector<std::string> sonuc;
    if (!satir)
        return sonuc;
    int adet = 0;
    wchar_t **parcalar = CommandLineToArgvW(satir, &adet);
    if (!parcalar)
        return sonuc;
    // Starts at 1 to drop the program name, which main adds itself from applicationFilePath. An
    // argument that fails conversion stays in as an empty string, so later arguments keep their
    // positions.
    for (int i = 1; i < adet; ++i)
        sonuc.push_back(utf8(parcalar[i]));
    LocalFree(parcalar);
    return sonuc;
}

} // namespace Win32

#endif

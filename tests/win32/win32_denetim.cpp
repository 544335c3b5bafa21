// Checks of the Windows host's Win32 parts, cross-compiled with mingw-w64 and run under Wine in a
// prefix of its own (win32_denetimi.sh). The first argument must be the non-ASCII text `beklenenArguman`.
// Prints every failed check and exits with their number.
#include "acilis_kaydi_win.h"
#include "argumanlar.h"
#include "boru_sahibi.h"
#include "isabet_tablosu.h"
#include "simge.h"
#include "tema.h"

#include <windows.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

int hatalar = 0;

void denetle(bool kosul, const char *ne, const std::string &ayrinti = {})
{
    if (kosul)
        return;
    ++hatalar;
    std::fprintf(stderr, "FAILED: %s %s\n", ne, ayrinti.c_str());
}

constexpr char beklenenArguman[] = "Çağrı ünlü ✓ 日本";

void argumanlar()
{
    // The process's own command line, as Wine built it from the UTF-8 argument of the script.
    const auto kendi = Win32::komutSatiri(GetCommandLineW());
    denetle(kendi.size() == 1 && kendi[0] == beklenenArguman, "non-ASCII argument reaches the entry in UTF-8",
            kendi.empty() ? "(none)" : kendi[0]);

    struct Donusum { const wchar_t *girdi; std::string beklenen; };
    const Donusum donusumler[] = {
        {L"", ""},
        {L"abc", "abc"},
        {L"\u00c7\u011f", "\xc3\x87\xc4\x9f"},
        {L"\U0001F4FA", "\xf0\x9f\x93\xba"},
        {L"a\xd800" L"b", ""}, // a lone surrogate cannot be converted: the argument becomes empty
    };
    for (const auto &d : donusumler)
        denetle(Win32::utf8(d.girdi) == d.beklenen, "utf8 conversion", d.beklenen);

    struct Bolme { const wchar_t *satir; std::vector<std::string> beklenen; };
    const Bolme bolmeler[] = {
        {L"VelmoraPlayer.exe", {}},
        {L"\"C:\\Program Files\\VelmoraPlayer.exe\" --hesap \"a b\" c", {"--hesap", "a b", "c"}},
        {L"p.exe a\\\"b \"\" \u015fifre", {"a\"b", "", "\xc5\x9f" "ifre"}},
    };
    for (const auto &b : bolmeler)
        denetle(Win32::komutSatiri(b.satir) == b.beklenen, "command line split", Win32::utf8(b.satir));
}

void tema()
{
    const wchar_t *anahtar = L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
    struct Durum { std::optional<DWORD> deger; std::optional<BOOL> cerceve; const char *ad; };
    const Durum durumlar[] = {
        {0, TRUE, "AppsUseLightTheme 0 gives a dark frame"},
        {1, FALSE, "AppsUseLightTheme 1 gives a light frame"},
        {std::nullopt, std::nullopt, "no theme value leaves the frame alone"},
    };
    for (const auto &d : durumlar) {
        if (d.deger) {
            const DWORD v = *d.deger;
            denetle(RegSetKeyValueW(HKEY_CURRENT_USER, anahtar, L"AppsUseLightTheme", REG_DWORD, &v, sizeof(v))
                        == ERROR_SUCCESS, "theme value written");
        } else {
            RegDeleteKeyValueW(HKEY_CURRENT_USER, anahtar, L"AppsUseLightTheme");
        }
        denetle(Win32::istenenCerceve() == d.cerceve, d.ad);
    }
    denetle(!Win32::temaUygula(nullptr), "no window, nothing applied");

    struct Ileti { UINT mesaj; const wchar_t *ayar; bool degisti; };
    const Ileti iletiler[] = {
        {0x0320, nullptr, true}, // WM_DWMCOLORIZATIONCOLORCHANGED
        {WM_SETTINGCHANGE, L"ImmersiveColorSet", true},
        {WM_SETTINGCHANGE, L"intl", false},
        {WM_SETTINGCHANGE, nullptr, false},
        {WM_SIZE, nullptr, false},
    };
    for (const auto &i : iletiler)
        denetle(Win32::temaDegistiMi(i.mesaj, 0, reinterpret_cast<LPARAM>(i.ayar)) == i.degisti,
                "theme change message", std::to_string(i.mesaj));
}

void acilis()
{
    const std::wstring yol = L"C:\\Program Files\\Velmora \u00c7alar\\VelmoraPlayer.exe";
    denetle(AcilisKaydi::sil(), "removing a missing value succeeds");
    denetle(!AcilisKaydi::oku(), "no value before writing");
    denetle(AcilisKaydi::yaz(yol), "autostart value written");
    const auto okunan = AcilisKaydi::oku();
    denetle(okunan && *okunan == L"\"" + yol + L"\"", "autostart value read back quoted",
            okunan ? Win32::utf8(*okunan) : "(none)");
    denetle(AcilisKaydi::yaz(L"D:\\VelmoraPlayer.exe") && AcilisKaydi::oku() == L"\"D:\\VelmoraPlayer.exe\"",
            "autostart value overwritten");
    denetle(AcilisKaydi::sil() && !AcilisKaydi::oku(), "autostart value removed");
}

std::wstring surumMetni(const std::vector<char> &blok, const wchar_t *ad)
{
    void *deger = nullptr;
    UINT uzunluk = 0;
    const std::wstring yol = std::wstring(L"\\StringFileInfo\\040904b0\\") + ad;
    if (!VerQueryValueW(blok.data(), yol.c_str(), &deger, &uzunluk) || !deger)
        return {};
    return static_cast<const wchar_t *>(deger);
}

void kimlik()
{
    wchar_t program[MAX_PATH];
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    std::vector<char> blok(GetFileVersionInfoSizeW(program, nullptr));
    denetle(!blok.empty() && GetFileVersionInfoW(program, 0, DWORD(blok.size()), blok.data()), "version resource");
    if (blok.empty())
        return;
    const std::string s = VELMORA_SURUM_TAM;
    const std::wstring surum(s.begin(), s.end());
    struct Alan { const wchar_t *ad; std::wstring deger; };
    const Alan alanlar[] = {
        {L"FileVersion", surum}, {L"ProductVersion", surum},
        {L"FileDescription", L"Velmora Player"}, {L"ProductName", L"Velmora Player"},
        {L"CompanyName", L"Velmora"}, {L"OriginalFilename", L"VelmoraPlayer.exe"},
        {L"InternalName", L"orlix_masaustu"},
    };
    for (const auto &a : alanlar)
        denetle(surumMetni(blok, a.ad) == a.deger, "version field", Win32::utf8(a.ad));

    denetle(Win32::simgeUygula(nullptr), "icon 101");

    const HRSRC bildirim = FindResourceW(nullptr, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    const HGLOBAL veri = bildirim ? LoadResource(nullptr, bildirim) : nullptr;
    const std::string metin = veri ? std::string(static_cast<const char *>(LockResource(veri)),
                                                 SizeofResource(nullptr, bildirim))
                                   : std::string();
    for (const char *parca : {"level=\"asInvoker\"", ">PerMonitorV2<", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"})
        denetle(metin.find(parca) != std::string::npos, "manifest", parca);
}

void boru()
{
    // A pipe of this process's own: its server end is ours.
    const wchar_t ad[] = L"\\\\.\\pipe\\velmora-denetim-boru";
    HANDLE sunucu = CreateNamedPipeW(ad, PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE | PIPE_WAIT, 1, 512, 512, 0, nullptr);
    denetle(sunucu != INVALID_HANDLE_VALUE, "pipe created");
    if (sunucu == INVALID_HANDLE_VALUE)
        return;
    HANDLE istemci = CreateFileW(ad, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    denetle(istemci != INVALID_HANDLE_VALUE, "pipe connected");
    if (istemci != INVALID_HANDLE_VALUE) {
        denetle(Win32::boruSahibiBiz(istemci), "our own pipe's server is ours");
        CloseHandle(istemci);
    }
    CloseHandle(sunucu);

    // A handle that is no pipe has no server: not ours.
    wchar_t klasor[MAX_PATH], dosya[MAX_PATH];
    GetTempPathW(MAX_PATH, klasor);
    GetTempFileNameW(klasor, L"vlm", 0, dosya);
    HANDLE d = CreateFileW(dosya, GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    denetle(d != INVALID_HANDLE_VALUE && !Win32::boruSahibiBiz(d), "a file is no pipe of ours");
    if (d != INVALID_HANDLE_VALUE)
        CloseHandle(d);
}

} // namespace

// The hit-test answers are WM_NCHITTEST's own values, and the table holds under Windows' ABI.
void isabet()
{
    static_assert(int(Win32::Isabet::Baslik) == HTCAPTION && int(Win32::Isabet::BuyutKutusu) == HTMAXBUTTON
                  && int(Win32::Isabet::SolUst) == HTTOPLEFT && int(Win32::Isabet::SagAlt) == HTBOTTOMRIGHT
                  && int(Win32::Isabet::Icerik) == HTCLIENT && int(Win32::Isabet::Disarida) == HTNOWHERE);
    for (const std::string &hata : IsabetTablosu::hatalar())
        denetle(false, "hit test", hata);
}

int main()
{
    argumanlar();
    tema();
    acilis();
    kimlik();
    boru();
    isabet();
    std::printf("%d failed\n", hatalar);
    return hatalar ? 1 : 0;
}

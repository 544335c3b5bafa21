// Checks of the Win32 parts (the host's, the autostart value, the updater's installer file and
// signature check), cross-compiled with mingw-w64 and run under Wine in a prefix of its own
// (win32_denetimi.sh). The first argument must be the non-ASCII text `beklenenArguman`; the
// environment variable VELMORA_IMZA_KLASORU names the folder of the files the script signed.
// Prints every failed check and exits with their number.
//
// Started with "/SILENT" first, the program stands in for an installer instead: it writes its
// working folder and its arguments beside itself (path + ".argumanlar") and ends.
#include "acilis_kaydi_win.h"
#include "argumanlar.h"
#include "boru_sahibi.h"
#include "imza_win.h"
#include "isabet_tablosu.h"
#include "kurulum_win.h"
#include "simge.h"
#include "tema.h"

// clang-format off
#include <windows.h>
#include <wincrypt.h>
// clang-format on

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

// Failed checks counted across every group; a failure never stops the run, and main turns this
// count into the exit status.
int hatalar = 0;

// A true condition passes silently; a false one adds to the count and prints its label and
// optional detail to stderr, and the caller goes on.
void denetle(bool kosul, const char *ne, const std::string &ayrinti = {})
{
    if (kosul)
        return;
    ++hatalar;
    std::fprintf(stderr, "FAILED: %s %s\n", ne, ayrinti.c_str());
}

// Must equal, byte for byte, the first argument the script passes; argumanlar compares this
// process's parsed command line with it.
constexpr char beklenenArguman[] = "Çağrı ünlü ✓ 日本";

void argumanlar()
{
    // The process's own command line, as Wine built it from the UTF-8 argument of the script.
    const auto kendi = Win32::komutSatiri(GetCommandLineW());
    // komutSatiri leaves out the program name, as the split table shows, so a correct start gives
    // exactly one element; the detail shows what arrived, or (none).
    denetle(kendi.size() == 1 && kendi[0] == beklenenArguman, "non-ASCII argument reaches the entry in UTF-8",
            kendi.empty() ? "(none)" : kendi[0]);

    struct Donusum { const wchar_t *girdi; std::string beklenen; };
    // Each row pairs UTF-16 input with the UTF-8 bytes it must become; the code point above U+FFFF
    // is a surrogate pair and must come out as one four-byte sequence.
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
    // The program name alone gives no arguments; a quoted path with spaces stays the program name
    // and a quoted "a b" stays one argument; backslash-quote gives a literal quote and an empty
    // pair of quotes gives an empty argument.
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
    // An empty deger means the value is deleted before the check; an empty cerceve means
    // istenenCerceve must give no preference.
    struct Durum { std::optional<DWORD> deger; std::optional<BOOL> cerceve; const char *ad; };
    const Durum durumlar[] = {
        {0, TRUE, "AppsUseLightTheme 0 gives a dark frame"},
        {1, FALSE, "AppsUseLightTheme 1 gives a light frame"},
        {std::nullopt, std::nullopt, "no theme value leaves the frame alone"},
    };
    // Each row sets or deletes the value itself, so the rows' order decides the state, and the
    // last row leaves the key without the value.
    for (const auto &d : durumlar) {
        if (d.deger) {
            const DWORD v = *d.deger;
            denetle(RegSetKeyValueW(HKEY_CURRENT_USER, anahtar, L"AppsUseLightTheme", REG_DWORD, &v, sizeof(v))
                        == ERROR_SUCCESS, "theme value written");
        } else {
            // The result is not checked, since deleting a value that is already absent must not
            // count as a failure.
            RegDeleteKeyValueW(HKEY_CURRENT_USER, anahtar, L"AppsUseLightTheme");
        }
        denetle(Win32::istenenCerceve() == d.cerceve, d.ad);
    }
    denetle(!Win32::temaUygula(nullptr), "no window, nothing applied");

    struct Ileti { UINT mesaj; const wchar_t *ayar; bool degisti; };
    // Only the colorisation message and a setting change naming ImmersiveColorSet count as theme
    // changes; another setting name, no name or an unrelated message must not.
    const Ileti iletiler[] = {
        {0x0320, nullptr, true}, // WM_DWMCOLORIZATIONCOLORCHANGED
        {WM_SETTINGCHANGE, L"ImmersiveColorSet", true},
        {WM_SETTINGCHANGE, L"intl", false},
        {WM_SETTINGCHANGE, nullptr, false},
        {WM_SIZE, nullptr, false},
    };
    // The setting name is passed as a pointer in lParam; the detail is the message number.
    for (const auto &i : iletiler)
        denetle(Win32::temaDegistiMi(i.mesaj, 0, reinterpret_cast<LPARAM>(i.ayar)) == i.degisti,
                "theme change message", std::to_string(i.mesaj));
}

// The steps run in this order because each one expects the state the previous one left; the first
// removal must succeed even when no value exists.
void acilis()
{
    const std::wstring yol = L"C:\\Program Files\\Velmora \u00c7alar\\VelmoraPlayer.exe";
    denetle(AcilisKaydi::sil(), "removing a missing value succeeds");
    denetle(!AcilisKaydi::oku(), "no value before writing");
    denetle(AcilisKaydi::yaz(yol), "autostart value written");
    const auto okunan = AcilisKaydi::oku();
    // yaz must store the path inside double quotes, so a path with spaces stays one command.
    denetle(okunan && *okunan == L"\"" + yol + L"\"", "autostart value read back quoted",
            okunan ? Win32::utf8(*okunan) : "(none)");
    denetle(AcilisKaydi::yaz(L"D:\\VelmoraPlayer.exe") && AcilisKaydi::oku() == L"\"D:\\VelmoraPlayer.exe\"",
            "autostart value overwritten");
    denetle(AcilisKaydi::sil() && !AcilisKaydi::oku(), "autostart value removed");
}

// Reads one string from block 040904b0 of the version resource; a missing entry or null pointer
// gives an empty string.
std::wstring surumMetni(const std::vector<char> &blok, const wchar_t *ad)
{
    void *deger = nullptr;
    UINT uzunluk = 0;
    const std::wstring yol = std::wstring(L"\\StringFileInfo\\040904b0\\") + ad;
    if (!VerQueryValueW(blok.data(), yol.c_str(), &deger, &uzunluk) || !deger)
        return {};
    // The pointer points into blok, and constructing the wstring copies the text before blok goes
    // away.
    return static_cast<const wchar_t *>(deger);
}

void kimlik()
{
    wchar_t program[MAX_PATH];
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    // The size is 0 when there is no version resource; the vector is then empty and the group
    // stops after one failure.
    std::vector<char> blok(GetFileVersionInfoSizeW(program, nullptr));
    denetle(!blok.empty() && GetFileVersionInfoW(program, 0, DWORD(blok.size()), blok.data()), "version resource");
    if (blok.empty())
        return;
    // The version macro is widened char by char, which matches the resource text only for ASCII.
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

    // Finds resource 1 of type 24 in this module and takes its bytes as text; if any lookup fails
    // the text stays empty and every fragment check below fails.
    const HRSRC bildirim = FindResourceW(nullptr, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    const HGLOBAL veri = bildirim ? LoadResource(nullptr, bildirim) : nullptr;
    const std::string metin = veri ? std::string(static_cast<const char *>(LockResource(veri)),
                                                 SizeofResource(nullptr, bildirim))
                                   : std::string();
    // Each fragment is searched for as plain text, so its quotes and brackets must match exactly.
    for (const char *parca : {"level=\"asInvoker\"", ">PerMonitorV2<", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"})
        denetle(metin.find(parca) != std::string::npos, "manifest", parca);
}

void boru()
{
    // A pipe of this process's own: its server end is ours.
    const wchar_t ad[] = L"\\\\.\\pipe\\velmora-denetim-boru";
    // A single instance with 512-byte buffers; the client below opens it by name without
    // ConnectNamedPipe being called first.
    HANDLE sunucu = CreateNamedPipeW(ad, PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE | PIPE_WAIT, 1, 512, 512, 0, nullptr);
    denetle(sunucu != INVALID_HANDLE_VALUE, "pipe created");
    if (sunucu == INVALID_HANDLE_VALUE)
        return;
    HANDLE istemci = CreateFileW(ad, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    denetle(istemci != INVALID_HANDLE_VALUE, "pipe connected");
    if (istemci != INVALID_HANDLE_VALUE) {
        // Asked through the client end, the server is this same process, so the answer must be
        // true.
        denetle(Win32::boruSahibiBiz(istemci), "our own pipe's server is ours");
        CloseHandle(istemci);
    }
    CloseHandle(sunucu);

    // A handle that is no pipe has no server: not ours.
    wchar_t klasor[MAX_PATH], dosya[MAX_PATH];
    GetTempPathW(MAX_PATH, klasor);
    // With 0 as the unique number GetTempFileNameW creates an empty file; opening it
    // delete-on-close removes it with the handle.
    GetTempFileNameW(klasor, L"vlm", 0, dosya);
    HANDLE d = CreateFileW(dosya, GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    denetle(d != INVALID_HANDLE_VALUE && !Win32::boruSahibiBiz(d), "a file is no pipe of ours");
    if (d != INVALID_HANDLE_VALUE)
        CloseHandle(d);
}

std::wstring programYolu()
{
    wchar_t yol[MAX_PATH];
    // n is the number of characters copied, so the string holds no trailing zeros.
    const DWORD n = GetModuleFileNameW(nullptr, yol, MAX_PATH);
    return std::wstring(yol, n);
}

std::string dosyaOku(const std::wstring &yol)
{
    std::ifstream f(yol.c_str(), std::ios::binary);
    // Reads the whole file as bytes; a file that cannot be opened gives an empty string.
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// The stand-in installer: its working folder, then its arguments, one per line, beside itself.
int kurulumGibi(const std::vector<std::string> &argumanlar)
{
    wchar_t klasor[MAX_PATH];
    const DWORD n = GetCurrentDirectoryW(MAX_PATH, klasor);
    // The working folder comes first so the checker can see which folder the starter set.
    std::string metin = Win32::utf8(std::wstring_view(klasor, n)) + "\n";
    for (const std::string &a : argumanlar)
        metin += a + "\n";
    const std::wstring kayit = programYolu() + L".argumanlar";
    {
        // Written under a .yeni name and then moved, so kayitBekle, which reads as soon as the
        // record exists, never sees a half-written file; the block closes the stream before the
        // move.
        std::ofstream f((kayit + L".yeni").c_str(), std::ios::binary);
        f << metin;
    }
    // Exit code 0 only when the move succeeded; an older record of the same name is replaced.
    return MoveFileExW((kayit + L".yeni").c_str(), kayit.c_str(), MOVEFILE_REPLACE_EXISTING) ? 0 : 1;
}

// Waits up to 20 s for the stand-in installer's record and gives it.
std::string kayitBekle(const std::wstring &kurulum)
{
    const std::wstring kayit = kurulum + L".argumanlar";
    // 400 tries 50 ms apart make the 20 s; a record that never appears gives an empty string,
    // which fails the comparison.
    for (int i = 0; i < 400; ++i) {
        if (GetFileAttributesW(kayit.c_str()) != INVALID_FILE_ATTRIBUTES)
            return dosyaOku(kayit);
        Sleep(50);
    }
    return {};
}

// Deletes the plain files directly inside the folder, then the folder itself; subfolders are not
// entered, and a missing folder changes nothing.
void klasoruBosalt(const std::wstring &klasor)
{
    WIN32_FIND_DATAW bulunan;
    const HANDLE arama = FindFirstFileW((klasor + L"\\*").c_str(), &bulunan);
    if (arama != INVALID_HANDLE_VALUE) {
        do {
            if (!(bulunan.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                DeleteFileW((klasor + L"\\" + bulunan.cFileName).c_str());
        } while (FindNextFileW(arama, &bulunan));
        FindClose(arama);
    }
    RemoveDirectoryW(klasor.c_str());
}

// The installer's file: written by its creator alone, then held so that it cannot be changed,
// renamed or deleted, yet can be read and started, from its own folder, also through the shell.
void kurulum()
{
    wchar_t gecici[MAX_PATH];
    GetTempPathW(MAX_PATH, gecici);
    const std::wstring klasor = std::wstring(gecici) + L"velmora-kurulum-denemesi";
    // Clears whatever an earlier run left, so CreateDirectoryW can succeed.
    klasoruBosalt(klasor);
    denetle(CreateDirectoryW(klasor.c_str(), nullptr), "installer folder made");
    const std::wstring yol = klasor + L"\\Velmora Kurulum.exe";
    // This program's own bytes become the installer, so the started copy sees /SILENT first and
    // writes its record instead of running the checks.
    const std::string icerik = dosyaOku(programYolu());
    denetle(icerik.size() > 100000, "own program read as the installer's bytes");

    const HANDLE yazan = KurulumWin::yeniDosya(yol);
    denetle(yazan != INVALID_HANDLE_VALUE, "installer file created");
    // yeniDosya must refuse a name that already exists, so an existing file is never taken as the
    // installer.
    denetle(KurulumWin::yeniDosya(yol) == INVALID_HANDLE_VALUE, "a second creation of the same name fails");
    // Even asking to share everything, this open must fail with a sharing violation while the
    // writer's handle is open.
    const HANDLE araya = CreateFileW(yol.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     nullptr, OPEN_EXISTING, 0, nullptr);
    denetle(araya == INVALID_HANDLE_VALUE && GetLastError() == ERROR_SHARING_VIOLATION,
            "nobody else opens the file while it is written");
    KurulumWin::kapat(araya);
    denetle(KurulumWin::yaz(yazan, icerik.data(), icerik.size()), "installer written");
    KurulumWin::kapat(yazan);

    // tut reopens the finished file; the checks after it probe what others may still do with it
    // while it is held.
    const HANDLE tutan = KurulumWin::tut(yol);
    denetle(tutan != INVALID_HANDLE_VALUE, "installer held");
    const HANDLE yazici = CreateFileW(yol.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, 0, nullptr);
    denetle(yazici == INVALID_HANDLE_VALUE && GetLastError() == ERROR_SHARING_VIOLATION, "held: no open for writing");
    KurulumWin::kapat(yazici);
    denetle(!DeleteFileW(yol.c_str()) && GetLastError() == ERROR_SHARING_VIOLATION, "held: no delete");
    denetle(!MoveFileW(yol.c_str(), (klasor + L"\\baska.exe").c_str()) && GetLastError() == ERROR_SHARING_VIOLATION,
            "held: no rename");
    const HANDLE okuyucu = CreateFileW(yol.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    denetle(okuyucu != INVALID_HANDLE_VALUE, "held: still readable by others");
    KurulumWin::kapat(okuyucu);
    // Asking for one byte more than the file holds shows that oku stops at the end; after
    // rewinding and one full read, a further read must return 0.
    std::string okunan(icerik.size() + 1, '\0');
    denetle(KurulumWin::basaDon(tutan) && KurulumWin::oku(tutan, okunan.data(), okunan.size()) == (long long)icerik.size()
                && okunan.compare(0, icerik.size(), icerik) == 0 && KurulumWin::oku(tutan, okunan.data(), 1) == 0,
            "held: read back whole through the handle");

    // The last two arguments carry a space with a quote and a trailing backslash, which must
    // arrive intact; beklenen is the folder and then each argument on its own line.
    const std::vector<std::wstring> argumanlar{L"/SILENT", L"/SUPPRESSMSGBOXES", L"/NORESTART", L"/CLOSEAPPLICATIONS",
                                               L"a b\"c", L"d e\\"};
    const std::string beklenen = Win32::utf8(klasor) + "\n/SILENT\n/SUPPRESSMSGBOXES\n/NORESTART\n/CLOSEAPPLICATIONS\n"
                                                       "a b\"c\nd e\\\n";
    const KurulumWin::Baslatma b = KurulumWin::baslat(yol, argumanlar, klasor);
    // baslat must start the held file and report no elevation; kabuklaBaslat below must report it.
    denetle(b.tamam && !b.yukseltildi, "held installer started", std::to_string(b.hata));
    denetle(kayitBekle(yol) == beklenen, "installer ran in its folder with its arguments", kayitBekle(yol));
    // Deleting the record makes the shell start's check wait for a fresh one instead of reading
    // this one.
    DeleteFileW((yol + L".argumanlar").c_str());
    const KurulumWin::Baslatma k = KurulumWin::kabuklaBaslat(yol, argumanlar, klasor);
    denetle(k.tamam && k.yukseltildi, "held installer started through the shell", std::to_string(k.hata));
    denetle(kayitBekle(yol) == beklenen, "through the shell: in its folder with its arguments", kayitBekle(yol));

    const KurulumWin::Baslatma yok = KurulumWin::baslat(klasor + L"\\yok.exe", argumanlar, klasor);
    denetle(!yok.tamam && yok.hata == ERROR_FILE_NOT_FOUND, "a missing installer is not started",
            std::to_string(yok.hata));
    // Two backslashes followed by a quote must become five backslashes and the quote, the two
    // doubled and one escaping the quote, inside surrounding quotes; an empty argument becomes a
    // pair of quotes.
    denetle(KurulumWin::argumanMetni({L"/SILENT", L"", L"a\\\\\"b"}) == L"/SILENT \"\" \"a\\\\\\\\\\\"b\"",
            "arguments quoted by the runtime's rules");

    KurulumWin::kapat(tutan);
    // The file can be deleted only once the holding handle is closed.
    denetle(DeleteFileW(yol.c_str()), "let go: the file can be deleted");
    klasoruBosalt(klasor);
}

// The test root made by the script, trusted machine-wide in this prefix while the table is checked:
// written to (or removed from) the registry store the system's root list is read from. Gives
// whether the store holds it afterwards.
bool kokGuvenilir(const std::string &der, bool guven)
{
    HKEY anahtar;
    // Opens or creates the machine-wide Root key; if that fails nothing changes and false is
    // returned.
    if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, L"Software\\Microsoft\\SystemCertificates\\Root", 0, nullptr, 0,
                        KEY_ALL_ACCESS, nullptr, &anahtar, nullptr) != ERROR_SUCCESS)
        return false;
    bool var = false;
    if (const HCERTSTORE depo = CertOpenStore(CERT_STORE_PROV_REG, 0, 0, 0, anahtar)) {
        PCCERT_CONTEXT sertifika = nullptr;
        // The certificate is added first in both cases, replacing any copy; keeping it frees only
        // this context, while removing deletes it from the store, which also frees the context.
        if (CertAddEncodedCertificateToStore(depo, X509_ASN_ENCODING, reinterpret_cast<const BYTE *>(der.data()),
                                             DWORD(der.size()), CERT_STORE_ADD_REPLACE_EXISTING, &sertifika)) {
            if (guven)
                CertFreeCertificateContext(sertifika);
            else
                CertDeleteCertificateFromStore(sertifika);
        }
        CertCloseStore(depo, 0);
    }
    // The store is opened again read-only, so the result shows what it now holds rather than what
    // the write calls returned.
    if (const HCERTSTORE depo = CertOpenStore(CERT_STORE_PROV_REG, 0, 0, CERT_STORE_READONLY_FLAG, anahtar)) {
        const PCCERT_CONTEXT aranan = CertCreateCertificateContext(
            X509_ASN_ENCODING, reinterpret_cast<const BYTE *>(der.data()), DWORD(der.size()));
        const PCCERT_CONTEXT bulunan =
            aranan ? CertFindCertificateInStore(depo, X509_ASN_ENCODING, 0, CERT_FIND_EXISTING, aranan, nullptr) : nullptr;
        var = bulunan != nullptr;
        CertFreeCertificateContext(bulunan);
        CertFreeCertificateContext(aranan);
        CertCloseStore(depo, 0);
    }
    RegCloseKey(anahtar);
    return var;
}

// The signature decision for files the script signed with certificates it made: only the
// publisher's intact signature under a trusted root may start.
void imzalar()
{
    // The folder variable is read as wide text, so a non-ASCII path keeps its characters.
    const wchar_t *klasor = _wgetenv(L"VELMORA_IMZA_KLASORU");
    denetle(klasor != nullptr, "VELMORA_IMZA_KLASORU names the signed files");
    if (!klasor)
        return;
    const std::wstring k = klasor;
    const std::string kok = dosyaOku(k + L"\\kok.der");
    // Trusting the root comes before the rows, whose expected decisions assume it is in the store.
    denetle(!kok.empty() && kokGuvenilir(kok, true), "test root trusted");

    struct Satir
    {
        const wchar_t *dosya;
        Imza::Karar karar;
        LONG kod;
        const wchar_t *imzalayan;
    };
    // Each file was signed by the script in a different way; the row gives the decision, error
    // code and signer name Imza::denetle must return, and only the first is Gecerli.
    const Satir satirlar[] = {
        {L"yayinci.exe", Imza::Karar::Gecerli, 0, L"Velmora"},
        {L"baska.exe", Imza::Karar::BaskaYayinci, 0, L"Baska Yayinci"},
        {L"imzasiz.exe", Imza::Karar::Imzasiz, LONG(TRUST_E_NOSIGNATURE), L""},
        {L"bozuk.exe", Imza::Karar::Bozuk, LONG(TRUST_E_BAD_DIGEST), L""},
        {L"kendinden.exe", Imza::Karar::Guvenilmez, LONG(CERT_E_UNTRUSTEDROOT), L"Velmora"},
        {L"suresi.exe", Imza::Karar::Guvenilmez, LONG(CERT_E_EXPIRED), L"Velmora"},
        {L"kullanim.exe", Imza::Karar::Guvenilmez, LONG(CERT_E_WRONG_USAGE), L"Velmora"},
    };
    const auto kontrol = [&](const Satir &s) {
        const std::wstring yol = k + L"\\" + s.dosya;
        const HANDLE tutan = KurulumWin::tut(yol);
        denetle(tutan != INVALID_HANDLE_VALUE, "signed file held", Win32::utf8(s.dosya));
        const Imza::Sonuc sonuc = Imza::denetle(yol, tutan, L"Velmora");
        KurulumWin::kapat(tutan);
        // The line is cut at 240 bytes by snprintf and serves as both the printed log line and the
        // failure detail.
        char satir[240];
        std::snprintf(satir, sizeof(satir), "%s: %s (0x%08lx, signer \"%s\"; WinVerifyTrust 0x%08lx)",
                      Win32::utf8(s.dosya).c_str(), Imza::ad(sonuc.karar), static_cast<unsigned long>(sonuc.kod),
                      Win32::utf8(sonuc.imzalayan).c_str(), static_cast<unsigned long>(sonuc.sistem));
        // Every decision is printed, whether it passes or not, so the log shows all rows.
        std::printf("signature %s\n", satir);
        denetle(sonuc.karar == s.karar && sonuc.kod == s.kod && sonuc.imzalayan == s.imzalayan, "signature decision",
                satir);
    };
    for (const Satir &s : satirlar)
        kontrol(s);
    // The prefix is kept between runs; its root list is not. (The system's chain engine keeps the
    // root list it read for the life of the process, so the untrusted case is the self-signed row
    // above, not this root once removed.)
    denetle(!kokGuvenilir(kok, false), "test root removed again");
}

} // namespace

// The hit-test answers are WM_NCHITTEST's own values, and the table holds under Windows' ABI.
void isabet()
{
    // Pins six of the enum's values at compile time; the table below checks the answers for every
    // row at run time.
    static_assert(int(Win32::Isabet::Baslik) == HTCAPTION && int(Win32::Isabet::BuyutKutusu) == HTMAXBUTTON
                  && int(Win32::Isabet::SolUst) == HTTOPLEFT && int(Win32::Isabet::SagAlt) == HTBOTTOMRIGHT
                  && int(Win32::Isabet::Icerik) == HTCLIENT && int(Win32::Isabet::Disarida) == HTNOWHERE);
    // Each mismatch from the shared table counts as one failure, with the table's message as
    // detail.
    for (const std::string &hata : IsabetTablosu::hatalar())
        denetle(false, "hit test", hata);
}

int main()
{
    // The split line leaves out the program name, so komut[0] is the first argument; /SILENT there
    // means kurulum started this copy as its installer.
    const std::vector<std::string> komut = Win32::komutSatiri(GetCommandLineW());
    if (!komut.empty() && komut[0] == "/SILENT")
        return kurulumGibi(komut);
    // Every group runs even after failures; kurulum needs the program's own file and imzalar needs
    // the script's folder variable.
    argumanlar();
    tema();
    acilis();
    kimlik();
    boru();
    isabet();
    kurulum();
    imzalar();
    std::printf("%d failed\n", hatalar);
    // The count goes to stdout; the exit status is 1 if any check failed and 0 otherwise.
    return hatalar ? 1 : 0;
}

#pragma once
// The Authenticode signature of a downloaded installer, and whether it may be started: only a file
// whose signature is intact, whose certificate chain ends at a root this machine trusts, and whose
// signer is the expected publisher. Plain Win32, so it builds and is checked without Qt.
#ifdef _WIN32

#include <windows.h>

#include <string>
#include <string_view>

namespace Imza {

enum class Karar {
    Gecerli,      // intact, trusted, signed by the publisher: may be started
    BaskaYayinci, // intact and trusted, but signed by someone else
    Imzasiz,      // no signature at all
    Bozuk,        // signed, but the file was changed after signing (its digest does not match)
    Guvenilmez,   // signed and intact, but the chain is not trusted: unknown or distrusted root,
                  // expired, or a certificate not meant for signing code
};

struct Sonuc
{
    Karar karar = Karar::Guvenilmez;
    // The Windows error behind a refusal (a TRUST_E_ or CERT_E_ code); 0 for Gecerli and
    // BaskaYayinci.
    LONG kod = 0;
    // WinVerifyTrust's own answer. Where it accepts less than it should (Wine's accepts any root,
    // validity period and key usage), `kod` holds what the signer's own check found.
    LONG sistem = 0;
    // The signer's name (the simple display name of its certificate's subject), when there is one.
    std::wstring imzalayan;
};

// Checks the file at `yol` through `dosya`, a handle open for reading on that same file (the caller
// holds it against writes, so the bytes checked are the bytes that will run). `yayinci` is the
// expected signer's name, compared exactly. Revocation is not checked (no network round trip).
Sonuc denetle(const std::wstring &yol, HANDLE dosya, std::wstring_view yayinci);

// The decision's name, for the log.
const char *ad(Karar karar);

} // namespace Imza

#endif

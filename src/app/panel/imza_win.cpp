#ifdef _WIN32

#include "imza_win.h"

// clang-format off
#include <windows.h>
#include <wincrypt.h>
#include <wintrust.h>
#include <softpub.h>
// clang-format on

#include <cstring>
#include <vector>

namespace Imza {

namespace {

// The signer's certificate may be used for signing code: it names code signing among its extended
// key usages, or has no such restriction at all (as Authenticode reads it).
bool kodImzalamaIcin(PCCERT_CONTEXT sertifika)
{
    DWORD boyut = 0;
    if (!CertGetEnhancedKeyUsage(sertifika, CERT_FIND_EXT_ONLY_ENHKEY_USAGE_FLAG, nullptr, &boyut))
        return GetLastError() == static_cast<DWORD>(CRYPT_E_NOT_FOUND);
    std::vector<BYTE> tampon(boyut);
    auto *kullanim = reinterpret_cast<PCERT_ENHKEY_USAGE>(tampon.data());
    SetLastError(0);
    if (!CertGetEnhancedKeyUsage(sertifika, CERT_FIND_EXT_ONLY_ENHKEY_USAGE_FLAG, kullanim, &boyut))
        return GetLastError() == static_cast<DWORD>(CRYPT_E_NOT_FOUND);
    if (kullanim->cUsageIdentifier == 0)
        return GetLastError() == static_cast<DWORD>(CRYPT_E_NOT_FOUND); // no extension: every use
    for (DWORD i = 0; i < kullanim->cUsageIdentifier; ++i) {
        if (std::strcmp(kullanim->rgpszUsageIdentifier[i], szOID_PKIX_KP_CODE_SIGNING) == 0)
            return true;
    }
    return false;
}

std::wstring konuAdi(PCCERT_CONTEXT sertifika)
{
    const DWORD n = CertGetNameStringW(sertifika, CERT_NAME_SIMPLE_DISPLAY_TYPE, 0, nullptr, nullptr, 0);
    if (n <= 1)
        return {};
    std::wstring ad(n, L'\0');
    CertGetNameStringW(sertifika, CERT_NAME_SIMPLE_DISPLAY_TYPE, 0, nullptr, ad.data(), n);
    ad.resize(n - 1);
    return ad;
}

// What WinVerifyTrust answered, when it refused.
Karar reddinTuru(LONG kod)
{
    switch (kod) {
    case TRUST_E_NOSIGNATURE:
    case TRUST_E_SUBJECT_FORM_UNKNOWN:
    case TRUST_E_PROVIDER_UNKNOWN:
        return Karar::Imzasiz;
    case TRUST_E_BAD_DIGEST:
    case CRYPT_E_HASH_VALUE:
        return Karar::Bozuk;
    default:
        return Karar::Guvenilmez;
    }
}

// The signer of an accepted signature, checked again on its own: the chain WinVerifyTrust built
// must pass the Authenticode chain policy, and the certificate must be one for signing code. On
// Windows this repeats what WinVerifyTrust has already required; where a WinVerifyTrust does less
// (Wine's accepts any root, any validity period, any key usage), it keeps the decision the same.
Sonuc imzalayaniDenetle(HANDLE durum, std::wstring_view yayinci)
{
    Sonuc s;
    CRYPT_PROVIDER_DATA *veri = WTHelperProvDataFromStateData(durum);
    CRYPT_PROVIDER_SGNR *imzalayan = veri ? WTHelperGetProvSignerFromChain(veri, 0, FALSE, 0) : nullptr;
    CRYPT_PROVIDER_CERT *sertifika = imzalayan ? WTHelperGetProvCertFromChain(imzalayan, 0) : nullptr;
    if (!sertifika || !sertifika->pCert || !imzalayan->pChainContext) {
        s.kod = TRUST_E_NO_SIGNER_CERT;
        return s;
    }
    s.imzalayan = konuAdi(sertifika->pCert);

    CERT_CHAIN_POLICY_PARA ilke{};
    ilke.cbSize = sizeof(ilke);
    CERT_CHAIN_POLICY_STATUS ilkeSonucu{};
    ilkeSonucu.cbSize = sizeof(ilkeSonucu);
    if (!CertVerifyCertificateChainPolicy(CERT_CHAIN_POLICY_AUTHENTICODE, imzalayan->pChainContext, &ilke, &ilkeSonucu)) {
        s.kod = LONG(GetLastError());
        return s;
    }
    if (ilkeSonucu.dwError != 0) {
        s.kod = LONG(ilkeSonucu.dwError);
        return s;
    }
    if (!kodImzalamaIcin(sertifika->pCert)) {
        s.kod = CERT_E_WRONG_USAGE;
        return s;
    }
    s.karar = s.imzalayan == yayinci ? Karar::Gecerli : Karar::BaskaYayinci;
    return s;
}

} // namespace

Sonuc denetle(const std::wstring &yol, HANDLE dosya, std::wstring_view yayinci)
{
    WINTRUST_FILE_INFO dosyaBilgisi{};
    dosyaBilgisi.cbStruct = sizeof(dosyaBilgisi);
    dosyaBilgisi.pcwszFilePath = yol.c_str();
    dosyaBilgisi.hFile = dosya;

    WINTRUST_DATA istek{};
    istek.cbStruct = sizeof(istek);
    istek.dwUIChoice = WTD_UI_NONE;
    istek.fdwRevocationChecks = WTD_REVOKE_NONE;
    istek.dwUnionChoice = WTD_CHOICE_FILE;
    istek.pFile = &dosyaBilgisi;
    istek.dwStateAction = WTD_STATEACTION_VERIFY;
    istek.dwProvFlags = WTD_REVOCATION_CHECK_NONE;

    GUID eylem = WINTRUST_ACTION_GENERIC_VERIFY_V2;
    const LONG kod = WinVerifyTrust(static_cast<HWND>(INVALID_HANDLE_VALUE), &eylem, &istek);
    Sonuc s;
    if (kod == ERROR_SUCCESS) {
        s = imzalayaniDenetle(istek.hWVTStateData, yayinci);
    } else {
        s.karar = reddinTuru(kod);
        s.kod = kod;
    }
    s.sistem = kod;
    istek.dwStateAction = WTD_STATEACTION_CLOSE;
    WinVerifyTrust(static_cast<HWND>(INVALID_HANDLE_VALUE), &eylem, &istek);
    return s;
}

const char *ad(Karar karar)
{
    switch (karar) {
    case Karar::Gecerli: return "valid";
    case Karar::BaskaYayinci: return "another publisher";
    case Karar::Imzasiz: return "unsigned";
    case Karar::Bozuk: return "changed after signing";
    case Karar::Guvenilmez: return "not trusted";
    }
    return "?";
}

} // namespace Imza

#endif

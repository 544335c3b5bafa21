/*
 * Checks that the server end of a named pipe runs as this process's user. It takes the server's
 * process id from the pipe, reads that process's token user and this one's, and compares the two
 * SIDs; every failed step answers false.
 */
#include "boru_sahibi.h"

#include <windows.h>

#include <vector>

namespace {

// The TOKEN_USER of a process, or empty when it cannot be read.
std::vector<unsigned char> kullanicisi(HANDLE surec)
{
    HANDLE jeton = nullptr;
    if (!OpenProcessToken(surec, TOKEN_QUERY, &jeton))
        return {};
    DWORD boy = 0;
    // This call only reports the size TOKEN_USER needs, since the SID follows the struct in the
    // same buffer, so it is expected to fail. If even that fails, boy stays 0 and okundu is false.
    GetTokenInformation(jeton, TokenUser, nullptr, 0, &boy);
    std::vector<unsigned char> bilgi(boy);
    const bool okundu = boy > 0 && GetTokenInformation(jeton, TokenUser, bilgi.data(), boy, &boy);
    CloseHandle(jeton);
    if (!okundu)
        return {};
    return bilgi;
}

} // namespace

bool Win32::boruSahibiBiz(void *boru)
{
    ULONG kimlik = 0;
    if (!GetNamedPipeServerProcessId(static_cast<HANDLE>(boru), &kimlik))
        return false;
    HANDLE surec = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, kimlik);
    if (!surec)
        return false;
    const std::vector<unsigned char> onun = kullanicisi(surec);
    CloseHandle(surec);
    const std::vector<unsigned char> bizim = kullanicisi(GetCurrentProcess());
    if (onun.empty() || bizim.empty())
        return false;
    // Both buffers are still alive here, so the SID pointers inside them stay valid for EqualSid.
    return EqualSid(reinterpret_cast<const TOKEN_USER *>(onun.data())->User.Sid,
                    reinterpret_cast<const TOKEN_USER *>(bizim.data())->User.Sid);
}

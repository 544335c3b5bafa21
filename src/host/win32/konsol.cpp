#ifdef _WIN32

#include "konsol.h"

#include <windows.h>
#include <objbase.h>

#include <cstdio>
#include <io.h>
#include <iostream>

namespace Win32 {

namespace {

// Points a C stream at the new console; when the console device cannot be reopened, the C
// runtime's descriptor is made a duplicate of the console's handle instead.
void yenidenAc(FILE *akis, DWORD standart)
{
    FILE *yeni = nullptr;
    if (_wfreopen_s(&yeni, L"CONOUT$", L"w", akis) == 0 && yeni)
        return;
    const HANDLE tutamak = GetStdHandle(standart);
    if (tutamak == INVALID_HANDLE_VALUE || !tutamak)
        return;
    const int tanimlayici = _open_osfhandle(reinterpret_cast<intptr_t>(tutamak), 0);
    if (tanimlayici != -1)
        _dup2(tanimlayici, _fileno(akis));
}

} // namespace

void konsolaBaglan()
{
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        yenidenAc(stdout, STD_OUTPUT_HANDLE);
        yenidenAc(stderr, STD_ERROR_HANDLE);
    } else if (IsDebuggerPresent() && AllocConsole()) {
        yenidenAc(stdout, STD_OUTPUT_HANDLE);
        yenidenAc(stderr, STD_ERROR_HANDLE);
    } else {
        return;
    }
    std::ios::sync_with_stdio();
    std::cout.clear();
    std::cerr.clear();
}

ComOturumu::ComOturumu()
    : _acik(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
{
}

ComOturumu::~ComOturumu()
{
    if (_acik)
        CoUninitialize();
}

} // namespace Win32

#endif

#pragma once
// The program's command line as UTF-8 texts, the form the application's entry takes.
#ifdef _WIN32

#include <string>
#include <string_view>
#include <vector>

namespace Win32 {

// UTF-16 to UTF-8; text that is not valid UTF-16 (a lone surrogate) gives an empty string.
std::string utf8(std::wstring_view metin);

// Splits a command line by the Windows rules and gives every argument after the program name,
// in order, as UTF-8.
std::vector<std::string> komutSatiri(const wchar_t *satir);

} // namespace Win32

#endif

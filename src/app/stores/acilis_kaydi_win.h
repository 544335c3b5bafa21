#pragma once
// The Windows autostart value: the string "VelmoraPlayer" under the current user's Run key.
// Plain Win32, so it builds and is checked without Qt.
#ifdef _WIN32

#include <optional>
#include <string>
#include <string_view>

namespace AcilisKaydi {

// The value's data, or nothing when the key or the value is missing or cannot be read.
std::optional<std::wstring> oku();
// Creates or overwrites the value with the executable path in double quotes.
bool yaz(std::wstring_view programYolu);
// Deletes the value; a value that is already missing counts as success.
bool sil();

} // namespace AcilisKaydi

#endif

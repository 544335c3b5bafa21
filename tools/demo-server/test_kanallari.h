#pragma once

#include <array>

// Names of the TV channels with sids 1..8, the "Test" category. The stream side serves a special
// picture for each of these sids, so their names say what a tester will see.
inline constexpr std::array<const char *, 8> testKanallari = {
    "Kırmızı 4:3", "Yeşil 4:3", "Mavi 4:3", "Örgülü (interlaced)", "İki ses (tur, eng)",
    "Test deseni 6", "Test deseni 7", "Test deseni 8",
};

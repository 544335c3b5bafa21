#pragma once

#include <array>

// Names of the TV channels with sids 1..8, the "Test" category. The stream side serves a special
// picture for each of these sids, so their names say what a tester will see.
inline constexpr std::array<const char *, 8> testKanallari = {
    "Test 1", "Test 2", "Test 3", "Test 4", "Test 5", "Test 6", "Test 7", "Test 8",
};

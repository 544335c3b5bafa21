#pragma once

#include <QtGlobal>

#include <array>
#include <chrono>

// How long a dropped station waits before it is opened again: 1, 2, 4, 8 and then 15 seconds for
// every further attempt. From the fourth attempt on the user is told that the connection dropped.
class BaglantiPlani
{
public:
    // The wait of the next attempt; the attempt is counted.
    std::chrono::milliseconds sonraki()
    {
        using namespace std::chrono_literals;
        static constexpr std::array<std::chrono::milliseconds, 5> bekleme{1s, 2s, 4s, 8s, 15s};
        const auto sure = bekleme[qBound(0, _deneme, int(bekleme.size()) - 1)];
        ++_deneme;
        return sure;
    }
    int deneme() const { return _deneme; }
    bool haberVer() const { return _deneme > 3; }
    void sifirla() { _deneme = 0; }

private:
    int _deneme = 0;
};

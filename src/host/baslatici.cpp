// VelmoraPlayer on Linux: sets the C library's allocator up for the player, then becomes the player
// program beside it (velmora-player-app), same process, same arguments.
//
// The allocator's settings can only be given through the environment before a program starts, so
// they are put there here. Start-up allocates fresh memory by the megabyte on every thread (the
// catalogue's answers, the parser's buffers, the records, the QML engine, the decoded pictures),
// and on the virtual machines we measure on, each first touch of a 4 kB page costs several
// microseconds in the kernel: 12 800 page faults in a start, a quarter of its CPU time, most of it
// while the window, the catalogue's threads and the QML loader compete for two cores. With heaps
// in 2 MB pages where the system grants them on request (transparent huge pages in "madvise" mode,
// most distributions' default) and grown 32 MB at a time instead of 128 kB, in alternating runs:
//   20 000 channels, home screen shown: 239 -> 154 ms from the process start (median of 12);
//   20 000 channels, catalogue read and converted: 128 -> 38 ms after main;
//   huge account (750 000 records): home 3.2 -> 2.2 s, peak 425-452 -> 376-378 MB.
// Playing is better off without the 2 MB pages; the first player turns them off (bellek.h).
// Settings the user has put in GLIBC_TUNABLES come after ours, so theirs stand.
//
// Only the C library: a launcher that loaded the C++ one would add its loading to every start.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

namespace {

constexpr char ayarlar[] = "glibc.malloc.hugetlb=1:glibc.malloc.top_pad=33554432";
constexpr char program[] = "velmora-player-app";

} // namespace

int main(int, char *argv[])
{
    const char *onceki = std::getenv("GLIBC_TUNABLES");
    // Started again by a player started through here, the value is ours already.
    if (!onceki || !*onceki) {
        setenv("GLIBC_TUNABLES", ayarlar, 1);
    } else if (std::strncmp(onceki, ayarlar, sizeof ayarlar - 1) != 0) {
        const size_t boy = sizeof ayarlar + 1 + std::strlen(onceki);
        char *deger = static_cast<char *>(std::malloc(boy));
        if (deger) {
            std::snprintf(deger, boy, "%s:%s", ayarlar, onceki);
            setenv("GLIBC_TUNABLES", deger, 1);
            std::free(deger);
        }
    }

    char yol[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", yol, sizeof yol);
    const char *bolu =
        n > 0 && n < ssize_t(sizeof yol) ? static_cast<const char *>(memrchr(yol, '/', size_t(n))) : nullptr;
    const size_t klasor = bolu ? size_t(bolu - yol) + 1 : 0;
    if (!bolu || klasor + sizeof program > sizeof yol) {
        std::fprintf(stderr, "VelmoraPlayer: own path not readable\n");
        return 127;
    }
    std::memcpy(yol + klasor, program, sizeof program);
    execv(yol, argv);
    std::fprintf(stderr, "VelmoraPlayer: %s not started: %s\n", yol, std::strerror(errno));
    return 127;
}

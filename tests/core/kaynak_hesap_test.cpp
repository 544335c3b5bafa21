// The source account's change key.
#include "kaynak_hesap.h"

#include <gtest/gtest.h>

namespace {

TEST(KaynakHesap, KeyIgnoresSchemeCaseAndTrailingSlashesButNotUserCase)
{
    const struct { const char *sunucu, *kullanici, *anahtar; } durumlar[] = {
        {"https://Sunucu.Example:8080/", "Ali", "sunucu.example:8080|Ali"},
        {"  SUNUCU.example:8080//  ", " Ali ", "sunucu.example:8080|Ali"},
        {"http://sunucu.example:8080", "ali", "sunucu.example:8080|ali"},
        {"ftp://x/", "a", "ftp://x|a"},
        {"", "", "|"},
    };
    for (const auto &d : durumlar) {
        // The third field is the password "p".
        const KaynakHesap h{QString::fromUtf8(d.sunucu), QString::fromUtf8(d.kullanici), QStringLiteral("p")};
        EXPECT_EQ(h.anahtar(), QString::fromUtf8(d.anahtar)) << d.sunucu;
        // The password takes no part in the key.
        EXPECT_EQ((KaynakHesap{h.sunucu, h.kullanici, QStringLiteral("other")}.anahtar()), h.anahtar());
    }
}

} // namespace

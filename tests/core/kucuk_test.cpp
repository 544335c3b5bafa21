#include "kucuk.h"

#include <gtest/gtest.h>

namespace {

TEST(Kucuk, FoldsEveryIAndTheTurkishLetters)
{
    const struct
    {
        const char *metin, *katlanmis;
    } durumlar[] = {
        {"ŞİŞLİ", "sisli"},
        {"şişli", "sisli"},
        {"ÇAĞRI", "cagri"},
        {"IĞDIR ıŞık", "igdir isik"},
        {"Gündüz ÖĞLE", "gunduz ogle"},
        {"AGACLAR", "agaclar"},
        {"Ağaçlar", "agaclar"},
        {"Ça\u0301y", "ca\u0301y"},       // combining marks stay as they are
        {"ÄÉ ß 18+ ", "äé ß 18+ "},       // other letters only lower-cased, blanks kept
        {"\U0001F600 Dizi", "\U0001F600 dizi"}, // astral characters survive
        {"", ""},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.metin);
        EXPECT_EQ(Arama::_kucuk(QString::fromUtf8(d.metin)), QString::fromUtf8(d.katlanmis));
    }
}

} // namespace

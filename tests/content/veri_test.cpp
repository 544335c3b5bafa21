// The catalogue's answers from memory: category lists per kind, the adult filter, channel lookup
// and the expiry.
#include "ayar.h"
#include "dil.h"
#include "veri.h"

#include "liste_yardim.h"

#include <gtest/gtest.h>

namespace {

// Builds a channel whose sid is passed as both of the first two arguments, with the given category
// and radio flag.
Kanal kanal(const char *sid, const char *kategori, bool radyo = false)
{
    return Kanal(QString::fromUtf8(sid), QString::fromUtf8(sid), {}, QString::fromUtf8(kategori), {}, radyo);
}



// Seven channels over six categories: category 4 has no channels, and channel 70 points at
// category 9, which is not in the list.
class VeriTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The rule captures this and reads yetiskin on each call, so a test can flip the field
        // without setting the rule again.
        veri.yetiskinKuraliKur([this] { return yetiskin; });
        // Only the categories and channels are given; every other argument is empty.
        veri.kur(std::nullopt,
                 {{QStringLiteral("1"), QStringLiteral("Haber")},
                  {QStringLiteral("2"), QStringLiteral("Radyo")},
                  {QStringLiteral("3"), QStringLiteral("XXX 18+")},
                  {QStringLiteral("4"), QStringLiteral("Boş")},
                  {QStringLiteral("5"), QStringLiteral("Yetişkin Radyo")},
                  {QStringLiteral("6"), QStringLiteral("Film + 18")}},
                 {kanal("10", "1"), kanal("20", "2", true), kanal("30", "3"), kanal("11", "1"), kanal("50", "5", true),
                  kanal("60", "6"), kanal("70", "9")},
                 {}, {}, {});
    }
    // The settings' adult switch the catalogue asks.
    bool yetiskin = false;
    Veri veri;
};

} // namespace

// The radio flag splits the channels into two lists, each keeping input order; kanal() finds only
// TV channels, so radio "20" is not found, just like the unknown "99".
TEST_F(VeriTest, KanallarVeRadyolarAyrilir)
{
    EXPECT_EQ(sidler(veri.kanallar()), (QStringList{"10", "30", "11", "60", "70"}));
    EXPECT_EQ(sidler(veri.radyolar()), (QStringList{"20", "50"}));
    EXPECT_EQ(veri.kanal(QStringLiteral("11"))->sid(), QStringLiteral("11"));
    EXPECT_FALSE(veri.kanal(QStringLiteral("20")).has_value()); // a radio station
    EXPECT_FALSE(veri.kanal(QStringLiteral("99")).has_value());
}

TEST_F(VeriTest, YetiskinSuzgeci)
{
    // Hidden: 18+, "+ 18" and Yetişkin categories and their channels; a category with only radio
    // stations is a radio category; an empty category is in neither list.
    EXPECT_EQ(idler(veri.tvKategoriler()), (QStringList{"1"}));
    // Category 2 holds only radio stations; category 5 is a radio category too, but it is hidden
    // as adult.
    EXPECT_EQ(idler(veri.radyoKategoriler()), (QStringList{"2"}));
    // Channels 30 and 60 are hidden with their categories, while 70 stays because its unknown
    // category is not judged adult.
    EXPECT_EQ(sidler(veri.gorunurKanallar()), (QStringList{"10", "11", "70"}));
    // suz drops 3, 5 and 6 but keeps the empty category 4.
    EXPECT_EQ(idler(veri.suz(veri.kategoriler())), (QStringList{"1", "2", "4"}));
    EXPECT_TRUE(veri.yetiskinKanal(kanal("x", "3")));
    EXPECT_FALSE(veri.yetiskinKanal(kanal("x", "1")));
    EXPECT_FALSE(veri.yetiskinKanal(kanal("x", "9"))); // unknown category

    yetiskin = true;
    // With the setting on, the adult categories come back, and 4 is still absent because it is
    // empty.
    EXPECT_EQ(idler(veri.tvKategoriler()), (QStringList{"1", "3", "6"}));
    EXPECT_EQ(idler(veri.radyoKategoriler()), (QStringList{"2", "5"}));
    EXPECT_EQ(sidler(veri.gorunurKanallar()), sidler(veri.kanallar()));
    EXPECT_EQ(veri.suz(veri.kategoriler()), veri.kategoriler());
    // yetiskinKanal judges the category alone, not the setting.
    EXPECT_TRUE(veri.yetiskinKanal(kanal("x", "6"))); // whatever the setting

    // The visible channels follow the setting back.
    yetiskin = false;
    EXPECT_EQ(sidler(veri.gorunurKanallar()), (QStringList{"10", "11", "70"}));
}

TEST_F(VeriTest, BitisZamani)
{
    const QDateTime an(QDate(2026, 3, 10), QTime(12, 0));
    auto oku = [&](const QVariant &bitis) {
        // Each call rebuilds the catalogue with exp_date as its only account value.
        veri.kur(std::nullopt, {}, {}, {{QStringLiteral("exp_date"), bitis}}, {}, {});
        return veri.bitisZamani();
    };
    const qint64 s = an.toSecsSinceEpoch();
    // Text seconds since the epoch: s + 36000 comes back as the moment plus 10 hours.
    EXPECT_EQ(oku(QString::number(s + 10 * 3600)), an.addSecs(10 * 3600));
    // An integer value is read too, and so is a time in the past.
    EXPECT_EQ(oku(qlonglong(s - 30 * 3600)), an.addSecs(-30 * 3600));
    EXPECT_EQ(oku(QString::number(s))->timeSpec(), Qt::LocalTime);
    // A missing value or non-numeric text gives no expiry.
    EXPECT_EQ(oku(QVariant()), std::nullopt);
    EXPECT_EQ(oku(QStringLiteral("yok")), std::nullopt);
    EXPECT_EQ(oku(QStringLiteral("")), std::nullopt);
}

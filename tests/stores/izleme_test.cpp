/*
 * Checks the watch record through a store in a temporary folder. In SetUp each fixture loads an
 * Izleme from that store, and the tests then drive it through konumYaz, devamEkle and sifirla.
 * They compare both its answers and the JSON text that a freshly opened store reads back. A second
 * Izleme loaded from the same store shows what survives a restart. Together the cases fix the
 * resume and watched thresholds, the key and entry caps, the saved shape, and how loading treats
 * malformed text.
 */
#include "gecici_depo.h"
#include "izleme.h"

#include <gtest/gtest.h>

namespace {

// Turns a UTF-8 literal into a QString, so that keys and expected JSON holding text such as "Kış"
// compare as text.
QString S(const char *s)
{
    return QString::fromUtf8(s);
}

class IzlemeTest : public ::testing::Test, protected GeciciDepo
{
protected:
    // Loading ties the object to the fixture's store; the saves that kayitli() later reads back
    // land there.
    void SetUp() override { izleme.yukle(depo); }
    // The whole record is kept under the single store key "izleme" as one JSON text.
    QString kayitli() { return GeciciDepo::kayitli(QStringLiteral("izleme")); }

    Izleme izleme;
};

TEST_F(IzlemeTest, WatchedRuleAndResumeThreshold)
{
    struct Durum
    {
        const char *ne;
        double konum, sure;
        bool izlendi;
        std::optional<qint64> devam;
    };
    // The rows pin these rules: the position is cut to whole seconds, and below 30 s nothing
    // resumes. An item counts as watched at 95 %, or with less than 120 s left when it is longer
    // than 600 s. For example, 1700 of 1800 is only 94.4 %, but 100 s are left on a 30-minute
    // item, so it is watched. At 481 of 600, 119 s are left, but 600 is not longer than ten
    // minutes.
    const Durum durumlar[] = {
        {"29 s of a 90-minute film starts over", 29, 5400, false, std::nullopt},
        {"29.9 s counts as 29", 29.9, 5400, false, std::nullopt},
        {"30 s resumes", 30, 5400, false, 30},
        {"100-minute film, 3 minutes left: 95 %", 5820, 6000, true, std::nullopt},
        {"40-minute episode, 2.5 minutes left", 2250, 2400, false, 2250},
        {"30-minute episode, 100 s left: last two minutes", 1700, 1800, true, std::nullopt},
        {"9-minute clip, 1 minute left", 480, 540, false, 480},
        {"exactly 95 %", 190, 200, true, std::nullopt},
        {"just under 95 %", 189, 200, false, 189},
        {"10 minutes long, 119 s left: not longer than ten", 481, 600, false, 481},
        {"10 minutes 1 s, 119 s left", 482, 601, true, std::nullopt},
        {"10 minutes 1 s, 120 s left", 481, 601, false, 481},
        {"duration fraction dropped", 570.9, 600.9, true, std::nullopt},
    };
    // Every row writes the same key f1, so each one also shows that a new write replaces the state
    // before it, including a watched state.
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ne);
        izleme.konumYaz(S("f1"), d.konum, d.sure);
        EXPECT_EQ(izleme.bitti(S("f1")), d.izlendi);
        // A watched item has no resume position: konum answers nullopt for it, as it does below 30
        // s.
        EXPECT_EQ(izleme.konum(S("f1")), d.devam);
    }

    izleme.konumYaz(S("b7"), 1200, 2400);
    // ilerleme is position over duration (1200 / 2400 = 0.5), while devamKonumu gives the seconds
    // themselves.
    EXPECT_DOUBLE_EQ(izleme.ilerleme(S("b7")), 0.5);
    EXPECT_DOUBLE_EQ(izleme.devamKonumu(S("b7")), 1200);
    izleme.konumYaz(S("b7"), 2399, 2400);
    EXPECT_TRUE(izleme.bitti(S("b7")));
    // Once an item is watched, its progress reads 0, the same as for a key never written.
    EXPECT_DOUBLE_EQ(izleme.ilerleme(S("b7")), 0);
    EXPECT_DOUBLE_EQ(izleme.ilerleme(S("yok")), 0);
    EXPECT_FALSE(izleme.bitti(S("yok")));
}

TEST_F(IzlemeTest, UnknownDurationRecordsNothing)
{
    izleme.konumYaz(S("f1"), 300, 1000);
    const QString once = kayitli();
    // Zero, under one second, negative or NaN durations count as unknown: the write is dropped and
    // the stored text is left as it was, so the earlier 300 s stays.
    for (double sure : {0.0, 0.9, -5.0, std::nan("")})
        izleme.konumYaz(S("f1"), 500, sure);
    EXPECT_EQ(izleme.konum(S("f1")), 300);
    EXPECT_EQ(kayitli(), once);
}

TEST_F(IzlemeTest, KeepsThe500NewestKeys)
{
    // Fills exactly 500 keys, with f0 as the oldest.
    for (int i = 0; i < 500; ++i)
        izleme.konumYaz(S("f") + QString::number(i), 100, 1000);
    izleme.konumYaz(S("f0"), 200, 1000); // rewritten: now the newest
    // The 501st key pushes out the oldest one, which after the rewrite above is f1 and not f0.
    izleme.konumYaz(S("f500"), 100, 1000);
    EXPECT_EQ(izleme.konum(S("f0")), 200);
    EXPECT_FALSE(izleme.konum(S("f1")).has_value());
    EXPECT_EQ(izleme.konum(S("f2")), 100);

    Izleme geri;
    geri.yukle(depo);
    EXPECT_EQ(geri.konum(S("f0")), 200);
    EXPECT_FALSE(geri.konum(S("f1")).has_value());
    EXPECT_EQ(geri.konum(S("f500")), 100);
    // Keys are saved oldest first and each value is [position, duration], so with f1 gone the
    // object begins at f2.
    EXPECT_TRUE(kayitli().startsWith(S(R"({"konum":{"f2":[100,1000],"f3":)")));
}

TEST_F(IzlemeTest, ContinueList)
{
    // Entries are matched by type and id. Film 10 and series 10 stay separate, while the second
    // film 10 replaces the first and moves to the front, so the films read newest first as 10, 11.
    izleme.devamEkle(Izleme::filmGirdisi(S("10"), S("Film A"), S("http://x/a.jpg"), S("7.1"), S("mkv")));
    izleme.devamEkle(Izleme::diziGirdisi(S("10"), S("Dizi A"), {}, {}, S("555"), S("S1 B4")));
    izleme.devamEkle(Izleme::filmGirdisi(S("11"), S("Film B"), {}, {}, S("mp4")));
    izleme.devamEkle(Izleme::filmGirdisi(S("10"), S("Film A"), {}, {}, S("mkv")));

    const QVariantList filmler = izleme.devamListesi(S("film"));
    ASSERT_EQ(filmler.size(), 2);
    EXPECT_EQ(filmler[0].toMap().value(S("id")), S("10"));
    EXPECT_EQ(filmler[1].toMap().value(S("id")), S("11"));
    const QVariantList diziler = izleme.devamListesi(S("dizi"));
    ASSERT_EQ(diziler.size(), 1);
    // A series entry carries its episode label under "etiket".
    EXPECT_EQ(diziler[0].toMap().value(S("etiket")), S("S1 B4"));

    // Entries from QML, unchecked members kept; the 41st drops the oldest.
    for (int i = 0; i < 40; ++i)
        izleme.devamEkle(QVariantMap{{S("tur"), S("film")}, {S("id"), QString::number(100 + i)}, {S("ek"), i}});
    // The 40-entry cap covers the whole list, not each type. With 43 entries, the older series
    // entry is dropped along with two films, so the series list comes back empty.
    const QVariantList son = izleme.devamListesi(S("film"));
    EXPECT_EQ(son.size(), 40);
    EXPECT_EQ(son.first().toMap().value(S("id")), S("139"));
    // The newest entry comes first: id 139, written with ek 39.
    EXPECT_EQ(son.first().toMap().value(S("ek")).toInt(), 39);
    EXPECT_TRUE(izleme.devamListesi(S("dizi")).isEmpty());
}

TEST_F(IzlemeTest, PersistedFormAndReset)
{
    // Positions and durations are saved as whole seconds (100.7 → 100, 5400.2 → 5400). A watched
    // item is saved with position -1; b9 has 10 s of 1800 left.
    izleme.konumYaz(S("f1"), 100.7, 5400.2);
    izleme.konumYaz(S("b9"), 1790, 1800);
    izleme.devamEkle(Izleme::filmGirdisi(S("1"), S("Kış \"Uykusu\""), S("r.jpg"), S("8.0"), S("mp4")));
    // The quotes in the title are escaped in the JSON while "ı" stays as plain text, and film
    // entries keep the member order tur, id, ad, resim, puan, uzanti.
    const QString beklenen = S(R"({"konum":{"f1":[100,5400],"b9":[-1,1800]},)"
                               R"("devam":[{"tur":"film","id":"1","ad":"Kış \"Uykusu\"","resim":"r.jpg","puan":"8.0","uzanti":"mp4"}]})");
    EXPECT_EQ(kayitli(), beklenen);

    Izleme geri;
    geri.yukle(depo);
    EXPECT_EQ(geri.konum(S("f1")), 100);
    EXPECT_TRUE(geri.bitti(S("b9")));
    EXPECT_EQ(geri.devamListesi(S("film")).size(), 1);

    // sifirla empties both parts and saves right away, leaving the two empty containers in the
    // store.
    izleme.sifirla();
    EXPECT_EQ(kayitli(), S(R"({"konum":{},"devam":[]})"));
    EXPECT_FALSE(izleme.konum(S("f1")).has_value());
}

// A bad position entry costs only itself; a malformed part of another kind ends the reading,
// keeping what was read before it. What was loaded survives the next save.
TEST_F(IzlemeTest, LoadSkipsBadEntriesAndKeepsTheRest)
{
    struct Durum
    {
        const char *metin;
        std::optional<qint64> f1;
        bool f2Var;
        int devamSayisi;
    };
    // In the fifth row every position entry is bad, so f1 is absent but devam still loads as an
    // empty list. A single number among the devam items discards that whole list while konum
    // stays. When konum is an array, devam after it is never read, yet a missing konum still lets
    // devam load.
    const Durum durumlar[] = {
        {R"({"konum":{"f1":[300,1000]},"devam":[{"tur":"film","id":"1"}]})", 300, false, 1},
        // Longer entries give their first two numbers; shorter or non-integer ones are skipped.
        {R"({"konum":{"f1":[300,1000,7,8],"f2":[60,900]},"devam":[{"tur":"film","id":"1"}]})", 300, true, 1},
        {R"({"konum":{"f1":[300,1000],"f2":[9]},"devam":[{"tur":"film","id":"1"}]})", 300, false, 1},
        {R"({"konum":{"f2":[1.5,9],"f1":[300,1000]},"devam":[{"tur":"film","id":"1"}]})", 300, false, 1},
        {R"({"konum":{"f1":[300,"x"],"f2":"9","f3":null},"devam":[]})", std::nullopt, false, 0},
        {R"({"konum":{"f1":[300,1000]},"devam":[{"tur":"film","id":"1"},5]})", 300, false, 0},
        {R"({"konum":{"f1":[300,1000]},"devam":{"tur":"film"}})", 300, false, 0},
        {R"({"konum":[],"devam":[{"tur":"film","id":"1"}]})", std::nullopt, false, 0},
        {R"({"devam":[{"tur":"film","id":"1"}]})", std::nullopt, false, 1},
        {"izleme", std::nullopt, false, 0},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.metin);
        depo.yaz(S("izleme"), S(d.metin));
        // Each load replaces what the row before it loaded: the f2 from the second row does not
        // linger into the third.
        izleme.yukle(depo);
        EXPECT_EQ(izleme.konum(S("f1")), d.f1);
        EXPECT_EQ(izleme.konum(S("f2")).has_value(), d.f2Var);
        EXPECT_EQ(izleme.devamListesi(S("film")).size(), d.devamSayisi);
    }

    // The next save writes back what was loaded, not an emptied store.
    depo.yaz(S("izleme"), S(R"({"konum":{"f1":[300,1000,1],"f2":[9]},"devam":[{"tur":"film","id":"1"}]})"));
    izleme.yukle(depo);
    // This write saves the loaded f1 and the continue entry along with f3.
    izleme.konumYaz(S("f3"), 50, 1000);
    Izleme geri;
    geri.yukle(depo);
    EXPECT_EQ(geri.konum(S("f1")), 300);
    EXPECT_EQ(geri.konum(S("f3")), 50);
    EXPECT_EQ(geri.devamListesi(S("film")).size(), 1);
}

} // namespace

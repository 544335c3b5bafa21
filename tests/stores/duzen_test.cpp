/*
 * Tests of the channel layout: a `Duzen` loaded from the fixture's temporary store holds category
 * order, hidden categories, per-category channel order, removed channels, favourites and the
 * recent list, and a `DuzenIzdusumu` built on it turns server category and channel lists into the
 * lists shown. Three special category ids are used: `__fav__`, `__son__` and `__tum__`. Each test
 * changes `duzen` through its methods and checks the projection's output against the fixed
 * categories and channels. Other tests reload a fresh `Duzen` from the same store, or read the
 * stored JSON text under the key "duzen", to check what was saved.
 */
#include "dil.h"
#include "duzen.h"
#include "duzen_izdusumu.h"
#include "gecici_depo.h"
#include "kayitlar.h"
#include "liste_yardim.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Turns each UTF-8 literal, in order, into a `QString`, so ids such as "çğ1" compare equal to the
// ones built with `S`.
QStringList L(std::initializer_list<const char *> l)
{
    QStringList s;
    for (const char *x : l)
        s << QString::fromUtf8(x);
    return s;
}
QString S(const char *s)
{
    return QString::fromUtf8(s);
}

// The store and its `kayitli` reader come from `GeciciDepo`; each test gets a new fixture, so
// `duzen` starts from an empty store.
class DuzenTest : public ::testing::Test, protected GeciciDepo
{
protected:
    // The language is set first because the tests compare the Turkish names of the special
    // categories.
    void SetUp() override
    {
        Dil::ortak().kur(S("tr"));
        duzen.yukle(depo);
    }
    QString kayitli() { return GeciciDepo::kayitli(QStringLiteral("duzen")); }

    // Category ids "1" to "4"; the fourth field of each channel below refers to one of these ids.
    const QList<Kategori> kategoriler{{S("1"), S("Ulusal")}, {S("2"), S("Spor")}, {S("3"), S("Haber")}, {S("4"), S("Belgesel")}};
    // Eight channels given in server order; the fourth field is the category id, so category "1"
    // holds 101, 102 and 103.
    const QList<Kanal> kanallar{
        {S("101"), S("TRT 1"), {}, S("1")},        {S("102"), S("Kanal D"), {}, S("1")},
        {S("103"), S("Show TV"), {}, S("1")},      {S("201"), S("beIN Sports 1"), {}, S("2")},
        {S("202"), S("S Sport"), {}, S("2")},      {S("301"), S("CNN Türk"), {}, S("3")},
        {S("302"), S("Habertürk"), {}, S("3")},    {S("401"), S("NatGeo"), {}, S("4")},
    };

    Duzen duzen;
    // Declared after `duzen`; members are built in declaration order, so `duzen` already exists
    // when the projection is given it.
    DuzenIzdusumu izdusum{duzen};
};

TEST_F(DuzenTest, DefaultOrderPutsSpecialCategoriesFirst)
{
    // With no channel watched, `__son__` is left out.
    EXPECT_EQ(idler(izdusum.kategoriler(kategoriler)), L({"__fav__", "__tum__", "1", "2", "3", "4"}));
    duzen.izlendi(S("201"));
    const QList<Kategori> l = izdusum.kategoriler(kategoriler);
    // After one watch, `__son__` appears between Favoriler and Tümü.
    EXPECT_EQ(idler(l), L({"__fav__", "__son__", "__tum__", "1", "2", "3", "4"}));
    EXPECT_EQ(l[0].ad, S("Favoriler"));
    EXPECT_EQ(l[1].ad, S("Son İzlenenler"));
    EXPECT_EQ(l[2].ad, S("Tümü"));
    Dil::ortak().kur(S("de"));
    // The name comes from the language set at the time of the call, not from when the layout was
    // loaded.
    EXPECT_EQ(izdusum.kategoriler(kategoriler)[0].ad, S("Favoriten"));
    Dil::ortak().kur(S("tr"));

    EXPECT_EQ(sidler(izdusum.kanallar(S("1"), kanallar)), L({"101", "102", "103"}));
    EXPECT_EQ(sidler(izdusum.kanallar(S("__tum__"), kanallar)), sidler(kanallar));
    // No favourites yet, so the favourites list is empty even though channels exist.
    EXPECT_TRUE(izdusum.kanallar(S("__fav__"), kanallar).isEmpty());
    EXPECT_TRUE(izdusum.kanallar(S("yok"), kanallar).isEmpty());
}

TEST_F(DuzenTest, StoredCategoryOrderMergesWithServerList)
{
    const QList<Kategori> sunucu = kategoriler + QList<Kategori>{{S("5"), S("Yeni")}};
    struct Durum
    {
        QStringList katSira;
        bool sonVar;
        QStringList beklenen;
    };
    // Tracing the third case: the stored order "2, __fav__, 1, __tum__" is kept, `__son__` goes in
    // right after `__fav__`, and the unstored 3, 4 and 5 follow in server order. In the fourth
    // case `__son__` is stored, and `__tum__` goes right after it.
    const Durum durumlar[] = {
        // An order from before the recent and all-channels categories: both go right behind
        // Favoriler; a vanished id ("9") matches nothing; new categories follow in server order.
        {L({"__fav__", "3", "9", "1"}), true, L({"__fav__", "__son__", "__tum__", "3", "1", "2", "4", "5"})},
        {L({"__fav__", "3", "9", "1"}), false, L({"__fav__", "__tum__", "3", "1", "2", "4", "5"})},
        {L({"2", "__fav__", "1", "__tum__"}), true, L({"2", "__fav__", "__son__", "1", "__tum__", "3", "4", "5"})},
        {L({"4", "__son__", "__fav__", "3"}), true, L({"4", "__son__", "__tum__", "__fav__", "3", "1", "2", "5"})},
        // Repeated ids: the first place counts.
        {L({"__fav__", "__son__", "__tum__", "2", "1", "2"}), true, L({"__fav__", "__son__", "__tum__", "2", "1", "3", "4", "5"})},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.katSira.join(',').toStdString());
        // Clears the recent list too, so each case decides for itself whether `__son__` exists.
        duzen.sifirla();
        if (d.sonVar)
            duzen.izlendi(S("101"));
        duzen.katSiraYaz(d.katSira);
        EXPECT_EQ(idler(izdusum.kategoriler(sunucu)), d.beklenen);
    }

    // The settings tab writes back the full list it shows; that order is kept as is.
    duzen.katSiraYaz(QList<Kategori>{{S("3"), {}}, {S("__tum__"), {}}, {S("__son__"), {}}, {S("__fav__"), {}}});
    EXPECT_EQ(duzen.katSira(), L({"3", "__tum__", "__son__", "__fav__"}));
    EXPECT_EQ(idler(izdusum.kategoriler(kategoriler)), L({"3", "__tum__", "__son__", "__fav__", "1", "2", "4"}));

    // The settings tab moves a row of the full list it shows (positions counted after removal).
    duzen.katSifirla();
    // The full list here is `__fav__, __son__, __tum__, 1, 2, 3, 4`. Taking index 0 out leaves six
    // items, and putting `__fav__` back at index 2 gives the checked order.
    duzen.katTasi(izdusum.kategoriler(kategoriler, true), 0, 2);
    EXPECT_EQ(duzen.katSira(), L({"__son__", "__tum__", "__fav__", "1", "2", "3", "4"}));
    // Once one item is taken out only six remain, so 7 is past the end; -1 is before the start.
    // The order checked below is unchanged by either.
    duzen.katTasi(izdusum.kategoriler(kategoriler, true), 6, 7);
    duzen.katTasi(izdusum.kategoriler(kategoriler, true), -1, 0);
    EXPECT_EQ(idler(izdusum.kategoriler(kategoriler)), L({"__son__", "__tum__", "__fav__", "1", "2", "3", "4"}));
}

TEST_F(DuzenTest, HiddenCategoriesLeftOutOfLiveListAndOfAllChannels)
{
    duzen.katGizleDegis(S("2"));
    duzen.katGizleDegis(S("__tum__"));
    EXPECT_TRUE(duzen.katGizliMi(S("2")));
    // Hiding `__tum__` removes it from the live list just like an ordinary category.
    EXPECT_EQ(idler(izdusum.kategoriler(kategoriler)), L({"__fav__", "1", "3", "4"}));
    // Passing true gives the full list, with hidden categories kept, as the settings tab needs.
    EXPECT_EQ(idler(izdusum.kategoriler(kategoriler, true)), L({"__fav__", "__tum__", "1", "2", "3", "4"}));
    // 201 and 202 are missing because their category "2" is hidden.
    EXPECT_EQ(sidler(izdusum.kanallar(S("__tum__"), kanallar)), L({"101", "102", "103", "301", "302", "401"}));
    // Its own list still works (the settings tab shows it).
    EXPECT_EQ(sidler(izdusum.kanallar(S("2"), kanallar)), L({"201", "202"}));

    // A second toggle makes the category visible again.
    duzen.katGizleDegis(S("2"));
    EXPECT_EQ(idler(izdusum.kategoriler(kategoriler)), L({"__fav__", "1", "2", "3", "4"}));
    // Also clears the hidden flag on `__tum__`.
    duzen.katSifirla();
    EXPECT_EQ(idler(izdusum.kategoriler(kategoriler)), L({"__fav__", "__tum__", "1", "2", "3", "4"}));
}

TEST_F(DuzenTest, ChannelOrderFollowsMovesAndServerChanges)
{
    // Arguments are category, the list as currently shown, source index, target index; the shown
    // order after the move is stored.
    duzen.kanalTasi(S("1"), izdusum.kanallar(S("1"), kanallar), 2, 0);
    EXPECT_EQ(duzen.sira(S("1")), L({"103", "101", "102"}));
    EXPECT_EQ(sidler(izdusum.kanallar(S("1"), kanallar)), L({"103", "101", "102"}));
    duzen.kanalTasi(S("1"), izdusum.kanallar(S("1"), kanallar), 0, 2);
    EXPECT_EQ(sidler(izdusum.kanallar(S("1"), kanallar)), L({"101", "102", "103"}));
    // The order is now 102, 101, 103. The move below needs index 3 in a three-item list, so it is
    // out of range.
    duzen.kanalTasi(S("1"), izdusum.kanallar(S("1"), kanallar), 1, 0);
    // Out of range changes nothing.
    duzen.kanalTasi(S("1"), izdusum.kanallar(S("1"), kanallar), 0, 3);

    // Next day the server has a new channel in the category and one is gone.
    QList<Kanal> yarin = kanallar;
    yarin.removeAt(0); // 101
    yarin.insert(1, Kanal{S("104"), S("ATV"), {}, S("1")});
    // The stored order 102, 101, 103 loses the vanished 101, and the new 104 goes to the end.
    EXPECT_EQ(sidler(izdusum.kanallar(S("1"), yarin)), L({"102", "103", "104"}));
    // The all-channels list keeps server order; its own stored order is not used.
    duzen.kanalTasi(S("__tum__"), kanallar, 0, 7);
    EXPECT_EQ(sidler(izdusum.kanallar(S("__tum__"), kanallar)), sidler(kanallar));

    // Every change is seen at once by the next call with the same list (results are kept per
    // channel list).
    duzen.siraYaz(S("1"), L({"103"}));
    EXPECT_EQ(sidler(izdusum.kanallar(S("1"), kanallar)), L({"103", "101", "102"}));
    duzen.kanalSil(S("__tum__"), S("401"));
    EXPECT_FALSE(sidler(izdusum.kanallar(S("__tum__"), kanallar)).contains(S("401")));
    // So is a new channel list, even one made in place of the old.
    QList<Kanal> degisen = kanallar;
    // The same id now sits in category "2", so category "1" shows the stored 103 and then 102.
    degisen[0] = Kanal(S("101"), S("TRT 1"), {}, S("2"));
    EXPECT_EQ(sidler(izdusum.kanallar(S("1"), degisen)), L({"103", "102"}));

    EXPECT_TRUE(duzen.siraVarMi(S("1")));
    duzen.siraSifirla(S("1"));
    EXPECT_FALSE(duzen.siraVarMi(S("1")));
    EXPECT_EQ(sidler(izdusum.kanallar(S("1"), kanallar)), L({"101", "102", "103"}));
}

TEST_F(DuzenTest, RemovedChannels)
{
    duzen.kanalSil(S("1"), S("102"));
    duzen.kanalSil(S("__tum__"), S("201"));
    // The id is still counted by `silinenSayisi`, as the check below shows.
    duzen.kanalSil(S("3"), S("999")); // not on the server: stored, matches nothing
    EXPECT_EQ(sidler(izdusum.kanallar(S("1"), kanallar)), L({"101", "103"}));
    // A removal made in `__tum__` does not hide the channel in its own category.
    EXPECT_EQ(sidler(izdusum.kanallar(S("2"), kanallar)), L({"201", "202"}));
    // 102 is missing here too: a channel removed from its own category is also left out of all
    // channels.
    EXPECT_EQ(sidler(izdusum.kanallar(S("__tum__"), kanallar)), L({"101", "103", "202", "301", "302", "401"}));
    EXPECT_EQ(duzen.silinenSayisi(S("1")), 1);
    EXPECT_EQ(duzen.silinenSayisi(S("3")), 1);
    EXPECT_EQ(duzen.silinenSayisi(S("4")), 0);

    // Bringing 102 back to category "1" also returns it to the all-channels list.
    duzen.silinenleriGeriGetir(S("1"));
    EXPECT_EQ(sidler(izdusum.kanallar(S("1"), kanallar)), L({"101", "102", "103"}));
    EXPECT_EQ(sidler(izdusum.kanallar(S("__tum__"), kanallar)), L({"101", "102", "103", "202", "301", "302", "401"}));
}

TEST_F(DuzenTest, FavouritesAndRecentLists)
{
    // Returns true when the channel is added and false when it is taken out.
    EXPECT_TRUE(duzen.favoriDegis(S("302")));
    EXPECT_TRUE(duzen.favoriDegis(S("101")));
    EXPECT_TRUE(duzen.favoriDegis(S("777"))); // gone from the server
    // 777 is stored but matches no server channel, so it is not listed.
    EXPECT_EQ(sidler(izdusum.kanallar(S("__fav__"), kanallar)), L({"302", "101"}));
    EXPECT_TRUE(duzen.favoriMi(S("101")));

    // Toggling twice leaves the list as it was, except that the channel moves to the end.
    EXPECT_FALSE(duzen.favoriDegis(S("302")));
    EXPECT_TRUE(duzen.favoriDegis(S("302")));
    EXPECT_EQ(duzen.fav(), L({"101", "777", "302"}));

    // Removing from Favoriler does not hide it anywhere else.
    duzen.kanalSil(S("__fav__"), S("101"));
    EXPECT_EQ(duzen.fav(), L({"777", "302"}));
    EXPECT_EQ(sidler(izdusum.kanallar(S("1"), kanallar)), L({"101", "102", "103"}));
    // A move writes back the shown favourites, which are only 302 once 101 was removed. So 777,
    // which no server channel matches, is dropped from what is stored.
    duzen.kanalTasi(S("__fav__"), izdusum.kanallar(S("__fav__"), kanallar), 0, 0);
    EXPECT_EQ(duzen.fav(), L({"302"}));

    // When several channels share an id, the last one counts.
    QList<Kanal> cift = kanallar;
    // A second channel with id 302 in an unknown category; the favourites list resolves the id to
    // this later entry.
    cift.append(Kanal{S("302"), S("Habertürk HD"), {}, S("9")});
    EXPECT_EQ(izdusum.kanallar(S("__fav__"), cift).value(0).ad(), S("Habertürk HD"));

    // Thirteen channels: the twelve newest stay, newest first.
    for (int i = 1; i <= 13; ++i)
        duzen.izlendi(QString::number(1000 + i));
    // Watching 1001 to 1013 keeps twelve entries: 1013 is first and 1001 has dropped off.
    EXPECT_EQ(duzen.son().size(), 12);
    EXPECT_EQ(duzen.son().first(), S("1013"));
    EXPECT_EQ(duzen.son().last(), S("1002"));
    // Watching an id already in the list moves it to the front rather than adding a second copy.
    duzen.izlendi(S("1005"));
    EXPECT_EQ(duzen.son().first(), S("1005"));
    EXPECT_EQ(duzen.son().count(S("1005")), 1);
    EXPECT_EQ(duzen.son().size(), 12);
    EXPECT_EQ(duzen.sonKanal(), S("1005"));

    duzen.izlendi(S("201"));
    duzen.izlendi(S("101"));
    // Ids 1001 and above match no channel, so only 101 and 201 are listed, newest first.
    EXPECT_EQ(sidler(izdusum.kanallar(S("__son__"), kanallar)), L({"101", "201"}));
    duzen.kanalSil(S("__son__"), S("101"));
    EXPECT_EQ(sidler(izdusum.kanallar(S("__son__"), kanallar)), L({"201"}));
    // Removing from the recent list leaves the last watched channel as it was.
    EXPECT_EQ(duzen.sonKanal(), S("101"));
}

TEST_F(DuzenTest, ResetsKeepOrClearTheRecentList)
{
    duzen.katSiraYaz(L({"2", "1"}));
    duzen.katGizleDegis(S("3"));
    duzen.kanalTasi(S("1"), izdusum.kanallar(S("1"), kanallar), 2, 0);
    duzen.kanalSil(S("2"), S("201"));
    duzen.favoriDegis(S("101"));
    duzen.izlendi(S("301"));

    // Clears everything except the recent list and last channel, as the stored text below shows.
    duzen.hepsiniSifirla();
    EXPECT_TRUE(duzen.katSira().isEmpty());
    EXPECT_TRUE(duzen.katGizli().isEmpty());
    EXPECT_FALSE(duzen.siraVarMi(S("1")));
    EXPECT_EQ(duzen.silinenSayisi(S("2")), 0);
    EXPECT_TRUE(duzen.fav().isEmpty());
    EXPECT_EQ(duzen.son(), L({"301"}));
    EXPECT_EQ(duzen.sonKanal(), S("301"));
    EXPECT_EQ(kayitli(), S(R"({"katSira":[],"katGizli":[],"sira":{},"gizli":{},"fav":[],"son":["301"],"sonKanal":"301"})"));

    // Unlike `hepsiniSifirla`, this also empties the recent list and stores `sonKanal` as null.
    duzen.sifirla();
    EXPECT_TRUE(duzen.son().isEmpty());
    EXPECT_FALSE(duzen.sonKanal().has_value());
    EXPECT_EQ(kayitli(), S(R"({"katSira":[],"katGizli":[],"sira":{},"gizli":{},"fav":[],"son":[],"sonKanal":null})"));
}

// No caller saves: every change is in the store when the operation returns.
TEST_F(DuzenTest, EveryChangeIsSavedBeforeItReturns)
{
    // Packs every part of the layout into strings; a missing last channel becomes "-", so states
    // can be compared as a whole.
    const auto durum = [](const Duzen &d) {
        return QStringList{d.katSira().join(','), d.katGizli().join(','), d.sira(S("1")).join(','),
                           d.sira(S("__fav__")).join(','), d.silinenler(S("2")).join(','),
                           d.silinenler(S("__tum__")).join(','), d.fav().join(','), d.son().join(','),
                           d.sonKanal().value_or(S("-"))};
    };
    // The operations run one after another on the same `duzen`, so each depends on the state the
    // ones before it left. For example, restoring category "2" undoes the earlier removal of 201,
    // and removing 202 from `__son__` undoes the `izlendi` before it.
    const struct
    {
        const char *ad;
        std::function<void(Duzen &)> degistir;
    } islemler[] = {
        {"kanalTasi", [this](Duzen &d) { d.kanalTasi(S("1"), izdusum.kanallar(S("1"), kanallar), 0, 2); }},
        {"siraYaz", [](Duzen &d) { d.siraYaz(S("1"), L({"103", "101"})); }},
        {"siraSifirla", [](Duzen &d) { d.siraSifirla(S("1")); }},
        {"kanalSil", [](Duzen &d) { d.kanalSil(S("2"), S("201")); }},
        {"kanalSil tumu", [](Duzen &d) { d.kanalSil(S("__tum__"), S("301")); }},
        {"silinenleriGeriGetir", [](Duzen &d) { d.silinenleriGeriGetir(S("2")); }},
        {"favoriDegis", [](Duzen &d) { d.favoriDegis(S("101")); }},
        {"izlendi", [](Duzen &d) { d.izlendi(S("202")); }},
        {"kanalSil son", [](Duzen &d) { d.kanalSil(S("__son__"), S("202")); }},
        {"kanalSil fav", [](Duzen &d) { d.kanalSil(S("__fav__"), S("101")); }},
        {"katGizleDegis", [](Duzen &d) { d.katGizleDegis(S("3")); }},
        {"katTasi", [this](Duzen &d) { d.katTasi(izdusum.kategoriler(kategoriler, true), 3, 0); }},
        {"katSiraYaz", [](Duzen &d) { d.katSiraYaz(L({"2", "__fav__"})); }},
        {"katSifirla", [](Duzen &d) { d.katSifirla(); }},
        {"hepsiniSifirla", [](Duzen &d) { d.favoriDegis(S("401")); d.hepsiniSifirla(); }},
        {"sifirla", [](Duzen &d) { d.izlendi(S("401")); d.sifirla(); }},
    };
    // For each step, the state must change so the save is really exercised; that is why both
    // resets first add something to clear. Then the store's writes are awaited and a fresh `Duzen`
    // is loaded to compare.
    for (const auto &islem : islemler) {
        SCOPED_TRACE(islem.ad);
        const QStringList once = durum(duzen);
        islem.degistir(duzen);
        EXPECT_NE(durum(duzen), once);
        depo.bekle();
        Duzen geri;
        geri.yukle(depo);
        EXPECT_EQ(durum(geri), durum(duzen));
    }
}

TEST_F(DuzenTest, PersistedFormAndReload)
{
    duzen.katSiraYaz(L({"__fav__", "2", "1"}));
    duzen.katGizleDegis(S("4"));
    // A special category can be hidden like any other and is saved in `katGizli`.
    duzen.katGizleDegis(S("__son__"));
    duzen.kanalTasi(S("2"), izdusum.kanallar(S("2"), kanallar), 1, 0);
    duzen.kanalTasi(S("1"), izdusum.kanallar(S("1"), kanallar), 0, 1);
    duzen.kanalSil(S("3"), S("302"));
    duzen.kanalSil(S("3"), S("301"));
    // An id holding quotes and a non-ASCII letter checks escaping: the quotes are escaped in the
    // text and "ş" stays as it is.
    duzen.kanalSil(S("__tum__"), S("\"ş\""));
    duzen.favoriDegis(S("401"));
    duzen.izlendi(S("101"));
    // Members come in a fixed order, and the keys of `sira` and `gizli` stay in the order they
    // were first written ("2" before "1").
    const QString beklenen = S(
        R"({"katSira":["__fav__","2","1"],"katGizli":["4","__son__"],"sira":{"2":["202","201"],"1":["102","101","103"]},)"
        R"("gizli":{"3":["302","301"],"__tum__":["\"ş\""]},"fav":["401"],"son":["101"],"sonKanal":"101"})");
    EXPECT_EQ(kayitli(), beklenen);

    Duzen geri;
    geri.yukle(depo);
    EXPECT_EQ(geri.katSira(), duzen.katSira());
    EXPECT_EQ(geri.katGizli(), duzen.katGizli());
    EXPECT_EQ(geri.sira(S("2")), L({"202", "201"}));
    EXPECT_EQ(geri.silinenler(S("3")), L({"302", "301"}));
    EXPECT_EQ(geri.silinenler(S("__tum__")), L({"\"ş\""}));
    EXPECT_EQ(geri.fav(), duzen.fav());
    EXPECT_EQ(geri.sonKanal(), S("101"));
    // Writing the reloaded layout back gives the same text, member and key order included.
    geri.kanalSil(S("3"), S("302"));
    EXPECT_EQ(kayitli(), beklenen);
}

// The catalogue's records keep their ids as UTF-8 bytes; ids outside ASCII match their texts.
TEST_F(DuzenTest, NonAsciiIdsMatchTheirTexts)
{
    QList<Kanal> liste = kanallar;
    liste.append(Kanal{S("çğ1"), S("Yerel"), {}, S("ş")});
    liste.append(Kanal{S("çğ2"), S("Yerel 2"), {}, S("ş")});
    liste.append(Kanal{S("ü3"), S("Yerel 3"), {}, S("ş")});

    duzen.kanalSil(S("1"), S("102"));
    duzen.kanalSil(S("__tum__"), S("201"));
    duzen.kanalSil(S("ş"), S("çğ1"));
    duzen.katGizleDegis(S("4"));
    duzen.favoriDegis(S("çğ2"));
    duzen.favoriDegis(S("301"));
    duzen.izlendi(S("ü3"));
    // Moves in both an ASCII and a non-ASCII category check that stored orders match the ids given
    // as text.
    duzen.kanalTasi(S("3"), izdusum.kanallar(S("3"), liste), 1, 0);
    duzen.kanalTasi(S("ş"), izdusum.kanallar(S("ş"), liste), 1, 0);
    EXPECT_EQ(duzen.sira(S("3")), L({"302", "301"}));
    EXPECT_EQ(duzen.sira(S("ş")), L({"ü3", "çğ2"}));

    const struct
    {
        const char *kat;
        QStringList beklenen;
    } durumlar[] = {
        {"__fav__", L({"çğ2", "301"})},
        {"__son__", L({"ü3"})},
        {"__tum__", L({"101", "103", "202", "301", "302", "çğ2", "ü3"})},
        {"1", L({"101", "103"})},
        {"2", L({"201", "202"})},
        {"3", L({"302", "301"})},
        {"4", L({"401"})},
        {"ş", L({"ü3", "çğ2"})},
    };
    for (const auto &d : durumlar)
        EXPECT_EQ(sidler(izdusum.kanallar(S(d.kat), liste)), d.beklenen) << d.kat;

    // "4" is hidden, so the four entries are `__fav__`, `__son__` (ü3 was watched), `__tum__` and
    // "1".
    const QList<Kategori> kat = izdusum.kategoriler(QList<Kategori>{{S("1"), S("Ulusal")}, {S("4"), S("Belgesel")}});
    ASSERT_EQ(kat.size(), 4);
    EXPECT_EQ(kat[1].id, S("__son__"));
    EXPECT_EQ(kat[3].ad, S("Ulusal"));
}

TEST_F(DuzenTest, LoadStopsAtTheFirstMalformedMember)
{
    struct Durum
    {
        const char *metin;
        QStringList katSira, katGizli, fav, son;
        bool siraVarMi;
        std::optional<QString> sonKanal;
    };
    // Members before the first malformed one are kept, and it and all later ones are left empty.
    // In the fourth case, `"sira":{"1":"a"}` is malformed, so `katSira` and `katGizli` load but
    // `fav` does not. A null member counts as absent rather than malformed, so reading goes on
    // past it.
    const Durum durumlar[] = {
        {"{kırık", {}, {}, {}, {}, false, {}},
        {"[]", {}, {}, {}, {}, false, {}},
        {R"({"katSira":["1"],"katGizli":["2"],"sira":{"1":["a","b"]},"gizli":{"1":["c"]},"fav":["f"],"son":["s"],"sonKanal":"s"})",
         L({"1"}), L({"2"}), L({"f"}), L({"s"}), true, S("s")},
        {R"({"katSira":["1"],"katGizli":["2"],"sira":{"1":"a"},"fav":["f"]})", L({"1"}), L({"2"}), {}, {}, false, {}},
        {R"({"katSira":["1"],"katGizli":[2],"fav":["f"]})", L({"1"}), {}, {}, {}, false, {}},
        {R"({"katSira":null,"fav":["f"],"son":"s"})", {}, {}, L({"f"}), {}, false, {}},
        {R"({"sira":{"1":["a"],"2":[1]},"fav":["f"]})", {}, {}, {}, {}, false, {}},
        {R"({"fav":["f"],"sonKanal":null})", {}, {}, L({"f"}), {}, false, {}},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.metin);
        // Each case loads over the state left by the one before it, so the checks also show that
        // members missing from the text end up empty, not kept.
        depo.yaz(S("duzen"), S(d.metin));
        duzen.yukle(depo);
        EXPECT_EQ(duzen.katSira(), d.katSira);
        EXPECT_EQ(duzen.katGizli(), d.katGizli);
        EXPECT_EQ(duzen.fav(), d.fav);
        EXPECT_EQ(duzen.son(), d.son);
        EXPECT_EQ(duzen.siraVarMi(S("1")), d.siraVarMi);
        EXPECT_EQ(duzen.sonKanal(), d.sonKanal);
    }
}

} // namespace

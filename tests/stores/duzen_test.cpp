#include "dil.h"
#include "duzen.h"
#include "gecici_depo.h"
#include "kayitlar.h"
#include "liste_yardim.h"

#include <gtest/gtest.h>

namespace {

// Stand-ins for the catalogue's records: the layout needs only these members.
struct Kat
{
    QString id, ad;
};
struct Kan
{
    QString sid, ad, kategoriId;
};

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

class DuzenTest : public ::testing::Test, protected GeciciDepo
{
protected:
    void SetUp() override
    {
        Dil::ortak().kur(S("tr"));
        duzen.yukle(depo);
    }
    QString kayitli() { return GeciciDepo::kayitli(QStringLiteral("duzen")); }

    const QList<Kat> kategoriler{{S("1"), S("Ulusal")}, {S("2"), S("Spor")}, {S("3"), S("Haber")}, {S("4"), S("Belgesel")}};
    const QList<Kan> kanallar{
        {S("101"), S("TRT 1"), S("1")},        {S("102"), S("Kanal D"), S("1")},  {S("103"), S("Show TV"), S("1")},
        {S("201"), S("beIN Sports 1"), S("2")}, {S("202"), S("S Sport"), S("2")},  {S("301"), S("CNN Türk"), S("3")},
        {S("302"), S("Habertürk"), S("3")},    {S("401"), S("NatGeo"), S("4")},
    };

    Duzen duzen;
};

TEST_F(DuzenTest, DefaultOrderPutsSpecialCategoriesFirst)
{
    EXPECT_EQ(idler(duzen.kategoriler(kategoriler)), L({"__fav__", "__tum__", "1", "2", "3", "4"}));
    duzen.izlendi(S("201"));
    const QList<Kat> l = duzen.kategoriler(kategoriler);
    EXPECT_EQ(idler(l), L({"__fav__", "__son__", "__tum__", "1", "2", "3", "4"}));
    EXPECT_EQ(l[0].ad, S("Favoriler"));
    EXPECT_EQ(l[1].ad, S("Son İzlenenler"));
    EXPECT_EQ(l[2].ad, S("Tümü"));
    Dil::ortak().kur(S("de"));
    EXPECT_EQ(duzen.kategoriler(kategoriler)[0].ad, S("Favoriten"));
    Dil::ortak().kur(S("tr"));

    EXPECT_EQ(sidler(duzen.kanallar(S("1"), kanallar)), L({"101", "102", "103"}));
    EXPECT_EQ(sidler(duzen.kanallar(S("__tum__"), kanallar)), sidler(kanallar));
    EXPECT_TRUE(duzen.kanallar(S("__fav__"), kanallar).isEmpty());
    EXPECT_TRUE(duzen.kanallar(S("yok"), kanallar).isEmpty());
}

TEST_F(DuzenTest, StoredCategoryOrderMergesWithServerList)
{
    const QList<Kat> sunucu = kategoriler + QList<Kat>{{S("5"), S("Yeni")}};
    struct Durum
    {
        QStringList katSira;
        bool sonVar;
        QStringList beklenen;
    };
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
        duzen.sifirla();
        if (d.sonVar)
            duzen.izlendi(S("101"));
        duzen.katSiraYaz(d.katSira);
        EXPECT_EQ(idler(duzen.kategoriler(sunucu)), d.beklenen);
    }

    // The settings tab writes back the full list it shows; that order is kept as is.
    duzen.katSiraYaz(QList<Kat>{{S("3"), {}}, {S("__tum__"), {}}, {S("__son__"), {}}, {S("__fav__"), {}}});
    EXPECT_EQ(duzen.katSira, L({"3", "__tum__", "__son__", "__fav__"}));
    EXPECT_EQ(idler(duzen.kategoriler(kategoriler)), L({"3", "__tum__", "__son__", "__fav__", "1", "2", "4"}));
}

TEST_F(DuzenTest, HiddenCategoriesLeftOutOfLiveListAndOfAllChannels)
{
    duzen.katGizleDegis(S("2"));
    duzen.katGizleDegis(S("__tum__"));
    EXPECT_TRUE(duzen.katGizliMi(S("2")));
    EXPECT_EQ(idler(duzen.kategoriler(kategoriler)), L({"__fav__", "1", "3", "4"}));
    EXPECT_EQ(idler(duzen.kategoriler(kategoriler, true)), L({"__fav__", "__tum__", "1", "2", "3", "4"}));
    EXPECT_EQ(sidler(duzen.kanallar(S("__tum__"), kanallar)), L({"101", "102", "103", "301", "302", "401"}));
    // Its own list still works (the settings tab shows it).
    EXPECT_EQ(sidler(duzen.kanallar(S("2"), kanallar)), L({"201", "202"}));

    duzen.katGizleDegis(S("2"));
    EXPECT_EQ(idler(duzen.kategoriler(kategoriler)), L({"__fav__", "1", "2", "3", "4"}));
    duzen.katSifirla();
    EXPECT_EQ(idler(duzen.kategoriler(kategoriler)), L({"__fav__", "__tum__", "1", "2", "3", "4"}));
}

TEST_F(DuzenTest, ChannelOrderFollowsMovesAndServerChanges)
{
    duzen.kanalTasi(S("1"), duzen.kanallar(S("1"), kanallar), 2, 0);
    EXPECT_EQ(*duzen.sira.bul(S("1")), L({"103", "101", "102"}));
    EXPECT_EQ(sidler(duzen.kanallar(S("1"), kanallar)), L({"103", "101", "102"}));
    duzen.kanalTasi(S("1"), duzen.kanallar(S("1"), kanallar), 0, 2);
    EXPECT_EQ(sidler(duzen.kanallar(S("1"), kanallar)), L({"101", "102", "103"}));
    duzen.kanalTasi(S("1"), duzen.kanallar(S("1"), kanallar), 1, 0);
    // Out of range changes nothing.
    duzen.kanalTasi(S("1"), duzen.kanallar(S("1"), kanallar), 0, 3);

    // Next day the server has a new channel in the category and one is gone.
    QList<Kan> yarin = kanallar;
    yarin.removeAt(0); // 101
    yarin.insert(1, Kan{S("104"), S("ATV"), S("1")});
    EXPECT_EQ(sidler(duzen.kanallar(S("1"), yarin)), L({"102", "103", "104"}));
    // The all-channels list keeps server order; its own stored order is not used.
    duzen.kanalTasi(S("__tum__"), kanallar, 0, 7);
    EXPECT_EQ(sidler(duzen.kanallar(S("__tum__"), kanallar)), sidler(kanallar));

    // A change made directly and saved is seen at once (lists are kept per channel list).
    duzen.sira.yaz(S("1"), L({"103"}));
    duzen.kaydet();
    EXPECT_EQ(sidler(duzen.kanallar(S("1"), kanallar)), L({"103", "101", "102"}));
    duzen.gizli[S("__tum__")].ekle(S("401"));
    duzen.kaydet();
    EXPECT_FALSE(sidler(duzen.kanallar(S("__tum__"), kanallar)).contains(S("401")));
    // So is a new channel list, even one made in place of the old.
    QList<Kan> degisen = kanallar;
    degisen[0].kategoriId = S("2");
    EXPECT_EQ(sidler(duzen.kanallar(S("1"), degisen)), L({"103", "102"}));

    EXPECT_TRUE(duzen.siraVarMi(S("1")));
    duzen.siraSifirla(S("1"));
    EXPECT_FALSE(duzen.siraVarMi(S("1")));
    EXPECT_EQ(sidler(duzen.kanallar(S("1"), kanallar)), L({"101", "102", "103"}));
}

TEST_F(DuzenTest, RemovedChannels)
{
    duzen.kanalSil(S("1"), S("102"));
    duzen.kanalSil(S("__tum__"), S("201"));
    duzen.kanalSil(S("3"), S("999")); // not on the server: stored, matches nothing
    EXPECT_EQ(sidler(duzen.kanallar(S("1"), kanallar)), L({"101", "103"}));
    EXPECT_EQ(sidler(duzen.kanallar(S("2"), kanallar)), L({"201", "202"}));
    EXPECT_EQ(sidler(duzen.kanallar(S("__tum__"), kanallar)), L({"101", "103", "202", "301", "302", "401"}));
    EXPECT_EQ(duzen.silinenSayisi(S("1")), 1);
    EXPECT_EQ(duzen.silinenSayisi(S("3")), 1);
    EXPECT_EQ(duzen.silinenSayisi(S("4")), 0);

    duzen.silinenleriGeriGetir(S("1"));
    EXPECT_EQ(sidler(duzen.kanallar(S("1"), kanallar)), L({"101", "102", "103"}));
    EXPECT_EQ(sidler(duzen.kanallar(S("__tum__"), kanallar)), L({"101", "102", "103", "202", "301", "302", "401"}));
}

TEST_F(DuzenTest, FavouritesAndRecentLists)
{
    EXPECT_TRUE(duzen.favoriDegis(S("302")));
    EXPECT_TRUE(duzen.favoriDegis(S("101")));
    EXPECT_TRUE(duzen.favoriDegis(S("777"))); // gone from the server
    EXPECT_EQ(sidler(duzen.kanallar(S("__fav__"), kanallar)), L({"302", "101"}));
    EXPECT_TRUE(duzen.favoriMi(S("101")));

    // Toggling twice leaves the list as it was, except that the channel moves to the end.
    EXPECT_FALSE(duzen.favoriDegis(S("302")));
    EXPECT_TRUE(duzen.favoriDegis(S("302")));
    EXPECT_EQ(duzen.fav, L({"101", "777", "302"}));

    // Removing from Favoriler does not hide it anywhere else.
    duzen.kanalSil(S("__fav__"), S("101"));
    EXPECT_EQ(duzen.fav, L({"777", "302"}));
    EXPECT_EQ(sidler(duzen.kanallar(S("1"), kanallar)), L({"101", "102", "103"}));
    duzen.kanalTasi(S("__fav__"), duzen.kanallar(S("__fav__"), kanallar), 0, 0);
    EXPECT_EQ(duzen.fav, L({"302"}));

    // When several channels share an id, the last one counts.
    QList<Kan> cift = kanallar;
    cift.append(Kan{S("302"), S("Habertürk HD"), S("9")});
    EXPECT_EQ(duzen.kanallar(S("__fav__"), cift).value(0).ad, S("Habertürk HD"));

    // Thirteen channels: the twelve newest stay, newest first.
    for (int i = 1; i <= 13; ++i)
        duzen.izlendi(QString::number(1000 + i));
    EXPECT_EQ(duzen.son.size(), 12);
    EXPECT_EQ(duzen.son.first(), S("1013"));
    EXPECT_EQ(duzen.son.last(), S("1002"));
    duzen.izlendi(S("1005"));
    EXPECT_EQ(duzen.son.first(), S("1005"));
    EXPECT_EQ(duzen.son.count(S("1005")), 1);
    EXPECT_EQ(duzen.son.size(), 12);
    EXPECT_EQ(duzen.sonKanal, S("1005"));

    duzen.izlendi(S("201"));
    duzen.izlendi(S("101"));
    EXPECT_EQ(sidler(duzen.kanallar(S("__son__"), kanallar)), L({"101", "201"}));
    duzen.kanalSil(S("__son__"), S("101"));
    EXPECT_EQ(sidler(duzen.kanallar(S("__son__"), kanallar)), L({"201"}));
    EXPECT_EQ(duzen.sonKanal, S("101"));
}

TEST_F(DuzenTest, ResetsKeepOrClearTheRecentList)
{
    duzen.katSiraYaz(L({"2", "1"}));
    duzen.katGizleDegis(S("3"));
    duzen.kanalTasi(S("1"), duzen.kanallar(S("1"), kanallar), 2, 0);
    duzen.kanalSil(S("2"), S("201"));
    duzen.favoriDegis(S("101"));
    duzen.izlendi(S("301"));

    duzen.hepsiniSifirla();
    EXPECT_TRUE(duzen.katSira.isEmpty());
    EXPECT_TRUE(duzen.katGizli.isEmpty());
    EXPECT_TRUE(duzen.sira.isEmpty());
    EXPECT_TRUE(duzen.gizli.isEmpty());
    EXPECT_TRUE(duzen.fav.isEmpty());
    EXPECT_EQ(duzen.son, L({"301"}));
    EXPECT_EQ(duzen.sonKanal, S("301"));
    EXPECT_EQ(kayitli(), S(R"({"katSira":[],"katGizli":[],"sira":{},"gizli":{},"fav":[],"son":["301"],"sonKanal":"301"})"));

    duzen.sifirla();
    EXPECT_TRUE(duzen.son.isEmpty());
    EXPECT_FALSE(duzen.sonKanal.has_value());
    EXPECT_EQ(kayitli(), S(R"({"katSira":[],"katGizli":[],"sira":{},"gizli":{},"fav":[],"son":[],"sonKanal":null})"));
}

TEST_F(DuzenTest, PersistedFormAndReload)
{
    duzen.katSiraYaz(L({"__fav__", "2", "1"}));
    duzen.katGizleDegis(S("4"));
    duzen.katGizleDegis(S("__son__"));
    duzen.kanalTasi(S("2"), duzen.kanallar(S("2"), kanallar), 1, 0);
    duzen.kanalTasi(S("1"), duzen.kanallar(S("1"), kanallar), 0, 1);
    duzen.kanalSil(S("3"), S("302"));
    duzen.kanalSil(S("3"), S("301"));
    duzen.kanalSil(S("__tum__"), S("\"ş\""));
    duzen.favoriDegis(S("401"));
    duzen.izlendi(S("101"));
    const QString beklenen = S(
        R"({"katSira":["__fav__","2","1"],"katGizli":["4","__son__"],"sira":{"2":["202","201"],"1":["102","101","103"]},)"
        R"("gizli":{"3":["302","301"],"__tum__":["\"ş\""]},"fav":["401"],"son":["101"],"sonKanal":"101"})");
    EXPECT_EQ(kayitli(), beklenen);

    Duzen geri;
    geri.yukle(depo);
    EXPECT_EQ(geri.katSira, duzen.katSira);
    EXPECT_EQ(geri.katGizli, duzen.katGizli);
    EXPECT_EQ(geri.sira.anahtarlar(), L({"2", "1"}));
    EXPECT_EQ(geri.gizli.anahtarlar(), L({"3", "__tum__"}));
    EXPECT_EQ(geri.fav, duzen.fav);
    EXPECT_EQ(geri.sonKanal, S("101"));
    geri.kaydet();
    EXPECT_EQ(kayitli(), beklenen);
}

TEST_F(DuzenTest, PackedRecordsGiveTheSameLists)
{
    QList<Kan> duz = kanallar;
    duz.append(Kan{S("çğ1"), S("Yerel"), S("ş")});
    // The catalogue's records keep their ids packed as UTF-8.
    QList<Kanal> paketli;
    for (const Kan &k : duz)
        paketli.append(Kanal(k.sid, k.ad, {}, k.kategoriId));

    duzen.kanalSil(S("1"), S("102"));
    duzen.kanalSil(S("__tum__"), S("201"));
    duzen.kanalSil(S("ş"), S("çğ1"));
    duzen.katGizleDegis(S("4"));
    duzen.favoriDegis(S("çğ1"));
    duzen.favoriDegis(S("301"));
    duzen.izlendi(S("202"));
    duzen.kanalTasi(S("3"), duzen.kanallar(S("3"), paketli), 1, 0);
    EXPECT_EQ(*duzen.sira.bul(S("3")), L({"302", "301"}));
    for (const char *kat : {"__fav__", "__son__", "__tum__", "1", "2", "3", "4", "ş"})
        EXPECT_EQ(sidler(duzen.kanallar(S(kat), paketli)), sidler(duzen.kanallar(S(kat), duz))) << kat;
    EXPECT_EQ(sidler(duzen.kanallar(S("__tum__"), paketli)), L({"101", "103", "202", "301", "302"}));

    const QList<Kategori> kat = duzen.kategoriler(QList<Kategori>{{S("1"), S("Ulusal")}, {S("4"), S("Belgesel")}});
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
        int siraSayisi;
        std::optional<QString> sonKanal;
    };
    const Durum durumlar[] = {
        {"{kırık", {}, {}, {}, {}, 0, {}},
        {"[]", {}, {}, {}, {}, 0, {}},
        {R"({"katSira":["1"],"katGizli":["2"],"sira":{"1":["a","b"]},"gizli":{"1":["c"]},"fav":["f"],"son":["s"],"sonKanal":"s"})",
         L({"1"}), L({"2"}), L({"f"}), L({"s"}), 1, S("s")},
        {R"({"katSira":["1"],"katGizli":["2"],"sira":{"1":"a"},"fav":["f"]})", L({"1"}), L({"2"}), {}, {}, 0, {}},
        {R"({"katSira":["1"],"katGizli":[2],"fav":["f"]})", L({"1"}), {}, {}, {}, 0, {}},
        {R"({"katSira":null,"fav":["f"],"son":"s"})", {}, {}, L({"f"}), {}, 0, {}},
        {R"({"sira":{"1":["a"],"2":[1]},"fav":["f"]})", {}, {}, {}, {}, 0, {}},
        {R"({"fav":["f"],"sonKanal":null})", {}, {}, L({"f"}), {}, 0, {}},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.metin);
        depo.yaz(S("duzen"), S(d.metin));
        duzen.yukle(depo);
        EXPECT_EQ(duzen.katSira, d.katSira);
        EXPECT_EQ(duzen.katGizli.liste(), d.katGizli);
        EXPECT_EQ(duzen.fav, d.fav);
        EXPECT_EQ(duzen.son, d.son);
        EXPECT_EQ(duzen.sira.size(), d.siraSayisi);
        EXPECT_EQ(duzen.sonKanal, d.sonKanal);
    }
}

} // namespace

// The live TV screen's controller without a window: start-up, the lists, the keys in every mode,
// number entry, stepping and going back, the idle fade and the information box. The catalogue
// is the demo server's (channels 1-8 in "Test", the last three in an adult category), the clock
// is moved by hand; channels really open in libmpv.

#include "test_koku.h"
#include "canli_ortak.h"

#include "gezgin.h"
#include "pencere.h"

#include <QSignalSpy>

namespace {

QStringList idler(const QList<Kategori> &l)
{
    QStringList s;
    for (const Kategori &k : l)
        s << k.id;
    return s;
}

// Of a list or of the screen's channel column.
template <class L>
QStringList sidler(const L &l)
{
    QStringList s;
    for (const Kanal &k : l)
        s << k.sid();
    return s;
}

using CanliEkranTest = CanliTesti;

// Where the screen starts: the last channel in its own category, the recent row's channel in
// "Son İzlenenler" and in the full view, and the fallbacks when the channel cannot be found.
TEST_F(CanliEkranTest, StartChannelAndCategory)
{
    struct Durum
    {
        const char *ad;
        std::function<void()> hazirla;
        const char *ilkKanal, *ilkKategori;
        const char *kat, *oynayan;
        bool tam;
    };
    const QList<Durum> durumlar = {
        {"first run: first channel of the first non-empty category", [] {}, "", "", "__tum__", "1", false},
        {"last channel, in its own category", [] { testKoku().duzen.izlendi(S("5")); }, "", "", "1", "5", false},
        {"recent row: inside the recent list, full view",
         [] { testKoku().duzen.izlendi(S("3")); testKoku().duzen.izlendi(S("40")); }, "3", "__son__", "__son__", "3", true},
        {"recent row, channel gone from the recent list: its own category",
         [] { testKoku().duzen.izlendi(S("40")); }, "3", "__son__", "1", "3", true},
        {"vanished last channel", [] { testKoku().duzen.izlendi(S("5")); testKoku().duzen.izlendi(S("99999")); }, "", "",
         "__son__", "5", false},
        {"hidden category, channel among the favourites",
         [] {
             testKoku().duzen.favoriDegis(S("4"));
             testKoku().duzen.katGizleDegis(S("1"));
             testKoku().duzen.izlendi(S("4"));
         },
         "", "", "__fav__", "4", false},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        testKoku().duzen.sifirla();
        d.hazirla();
        CanliEkran &ekran = ac(S(d.ilkKanal), S(d.ilkKategori));
        EXPECT_EQ(kat(), S(d.kat));
        EXPECT_EQ(oynayan(), S(d.oynayan));
        EXPECT_EQ(ekran.tamGorunum, d.tam);
        EXPECT_EQ(ekran.kanalListe()[ekran.kanalIndeks].sid(), S(d.oynayan));
    }
}

TEST_F(CanliEkranTest, EveryCategoryHiddenLeavesOnlyFavourites)
{
    for (const Kategori &k : testKoku().izdusum.kategoriler(testKoku().veri.tvKategoriler(), true))
        testKoku().duzen.katGizleDegis(k.id);
    CanliEkran &ekran = ac();
    ASSERT_EQ(idler(ekran.katListe()), QStringList{S("__fav__")});
    EXPECT_TRUE(ekran.kanalListe().isEmpty());
    EXPECT_FALSE(ekran.oynayan);
    EXPECT_EQ(ekran.bosMetni(), S("Favori kanal yok. Kanala sağ tıklayıp \"Favorilere ekle\" deyin."));
    // Keys that need a channel do nothing.
    EXPECT_TRUE(tus(Qt::Key_Down));
    EXPECT_TRUE(tus(Qt::Key_Return));
    EXPECT_TRUE(tus(Qt::Key_PageDown));
    EXPECT_FALSE(ekran.oynayan);
}

// The recent list: adult channels never enter it, and never show in it even when stored there
// earlier; the category appears only once something was watched.
TEST_F(CanliEkranTest, AdultChannelsStayOutOfTheRecentList)
{
    testKoku().ayar.yetiskin = true;
    testKoku().duzen.izlendi(S("7"));
    testKoku().duzen.izlendi(S("200"));
    CanliEkran &ekran = ac();
    ASSERT_TRUE(ekran.katListe().size() > 1);
    ASSERT_EQ(ekran.katListe()[1].id, S("__son__"));
    ASSERT_TRUE(ekran._konumla(S("7"), S("__son__")));
    EXPECT_EQ(sidler(ekran.kanalListe()), QStringList{S("7")});

    // Playing the adult channel: no recent entry, not the last channel.
    ASSERT_TRUE(ekran._konumla(S("199")));
    ekran._oynat();
    EXPECT_EQ(oynayan(), S("199"));
    EXPECT_FALSE(testKoku().duzen.son().contains(S("199")));
    EXPECT_EQ(testKoku().duzen.sonKanal(), S("200"));
}

TEST_F(CanliEkranTest, EmptyRecentListHasNoCategory)
{
    CanliEkran &ekran = ac();
    EXPECT_EQ(idler(ekran.katListe()).mid(0, 3), (QStringList{S("__fav__"), S("__tum__"), S("1")}));
    // The empty favourites column: counter 0 of 0 and its own text.
    ekran.katTiklandi(0);
    EXPECT_TRUE(ekran.kanalListe().isEmpty());
    EXPECT_EQ(ekran.kanalIndeks, 0);
}

// Every key in every mode. Each row sets a mode up, presses a key and checks what changed.
TEST_F(CanliEkranTest, KeyTable)
{
    testKoku().duzen.izlendi(S("3"));
    CanliEkran &ekran = ac();
    QSignalSpy geri(&ekran, &CanliEkran::ayrilmaIstendi);
    struct Satir
    {
        const char *mod;
        int tus;
        const char *metin;
        int degistirici;
        bool islendi;
        std::function<bool(CanliEkran &)> sonuc;
        const char *bildirim = nullptr;
    };
    auto oynuyor = [this](const char *sid) { return [this, sid](CanliEkran &) { return oynayan() == S(sid); }; };
    auto degismedi = [this](CanliEkran &) { return oynayan() == S("3") && kat() == S("1"); };
    const QList<Satir> satirlar = {
        // Search box focused.
        {"arama", Qt::Key_Escape, "", 0, true, [](CanliEkran &e) { return !e.aramaOdak && e.sorgu.isEmpty(); }},
        {"arama", Qt::Key_Down, "", 0, true, [](CanliEkran &e) { return !e.aramaOdak && !e.katOdakta; }},
        {"arama", Qt::Key_Return, "", 0, true, [](CanliEkran &e) { return !e.aramaOdak && !e.katOdakta; }},
        {"arama", Qt::Key_A, "a", 0, false, [](CanliEkran &e) { return e.aramaOdak; }},
        // Move mode takes every key.
        {"tasima", Qt::Key_Escape, "", 0, true, [](CanliEkran &e) { return !e.tasimaModu; }},
        {"tasima", Qt::Key_Return, "", 0, true, [](CanliEkran &e) { return !e.tasimaModu; }},
        {"tasima", Qt::Key_Up, "", 0, true, [](CanliEkran &e) { return e.tasimaModu; }},
        {"tasima", Qt::Key_PageDown, "", 0, true, degismedi},
        {"tasima", Qt::Key_1, "1", 0, true, [](CanliEkran &e) { return e.numaraGirdisi.isEmpty(); }},
        // Guide panel open: a few keys, the rest fall through.
        {"akis", Qt::Key_Escape, "", 0, true, [&geri](CanliEkran &e) { return !e.akisAcik && geri.isEmpty(); }},
        {"akis", Qt::Key_G, "", 0, true, [](CanliEkran &e) { return !e.akisAcik; }},
        {"akis", Qt::Key_F2, "", 0, true, [](CanliEkran &e) { return !e.akisAcik; }},
        {"akis", Qt::Key_Backspace, "", 0, true, [](CanliEkran &e) { return !e.akisAcik; }},
        {"akis", Qt::Key_Left, "", 0, true, [](CanliEkran &e) { return e.akisAcik && !e.katOdakta; }},
        {"akis", Qt::Key_Up, "", 0, true, [](CanliEkran &e) { return e.akisAcik && e.kanalIndeks == 2; }},
        {"akis", Qt::Key_Return, "", 0, true, [](CanliEkran &e) { return e.akisAcik && !e.tamGorunum; }},
        {"akis", Qt::Key_PageDown, "", 0, true, oynuyor("4")},
        // General keys, list view.
        {"liste", Qt::Key_Escape, "", 0, true, [&geri](CanliEkran &) { return geri.size() == 1; }},
        {"liste", Qt::Key_Backspace, "", 0, true, [&geri](CanliEkran &) { return geri.size() == 1; }},
        {"liste", Qt::Key_F, "f", 0, true, [](CanliEkran &e) { return e.tamGorunum && testKoku().pencere.tam(); }},
        {"liste", Qt::Key_F11, "", 0, true, [](CanliEkran &e) { return e.tamGorunum; }},
        {"liste", Qt::Key_F, "", Qt::ControlModifier, true,
         [this](CanliEkran &e) { return !e.tamGorunum && kat() == S("__tum__") && e.kanalIndeks == 0 && e.aramaOdak; }},
        {"liste", Qt::Key_Space, " ", 0, true, [](CanliEkran &e) { return e.duraklatildi; }, "Duraklatıldı"},
        {"liste", Qt::Key_ChannelUp, "", 0, true, oynuyor("4")},
        {"liste", Qt::Key_ChannelDown, "", 0, true, oynuyor("2")},
        {"liste", Qt::Key_PageUp, "", 0, true, oynuyor("2")},
        {"liste", Qt::Key_PageDown, "", 0, true, oynuyor("4")},
        {"liste", Qt::Key_M, "m", 0, true, [](CanliEkran &) { return true; }, "Ses kapalı"},
        {"liste", Qt::Key_R, "r", 0, true, degismedi, "Önceki kanal yok"},
        {"liste", Qt::Key_F1, "", 0, true, [this](CanliEkran &e) { return kat() == S("__fav__") && e.kanalIndeks == 0; }},
        {"liste", Qt::Key_F4, "", 0, true, degismedi, "Bu kanalda tek ses dili var"},
        {"liste", Qt::Key_G, "g", 0, true, [&](CanliEkran &e) { return e.akisAcik && degismedi(e); }},
        {"liste", Qt::Key_F2, "", 0, true, [&](CanliEkran &e) { return e.akisAcik && degismedi(e); }},
        {"liste", Qt::Key_F3, "", 0, true, [](CanliEkran &) { return testKoku().duzen.favoriMi(S("3")); }, "Favorilere eklendi"},
        {"liste", Qt::Key_5, "5", 0, true, [](CanliEkran &e) { return e.numaraGirdisi == S("5"); }, "Kanal: 5"},
        // List view only.
        {"liste", Qt::Key_Left, "", 0, true, [](CanliEkran &e) { return e.katOdakta; }},
        {"liste", Qt::Key_Right, "", 0, true, [](CanliEkran &e) { return !e.katOdakta; }},
        {"liste", Qt::Key_Up, "", 0, true, [this](CanliEkran &e) { return e.kanalIndeks == 1 && oynayan() == S("3"); }},
        {"liste", Qt::Key_Down, "", 0, true, [](CanliEkran &e) { return e.kanalIndeks == 3; }},
        {"liste", Qt::Key_Return, "", 0, true, [](CanliEkran &e) { return e.tamGorunum; }},
        {"liste", Qt::Key_O, "o", 0, true, [](CanliEkran &) { return testKoku().ayar.oran == S("doldur"); },
         "Görüntü: Doldur (kırp)"},
        {"liste", Qt::Key_T, "t", 0, true, [](CanliEkran &e) { return e.tasimaModu; }},
        {"liste", Qt::Key_Delete, "", 0, true,
         [](CanliEkran &e) { return !sidler(e.kanalListe()).contains(S("3")) && e.kanalIndeks == 2; },
         "Mavi 4:3 silindi (kategori menüsünden geri getirilebilir)"},
        {"liste", Qt::Key_Menu, "", 0, true,
         [](CanliEkran &e) { return e.menu()->acik() && e.menu()->baslik() == S("Mavi 4:3"); }},
        {"liste", Qt::Key_A, "a", 0, false, degismedi},
        {"katsutun", Qt::Key_Down, "", 0, true, [this](CanliEkran &e) { return kat() == S("2") && e.kanalIndeks == 0; }},
        {"katsutun", Qt::Key_Return, "", 0, true, [](CanliEkran &e) { return !e.katOdakta; }},
        {"katsutun", Qt::Key_Menu, "", 0, true,
         [](CanliEkran &e) { return e.menu()->acik() && e.menu()->baslik() == S("Test"); }},
        // Full view.
        {"tam", Qt::Key_Escape, "", 0, true, [&geri](CanliEkran &e) { return !e.tamGorunum && geri.isEmpty(); }},
        {"tam", Qt::Key_Return, "", 0, true, [](CanliEkran &e) { return !e.tamGorunum; }},
        {"tam", Qt::Key_F, "f", 0, true, [](CanliEkran &e) { return !e.tamGorunum && !testKoku().pencere.tam(); }},
        {"tam", Qt::Key_Up, "", 0, true, oynuyor("4")},
        {"tam", Qt::Key_Down, "", 0, true, oynuyor("2")},
        {"tam", Qt::Key_Right, "", 0, true, degismedi, "Önceki kanal yok"},
        {"tam", Qt::Key_Left, "", 0, false, degismedi},
        {"tam", Qt::Key_O, "o", 0, false, [](CanliEkran &) { return testKoku().ayar.oran == S("sigdir"); }},
        {"tam", Qt::Key_T, "t", 0, false, degismedi},
        {"tam", Qt::Key_Delete, "", 0, false, degismedi},
        {"tam", Qt::Key_Menu, "", 0, false, degismedi},
        {"tam", Qt::Key_G, "g", 0, true, [](CanliEkran &e) { return e.akisAcik && e.tamGorunum; }},
        // Nothing playing: the guide keys only say so.
        {"bos", Qt::Key_G, "g", 0, true, [](CanliEkran &e) { return !e.akisAcik; }, "Önce bir kanal açın"},
        {"bos", Qt::Key_F2, "", 0, true, [](CanliEkran &e) { return !e.akisAcik; }, "Önce bir kanal açın"},
    };
    // One screen for the whole table; before each row, channel 3 of "Test" plays again, highlighted,
    // in the list view, with no previous channel, no menu, no search and the layout as at first.
    for (const Satir &s : satirlar) {
        SCOPED_TRACE(std::string(s.mod) + " key " + std::to_string(s.tus) + " " + s.metin);
        testKoku().duzen.hepsiniSifirla();
        ekran.menu()->sec(QString());
        ekran._sorguDegis(QString());
        ekran._kategorileriKur();
        testKoku().ayar.oran = S("sigdir");
        ekran.tamGorunum = ekran.tasimaModu = ekran.akisAcik = ekran.aramaOdak = ekran.katOdakta = false;
        testKoku().pencere.tamEkran(false);
        ekran.numaraGirdisi.clear();
        saat.ilerlet(1s);
        ASSERT_TRUE(ekran._konumla(S("3"), S("1")));
        ekran._oynat();
        ekran.oncekiKanal.reset();
        ekran.oncekiKat.reset();
        bildirimSil();
        geri.clear();
        const QString m = S(s.mod);
        if (m == S("arama")) {
            ekran.aramaOdak = true;
        } else if (m == S("tasima")) {
            ekran.tasimaModu = true;
        } else if (m == S("akis")) {
            ekran.akisAcik = true;
        } else if (m == S("tam")) {
            ekran._tamEkran(true);
        } else if (m == S("katsutun")) {
            ekran.katOdakta = true;
        } else if (m == S("bos")) {
            ekran.oynayan.reset();
        }
        EXPECT_EQ(tus(s.tus, S(s.metin), s.degistirici), s.islendi);
        EXPECT_TRUE(s.sonuc(ekran));
        if (s.bildirim)
            EXPECT_EQ(bildirim(), S(s.bildirim));
    }
}

// A typed number plays that position of the shown column once 900 ms pass without a digit.
TEST_F(CanliEkranTest, NumberEntry)
{
    CanliEkran &ekran = ac();
    ASSERT_EQ(kat(), S("__tum__"));
    tus(Qt::Key_1, S("1"));
    saat.ilerlet(500ms);
    tus(Qt::Key_2, S("2"));
    EXPECT_EQ(bildirim(), S("Kanal: 12"));
    saat.ilerlet(800ms);
    EXPECT_EQ(oynayan(), S("1"));
    saat.ilerlet(100ms);
    EXPECT_EQ(oynayan(), ekran.kanalListe()[11].sid());
    EXPECT_EQ(ekran.kanalIndeks, 11);
    EXPECT_TRUE(ekran.numaraGirdisi.isEmpty());

    // With a pause between the digits: channel 1, then channel 2.
    tus(Qt::Key_1, S("1"));
    saat.ilerlet(1000ms);
    EXPECT_EQ(ekran.kanalIndeks, 0);
    tus(Qt::Key_2, S("2"));
    saat.ilerlet(1000ms);
    EXPECT_EQ(ekran.kanalIndeks, 1);
    EXPECT_EQ(oynayan(), ekran.kanalListe()[1].sid());

    // Past the end, 0, and more digits than a number holds: nothing.
    for (const char *sayi : {"9999", "0", "99999999999999999999"}) {
        for (const char *c = sayi; *c; ++c)
            tus(Qt::Key_0 + (*c - '0'), QString(QLatin1Char(*c)));
        saat.ilerlet(1000ms);
        EXPECT_EQ(ekran.kanalIndeks, 1) << sayi;
    }
}

// Channel up and down wrap inside the category the playing channel was started in, even after
// browsing elsewhere; going back twice returns; the two notices of going back.
TEST_F(CanliEkranTest, SteppingAndGoingBack)
{
    testKoku().duzen.izlendi(S("8"));
    CanliEkran &ekran = ac();
    ASSERT_EQ(kat(), S("1"));
    tus(Qt::Key_PageDown);
    EXPECT_EQ(oynayan(), S("1"));
    tus(Qt::Key_PageUp);
    EXPECT_EQ(oynayan(), S("8"));

    // Browse to another category, then step: back in "Test", next to the playing channel.
    tus(Qt::Key_Left);
    tus(Qt::Key_Down);
    tus(Qt::Key_Down);
    ASSERT_NE(kat(), S("1"));
    tus(Qt::Key_ChannelUp);
    EXPECT_EQ(kat(), S("1"));
    EXPECT_EQ(oynayan(), S("1"));

    tus(Qt::Key_R);
    EXPECT_EQ(oynayan(), S("8"));
    tus(Qt::Key_R);
    EXPECT_EQ(oynayan(), S("1"));
    // Replaying the same channel keeps the previous one.
    ekran._oynat();
    tus(Qt::Key_R);
    EXPECT_EQ(oynayan(), S("8"));

    // The previous channel's category hidden since, and not a favourite.
    testKoku().duzen.katGizleDegis(S("1"));
    ekran._kategorileriKur();
    bildirimSil();
    tus(Qt::Key_R);
    EXPECT_EQ(bildirim(), S("Önceki kanal listede yok"));
}

// The lists fade after 3 s without input, not while something is over them; a key wakes them.
// In the full view the information box hides after 5 s; in the list view it stays.
TEST_F(CanliEkranTest, IdleFadeAndInformationBox)
{
    CanliEkran &ekran = ac();
    saat.ilerlet(2900ms);
    EXPECT_FALSE(ekran.listeGizli);
    saat.ilerlet(200ms);
    EXPECT_TRUE(ekran.listeGizli);
    EXPECT_TRUE(ekran.bilgiGorunur);
    tus(Qt::Key_Down);
    EXPECT_FALSE(ekran.listeGizli);

    qreal x = 10;
    for (bool CanliEkran::*bayrak : {&CanliEkran::aramaOdak, &CanliEkran::ortulu, &CanliEkran::akisAcik}) {
        ekran.*bayrak = true;
        saat.ilerlet(10s);
        EXPECT_FALSE(ekran.listeGizli);
        ekran.*bayrak = false;
        saat.ilerlet(3s);
        EXPECT_TRUE(ekran.listeGizli);
        ekran.fareHareketi({x += 5, 40});
        EXPECT_FALSE(ekran.listeGizli);
    }
    // A pointer standing still (Qt Quick repeats its hover with every frame) wakes nothing.
    saat.ilerlet(3s);
    EXPECT_TRUE(ekran.listeGizli);
    ekran.fareHareketi({x, 40});
    EXPECT_TRUE(ekran.listeGizli);

    tus(Qt::Key_F);
    EXPECT_TRUE(ekran.tamGorunum);
    saat.ilerlet(4900ms);
    EXPECT_TRUE(ekran.bilgiGorunur);
    saat.ilerlet(200ms);
    EXPECT_FALSE(ekran.bilgiGorunur);
    // The pointer standing still over the full view leaves it hidden; moving brings it back.
    ekran.fareHareketi({x, 40});
    EXPECT_FALSE(ekran.bilgiGorunur);
    ekran.fareHareketi({x, 60});
    EXPECT_TRUE(ekran.bilgiGorunur);
    // Leaving while in the full view only leaves the full view.
    EXPECT_FALSE(ekran.kapanabilir());
    EXPECT_FALSE(ekran.tamGorunum);
    EXPECT_TRUE(ekran.kapanabilir());
}

TEST(CanliEkranKaydirma, LeastScrollingShowsTheRow)
{
    struct D
    {
        int indeks;
        qreal konum, yukseklik, icerik, beklenen;
    };
    for (const D &d : {D{0, 0, 460, 4600, 0}, D{9, 0, 460, 4600, 0}, D{10, 0, 460, 4600, 46},
                       D{3, 230, 460, 4600, 138}, D{99, 0, 460, 4600, 4140}, D{5, 0, 100, 150, 50}})
        EXPECT_EQ(CanliEkran::kaydirmaHedefi(d.indeks, d.konum, d.yukseklik, d.icerik), d.beklenen) << d.indeks;
}

} // namespace

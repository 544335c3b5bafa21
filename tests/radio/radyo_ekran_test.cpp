// The radio screen without playing: its two columns, keys, the last-station highlight, the volume
// and an account without radio. The screen's player is the real libmpv one.
#include "test_koku.h"
#include "liste_yardim.h"
#include "radyo_ortak.h"

namespace {

// The sample catalogue without a server client: nothing here opens a stream.
class RadyoListeTesti : public RadyoTesti
{
protected:
    // Passes nullopt as the server client to the catalogue, so no stream can be opened from these
    // stations.
    void SetUp() override
    {
        RadyoTesti::SetUp();
        ornekKatalog(veri, std::nullopt);
    }

    // Collects the id of each Kategori held in the screen's QVariant list, in screen order.
    static QStringList katIdleri(const RadyoEkran &e)
    {
        QStringList l;
        for (const QVariant &v : e.kategoriler())
            l << v.value<Kategori>().id;
        return l;
    }
};

// Category 3 appears only when adult content is allowed, and TV-only category 4 never appears. 204
// (unknown category "99") and 207 (no category) are listed only under Tümü.
TEST_F(RadyoListeTesti, KategorilerVeTumuListesi)
{
    struct Durum
    {
        bool yetiskin;
        QStringList kategoriler;
        // Stations of every category row, "Tümü" first.
        QList<QStringList> listeler;
    };
    const Durum durumlar[] = {
        {false,
         {S("__tumu__"), S("1"), S("2"), S("5")},
         {{S("201"), S("202"), S("204"), S("205"), S("206"), S("207")}, {S("201"), S("205")}, {S("202")}, {S("206")}}},
        {true,
         {S("__tumu__"), S("1"), S("2"), S("3"), S("5")},
         {{S("201"), S("202"), S("203"), S("204"), S("205"), S("206"), S("207")},
          {S("201"), S("205")},
          {S("202")},
          {S("203")},
          {S("206")}}},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.yetiskin ? "adult content allowed" : "adult content hidden");
        testKoku().ayar.yetiskin = d.yetiskin;
        auto e = ekranAc();
        EXPECT_EQ(katIdleri(*e), d.kategoriler);
        EXPECT_EQ(e->kategoriler().first().value<Kategori>().ad, S("Tümü"));
        EXPECT_EQ(e->toplam(), 7) << "the header counts every station";
        // Left moves focus to the categories. Each Down then moves one row and shows that
        // category's stations, and after the last row it wraps to row 0.
        e->_tus(Qt::Key_Left);
        for (int i = 0; i < d.listeler.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(e->katIndeks(), i);
            EXPECT_EQ(sidler(e->_liste()), d.listeler[i]);
            e->_tus(Qt::Key_Down);
        }
        EXPECT_EQ(e->katIndeks(), 0) << "wrapped to Tümü";
    }
}

TEST_F(RadyoListeTesti, TuslarVeTiklamalar)
{
    auto e = ekranAc();
    // Counts kaydir emissions over the key steps below.
    QSignalSpy kaydir(e.get(), &RadyoEkran::kaydir);

    struct Adim
    {
        const char *ne;
        int tus;
        int katIndeks, istIndeks;
        bool katOdakta;
    };
    // Starts in the station column of "Tümü" (six stations).
    const Adim adimlar[] = {
        {"Up on the first station wraps to the last", Qt::Key_Up, 0, 5, false},
        {"Down on the last station wraps to the first", Qt::Key_Down, 0, 0, false},
        {"Down", Qt::Key_Down, 0, 1, false},
        {"Left focuses the categories", Qt::Key_Left, 0, 1, true},
        {"Up on the first category wraps to the last and resets the station row", Qt::Key_Up, 3, 0, true},
        {"Down on the last category wraps to Tümü", Qt::Key_Down, 0, 0, true},
        {"Down", Qt::Key_Down, 1, 0, true},
        {"Enter in the categories focuses the stations", Qt::Key_Return, 1, 0, false},
        {"Down in a two-station category", Qt::Key_Down, 1, 1, false},
        {"Down wraps", Qt::Key_Down, 1, 0, false},
        {"Right keeps the station column", Qt::Key_Right, 1, 0, false},
    };
    for (const Adim &a : adimlar) {
        SCOPED_TRACE(a.ne);
        EXPECT_TRUE(e->_tus(a.tus));
        EXPECT_EQ(e->katIndeks(), a.katIndeks);
        EXPECT_EQ(e->istIndeks(), a.istIndeks);
        EXPECT_EQ(e->katOdakta(), a.katOdakta);
    }
    // The Up and Down steps in the table are eight: the first three, the fifth to seventh, and the
    // ninth and tenth.
    EXPECT_EQ(kaydir.count(), 8) << "every Up/Down scrolls the highlight into view";
    EXPECT_FALSE(e->calan().has_value()) << "moving plays nothing";

    // Keys that are not the screen's pass on; Escape and Backspace (leaving) are taken.
    EXPECT_FALSE(e->_tus(Qt::Key_A));
    // Keys the screen does not handle return false, so the caller can act on them.
    EXPECT_FALSE(e->_tus(Qt::Key_F11));
    EXPECT_TRUE(e->_tus(Qt::Key_Escape));
    EXPECT_TRUE(e->_tus(Qt::Key_Backspace));

    // A category click: that category, first row, focus on the stations; a station click plays.
    e->_tus(Qt::Key_Left);
    // Clicking the fourth category, Caz, works even with focus on the categories.
    e->katTikla(3);
    EXPECT_EQ(e->katIndeks(), 3);
    EXPECT_EQ(e->istIndeks(), 0);
    EXPECT_FALSE(e->katOdakta());
    e->katTikla(0);
    // Row 2 of Tümü (201, 202, 204) is 204. The click plays it and stores it as sonRadyo at once.
    e->istTikla(2);
    EXPECT_EQ(e->istIndeks(), 2);
    ASSERT_TRUE(e->calan().has_value());
    EXPECT_EQ(e->calan()->sid(), S("204"));
    EXPECT_EQ(kayitliAyar().value(S("sonRadyo")).toString(), S("204"));
}

TEST_F(RadyoListeTesti, SonRadyoVurgusu)
{
    struct Durum
    {
        const char *sonRadyo;
        int istIndeks;
    };
    // The row in "Tümü"; a station no longer listed, or one hidden by the adult filter, leaves the
    // highlight on the first row.
    const Durum durumlar[] = {{"205", 3}, {"207", 5}, {"999", 0}, {"203", 0}, {"", 0}};
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.sonRadyo);
        ayar.sonRadyo = S(d.sonRadyo);
        auto e = ekranAc();
        EXPECT_EQ(e->katIndeks(), 0);
        EXPECT_EQ(e->istIndeks(), d.istIndeks);
        EXPECT_FALSE(e->calan().has_value()) << "nothing plays until chosen";
        EXPECT_EQ(e->durumYazisi(), S("Enter ya da tıklayarak çalın"));
    }
}

// kaydirma takes a row index, the current top, the visible height and the content height, and
// returns the new top that brings the 50-high row into view.
TEST_F(RadyoListeTesti, KaydirmaKurali)
{
    struct Durum
    {
        int indeks;
        double ust, gorunen, icerik, beklenen;
    };
    // Rows are 50 high.
    const Durum durumlar[] = {
        {0, 0, 200, 1000, 0},     // visible
        {3, 0, 200, 1000, 0},     // last whole row
        {4, 0, 200, 1000, 50},    // below: becomes the last row
        {19, 0, 200, 1000, 800},  // the end of the column
        {2, 300, 200, 1000, 100}, // above: becomes the first row
        {5, 120, 200, 1000, 120}, // 250..300 lies inside 120..320
        {6, 120, 200, 1000, 150}, // 300..350 reaches past 320
        {1, 0, 40, 1000, 60},     // a view smaller than a row
        {4, 0, 200, 220, 20},     // clamped to the scroll range
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.indeks);
        EXPECT_DOUBLE_EQ(RadyoEkran::kaydirma(d.indeks, d.ust, d.gorunen, d.icerik), d.beklenen);
    }
}

// The volume as libmpv has it, and as the store keeps it.
TEST_F(RadyoListeTesti, SesTuslariSinirlardaVeSessizken)
{
    struct Durum
    {
        const char *ne;
        double baslangic;
        bool sessiz;
        int tus;
        double ses;
        double oynaticiSesi;
    };
    const Durum durumlar[] = {
        {"+ at 100 stays", 100, false, Qt::Key_Plus, 100, 100},
        {"= at 98 stops at 100", 98, false, Qt::Key_Equal, 100, 100},
        {"- at 0 stays", 0, false, Qt::Key_Minus, 0, 0},
        {"- at 3 stops at 0", 3, false, Qt::Key_Minus, 0, 0},
        {"+ while muted changes the volume, not the silence", 80, true, Qt::Key_Plus, 85, 0},
        {"- while muted", 80, true, Qt::Key_Minus, 75, 0},
        {"-", 42.5, false, Qt::Key_Minus, 37.5, 37.5},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ne);
        ayar.radyoSes = d.baslangic;
        auto e = ekranAc();
        // Polled because the player's volume is read back asynchronously.
        ASSERT_TRUE(bekle([&] { return e->oynatici()->ses() == d.baslangic; })) << "the player starts at the kept volume";
        if (d.sessiz) {
            e->_tus(Qt::Key_M);
            ASSERT_TRUE(bekle([&] { return e->oynatici()->ses() == 0; }));
        }
        EXPECT_TRUE(e->_tus(d.tus));
        EXPECT_DOUBLE_EQ(e->ses(), d.ses);
        EXPECT_EQ(e->sessizMod(), d.sessiz) << "keys do not unmute";
        EXPECT_TRUE(bekle([&] { return e->oynatici()->ses() == d.oynaticiSesi; })) << e->oynatici()->ses();
        // The stored value follows the screen's volume even while muted, never the player's 0.
        EXPECT_DOUBLE_EQ(kayitliAyar().value(S("radyoSes")).toDouble(), d.ses);
    }
}

// Dragging unmutes, and 140 is clamped to 100. Only the release writes the store.
TEST_F(RadyoListeTesti, SesCubuguSessizligiKaldirirBirakincaKaydeder)
{
    ayar.radyoSes = 60;
    auto e = ekranAc();
    e->_sessizDegis();
    ASSERT_TRUE(e->sessizMod());
    ASSERT_TRUE(bekle([&] { return e->oynatici()->ses() == 0; }));

    e->sesSurukle(30);
    EXPECT_FALSE(e->sessizMod());
    EXPECT_DOUBLE_EQ(e->ses(), 30);
    EXPECT_TRUE(bekle([&] { return e->oynatici()->ses() == 30; }));
    e->sesSurukle(140);
    EXPECT_DOUBLE_EQ(e->ses(), 100);
    e->sesSurukle(45);
    EXPECT_TRUE(bekle([&] { return e->oynatici()->ses() == 45; }));
    // The kept 60 set directly on ayar was never written, so the store has no radyoSes until the
    // drag is released.
    EXPECT_FALSE(kayitliAyar().contains(S("radyoSes"))) << "nothing saved while dragging";
    e->sesBirak();
    EXPECT_DOUBLE_EQ(kayitliAyar().value(S("radyoSes")).toDouble(), 45);

    // M mutes and gives the volume back.
    e->_tus(Qt::Key_M);
    EXPECT_TRUE(bekle([&] { return e->oynatici()->ses() == 0; }));
    e->_tus(Qt::Key_M);
    EXPECT_TRUE(bekle([&] { return e->oynatici()->ses() == 45; }));
}

// The demo server's account without radio stations.
class RadyosuzHesap : public RadyoTesti
{
public:
    // Runs before RadyoTesti::SetUp, whose sunucuAc() makes no server when one already exists, so
    // the "--radio 0" argument takes effect.
    static void SetUpTestSuite() { sunucuAc({S("--radio"), S("0")}); }
};

TEST_F(RadyosuzHesap, ListeVeCalmaTuslariBirSeyYapmazSesDegisir)
{
    katalogYukle();
    ASSERT_FALSE(veri.kategoriler().isEmpty());
    // The account still has categories and TV channels. Only the stations are missing.
    ASSERT_FALSE(veri.kanallar().isEmpty());
    // A stored station that is not listed, to show the highlight still stays on row 0.
    ayar.sonRadyo = S("201");
    auto e = ekranAc();
    EXPECT_EQ(e->toplam(), 0);
    EXPECT_EQ(e->kategoriler().size(), 1) << "only Tümü";
    EXPECT_TRUE(e->_liste().isEmpty());
    EXPECT_EQ(e->istIndeks(), 0);

    const int istekler = akisIstekleri();
    // Play, neighbour, pause and movement keys are all taken, yet none of them plays a station,
    // moves focus or moves the row.
    for (int tus : {Qt::Key_Return, Qt::Key_Space, Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_MediaTogglePlayPause,
                    Qt::Key_Down, Qt::Key_Up, Qt::Key_Left}) {
        SCOPED_TRACE(tus);
        EXPECT_TRUE(e->_tus(tus)) << "the screen's keys are taken";
        EXPECT_FALSE(e->calan().has_value());
        EXPECT_FALSE(e->katOdakta());
        EXPECT_EQ(e->istIndeks(), 0);
    }
    e->_komsu(1);
    e->_duraklat();
    EXPECT_FALSE(e->calan().has_value());

    // The volume still works with no stations: one step of 5 down gives 75.
    EXPECT_TRUE(e->_tus(Qt::Key_Minus));
    EXPECT_DOUBLE_EQ(e->ses(), 75);
    EXPECT_DOUBLE_EQ(kayitliAyar().value(S("radyoSes")).toDouble(), 75);
    EXPECT_TRUE(bekle([&] { return e->oynatici()->ses() == 75; }));
    EXPECT_EQ(akisIstekleri(), istekler) << "no stream was asked for";
}

} // namespace

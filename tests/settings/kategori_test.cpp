// The categories tab over the real layout store and a catalogue of three TV categories.
#include "test_koku.h"
#include "ayarlar_ortami.h"

#include "kategori_ayarlari.h"
#include "veri.h"

namespace {

// The catalogue holds four categories, but category 4 has no channel, so it never becomes a row.
class KategoriTest : public AyarlarTest
{
protected:
    void SetUp() override
    {
        AyarlarTest::SetUp();
        // Channels 11, 21 and 31 sit in categories 1, 2 and 3.
        testKoku().veri.kur(std::nullopt,
                          {{S("1"), S("Haber")}, {S("2"), S("Spor")}, {S("3"), S("Film")}, {S("4"), S("Boş")}},
                          {Kanal(S("11"), S("Haber 1"), {}, S("1")), Kanal(S("21"), S("Spor 1"), {}, S("2")),
                           Kanal(S("31"), S("Film 1"), {}, S("3"))},
                          {}, {}, {});
    }
    // The catalogue is emptied before the shared teardown so the next test starts without one.
    void TearDown() override
    {
        testKoku().veri.kur(std::nullopt, {}, {}, {}, {}, {});
        AyarlarTest::TearDown();
    }

    QStringList idler() const
    {
        QStringList l;
        for (const KategoriSatirlari::Satir &s : tab.satirlar())
            l.append(s.kimlik);
        return l;
    }
    // Row `i` as the view reads it, through the model's roles.
    QVariantMap satir(int i) const
    {
        // Each role is read by its name, which gives the same map a QML delegate would see. The
        // const_cast is needed because satirModeli is not const.
        QAbstractItemModel *m = const_cast<KategoriAyarlari &>(tab).satirModeli();
        QVariantMap v;
        const QHash<int, QByteArray> roller = m->roleNames();
        for (auto it = roller.cbegin(); it != roller.cend(); ++it)
            v.insert(QString::fromLatin1(it.value()), m->data(m->index(i, 0), it.key()));
        return v;
    }

    // The tab is built with the fixture, before SetUp loads the catalogue, so the rows checked are
    // the ones it shows after that load.
    KategoriAyarlari tab{testKoku()};
};

TEST_F(KategoriTest, ListHoldsSpecialAndHiddenCategoriesAndFavouritesStayShown)
{
    // Only categories with channels; Son İzlenenler only once something was watched.
    EXPECT_EQ(idler(), (QStringList{S("__fav__"), S("__tum__"), S("1"), S("2"), S("3")}));
    // Watching channel 21 is enough to bring in Son İzlenenler, placed right after Favoriler.
    testKoku().duzen.izlendi(S("21"));
    EXPECT_EQ(idler(), (QStringList{S("__fav__"), S("__son__"), S("__tum__"), S("1"), S("2"), S("3")}));
    EXPECT_EQ(satir(0).value(S("etiket")), S("✓   1. Favoriler"));
    EXPECT_EQ(satir(1).value(S("etiket")), S("✓   2. Son İzlenenler"));

    // Favoriler refuses to be hidden: a notice is shown and nothing is stored.
    tab.degis(0);
    EXPECT_EQ(sonBildirim(), S("Favoriler gizlenemez"));
    EXPECT_FALSE(satir(0).value(S("gizli")).toBool());
    EXPECT_TRUE(testKoku().duzen.katGizli().isEmpty());

    // Hiding a category marks its row and takes it out of the live screen's list; hidden rows
    // stay in this tab.
    tab.degis(4);
    // With the rows __fav__, __son__, __tum__, 1, 2, 3, row 4 is category 2, Spor.
    EXPECT_TRUE(satir(4).value(S("gizli")).toBool());
    EXPECT_EQ(satir(4).value(S("etiket")), S("✕   5. Spor   — gizli"));
    const QList<Kategori> canli = testKoku().izdusum.kategoriler(testKoku().veri.tvKategoriler());
    EXPECT_EQ(canli.size(), 5);
    for (const Kategori &k : canli)
        EXPECT_NE(k.id, S("2"));
    // The hidden list is saved to the store at once.
    EXPECT_TRUE(depo.kayitli(S("duzen")).contains(S("\"katGizli\":[\"2\"]")));
    tab.degis(4);
    EXPECT_FALSE(satir(4).value(S("gizli")).toBool());

    // The hidden mark in another language.
    tab.degis(3);
    // Changing the language relabels the existing rows; row 3 is category 1, Haber, which is still
    // hidden.
    Dil::ortak().kur(S("fr"));
    EXPECT_EQ(satir(3).value(S("etiket")), S("✕   4. Haber   — masquée"));
    EXPECT_EQ(satir(0).value(S("etiket")), S("✓   1. Favoris"));
}

TEST_F(KategoriTest, ArrowsMoveOneStepAndStopAtTheEnds)
{
    // There are five rows here, since nothing was watched, so son is 4.
    const int son = int(tab.satirlar().size()) - 1;
    EXPECT_FALSE(satir(0).value(S("yukari")).toBool());
    EXPECT_TRUE(satir(0).value(S("asagi")).toBool());
    EXPECT_TRUE(satir(son).value(S("yukari")).toBool());
    EXPECT_FALSE(satir(son).value(S("asagi")).toBool());

    const QStringList once = idler();
    // Moves past either end, and moves from rows that do not exist, are all ignored and store no
    // order.
    tab.tasi(0, -1);
    tab.tasi(son, 1);
    tab.tasi(-1, 1);
    tab.tasi(son + 1, -1);
    EXPECT_EQ(idler(), once);
    EXPECT_TRUE(testKoku().duzen.katSira().isEmpty());

    // Favoriler can be moved.
    tab.tasi(0, 1);
    EXPECT_EQ(idler(), (QStringList{S("__tum__"), S("__fav__"), S("1"), S("2"), S("3")}));
    tab.tasi(4, -1);
    EXPECT_EQ(idler(), (QStringList{S("__tum__"), S("__fav__"), S("1"), S("3"), S("2")}));
    // After the first real move, the stored order is the whole row list.
    EXPECT_EQ(testKoku().duzen.katSira(), idler());
    EXPECT_TRUE(depo.kayitli(S("duzen")).contains(S(R"("katSira":["__tum__","__fav__","1","3","2"])")));
}

// The drop gap counts positions before the dragged row is taken out.
TEST_F(KategoriTest, DragPutsTheRowAtTheDropGap)
{
    // The gap counts from the list before removal. For {0, 3}, gap 3 is just before "2"; once
    // __fav__ is taken out it lands between "1" and "2". Gaps 2 and 3 around row 2 leave it where
    // it is, 99 goes to the end, and -1 is ignored.
    const struct { int eski, yeni; QStringList sonra; } durumlar[] = {
        {0, 3, {S("__tum__"), S("1"), S("__fav__"), S("2"), S("3")}},
        {4, 0, {S("3"), S("__fav__"), S("__tum__"), S("1"), S("2")}},
        {2, 2, {S("__fav__"), S("__tum__"), S("1"), S("2"), S("3")}},
        {2, 3, {S("__fav__"), S("__tum__"), S("1"), S("2"), S("3")}},
        {1, 5, {S("__fav__"), S("1"), S("2"), S("3"), S("__tum__")}},
        {3, 1, {S("__fav__"), S("2"), S("__tum__"), S("1"), S("3")}},
        {0, 99, {S("__tum__"), S("1"), S("2"), S("3"), S("__fav__")}},
        {-1, 2, {S("__fav__"), S("__tum__"), S("1"), S("2"), S("3")}},
    };
    for (const auto &d : durumlar) {
        // The order is reset before each case, so every case starts from the default list.
        testKoku().duzen.katSifirla();
        tab.surukle(d.eski, d.yeni);
        EXPECT_EQ(idler(), d.sonra) << d.eski << " → " << d.yeni;
    }
}

TEST_F(KategoriTest, ResetRestoresTheDefaultOrderWithEverythingShown)
{
    // This favourite channel checks that the reset leaves favourites alone.
    testKoku().duzen.favoriDegis(S("11"));
    tab.surukle(0, 5);
    tab.tasi(2, 1);
    tab.degis(1);
    tab.degis(3);
    // Guards that the reset actually has something to undo.
    ASSERT_NE(idler(), (QStringList{S("__fav__"), S("__tum__"), S("1"), S("2"), S("3")}));
    tab.sifirla();
    EXPECT_EQ(idler(), (QStringList{S("__fav__"), S("__tum__"), S("1"), S("2"), S("3")}));
    for (const KategoriSatirlari::Satir &s : tab.satirlar())
        EXPECT_FALSE(s.gizli);
    EXPECT_EQ(sonBildirim(), S("Sıfırlandı"));
    // Only the category arrangement goes; favourites stay.
    EXPECT_EQ(testKoku().duzen.fav(), QStringList{S("11")});
}

} // namespace

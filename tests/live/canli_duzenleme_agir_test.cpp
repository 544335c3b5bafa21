// Editing the live TV lists on the screen: deleting and bringing back, moving with the keys and
// by dragging, favourites, resetting an order, hiding a category, and both context menus. Each
// change is read back from the test's store file as the next start of the program would read it.
// The catalogue is the demo server's: "Test" (id "1") holds sids 1-8; channels really play.

#include "test_koku.h"
#include "canli_ortak.h"
#include "duzen_izdusumu.h"
#include "gezgin.h"

#include <QSignalSpy>

namespace {

// Of a list or of the screen's channel column.
template <class L>
QStringList sidler(const L &l)
{
    QStringList s;
    for (const Kanal &k : l)
        s << k.sid();
    return s;
}

QStringList L(std::initializer_list<const char *> l)
{
    QStringList s;
    for (const char *a : l)
        s << S(a);
    return s;
}

struct MenuOgesi
{
    QString deger, etiket, ipucu;
};

QList<MenuOgesi> ogeler(const CanliMenu &m)
{
    QList<MenuOgesi> l;
    for (const QVariant &v : m.ogeler()) {
        const QVariantMap o = v.toMap();
        l.append({o[S("deger")].toString(), o[S("etiket")].toString(), o[S("ipucu")].toString()});
    }
    return l;
}

QString etiket(const CanliMenu &m, const QString &deger)
{
    for (const MenuOgesi &o : ogeler(m))
        if (o.deger == deger)
            return o.etiket;
    return {};
}

class CanliDuzenlemeTest : public CanliTesti
{
protected:
    // The screen with `katId` highlighted and row `satir` of it.
    CanliEkran &kategoride(const QString &katId, int satir = 0)
    {
        CanliEkran &ekran = _ekranVar ? e() : ac();
        _ekranVar = true;
        ekran._kategorileriKur();
        const int yer = ekran._katYeri(katId);
        EXPECT_GE(yer, 0) << katId.toStdString();
        ekran.katTiklandi(yer);
        ekran.kanalIndeks = satir;
        bildirimSil();
        return ekran;
    }
    QStringList kanallar(const QString &katId)
    {
        return sidler(testKoku().izdusum.kanallar(katId, testKoku().veri.gorunurKanallar()));
    }
    static QStringList testSirasi() { return L({"1", "2", "3", "4", "5", "6", "7", "8"}); }

    bool _ekranVar = false;
};

// Deleting from each kind of list: what disappears where, the notice, and the highlight staying
// on the same row number.
TEST_F(CanliDuzenlemeTest, DeletingFromEachKindOfList)
{
    struct Durum
    {
        const char *kat;
        int satir;
        const char *silinen;
        const char *bildirim;
        // Where the channel is gone afterwards, and where it stays.
        QStringList yok, var;
    };
    const QList<Durum> durumlar = {
        {"1", 2, "3", "Mavi 4:3 silindi (kategori menüsünden geri getirilebilir)", L({"1", "__tum__"}), {}},
        {"__tum__", 1, "2", "Yeşil 4:3 silindi (kategori menüsünden geri getirilebilir)", L({"__tum__"}), L({"1"})},
        {"__fav__", 0, "5", "Favorilerden çıkarıldı", L({"__fav__"}), L({"1", "__tum__"})},
        {"__son__", 1, "4", "Son izlenenlerden çıkarıldı", L({"__son__"}), L({"1", "__tum__"})},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.kat);
        testKoku().duzen.sifirla();
        testKoku().duzen.favoriDegis(S("5"));
        testKoku().duzen.favoriDegis(S("6"));
        testKoku().duzen.izlendi(S("4"));
        testKoku().duzen.izlendi(S("7"));
        CanliEkran &ekran = kategoride(S(d.kat), d.satir);
        ASSERT_EQ(ekran.kanalListe()[d.satir].sid(), S(d.silinen));
        const qsizetype once = ekran.kanalListe().size();
        tus(Qt::Key_Delete);
        EXPECT_EQ(bildirim(), S(d.bildirim));
        EXPECT_EQ(ekran.kanalListe().size(), once - 1);
        EXPECT_EQ(ekran.kanalIndeks, std::min(d.satir, int(once) - 2));
        for (const QString &k : d.yok)
            EXPECT_FALSE(kanallar(k).contains(S(d.silinen))) << k.toStdString();
        for (const QString &k : d.var)
            EXPECT_TRUE(kanallar(k).contains(S(d.silinen))) << k.toStdString();
        // Stored at once.
        const auto kayitli = kayitliDuzen();
        EXPECT_FALSE(sidler(DuzenIzdusumu(*kayitli).kanallar(S(d.kat), testKoku().veri.gorunurKanallar()))
                         .contains(S(d.silinen)));
    }
}

// The last channel of a category deleted: the empty text, 0 of 0, nothing for the channel keys
// and menu; the category menu offers the deleted channels back, and brings them in their order.
TEST_F(CanliDuzenlemeTest, LastChannelDeletedAndBroughtBack)
{
    CanliEkran &ekran = kategoride(S("1"));
    tus(Qt::Key_Delete);
    ekran._katMenu({});
    EXPECT_EQ(etiket(*ekran.menu(), S("geri")), S("Silinen kanalları geri getir (1)"));
    ekran.menu()->sec(QString());
    for (int i = 0; i < 7; ++i)
        tus(Qt::Key_Delete);
    EXPECT_TRUE(ekran.kanalListe().isEmpty());
    EXPECT_EQ(ekran.kanalIndeks, 0);
    EXPECT_EQ(ekran.bosMetni(), S("Bu kategoride kanal yok"));

    // Nothing to act on: no notice, no menu, no move mode.
    bildirimSil();
    for (int t : {Qt::Key_Delete, Qt::Key_F3, Qt::Key_T})
        EXPECT_TRUE(tus(t));
    ekran._kanalMenu({});
    EXPECT_FALSE(ekran.menu()->acik());
    EXPECT_FALSE(ekran.tasimaModu);
    EXPECT_EQ(bildirim(), QString());

    ekran._katMenu({});
    ASSERT_TRUE(ekran.menu()->acik());
    EXPECT_EQ(etiket(*ekran.menu(), S("geri")), S("Silinen kanalları geri getir (8)"));
    ekran.menu()->sec(S("geri"));
    EXPECT_EQ(bildirim(), S("Geri getirildi"));
    EXPECT_EQ(sidler(ekran.kanalListe()), testSirasi());
    EXPECT_EQ(kayitliDuzen()->silinenSayisi(S("1")), 0);
    ekran._katMenu({});
    EXPECT_FALSE(ekran.menu()->degerler().contains(S("geri")));
}

// Move mode: steps with the arrows, nothing past either end, each step stored; the end notice.
// "Tümü" refuses it, since it keeps the server's order.
TEST_F(CanliDuzenlemeTest, MoveModeStepsAndStores)
{
    CanliEkran &ekran = kategoride(S("1"), 1);
    tus(Qt::Key_T);
    ASSERT_TRUE(ekran.tasimaModu);
    tus(Qt::Key_Up);
    EXPECT_EQ(ekran.kanalIndeks, 0);
    EXPECT_EQ(sidler(ekran.kanalListe()).mid(0, 3), L({"2", "1", "3"}));
    tus(Qt::Key_Up);
    EXPECT_EQ(ekran.kanalIndeks, 0);
    EXPECT_EQ(bildirim(), QString());
    for (int i = 0; i < 9; ++i)
        tus(Qt::Key_Down);
    EXPECT_EQ(ekran.kanalIndeks, 7);
    EXPECT_EQ(sidler(ekran.kanalListe()), L({"1", "3", "4", "5", "6", "7", "8", "2"}));
    EXPECT_EQ(kayitliDuzen()->sira(S("1")), sidler(ekran.kanalListe()));
    // Other keys do nothing in move mode; Enter ends it.
    tus(Qt::Key_Delete);
    EXPECT_EQ(ekran.kanalListe().size(), 8);
    tus(Qt::Key_Return);
    EXPECT_FALSE(ekran.tasimaModu);
    EXPECT_EQ(bildirim(), S("Yeni sıra kaydedildi"));

    // The strip's buttons: a step only in move mode.
    ekran._tasi(-1);
    EXPECT_EQ(ekran.kanalIndeks, 7);

    // In the favourites the order is the favourites' own; one not shown (an adult channel while
    // adult content is off) keeps its place instead of being lost.
    ASSERT_FALSE(testKoku().ayar.yetiskin);
    testKoku().duzen.favoriDegis(S("3"));
    testKoku().duzen.favoriDegis(S("199"));
    testKoku().duzen.favoriDegis(S("6"));
    kategoride(S("__fav__"), 1);
    ASSERT_EQ(sidler(ekran.kanalListe()), L({"3", "6"}));
    tus(Qt::Key_T);
    tus(Qt::Key_Up);
    tus(Qt::Key_Escape);
    EXPECT_EQ(sidler(ekran.kanalListe()), L({"6", "3"}));
    EXPECT_EQ(kayitliDuzen()->fav(), L({"6", "199", "3"}));

    kategoride(S("__tum__"), 3);
    const QStringList tum = sidler(ekran.kanalListe());
    tus(Qt::Key_T);
    EXPECT_FALSE(ekran.tasimaModu);
    EXPECT_EQ(bildirim(), S("Tümü sunucunun sırasını korur; sırayı bir kategoride değiştirin"));
    tus(Qt::Key_Down);
    EXPECT_EQ(sidler(ekran.kanalListe()), tum);
    EXPECT_FALSE(testKoku().duzen.siraVarMi(Duzen::tumId));
}

// A dropped row: the list counts the new place with the row still in it.
TEST_F(CanliDuzenlemeTest, DroppingARow)
{
    struct Durum
    {
        const char *ad;
        const char *kat;
        int eski, yeni;
        QStringList beklenen; // empty: unchanged, no notice
        int indeks;
    };
    const QList<Durum> durumlar = {
        {"two places down", "1", 1, 4, L({"1", "3", "4", "2", "5", "6", "7", "8"}), 3},
        {"two places up", "1", 4, 2, L({"1", "2", "5", "3", "4", "6", "7", "8"}), 2},
        {"to the end", "1", 0, 8, L({"2", "3", "4", "5", "6", "7", "8", "1"}), 7},
        {"on itself", "1", 3, 3, {}, 3},
        {"just below itself", "1", 3, 4, {}, 3},
        {"past the end", "1", 3, 12, {}, 3},
        {"in Tümü", "__tum__", 0, 3, {}, 3},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        testKoku().duzen.hepsiniSifirla();
        CanliEkran &ekran = kategoride(S(d.kat), 3);
        const QStringList once = sidler(ekran.kanalListe());
        ekran.kanalBirakildi(d.eski, d.yeni);
        if (d.beklenen.isEmpty()) {
            EXPECT_EQ(sidler(ekran.kanalListe()), once);
            EXPECT_EQ(bildirim(), QString());
            EXPECT_FALSE(testKoku().duzen.siraVarMi(S(d.kat)));
        } else {
            EXPECT_EQ(sidler(ekran.kanalListe()), d.beklenen);
            EXPECT_EQ(bildirim(), S("Yeni sıra kaydedildi"));
            EXPECT_EQ(kayitliDuzen()->sira(S(d.kat)), d.beklenen);
        }
        EXPECT_EQ(ekran.kanalIndeks, d.indeks);
    }
}

// Dragging a row near the channel list's edges scrolls the list, faster the closer to the edge,
// never past either end, and only while the row is held there; the lists stay up meanwhile.
TEST_F(CanliDuzenlemeTest, DraggingNearTheEdgesScrollsTheList)
{
    CanliEkran &ekran = kategoride(Duzen::tumId, 0);
    const qreal yukseklik = 230; // five rows
    const qreal enFazla = ekran.kanalListe().size() * 46 - yukseklik;
    ASSERT_GT(enFazla, 1000);
    QSignalSpy kaydirma(&ekran, &CanliEkran::kanalKaydirmaIstendi);
    const auto son = [&] { return kaydirma.isEmpty() ? -1 : kaydirma.last().first().toReal(); };

    // In the middle of the list: nothing moves.
    ekran.kanalSurukleniyor(115, yukseklik);
    saat.ilerlet(500ms);
    EXPECT_TRUE(kaydirma.isEmpty());

    // Past the bottom edge: the fastest step every 16 ms, and the lists stay up however long.
    ekran.kanalSurukleniyor(260, yukseklik);
    saat.ilerlet(160ms);
    EXPECT_EQ(kaydirma.size(), 10);
    EXPECT_NEAR(son(), 200, 1e-6);
    EXPECT_EQ(ekran.kanalKaydirma, son());
    // Back between the bands it stops; the row still held, the lists stay up however long.
    ekran.kanalSurukleniyor(150, yukseklik);
    saat.ilerlet(4s);
    EXPECT_EQ(kaydirma.size(), 10);
    EXPECT_FALSE(ekran.listeGizli);

    // Half way into the top band: up, at 11 px a step, down to the top and no further.
    ekran.kanalSurukleniyor(23, yukseklik);
    saat.ilerlet(32ms);
    EXPECT_NEAR(son(), 178, 1e-6);
    saat.ilerlet(60s);
    EXPECT_EQ(ekran.kanalKaydirma, 0);
    const qsizetype adimlar = kaydirma.size();
    saat.ilerlet(1s);
    EXPECT_EQ(kaydirma.size(), adimlar);

    // At the bottom it stops at the end of the list.
    ekran.kanalSurukleniyor(229, yukseklik);
    saat.ilerlet(600s);
    EXPECT_EQ(ekran.kanalKaydirma, enFazla);

    // The drop ends it; afterwards the lists fade as usual.
    ekran.kanalBirakildi(0, 0);
    kaydirma.clear();
    ekran.kanalKaydirma = 500;
    saat.ilerlet(1s);
    EXPECT_TRUE(kaydirma.isEmpty());
    saat.ilerlet(3s);
    EXPECT_TRUE(ekran.listeGizli);

    // In move mode rows are not dragged: nothing scrolls.
    kategoride(S("1"), 0);
    ekran.kanalKaydirma = 0;
    tus(Qt::Key_T);
    ASSERT_TRUE(ekran.tasimaModu);
    ekran.kanalSurukleniyor(-20, 100);
    saat.ilerlet(1s);
    EXPECT_TRUE(kaydirma.isEmpty());
}

// F3 and the menu's favourite item toggle; in "Favoriler" a removed favourite leaves the list.
TEST_F(CanliDuzenlemeTest, Favourites)
{
    CanliEkran &ekran = kategoride(S("1"), 2);
    ekran._kanalMenu({});
    EXPECT_EQ(etiket(*ekran.menu(), S("fav")), S("☆  Favorilere ekle"));
    ekran.menu()->sec(S("fav"));
    EXPECT_EQ(bildirim(), S("Favorilere eklendi"));
    EXPECT_EQ(kayitliDuzen()->fav(), L({"3"}));
    tus(Qt::Key_Down);
    tus(Qt::Key_F3);
    EXPECT_EQ(kayitliDuzen()->fav(), L({"3", "4"}));
    ekran._kanalMenu({});
    EXPECT_EQ(etiket(*ekran.menu(), S("fav")), S("★  Favorilerden çıkar"));
    ekran.menu()->sec(QString());

    kategoride(S("__fav__"), 0);
    EXPECT_EQ(sidler(ekran.kanalListe()), L({"3", "4"}));
    tus(Qt::Key_F3);
    EXPECT_EQ(bildirim(), S("Favorilerden çıkarıldı"));
    EXPECT_EQ(sidler(ekran.kanalListe()), L({"4"}));
    EXPECT_EQ(kayitliDuzen()->fav(), L({"4"}));
    // Still in its own category.
    EXPECT_TRUE(kanallar(S("1")).contains(S("3")));
}

// The channel menu's items for each kind of list; "⟲" only once the category has its own order,
// and choosing it brings the catalogue order back.
TEST_F(CanliDuzenlemeTest, ChannelMenu)
{
    testKoku().duzen.favoriDegis(S("2"));
    testKoku().duzen.izlendi(S("2"));
    struct Durum
    {
        const char *kat;
        const char *silEtiket;
    };
    for (const Durum &d : {Durum{"1", "✕  Kanalı sil"}, Durum{"__tum__", "✕  Kanalı sil"},
                           Durum{"__fav__", "✕  Favorilerden çıkar"}, Durum{"__son__", "✕  Son izlenenlerden çıkar"}}) {
        SCOPED_TRACE(d.kat);
        const bool ozel = S(d.kat) == S("__fav__") || S(d.kat) == S("__son__");
        CanliEkran &ekran = kategoride(S(d.kat), ozel ? 0 : 1);
        ekran._kanalMenu(QPointF(300, 200));
        const CanliMenu &m = *ekran.menu();
        ASSERT_TRUE(m.acik());
        EXPECT_EQ(m.baslik(), S("Yeşil 4:3"));
        EXPECT_EQ(m.konum(), QPointF(300, 200));
        const QList<MenuOgesi> o = ogeler(m);
        ASSERT_EQ(o.size(), 4);
        EXPECT_EQ(o[0].deger + o[0].etiket + o[0].ipucu, S("oynat▶  OynatEnter"));
        EXPECT_EQ(o[1].deger + o[1].etiket + o[1].ipucu, S("tasi↕  Yukarı / aşağı taşıT"));
        EXPECT_EQ(o[2].deger + o[2].etiket + o[2].ipucu, S("fav★  Favorilerden çıkarF3"));
        EXPECT_EQ(o[3].deger + o[3].etiket + o[3].ipucu, S("sil") + S(d.silEtiket) + S("Del"));
        // Dismissed: nothing happens.
        ekran.menu()->sec(QString());
        EXPECT_FALSE(m.acik());
        EXPECT_EQ(bildirim(), QString());
    }

    CanliEkran &ekran = kategoride(S("1"), 4);
    ekran._kanalMenu({});
    ekran.menu()->sec(S("oynat"));
    EXPECT_EQ(oynayan(), S("5"));
    ekran._kanalMenu({});
    ekran.menu()->sec(S("tasi"));
    ASSERT_TRUE(ekran.tasimaModu);
    tus(Qt::Key_Down);
    tus(Qt::Key_Return);
    ekran._kanalMenu({});
    EXPECT_EQ(etiket(*ekran.menu(), S("sifirla")), S("⟲  Bu kategorinin sırasını sıfırla"));
    EXPECT_TRUE(ogeler(*ekran.menu()).last().ipucu.isEmpty());
    ekran.menu()->sec(S("sifirla"));
    EXPECT_EQ(bildirim(), S("Sıra sıfırlandı"));
    EXPECT_EQ(sidler(ekran.kanalListe()), testSirasi());
    EXPECT_FALSE(kayitliDuzen()->siraVarMi(S("1")));
    ekran._kanalMenu({});
    EXPECT_FALSE(ekran.menu()->degerler().contains(S("sifirla")));
    // The highlight followed its channel back to its place.
    ekran.menu()->sec(S("sil"));
    EXPECT_EQ(bildirim(), S("İki ses (tur, eng) silindi (kategori menüsünden geri getirilebilir)"));
}

// The category menu: no hiding for "Favoriler"; hiding moves the highlight to the first
// category; the settings item opens the settings' categories tab; the menu key opens it next to
// the row.
TEST_F(CanliDuzenlemeTest, CategoryMenu)
{
    CanliEkran &ekran = kategoride(S("__fav__"));
    ekran._katMenu({});
    EXPECT_EQ(ekran.menu()->baslik(), S("Favoriler"));
    EXPECT_EQ(ekran.menu()->degerler(), L({"duzenle"}));
    EXPECT_EQ(etiket(*ekran.menu(), S("duzenle")), S("Tüm kategorileri düzenle…"));
    EXPECT_TRUE(ogeler(*ekran.menu()).first().ipucu.isEmpty());
    QSignalSpy acilan(&testKoku().gezgin, &Gezgin::acIstendi);
    ekran.menu()->sec(S("duzenle"));
    ASSERT_EQ(acilan.count(), 1) << "the settings open on their categories tab";
    EXPECT_TRUE(acilan[0][0].toUrl().toString().endsWith(S("settings/AyarlarGorunum.qml")));
    EXPECT_EQ(acilan[0][1].toMap().value(S("sekme")).toInt(), 1);

    for (const char *kat : {"1", "__tum__"}) {
        SCOPED_TRACE(kat);
        kategoride(S(kat));
        ekran.katOdakta = true;
        ekran.genislik = 1000;
        tus(Qt::Key_Menu);
        ASSERT_TRUE(ekran.menu()->acik());
        EXPECT_EQ(ekran.menu()->konum(), QPointF(120, 46.0 * ekran.katIndeks - ekran.katKaydirma + 151));
        EXPECT_EQ(ekran.menu()->degerler(), L({"gizle", "duzenle"}));
        ekran.menu()->sec(S("gizle"));
        EXPECT_EQ(bildirim(), S("Gizlendi (Ayarlar → Kategoriler)"));
        EXPECT_EQ(ekran.katIndeks, 0);
        EXPECT_EQ(ekran._katYeri(S(kat)), -1);
        EXPECT_TRUE(kayitliDuzen()->katGizliMi(S(kat)));
    }

    // The channel menu from the key: next to the highlighted channel.
    kategoride(S("2"), 3);
    tus(Qt::Key_Menu);
    EXPECT_EQ(ekran.menu()->konum(), QPointF(300, 46.0 * 3 - ekran.kanalKaydirma + 151));
    EXPECT_EQ(ekran.menu()->baslik(), ekran.kanalListe()[3].ad());
}

// A choice that arrives after the screen has closed changes nothing.
TEST_F(CanliDuzenlemeTest, ChoiceAfterTheScreenClosedDoesNothing)
{
    CanliEkran &ekran = kategoride(S("1"), 0);
    ekran._kanalMenu({});
    ekran.kapat();
    ekran.menu()->sec(S("sil"));
    EXPECT_EQ(kanallar(S("1")), testSirasi());
}

} // namespace

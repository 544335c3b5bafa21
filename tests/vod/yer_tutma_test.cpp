// The film and series screens keep the user's place: on a page stack like the application's, with
// the real browser and detail pages (the player is a stand-in page), each row takes a screen to a
// place, does one thing, and expects the list's scroll position and the focused control (told by
// what it shows) to be the same afterwards.
#include "test_koku.h"
#include "dil.h"
#include "gezgin.h"
#include "icerik_ekran.h"
#include "odak_izi.h"
#include "qml_pencere.h"
#include "vod_ortak.h"

#include <QSignalSpy>

#include <functional>

namespace {

QString S(const char *s) { return QString::fromUtf8(s); }

class YerTutmaTesti : public VodTesti
{
public:
    // Enough films for a grid of many rows, enough series for some with two long seasons.
    static void SetUpTestSuite()
    {
        sunucu = new DemoSunucu({S("--live"), S("12"), S("--radio"), S("2"), S("--films"), S("300"), S("--series"),
                                 S("24")});
    }

protected:
    void SetUp() override
    {
        VodTesti::SetUp();
        Dil::ortak().kur(S("tr"));
        // The application's stack: a page gets the focus when it becomes the top one. The player
        // page is a stand-in that plays nothing.
        ASSERT_TRUE(p.kur(R"(
            import QtQuick
            import QtQuick.Templates as T
            import Velmora
            T.StackView {
                id: yigin
                width: 1280; height: 760
                focus: true
                initialItem: Item {}
                onCurrentItemChanged: if (currentItem) currentItem.forceActiveFocus()
                Component { id: oynatici; Rectangle { objectName: "oynaticiYerine"; color: "black" } }
                Connections {
                    target: Gezgin
                    function onEkle(b, o) {
                        if (b.url.toString().endsWith("OynaticiEkranGorunum.qml"))
                            yigin.push(oynatici, {}, T.StackView.Immediate)
                        else
                            yigin.push(b, o, T.StackView.Immediate)
                    }
                    function onCikar() { yigin.pop(T.StackView.Immediate) }
                }
            })", QSize(1280, 760)));
        testKoku().gezgin.bagla(p.oge.get());
    }
    void TearDown() override
    {
        testKoku().gezgin.bagla(nullptr);
        VodTesti::TearDown();
    }

    QQuickItem *ust() const { return p.oge->property("currentItem").value<QQuickItem *>(); }
    QString odak() const { return OdakIzi::tarif(p.odaktaki()); }
    static double y(QQuickItem *liste) { return liste->property("contentY").toDouble(); }
    // Waits until the list holds still (a card or row centring itself animates for 120 ms).
    static void durul(QQuickItem *liste)
    {
        double once = y(liste);
        for (int ayni = 0; ayni < 4;) {
            QTest::qWait(40);
            const double simdi = y(liste);
            ayni = qAbs(simdi - once) < 0.01 ? ayni + 1 : 0;
            once = simdi;
        }
    }
    bool odakBekle(const std::function<bool(const QString &)> &kosul)
    {
        return bekle([&] { return kosul(odak()); }, 10000);
    }
    static bool kart(const QString &o) { return o.startsWith(S("kart ")); }

    // The browser in film or series mode, loaded, with its first card focused.
    QQuickItem *tarayiciAc(bool dizi)
    {
        testKoku().gezgin.ac(Gezgin::Sayfa::Icerik, {{S("tur"), dizi ? S("dizi") : S("film")}});
        EXPECT_TRUE(odakBekle(kart)) << odak().toStdString();
        QQuickItem *izgara = QmlPencere::bul(ust(), S("izgara"));
        EXPECT_TRUE(izgara);
        return izgara;
    }
    // A detail page for an item, with its first button focused.
    void detayAc(const Afis &a)
    {
        testKoku().gezgin.ac(a.dizi() ? Gezgin::Sayfa::DiziDetay : Gezgin::Sayfa::FilmDetay,
                             {{S("afis"), QVariant::fromValue(a)}});
        EXPECT_TRUE(odakBekle([](const QString &o) { return o.startsWith(S("dugme ▶")); })) << odak().toStdString();
    }
    Afis afis(bool dizi, const QString &id)
    {
        for (const Afis &a : listeler(dizi).afisler)
            if (a.id() == id)
                return a;
        ADD_FAILURE() << "no item " << id.toStdString();
        return {};
    }
    // A series whose first two seasons (1 and 2) have at least `en` episodes each.
    Afis uzunDizi(int en)
    {
        const Xtream x = *veri.istemci();
        for (const Afis &a : listeler(true).afisler) {
            auto istek = x.diziBilgi(a.id());
            const Sonuc<DiziBilgi> b = QCoro::waitFor(std::move(istek));
            if (b && b->sezonlar.value(1).size() >= en && b->sezonlar.value(2).size() >= en)
                return a;
        }
        ADD_FAILURE() << "no series with two seasons of " << en << " episodes";
        return {};
    }
    QQuickItem *bolumler() const { return QmlPencere::bul(ust(), S("bolumler")); }
    // Focuses an episode row with the keys: from the primary button down to the tabs, then down
    // `n` rows (each centres itself).
    void bolumeIn(int n)
    {
        p.tus(Qt::Key_Down);
        ASSERT_TRUE(odakBekle([](const QString &o) { return o.endsWith(S("Sezon")); })) << odak().toStdString();
        for (int i = 0; i < n; ++i) {
            p.tus(Qt::Key_Down);
            durul(bolumler());
        }
        ASSERT_TRUE(odak().startsWith(S("bolum "))) << odak().toStdString();
    }
    void oynaticiKapat()
    {
        ASSERT_TRUE(bekle([&] { return ust() && ust()->objectName() == S("oynaticiYerine"); }));
        testKoku().gezgin.kapat();
    }

    QmlPencere p;
};

} // namespace

TEST_F(YerTutmaTesti, BrowserOpensWithItsFirstCardFocused)
{
    for (const bool dizi : {false, true}) {
        SCOPED_TRACE(dizi ? "series" : "films");
        QQuickItem *izgara = tarayiciAc(dizi);
        ASSERT_TRUE(izgara);
        const Afis ilk = listeler(dizi).afisler.first();
        EXPECT_EQ(odak(), S("kart ") + ilk.ad().trimmed());
        EXPECT_TRUE(p.odaktaki()->property("vurgu").toBool()) << "the focused card is drawn highlighted";
        EXPECT_EQ(y(izgara), izgara->property("originY").toDouble());
        // The first arrow moves from card to card.
        p.tus(Qt::Key_Right);
        EXPECT_EQ(odak(), S("kart ") + listeler(dizi).afisler.at(1).ad().trimmed());
        testKoku().gezgin.kapat();
    }
}

TEST_F(YerTutmaTesti, PlaceAndFocusSurvive)
{
    const struct
    {
        const char *ad;
        // Takes the screen to its place; the list whose position must stay.
        std::function<QQuickItem *()> hazirla;
        std::function<void()> eylem;
        // Checked after the focus came back.
        std::function<void()> sonra;
    } satirlar[] = {
        {"closing a film page after scrolling the grid to row 10",
         [&]() -> QQuickItem * {
             QQuickItem *izgara = tarayiciAc(false);
             for (int i = 0; i < 10; ++i) {
                 p.tus(Qt::Key_Down);
                 durul(izgara);
             }
             EXPECT_GT(y(izgara), 1000) << "the grid is scrolled";
             return izgara;
         },
         [&] {
             p.tus(Qt::Key_Return);
             ASSERT_TRUE(odakBekle([](const QString &o) { return o == S("dugme ▶  İzle"); })) << odak().toStdString();
             p.tus(Qt::Key_Escape);
         },
         [&] {
             // Nothing was reloaded: the arrows go on from the card.
             const QString once = odak();
             p.tus(Qt::Key_Right);
             EXPECT_TRUE(kart(odak()) && odak() != once) << odak().toStdString();
         }},
        {"closing a film page after playing, when the continue row appears above the categories",
         [&]() -> QQuickItem * {
             QQuickItem *izgara = tarayiciAc(false);
             for (int i = 0; i < 6; ++i) {
                 p.tus(Qt::Key_Down);
                 durul(izgara);
             }
             EXPECT_GT(y(izgara), 500) << "the grid is scrolled";
             return izgara;
         },
         [&] {
             p.tus(Qt::Key_Return);
             ASSERT_TRUE(odakBekle([](const QString &o) { return o == S("dugme ▶  İzle"); })) << odak().toStdString();
             p.tus(Qt::Key_Return);
             oynaticiKapat();
             ASSERT_TRUE(odakBekle([](const QString &o) { return o == S("dugme ▶  İzle"); })) << odak().toStdString();
             p.tus(Qt::Key_Escape);
         },
         [&] {
             QQuickItem *kategoriler = QmlPencere::bul(ust(), S("kategoriler"));
             ASSERT_TRUE(kategoriler);
             EXPECT_EQ(kategoriler->property("count").toInt(), 2 + 8) << "the continue row, Tümü, eight categories";
         }},
        {"coming back from the player to the film page's second button",
         [&]() -> QQuickItem * {
             const Afis a = afis(false, S("9"));
             testKoku().izleme.konumYaz(S("f9"), 125, 3600);
             detayAc(a);
             p.tus(Qt::Key_Right);
             EXPECT_EQ(odak(), S("dugme ↺  Baştan izle"));
             return nullptr;
         },
         [&] {
             p.tus(Qt::Key_Return);
             oynaticiKapat();
         },
         [&] {
             p.tus(Qt::Key_Left);
             EXPECT_TRUE(odak().startsWith(S("dugme ▶  Devam et"))) << odak().toStdString();
         }},
        {"coming back from the player to the film page's first button",
         [&]() -> QQuickItem * {
             detayAc(afis(false, S("12")));
             return nullptr;
         },
         [&] {
             p.tus(Qt::Key_Return);
             oynaticiKapat();
         },
         {}},
        {"choosing season 2 with Enter",
         [&]() -> QQuickItem * {
             detayAc(uzunDizi(6));
             bolumeIn(4);
             EXPECT_GT(y(bolumler()), 50) << "the episode list is scrolled";
             // Up to the tabs without moving the list, then to season 2.
             QQuickItem *ilkSekme = nullptr;
             QMetaObject::invokeMethod(QmlPencere::bul(ust(), S("sekmeler")), "itemAtIndex",
                                       Q_RETURN_ARG(QQuickItem *, ilkSekme), Q_ARG(int, 0));
             EXPECT_TRUE(ilkSekme);
             if (ilkSekme)
                 ilkSekme->forceActiveFocus();
             EXPECT_TRUE(odakBekle([](const QString &o) { return o.endsWith(S("Sezon")); }));
             p.tus(Qt::Key_Right);
             EXPECT_EQ(odak(), S("dugme 2. Sezon"));
             return bolumler();
         },
         [&] { p.tus(Qt::Key_Return); },
         [&] {
             // Season 2 is shown, and Down reaches its episodes.
             EXPECT_TRUE(QmlPencere::bul(ust(), S("bolumler")));
             p.tus(Qt::Key_Down);
             EXPECT_TRUE(odak().startsWith(S("bolum "))) << odak().toStdString();
             EXPECT_TRUE(odak().contains(S("S02E"))) << odak().toStdString();
         }},
        {"coming back from the player to the series page",
         [&]() -> QQuickItem * {
             detayAc(uzunDizi(6));
             bolumeIn(5);
             EXPECT_GT(y(bolumler()), 50) << "the episode list is scrolled";
             return bolumler();
         },
         [&] {
             p.tus(Qt::Key_Return);
             oynaticiKapat();
         },
         {}},
    };
    for (const auto &s : satirlar) {
        SCOPED_TRACE(s.ad);
        QQuickItem *liste = s.hazirla();
        if (HasFatalFailure())
            return;
        if (liste)
            durul(liste);
        const double y0 = liste ? y(liste) : 0;
        const QString odak0 = odak();
        s.eylem();
        if (HasFatalFailure())
            return;
        EXPECT_TRUE(odakBekle([&](const QString &o) { return o == odak0; })) << "focus on " << odak().toStdString()
                                                                            << ", was on " << odak0.toStdString();
        if (liste) {
            durul(liste);
            EXPECT_NEAR(y(liste), y0, 1.0);
        }
        if (s.sonra)
            s.sonra();
        // Back to the first page for the next row.
        while (testKoku().gezgin.derinlik() > 1)
            testKoku().gezgin.kapat();
        testKoku().izleme.sifirla();
    }
}

TEST_F(YerTutmaTesti, ACardThatIsGoneLeavesTheFocusOnTheNearestOne)
{
    const QList<Afis> filmler = listeler(false).afisler;
    for (int i = 0; i < 3; ++i) {
        const Afis &a = filmler.at(i);
        testKoku().izleme.devamEkle(Izleme::filmGirdisi(a.id(), a.ad(), {}, {}, S("mp4")));
    }
    // The continue row is selected: the third card is the film watched first.
    tarayiciAc(false);
    p.tus(Qt::Key_Right);
    p.tus(Qt::Key_Right);
    ASSERT_EQ(odak(), S("kart ") + filmler.at(0).ad().trimmed());
    p.tus(Qt::Key_Return);
    ASSERT_TRUE(odakBekle([](const QString &o) { return o.startsWith(S("dugme ▶")); }));
    // Meanwhile the continue list is emptied and two others are watched.
    testKoku().izleme.sifirla();
    for (int i = 5; i < 7; ++i) {
        const Afis &a = filmler.at(i);
        testKoku().izleme.devamEkle(Izleme::filmGirdisi(a.id(), a.ad(), {}, {}, S("mp4")));
    }
    p.tus(Qt::Key_Escape);
    EXPECT_TRUE(odakBekle([&](const QString &o) { return o == S("kart ") + filmler.at(5).ad().trimmed(); }))
        << odak().toStdString();
}

TEST_F(YerTutmaTesti, ACardThatMovedKeepsTheFocus)
{
    const QList<Afis> filmler = listeler(false).afisler;
    for (int i = 0; i < 3; ++i) {
        const Afis &a = filmler.at(i);
        testKoku().izleme.devamEkle(Izleme::filmGirdisi(a.id(), a.ad(), {}, {}, S("mp4")));
    }
    tarayiciAc(false);
    p.tus(Qt::Key_Right);
    ASSERT_EQ(odak(), S("kart ") + filmler.at(1).ad().trimmed());
    p.tus(Qt::Key_Return);
    ASSERT_TRUE(odakBekle([](const QString &o) { return o == S("dugme ▶  İzle"); }));
    // Played: it moves to the front of the continue row.
    p.tus(Qt::Key_Return);
    oynaticiKapat();
    ASSERT_TRUE(odakBekle([](const QString &o) { return o == S("dugme ▶  İzle"); }));
    p.tus(Qt::Key_Escape);
    EXPECT_TRUE(odakBekle([&](const QString &o) { return o == S("kart ") + filmler.at(1).ad().trimmed(); }))
        << odak().toStdString();
    p.tus(Qt::Key_Right);
    EXPECT_EQ(odak(), S("kart ") + filmler.at(2).ad().trimmed()) << "the card is first in the row now";
}

// Built again with the same content, the grid and the column change row by row: a card played
// moves to the front of the continue row, the continue row appears in the column; no reset.
TEST_F(YerTutmaTesti, RebuildsMoveAndInsertRowsInsteadOfAReset)
{
    const QList<Afis> filmler = listeler(false).afisler;
    for (int i = 0; i < 3; ++i)
        testKoku().izleme.devamEkle(Izleme::filmGirdisi(filmler.at(i).id(), filmler.at(i).ad(), {}, {}, S("mp4")));
    auto e = std::make_unique<IcerikEkran>(testKoku());
    e->veriKur(veri);
    QCoro::waitFor(e->_yukle());
    ASSERT_EQ(e->secili(), IcerikEkran::devamId);
    QSignalSpy sifir(e->model(), &QAbstractItemModel::modelReset), tasi(e->model(), &QAbstractItemModel::rowsMoved);
    testKoku().izleme.devamEkle(Izleme::filmGirdisi(filmler.at(0).id(), filmler.at(0).ad(), {}, {}, S("mp4")));
    e->yenile();
    EXPECT_EQ(sifir.count(), 0);
    EXPECT_EQ(tasi.count(), 1);
    EXPECT_EQ(e->model()->liste().afis(0).id(), filmler.at(0).id());

    testKoku().izleme.sifirla();
    e->_kategoriSec(IcerikEkran::tumuId);
    QSignalSpy kSifir(e->kategoriModeli(), &QAbstractItemModel::modelReset),
        kEkle(e->kategoriModeli(), &QAbstractItemModel::rowsInserted),
        kSil(e->kategoriModeli(), &QAbstractItemModel::rowsRemoved);
    sifir.clear();
    testKoku().izleme.devamEkle(Izleme::filmGirdisi(filmler.at(4).id(), filmler.at(4).ad(), {}, {}, S("mp4")));
    e->yenile();
    EXPECT_EQ(kSifir.count(), 0);
    EXPECT_EQ(kEkle.count(), 1);
    EXPECT_EQ(e->kategoriSatirlari().first().toMap().value(S("id")).toString(), IcerikEkran::devamId);
    EXPECT_EQ(sifir.count(), 0) << "Tümü is the same list";
    testKoku().izleme.sifirla();
    e->yenile();
    EXPECT_EQ(kSil.count(), 1);
    EXPECT_EQ(kSifir.count(), 0);
}

// The focused first button of a detail page shows its whole text (a button laid out at its exact
// fractional width used to cut its text short).
TEST_F(YerTutmaTesti, DetailPagesFirstButtonShowsItsWholeText)
{
    testKoku().izleme.konumYaz(S("f9"), 125, 3600);
    for (const auto &[dizi, id] : {std::pair{true, "2"}, std::pair{false, "9"}, std::pair{false, "12"}}) {
        SCOPED_TRACE(id);
        detayAc(afis(dizi, S(id)));
        QQuickItem *d = p.odaktaki();
        ASSERT_TRUE(d);
        QQuickItem *yazi = d->property("contentItem").value<QQuickItem *>();
        ASSERT_TRUE(yazi);
        EXPECT_FALSE(yazi->property("truncated").toBool()) << odak().toStdString();
        testKoku().gezgin.kapat();
    }
}

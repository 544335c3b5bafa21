// The live screen keeps the user's place: the channel list and the guide panel, shown in an
// offscreen window over a screen on the hand-moved clock, keep their scroll position and their
// highlighted row through edits of the list and the guide's refreshes.
#include "canli_ortak.h"
#include "qml_pencere.h"

#include <QQmlContext>
#include <QSignalSpy>

#include <optional>

namespace {

class YerTutma : public CanliTesti
{
public:
    // Ordinary categories of over 200 channels.
    static void SetUpTestSuite() { sunucuKur({S("--live"), S("1700")}); }

    // What the table's actions do.
    CanliEkran &ekran() { return e(); }
    void bas(int t) { tus(t); }
    void menudenSec(bool kanalMenusu, const char *deger)
    {
        if (kanalMenusu)
            e()._kanalMenu({});
        else
            e()._katMenu({});
        ASSERT_TRUE(e().duzenleme.menu()->acik());
        e().duzenleme.menu()->sec(S(deger));
    }

protected:
    void TearDown() override
    {
        pencere.reset();
        CanliTesti::TearDown();
    }

    KanalDilimi kanallar() { return e().listeler.kategoriKanallari(kategori); }

    // The screen with the lists and the guide panel over it, as the live page lays them out.
    void goster(const QString &ilkKanal, const QString &ilkKategori)
    {
        pencere.reset();
        ac(ilkKanal, ilkKategori);
        pencere = std::make_unique<QmlPencere>();
        pencere->motor.rootContext()->setContextProperty(S("testEkrani"), &e());
        ASSERT_TRUE(pencere->kur(R"(
            import QtQuick
            import Velmora
            Item {
                width: 1280; height: 720
                CanliListeler {
                    id: listeler
                    width: 760; height: parent.height
                    ekran: testEkrani
                    s: 1
                }
                AkisPaneli {
                    x: parent.width - width; height: parent.height
                    visible: testEkrani.akisAcik
                    rehber: testEkrani.rehber
                    kanalAdi: "Kanal"
                }
                Connections {
                    target: testEkrani
                    function onGorunurYapIstendi() { Qt.callLater(listeler.gorunurYap) }
                    function onKanalListesiBasaAlindi() { listeler.kanalListesi.positionViewAtBeginning() }
                }
            })", QSize(1280, 720)));
        oturt();
    }

    // Lets pending calls, layouts and eased scrolls finish and a frame or two be drawn.
    void oturt()
    {
        for (int i = 0; i < 2; ++i) {
            QSignalSpy kare(pencere->pencere.get(), &QQuickWindow::frameSwapped);
            pencere->pencere->update();
            EXPECT_TRUE(kare.wait(10000));
        }
        // The guide panel's eased scroll.
        QObject *a = pencere->oge->findChild<QObject *>(S("akisKaydirma"));
        ASSERT_TRUE(a);
        EXPECT_TRUE(bekle([a] { return !a->property("running").toBool(); }));
    }

    QQuickItem *liste(const char *ad) const { return pencere->bul(ad); }
    static qreal konum(QQuickItem *l) { return l->property("contentY").toReal() - l->property("originY").toReal(); }
    static QQuickItem *satir(QQuickItem *l, int i)
    {
        QQuickItem *o = nullptr;
        QMetaObject::invokeMethod(l, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, o), Q_ARG(int, i));
        return o;
    }
    // Where row `i` of list `l` shows: its top in the list's viewport; nothing when not made.
    static std::optional<qreal> ekranda(QQuickItem *l, int i)
    {
        QQuickItem *o = satir(l, i);
        if (!o || !o->isVisible())
            return std::nullopt;
        return o->y() - l->property("contentY").toReal();
    }
    // Whether row `i` of list `l` is made and whole inside the list's viewport.
    static bool gorunuyor(QQuickItem *l, int i)
    {
        const std::optional<qreal> ust = ekranda(l, i);
        return ust && *ust >= -0.5 && *ust + satir(l, i)->height() <= l->height() + 0.5;
    }
    QString vurgulu() { return e().kanalListe().isEmpty() ? QString() : e().kanalListe()[e().kanalIndeks].sid(); }

    const QString kategori = S("2");
    std::unique_ptr<QmlPencere> pencere;
};

// Each row highlights row 40 of a category of over 200 channels, in the middle of the view, does
// one thing, and expects the highlight on the channel the user expects, on screen where it was
// (or as many rows lower as it was moved).
TEST_F(YerTutma, KanalListesiDuzenlemedeYeriniKorur)
{
    enum Vurgu { AyniKanal, SonrakiKanal };
    const struct
    {
        const char *ad;
        std::function<void(YerTutma &)> hazirla; // before the place is noted
        std::function<void(YerTutma &)> eylem;
        Vurgu vurgu;
        int inis; // rows the highlight moves down on screen
    } durumlar[] = {
        {"F3", {}, [](YerTutma &t) { t.bas(Qt::Key_F3); }, AyniKanal, 0},
        {"Delete", {}, [](YerTutma &t) { t.bas(Qt::Key_Delete); }, SonrakiKanal, 0},
        {"drop three rows down", {}, [](YerTutma &t) { t.ekran().duzenleme.kanalBirakildi(40, 44); }, AyniKanal, 3},
        {"order reset", [](YerTutma &t) { t.ekran().duzenleme.kanalBirakildi(2, 30); },
         [](YerTutma &t) { t.menudenSec(true, "sifirla"); }, AyniKanal, 0},
        {"deleted channels back", [](YerTutma &t) { t.ekran().kanalIndeks = 10, t.bas(Qt::Key_Delete); },
         [](YerTutma &t) { t.menudenSec(false, "geri"); }, AyniKanal, 0},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        testKoku().duzen.sifirla();
        goster({}, kategori);
        ASSERT_GE(kanallar().size(), 200);
        const QString ilk = kanallar()[40].sid();
        ASSERT_TRUE(e()._konumla(ilk, kategori));
        if (d.hazirla) {
            d.hazirla(*this);
            ASSERT_TRUE(e()._konumla(ilk, kategori));
        }
        e()._gorunurYap();
        oturt();
        ASSERT_EQ(vurgulu(), ilk);
        QQuickItem *l = liste("kanalListesi");
        ASSERT_TRUE(l);
        ASSERT_TRUE(gorunuyor(l, e().kanalIndeks));
        // The highlight in the middle of the view, as after scrolling with the wheel.
        l->setProperty("contentY", satir(l, e().kanalIndeks)->y() - l->height() / 2);
        oturt();
        const std::optional<qreal> once = ekranda(l, e().kanalIndeks);
        ASSERT_TRUE(once && *once > 150 && *once < l->height() - 150);
        const QString sonraki = kanallar()[e().kanalIndeks + 1].sid();

        d.eylem(*this);
        oturt();

        EXPECT_EQ(vurgulu(), d.vurgu == AyniKanal ? ilk : sonraki);
        const std::optional<qreal> sonra = ekranda(l, e().kanalIndeks);
        ASSERT_TRUE(sonra.has_value()) << "highlighted row " << e().kanalIndeks << " not made";
        EXPECT_NEAR(*sonra, *once + d.inis * 46.0, 1.0) << "the list moved under the highlight";
    }
}

// The guide panel's highlighted programme and scroll position stay through the 20-second
// refreshes, which change the running programme's progress.
TEST_F(YerTutma, AkisPaneliTazelemedeYeriniKorur)
{
    QDateTime simdi = QDateTime::currentDateTime();
    goster(S("10"), {});
    e().rehber.simdiKur([&simdi] { return simdi; });
    ASSERT_TRUE(bekle([this] { return oynayan() == S("10"); }));
    ASSERT_TRUE(tus(Qt::Key_G));
    ASSERT_TRUE(bekle([this] { return !e().rehber.yukleniyor() && e().rehber.programlar()->rowCount() > 10; }));
    oturt();
    QQuickItem *l = liste("akisListesi");
    ASSERT_TRUE(l && l->isVisible());

    // It opens on the running programme.
    const int simdiki = e().rehber.secili();
    ASSERT_GE(simdiki, 0);
    EXPECT_TRUE(e().rehber.programlar()->index(simdiki).data(AkisModeli::SimdikiRol).toBool());
    EXPECT_TRUE(gorunuyor(l, simdiki));

    // Down moves the highlight, the list following it.
    for (int i = 0; i < 8; ++i)
        ASSERT_TRUE(tus(Qt::Key_Down));
    oturt();
    const int secili = e().rehber.secili();
    ASSERT_EQ(secili, std::min(simdiki + 8, e().rehber.programlar()->rowCount() - 1));
    ASSERT_TRUE(gorunuyor(l, secili));
    const QString ad = e().rehber.programlar()->index(secili).data(AkisModeli::AdRol).toString();
    const qreal once = konum(l);

    for (int tik = 0; tik < 2; ++tik) {
        SCOPED_TRACE(tik);
        QSignalSpy degisti(&e().rehber, &YayinAkisi::degisti);
        simdi = simdi.addSecs(20);
        saat.ilerlet(20s);
        ASSERT_GE(degisti.count(), 1);
        oturt();
        EXPECT_EQ(konum(l), once);
        EXPECT_EQ(e().rehber.secili(), secili);
        EXPECT_EQ(e().rehber.programlar()->index(secili).data(AkisModeli::AdRol).toString(), ad);
        EXPECT_TRUE(gorunuyor(l, secili));
    }
}

} // namespace

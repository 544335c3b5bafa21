// The settings page in a window, driven by keys: a change made in a tab leaves the tab where it
// was. Each row focuses a control, acts on it, and expects the list's scroll position and the
// focused control (known by what it shows) to survive, and the arrow keys to go on from there.
#include "test_koku.h"
#include "ayarlar_ortami.h"
#include "qml_pencere.h"

#include "veri.h"

#include <QDir>
#include <QQuickItem>
#include <QTest>

#include <functional>

namespace {

class YerindeTest : public AyarlarTest
{
public:
    void SetUp() override
    {
        AyarlarTest::SetUp();
        // A hundred live categories of one channel each: with Favoriler and Tümü ahead of them,
        // "Kategori N" is row N + 1.
        QList<Kategori> kategoriler;
        QList<Kanal> kanallar;
        for (int i = 1; i <= 100; ++i) {
            kategoriler.append({QString::number(i), S("Kategori %1").arg(i)});
            kanallar.append(Kanal(QString::number(1000 + i), S("Kanal %1").arg(i), {}, QString::number(i)));
        }
        testKoku().veri.kur(std::nullopt, kategoriler, kanallar, {}, {}, {});
    }
    void TearDown() override
    {
        p.oge.reset();
        testKoku().veri.kur(std::nullopt, {}, {}, {}, {}, {});
        AyarlarTest::TearDown();
    }

    // The settings page on tab `sekme`, with the password prompt of the root view over it.
    bool ac(int sekme)
    {
        const QByteArray qml = "import QtQuick\nimport Velmora\nItem { width: 1100; height: 620\n"
                               "AyarlarGorunum { anchors.fill: parent; sekme: " + QByteArray::number(sekme) + " }\n"
                               "SifreSorKutusu {} }";
        return p.kur(qml, QSize(1100, 620)) != nullptr;
    }
    QQuickItem *sekmeOgesi() const
    {
        QQuickItem *yukleyici = p.bul("sekmeIcerigi");
        return yukleyici ? yukleyici->property("item").value<QQuickItem *>() : nullptr;
    }

    // The delegate of a list row (null while the row is not built).
    static QQuickItem *satirOgesi(QQuickItem *liste, int sira)
    {
        auto *icerik = liste->property("contentItem").value<QQuickItem *>();
        for (QQuickItem *c : icerik->childItems())
            if (c->property("kimlik").isValid() && c->property("index").toInt() == sira)
                return c;
        return nullptr;
    }

    // What an item shows: its texts in order, after the label of the category row it is on.
    static QString gosterdigi(QQuickItem *oge)
    {
        if (!oge)
            return S("(nothing)");
        QStringList metinler;
        const std::function<void(QQuickItem *)> topla = [&](QQuickItem *o) {
            if (o->inherits("QQuickText"))
                metinler.append(o->property("text").toString());
            for (QQuickItem *c : o->childItems())
                topla(c);
        };
        topla(oge);
        for (QQuickItem *u = oge->parentItem(); u; u = u->parentItem())
            if (u->property("kimlik").isValid()) {
                metinler.prepend(u->property("etiket").toString() + S(" |"));
                break;
            }
        return metinler.join(QLatin1Char(' '));
    }

    // Lets queued work (a deferred scroll, a rebuilt list) run.
    static void yerles() { QTest::qWait(150); }

    // A picture of the window under build/screenshots/, to look at the focus ring.
    void fotograf(const QString &ad)
    {
        const QString klasor = S(VELMORA_BUILD_DIR "/screenshots");
        QDir().mkpath(klasor);
        p.pencere->grabWindow().save(klasor + S("/ayarlar_") + ad + S(".png"));
    }

    QmlPencere p;
};

TEST_F(YerindeTest, ActionsInATabKeepTheScrollPositionAndTheFocusedControl)
{
    struct Durum
    {
        const char *ad;
        int sekme;
        // The object name of the list whose contentY is kept; empty for the tab's own scrolling.
        const char *liste;
        // Scrolls and focuses; the control to act on.
        std::function<QQuickItem *(YerindeTest &, QQuickItem *liste)> hazirla;
        std::function<void(YerindeTest &, QQuickItem *odak)> eylem;
        // What the focused control shows after the action; then after the arrow key.
        const char *sonra;
        int ok;
        const char *oktanSonra;
    };
    // The category row at `sira`, scrolled to the middle of the list; its control named `ad`.
    const auto kategoriSatiri = [](int sira, const char *ad) {
        return [sira, ad](YerindeTest &t, QQuickItem *liste) -> QQuickItem * {
            QMetaObject::invokeMethod(liste, "positionViewAtIndex", Q_ARG(int, sira), Q_ARG(int, 1 /* Center */));
            yerles();
            QQuickItem *satir = satirOgesi(liste, sira);
            return satir ? t.p.bul(satir, S(ad)) : nullptr;
        };
    };
    // Chip `sira` of the chip row `ad`, with the tab scrolled to its end.
    const auto cip = [](const char *ad, int sira) {
        return [ad, sira](YerindeTest &t, QQuickItem *liste) -> QQuickItem * {
            const double fazla = liste->property("contentHeight").toDouble() - liste->height();
            if (fazla > 0)
                liste->setProperty("contentY", fazla);
            yerles();
            QQuickItem *satir = t.p.bul(ad);
            return satir ? t.p.bul(satir, S("secenek%1").arg(sira)) : nullptr;
        };
    };
    const auto tus = [](int k) { return [k](YerindeTest &t, QQuickItem *) { t.p.tus(k); }; };
    const Durum durumlar[] = {
        {"▼ on category 30 in the categories tab", 1, "kategoriListesi", kategoriSatiri(30, "asagi"), tus(Qt::Key_Space),
         "✓   32. Kategori 29 | ▼", Qt::Key_Left, "✓   32. Kategori 29 | ▲"},
        {"▲ by Enter on category 30", 1, "kategoriListesi", kategoriSatiri(30, "yukari"), tus(Qt::Key_Return),
         "✓   30. Kategori 29 | ▲", Qt::Key_Right, "✓   30. Kategori 29 | ▼"},
        {"hiding category 30 with Enter", 1, "kategoriListesi", kategoriSatiri(30, "kategori30"), tus(Qt::Key_Return),
         "✕   31. Kategori 29   — gizli | ✕   31. Kategori 29   — gizli", Qt::Key_Down,
         "✓   32. Kategori 30 | ✓   32. Kategori 30"},
        {"dragging category 30 two rows down", 1, "kategoriListesi", kategoriSatiri(30, "kategori30"),
         [](YerindeTest &t, QQuickItem *odak) {
             QQuickItem *tutamac = t.p.bul(odak->parentItem(), S("tutamac"));
             ASSERT_TRUE(tutamac);
             QPoint nokta = t.p.merkez(tutamac);
             QTest::mousePress(t.p.pencere.get(), Qt::LeftButton, {}, nokta);
             for (int i = 0; i < 10; ++i) {
                 nokta.ry() += 11;
                 QTest::mouseMove(t.p.pencere.get(), nokta);
             }
             QTest::mouseRelease(t.p.pencere.get(), Qt::LeftButton, {}, nokta);
         },
         "✓   33. Kategori 29 | ✓   33. Kategori 29", Qt::Key_Up, "✓   32. Kategori 31 | ✓   32. Kategori 31"},
        {"choosing a chip with Enter", 2, "", cip("tamponlar", 0), tus(Qt::Key_Return), "Düşük", Qt::Key_Right, "Normal"},
        {"choosing a chip with Space", 2, "", cip("bicimler", 1), tus(Qt::Key_Space), "HLS (m3u8)", Qt::Key_Left,
         "MPEG-TS (önerilen)"},
        {"choosing the language chip with Enter", 4, "", cip("diller", 1), tus(Qt::Key_Return), "Türkçe", Qt::Key_Right,
         "English"},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        testKoku().duzen.katSifirla();
        ASSERT_TRUE(ac(d.sekme));
        QQuickItem *sekme = sekmeOgesi();
        ASSERT_TRUE(sekme);
        QQuickItem *liste = *d.liste ? p.bul(d.liste) : sekme;
        ASSERT_TRUE(liste);
        QQuickItem *oge = d.hazirla(*this, liste);
        ASSERT_TRUE(oge);
        oge->forceActiveFocus(Qt::TabFocusReason);
        ASSERT_TRUE(oge->hasActiveFocus());
        const double konum = liste->property("contentY").toDouble();
        QPointer<QQuickItem> odak = oge;

        d.eylem(*this, oge);
        yerles();
        EXPECT_EQ(liste->property("contentY").toDouble(), konum);
        EXPECT_TRUE(odak) << "the focused control was destroyed";
        EXPECT_EQ(p.odaktaki(), odak.data());
        EXPECT_EQ(gosterdigi(p.odaktaki()).toStdString(), d.sonra);
        fotograf(S("yerinde_%1").arg(int(&d - durumlar)));

        p.tus(d.ok);
        yerles();
        EXPECT_EQ(gosterdigi(p.odaktaki()).toStdString(), d.oktanSonra);
        p.oge.reset();
    }
}

// A category moved past the bottom of the list's view with ▼ brings its row back into view,
// and ▼ on the last row leaves the focus on the row's label, not on a control gone inert.
TEST_F(YerindeTest, MovedRowStaysInViewAndTheFocusNeverRestsOnAnInertArrow)
{
    ASSERT_TRUE(ac(1));
    QQuickItem *liste = p.bul("kategoriListesi");
    ASSERT_TRUE(liste);
    QQuickItem *satir = satirOgesi(liste, 0);
    ASSERT_TRUE(satir);
    QQuickItem *asagi = p.bul(satir, S("asagi"));
    ASSERT_TRUE(asagi);
    asagi->forceActiveFocus(Qt::TabFocusReason);
    const int gorunen = int(liste->height() / 46);
    for (int i = 0; i < gorunen + 5; ++i)
        p.tus(Qt::Key_Space);
    yerles();
    EXPECT_EQ(p.odaktaki(), asagi);
    EXPECT_EQ(gosterdigi(asagi).toStdString(), S("✓   %1. Favoriler | ▼").arg(gorunen + 6).toStdString());
    // Wholly shown.
    const QRectF alan = asagi->mapRectToItem(liste, QRectF(0, 0, asagi->width(), asagi->height()));
    EXPECT_GE(alan.top(), 0);
    EXPECT_LE(alan.bottom(), liste->height());

    // The last row: ▼ turns inert under the focus, which goes to the label.
    testKoku().duzen.katTasi(testKoku().izdusum.kategoriler(testKoku().veri.tvKategoriler(), true), gorunen + 5, 101);
    yerles();
    QQuickItem *son = satirOgesi(liste, 101);
    ASSERT_TRUE(son);
    EXPECT_EQ(son->property("kimlik").toString(), S("__fav__"));
    QQuickItem *sonYukari = p.bul(son, S("yukari"));
    QQuickItem *sonAsagi = p.bul(son, S("asagi"));
    ASSERT_TRUE(sonYukari && sonAsagi);
    sonYukari->forceActiveFocus(Qt::TabFocusReason);
    p.tus(Qt::Key_Space);
    yerles();
    // Now at row 100: ▼ moves it back to the end and goes inert.
    QQuickItem *odak = p.odaktaki();
    ASSERT_TRUE(odak);
    p.tus(Qt::Key_Right);
    EXPECT_EQ(gosterdigi(p.odaktaki()).toStdString(), "✓   101. Favoriler | ▼");
    p.tus(Qt::Key_Space);
    yerles();
    EXPECT_EQ(gosterdigi(p.odaktaki()).toStdString(), "✓   102. Favoriler | ✓   102. Favoriler");
    EXPECT_TRUE(p.odaktaki()->isVisible());
}

// A dialog opened from a settings tab gives the focus back to the control that opened it, however
// it closes, and the arrow keys go on from there.
TEST_F(YerindeTest, DialogsOfTheTabsGiveTheFocusBackToTheirButton)
{
    const auto yaz = [](YerindeTest &t, const char *metin) {
        for (const char *c = metin; *c; ++c)
            QTest::keyClick(t.p.pencere.get(), *c);
    };
    const struct
    {
        const char *ad;
        int sekme;
        const char *dugme;
        // A settings password set beforehand.
        const char *sifre;
        std::function<void(YerindeTest &)> kapat;
        // What the button shows afterwards.
        const char *sonra;
    } durumlar[] = {
        {"layout reset, Escape", 4, "duzenSifirla", nullptr, [](YerindeTest &t) { t.p.tus(Qt::Key_Escape); },
         "Düzeni sıfırla"},
        {"layout reset, Evet by Enter", 4, "duzenSifirla", nullptr, [](YerindeTest &t) { t.p.tus(Qt::Key_Return); },
         "Düzeni sıfırla"},
        {"layout reset, Hayır by keys", 4, "duzenSifirla", nullptr,
         [](YerindeTest &t) {
             t.p.tus(Qt::Key_Left);
             t.p.tus(Qt::Key_Space);
         },
         "Düzeni sıfırla"},
        {"new password, Escape", 3, "sifreBelirle", nullptr, [](YerindeTest &t) { t.p.tus(Qt::Key_Escape); },
         "Şifre belirle"},
        {"new password typed", 3, "sifreBelirle", nullptr,
         [yaz](YerindeTest &t) {
             yaz(t, "2468");
             t.p.tus(Qt::Key_Tab);
             yaz(t, "2468");
             t.p.tus(Qt::Key_Return);
         },
         "Şifreyi değiştir"},
        {"changing the password: the old one, then Escape on the new", 3, "sifreBelirle", "1470",
         [yaz](YerindeTest &t) {
             yaz(t, "1470");
             t.p.tus(Qt::Key_Return);
             ASSERT_TRUE(QTest::qWaitFor([&] {
                 SifreSor *s = testKoku().sifreKutusu.soru();
                 return s && s->yeni() && t.p.bul("sifreAlani") && t.p.bul("sifreAlani")->hasActiveFocus();
             }));
             t.p.tus(Qt::Key_Escape);
         },
         "Şifreyi değiştir"},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        if (d.sifre)
            testKoku().ayar.sifreKoy(S(d.sifre));
        else
            testKoku().ayar.sifreKaldir();
        ASSERT_TRUE(ac(d.sekme));
        QQuickItem *dugme = p.bul(d.dugme);
        ASSERT_TRUE(dugme);
        dugme->forceActiveFocus(Qt::TabFocusReason);
        p.tus(Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return p.odaktaki() && p.odaktaki() != dugme; }));
        d.kapat(*this);
        EXPECT_TRUE(QTest::qWaitFor([&] { return p.odaktaki() == dugme; })) << gosterdigi(p.odaktaki()).toStdString();
        EXPECT_EQ(gosterdigi(p.odaktaki()).toStdString(), d.sonra);
        EXPECT_FALSE(testKoku().sifreKutusu.soru() && !testKoku().sifreKutusu.soru()->bittiMi());
        p.tus(Qt::Key_Up);
        EXPECT_NE(p.odaktaki(), dugme) << "the arrow keys go on from the button";
        p.oge.reset();
    }
    testKoku().ayar.sifreKaldir();
}

} // namespace

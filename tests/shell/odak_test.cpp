// Keyboard focus in views: what a dialog gives back, and cards out of sight in a grid.
#include "qml_pencere.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

QString S(const char *s) { return QString::fromUtf8(s); }

// After the exit confirmation is dismissed, by Escape or by "Hayır", the home screen takes the
// keys again.
TEST(OdakQml, HomeScreenTakesKeysAgainAfterTheExitQuestion)
{
    QmlPencere p;
    QQuickItem *sayfa = p.kur(R"(
        import QtQuick
        import Velmora
        Loader { width: 1280; height: 760; focus: true; source: "qrc:/qt/qml/Velmora/shell/AnaEkranGorunum.qml" }
    )", QSize(1280, 760));
    ASSERT_TRUE(sayfa);
    QQuickItem *gorunum = sayfa->property("item").value<QQuickItem *>();
    ASSERT_TRUE(gorunum);
    QObject *ekran = gorunum->property("ekran").value<QObject *>();
    ASSERT_TRUE(ekran);
    // The question is made the first time it is asked for.
    EXPECT_FALSE(gorunum->findChild<QObject *>(S("cikisSorusu")));
    const auto soru = [&] { return gorunum->findChild<QObject *>(S("cikisSorusu")); };
    const auto secim = [&] { return ekran->property("secim").toInt(); };
    const auto acik = [&] { return soru() && soru()->property("opened").toBool(); };
    const auto kapali = [&] { return soru() && !soru()->property("visible").toBool(); };

    ASSERT_TRUE(QTest::qWaitFor([&] { return gorunum->hasActiveFocus(); }));
    p.tus(Qt::Key_Down);
    EXPECT_EQ(secim(), 1);

    const struct
    {
        const char *ad;
        std::function<void()> kapat;
    } yollar[] = {
        {"Escape", [&] { p.tus(Qt::Key_Escape); }},
        {"Hayır", [&] { QTest::mouseClick(p.pencere.get(), Qt::LeftButton, {}, p.merkez(p.bul("hayirDugmesi"))); }},
        // The focus on "Evet" moved to "Hayır" with the arrow key, then Space.
        {"Hayır by keys", [&] { p.tus(Qt::Key_Left); p.tus(Qt::Key_Space); }},
    };
    int beklenen = 1;
    for (const auto &y : yollar) {
        SCOPED_TRACE(y.ad);
        p.tus(Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor(acik));
        EXPECT_TRUE(p.bul("evetDugmesi")->hasActiveFocus());
        y.kapat();
        ASSERT_TRUE(QTest::qWaitFor(kapali));
        EXPECT_FALSE(ekran->property("cikisAcik").toBool());
        EXPECT_TRUE(gorunum->hasActiveFocus());
        p.tus(Qt::Key_Down);
        EXPECT_EQ(secim(), ++beklenen);
    }
}

// The shared dialog and pop-up menu give the focus back to what had it, whether dismissed or
// answered.
TEST(OdakQml, DialogAndMenuGiveTheFocusBack)
{
    const struct
    {
        const char *acilir, *kapatma;
        int tus;
    } durumlar[] = {
        {"diyalog", "Escape", Qt::Key_Escape}, {"diyalog", "answer", Qt::Key_Return},
        {"menu", "Escape", Qt::Key_Escape},    {"menu", "choice", Qt::Key_Return},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(std::string(d.acilir) + " " + d.kapatma);
        QmlPencere p;
        QQuickItem *kok = p.kur(R"(
            import QtQuick
            import QtQuick.Controls
            import Velmora
            Item {
                width: 400; height: 300
                Row {
                    KirmiziDugme { objectName: "bir"; yazi: "Bir" }
                    KirmiziDugme { objectName: "iki"; yazi: "İki" }
                }
                Diyalog {
                    id: diyalog
                    objectName: "diyalog"
                    closePolicy: Popup.CloseOnEscape
                    contentItem: KirmiziDugme { id: tamam; yazi: "Tamam"; onBasildi: diyalog.close() }
                    onOpened: tamam.forceActiveFocus()
                }
                AcilirMenu {
                    objectName: "menu"
                    MenuItem { text: "Seç" }
                }
            })", QSize(400, 300));
        ASSERT_TRUE(kok);
        QQuickItem *iki = p.bul("iki");
        iki->forceActiveFocus();
        QObject *acilir = kok->findChild<QObject *>(S(d.acilir));
        ASSERT_TRUE(acilir);
        QMetaObject::invokeMethod(acilir, "open");
        ASSERT_TRUE(QTest::qWaitFor([&] { return acilir->property("opened").toBool(); }));
        if (QString::fromLatin1(d.acilir) == S("menu"))
            p.tus(Qt::Key_Down);
        EXPECT_FALSE(iki->hasActiveFocus());
        p.tus(d.tus);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !acilir->property("visible").toBool(); }));
        EXPECT_TRUE(iki->hasActiveFocus());

        // A control outside that takes the focus while it is open (a page the answer opened)
        // keeps it when it closes.
        QMetaObject::invokeMethod(acilir, "open");
        ASSERT_TRUE(QTest::qWaitFor([&] { return acilir->property("opened").toBool(); }));
        QQuickItem *bir = p.bul("bir");
        bir->forceActiveFocus();
        QMetaObject::invokeMethod(acilir, "close");
        ASSERT_TRUE(QTest::qWaitFor([&] { return !acilir->property("visible").toBool(); }));
        EXPECT_TRUE(bir->hasActiveFocus());
    }
}

// A card wholly below the visible part of a grid is reached with Arrow Down, and the grid
// scrolls it to the centre.
TEST(OdakQml, ArrowDownReachesACardOutOfSightAndCentresIt)
{
    QmlPencere p;
    QQuickItem *izgara = p.kur(R"(
        import QtQuick
        import Velmora
        GridView {
            width: 400; height: 200
            clip: true
            cellWidth: 100; cellHeight: 220
            model: 40
            delegate: AfisKarti {
                required property int index
                objectName: "kart" + index
                width: 90; height: 135
                afis: ({ ad: "Film " + index, resim: "", puan: "" })
            }
        })", QSize(400, 200));
    ASSERT_TRUE(izgara);
    const auto konum = [&] { return izgara->property("contentY").toDouble(); };
    QQuickItem *ust = p.bul("kart1");
    ASSERT_TRUE(ust);
    ust->forceActiveFocus();
    EXPECT_EQ(konum(), 0);

    // The second row (cards 4-7, from 220 down) is built but wholly outside the 200-pixel view.
    p.tus(Qt::Key_Down);
    QQuickItem *alt = p.bul("kart5");
    ASSERT_TRUE(alt);
    EXPECT_TRUE(alt->hasActiveFocus());
    // Centred: the card's middle (220 + 67.5) at the middle of the view.
    EXPECT_TRUE(QTest::qWaitFor([&] { return qAbs(konum() - 187.5) < 1; })) << konum();

    // Up again returns to the card above, the grid back at its top.
    p.tus(Qt::Key_Up);
    EXPECT_TRUE(ust->hasActiveFocus());
    EXPECT_TRUE(QTest::qWaitFor([&] { return qAbs(konum()) < 1; })) << konum();
}

} // namespace

/*
 * Loads an AltyaziKatmani from inline QML, attaches a player from C++, and checks the band against
 * the player's state. The band is hidden while nothing is open, shows the selected track's text
 * after a subtitle track is picked, moves when cubukGorunur turns false, and hides again after
 * "no" is selected. A QML expression also reads the player's track lists.
 */
#include "test_koku.h"
#include "medya_ortak.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>

#include <qcorotask.h>

#include <memory>

using AltyaziTesti = MedyaTesti;

// The view draws the selected subtitle track's text as plain text on a band above the bars.
TEST_F(AltyaziTesti, SecilenIzinMetniBantUzerindeGosterilir)
{
    Oynatici o(sessizAyar());
    QQmlEngine motor;
    motor.addImportPath(QStringLiteral("qrc:/qt/qml"));
    testKoku().motoraBagla(&motor);
    QQmlComponent bilesen(&motor);
    bilesen.setData("import QtQuick\nimport Velmora\nItem { width: 1280; height: 720\n"
                    "  property alias katman: k\n"
                    "  AltyaziKatmani { id: k; oynatici: null; s: 1 } }",
                    QUrl(QStringLiteral("memory:/altyazi.qml")));
    // The component may finish loading asynchronously, so readiness is checked only after loading
    // ends; on failure, the status and error text are printed.
    bekle([&] { return !bilesen.isLoading(); }, 5000);
    ASSERT_TRUE(bilesen.isReady()) << bilesen.status() << " " << bilesen.errorString().toStdString();
    std::unique_ptr<QObject> kok(bilesen.create());
    ASSERT_TRUE(kok) << bilesen.errorString().toStdString();
    auto *katman = kok->property("katman").value<QQuickItem *>();
    ASSERT_TRUE(katman);
    // The QML sets oynatici to null, so the player is attached here, after the component is
    // created.
    katman->setProperty("oynatici", QVariant::fromValue(&o));
    // The test relies on the band being the layer's first child and the text being the band's
    // first child.
    auto *bant = katman->childItems().value(0);
    ASSERT_TRUE(bant);
    auto *metin = bant->childItems().value(0);
    ASSERT_TRUE(metin);
    EXPECT_FALSE(bant->isVisible()) << "no subtitle, no band";

    ASSERT_TRUE(QCoro::waitFor(o.ac(film())));
    ASSERT_TRUE(bekle([&] { return o.altyaziIzleri().size() == 3; }, 5000));
    // The last of the three subtitle entries is selected.
    o.altyaziIziSec(o.altyaziIzleri()[2].id);
    ASSERT_TRUE(bekle([&] { return !o.altyaziMetni().isEmpty(); }, 5000));
    EXPECT_TRUE(bant->isVisible());
    EXPECT_EQ(metin->property("text").toString(), o.altyaziMetni());
    EXPECT_EQ(metin->property("textFormat").toInt(), 0) << "Text.PlainText";
    // With the bars shown, the band's bottom sits 130 px above the bottom of the 720 px item;
    // hiding the bars lowers it to 36 px.
    EXPECT_DOUBLE_EQ(720 - (bant->y() + bant->height()), 130.0);
    katman->setProperty("cubukGorunur", false);
    EXPECT_DOUBLE_EQ(720 - (bant->y() + bant->height()), 36.0);

    // Track lists reach QML as lists of values with their fields.
    QQmlExpression ifade(motor.rootContext(), katman, QStringLiteral("oynatici.sesIzleri.length + ':' + oynatici.sesIzleri[3].dil + ':' + oynatici.altyaziIzleri[2].id"));
    // The expected result is four audio entries, the fourth with language eng, followed by the
    // third subtitle entry's id.
    EXPECT_EQ(ifade.evaluate().toString(), QStringLiteral("4:eng:") + o.altyaziIzleri()[2].id) << ifade.error().toString().toStdString();

    o.altyaziIziSec(QStringLiteral("no"));
    EXPECT_TRUE(bekle([&] { return !bant->isVisible(); }, 3000));
}

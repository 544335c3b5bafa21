#include "test_koku.h"
#include "ekran.h"
#include "gezgin.h"
#include "pencere.h"
#include "pencere_hizmeti.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtQml/qqml.h>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

QString S(const char *s) { return QString::fromUtf8(s); }

// A page's screen that may refuse to close; counts the questions.
class KapanisSoranEkran : public Ekran
{
    Q_OBJECT
    Q_PROPERTY(bool izin MEMBER izin)
    Q_PROPERTY(int soru MEMBER soru)
public:
    using Ekran::Ekran;
    bool kapanabilir() override
    {
        ++soru;
        return izin;
    }
    bool izin = true;
    int soru = 0;
};

// A page stack as the root view holds it: a StackView that shows what the navigator hands it,
// and pages made from files in a temp folder.
class GezginTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qmlRegisterType<KapanisSoranEkran>("GezginTest", 1, 0, "KapanisSoranEkran");
        motor.addImportPath(S("qrc:/qt/qml"));
        testKoku().motoraBagla(&motor);
        yaz("Sayfa.qml", R"(
            import QtQuick
            import GezginTest
            Item {
                property string ad
                property alias ekran: ekran
                KapanisSoranEkran { id: ekran }
            })");
        yaz("Duz.qml", "import QtQuick\nItem { property string ad }\n");
        yaz("Bozuk.qml", "import QtQuick\nItem { yok: 1 }\n");

        QQmlComponent bilesen(&motor);
        bilesen.setData(R"(
            import QtQuick
            import QtQuick.Controls
            import Velmora
            StackView {
                id: yigin
                width: 200; height: 200
                initialItem: Item { objectName: "ilk" }
                Connections {
                    target: Gezgin
                    function onEkle(b, o) { yigin.push(b, o) }
                    function onYerineKoy(b, o) { yigin.replace(null, b, o) }
                    function onCikar() { yigin.pop() }
                }
            })", QUrl());
        kok.reset(qobject_cast<QQuickItem *>(bilesen.create()));
        ASSERT_TRUE(kok) << bilesen.errorString().toStdString();
        gezgin.bagla(kok.get());
    }
    void TearDown() override { gezgin.bagla(nullptr); }

    void yaz(const char *ad, const char *metin)
    {
        QFile f(klasor.filePath(S(ad)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(metin);
    }
    QUrl adres(const char *ad) { return QUrl::fromLocalFile(klasor.filePath(S(ad))); }
    QQuickItem *ust() { return kok->property("currentItem").value<QQuickItem *>(); }

    Gezgin &gezgin = testKoku().gezgin;
    QTemporaryDir klasor;
    QQmlEngine motor;
    std::unique_ptr<QQuickItem> kok;
};

TEST_F(GezginTest, PagesArePushedWithTheirPropertiesAndClosedOnlyWhenTheirScreenAgrees)
{
    QSignalSpy kapandi(&gezgin, &Gezgin::sayfaKapandi);
    EXPECT_TRUE(gezgin.hazir());
    EXPECT_EQ(gezgin.derinlik(), 1);
    // The first page stays.
    gezgin.geri();
    gezgin.kapat();
    EXPECT_EQ(gezgin.derinlik(), 1);

    gezgin.ac(adres("Sayfa.qml"), {{S("ad"), S("bir")}});
    ASSERT_EQ(gezgin.derinlik(), 2);
    EXPECT_EQ(ust()->property("ad").toString(), S("bir"));
    QObject *ekran = ust()->property("ekran").value<QObject *>();
    ASSERT_TRUE(ekran);

    // A refusing screen keeps its page; it is asked each time.
    ekran->setProperty("izin", false);
    gezgin.geri();
    gezgin.geri();
    EXPECT_EQ(gezgin.derinlik(), 2);
    EXPECT_EQ(ekran->property("soru").toInt(), 2);
    EXPECT_EQ(kapandi.count(), 0);

    // A page without a screen closes when asked; the page below is told once per close.
    gezgin.ac(adres("Duz.qml"), {{S("ad"), S("iki")}});
    EXPECT_EQ(gezgin.derinlik(), 3);
    gezgin.geri();
    EXPECT_EQ(gezgin.derinlik(), 2);
    EXPECT_EQ(kapandi.count(), 1);

    // Closing without asking does not ask.
    gezgin.kapat();
    EXPECT_EQ(gezgin.derinlik(), 1);
    EXPECT_EQ(ekran->property("soru").toInt(), 2);
    EXPECT_EQ(kapandi.count(), 2);

    gezgin.ac(adres("Sayfa.qml"), {{S("ad"), S("üç")}});
    EXPECT_EQ(ust()->property("ad").toString(), S("üç"));
    gezgin.geri();
    EXPECT_EQ(gezgin.derinlik(), 1);
    EXPECT_EQ(ust()->objectName(), S("ilk"));
}

TEST_F(GezginTest, ReplacingLeavesOnePageAndBrokenPagesAreNotShown)
{
    QSignalSpy istek(&gezgin, &Gezgin::degistirIstendi);
    gezgin.ac(adres("Duz.qml"));
    gezgin.ac(adres("Duz.qml"));
    EXPECT_EQ(gezgin.derinlik(), 3);
    gezgin.degistir(adres("Sayfa.qml"), {{S("ad"), S("ana")}});
    EXPECT_EQ(gezgin.derinlik(), 1);
    EXPECT_EQ(istek.count(), 1);
    EXPECT_EQ(ust()->property("ad").toString(), S("ana"));

    // A view that does not load (or does not exist) changes nothing.
    gezgin.ac(adres("Bozuk.qml"));
    gezgin.ac(adres("Yok.qml"));
    gezgin.degistir(adres("Bozuk.qml"));
    EXPECT_EQ(gezgin.derinlik(), 1);
    EXPECT_EQ(ust()->property("ad").toString(), S("ana"));
}

// A page replaced before the window has drawn anything simply takes the old one's place (a
// catalogue that came before the first frame gives home as that frame); once a frame has been
// drawn, replacing goes through the transition. Without a window service it always does.
TEST_F(GezginTest, ReplacingCutsOnlyWhileTheWindowHasDrawnNothing)
{
    QSignalSpy yerine(&gezgin, &Gezgin::yerineKoy);
    const auto aninda = [&yerine] { return yerine.isEmpty() ? std::optional<bool>() : yerine.takeFirst().at(2).toBool(); };
    gezgin.degistir(adres("Duz.qml"));
    EXPECT_EQ(aninda(), false);

    auto gorunum = std::make_unique<QQuickView>();
    gorunum->resize(200, 200);
    PencereHizmeti hizmet(gorunum.get());
    testKoku().pencere.bagla(&hizmet);
    gezgin.degistir(adres("Duz.qml"));
    EXPECT_EQ(aninda(), true);

    QSignalSpy kare(gorunum.get(), &QQuickWindow::frameSwapped);
    hizmet.goster();
    ASSERT_TRUE(kare.count() > 0 || kare.wait(30000)) << "the window drew no frame";
    gezgin.degistir(adres("Duz.qml"));
    EXPECT_EQ(aninda(), false);
    testKoku().pencere.bagla(nullptr);
}

TEST_F(GezginTest, WithoutAStackRequestsAreDropped)
{
    gezgin.bagla(nullptr);
    EXPECT_FALSE(gezgin.hazir());
    EXPECT_EQ(gezgin.derinlik(), 0);
    QSignalSpy ekle(&gezgin, &Gezgin::ekle);
    QSignalSpy cikar(&gezgin, &Gezgin::cikar);
    gezgin.ac(adres("Duz.qml"));
    gezgin.geri();
    gezgin.kapat();
    EXPECT_EQ(ekle.count(), 0);
    EXPECT_EQ(cikar.count(), 0);
    // The stack going away detaches it.
    gezgin.bagla(kok.get());
    EXPECT_TRUE(gezgin.hazir());
    kok.reset();
    EXPECT_FALSE(gezgin.hazir());
}

} // namespace

#include "gezgin_test.moc"

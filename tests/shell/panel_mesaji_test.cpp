// The panel's pieces the shell carries: the real message dialog over an offscreen window (keys,
// clicks, plain text), the message service showing it against the demo panel, and the close
// guard's exit notice on the wire.
#include "test_koku.h"
#include "demo_panel_testi.h"
#include "dil.h"
#include "elle_saat.h"
#include "gezgin.h"
#include "gezgin_diyalog.h"
#include "kapanis.h"
#include "mesajlar.h"
#include "panel.h"
#include "pencere_hizmeti.h"

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QThread>
#include <QTcpServer>
#include <QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// Each test gets a Turkish-language offscreen window with ArkaPlan.qml as root, a window-control
// service over it, and a StackView page stack bound to the shared navigator. The shared panel is
// pointed at the demo server and driven by the hand-moved clock. TearDown undoes these shared
// bindings.
class PanelMesajiTest : public DemoPanelTesti<>
{
protected:
    void SetUp() override
    {
        // gtest assertions only return from the function they sit in, so this wrapper ends this
        // SetUp too when the base SetUp fails fatally.
        ASSERT_NO_FATAL_FAILURE(DemoPanelTesti::SetUp());
        // Turkish interface, so texts read later, such as the "Mesaj" title, are compared in
        // Turkish.
        Dil::ortak().kur(QStringLiteral("tr"));
        pencere = new QQuickView;
        pencere->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        testKoku().motoraBagla(pencere->engine());
        pencere->setResizeMode(QQuickView::SizeRootObjectToView);
        pencere->setSource(QUrl(QStringLiteral("qrc:/qt/qml/Velmora/ui/ArkaPlan.qml")));
        // bul() and the page stack both go through the root object, so a failed load must stop the
        // test here.
        ASSERT_NE(pencere->rootObject(), nullptr);
        pencere->resize(1280, 760);
        hizmet = std::make_unique<PencereHizmeti>(pencere);
        pencere->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(pencere));
        // The navigator's page stack, so there is a page to show a dialog over.
        QQmlComponent yiginBileseni(pencere->engine());
        yiginBileseni.setData("import QtQuick.Controls\nStackView { anchors.fill: parent }", QUrl());
        yigin = qobject_cast<QQuickItem *>(yiginBileseni.create());
        ASSERT_NE(yigin, nullptr);
        // setParent ties the stack's lifetime to the root object, and setParentItem puts it into
        // the visual tree; the first alone would leave it unseen, the second alone would leave it
        // without an owner.
        yigin->setParent(pencere->rootObject());
        yigin->setParentItem(pencere->rootObject());
        // Dialogs open over this stack; SayfaYokkenDiyalogAcilmaz unbinds it to cover the case
        // with no page.
        testKoku().gezgin.bagla(yigin);
        testKoku().panel.saatKur(&saat);
        testKoku().panel.tabanlarKur(QStringList{DemoPanel::taban(*sunucu)});
    }
    void TearDown() override
    {
        // The shared panel and navigator are reset before the window is deleted, since the bound
        // stack lives inside that window. If the close guard already destroyed the window, the
        // QPointer is null and the delete does nothing.
        testKoku().panel.saatKur(nullptr);
        testKoku().panel.tabanlarKur(std::nullopt);
        testKoku().gezgin.bagla(nullptr);
        hizmet.reset();
        delete pencere.data();
    }

    // Opens the message dialog; the test then acts on it and reads sonuc.
    void ac(const QString &baslik, const QString &metin)
    {
        diyaloglar = std::make_unique<GezginDiyalog>(*hizmet, testKoku().gezgin);
        sonuc.reset();
        bitti = false;
        // A lambda with no captures, taking its arguments by value, so they are copied into the
        // coroutine frame and outlive this call; the returned task is not kept. sonuc and bitti
        // are reset first so results from an earlier dialog do not leak in.
        [](PanelMesajiTest *t, QString b, QString m) -> QCoro::Task<> {
            const QVariantMap ozellikler{{QStringLiteral("baslik"), b}, {QStringLiteral("metin"), m}};
            auto diyalog = t->diyaloglar->diyalog(QStringLiteral("MesajPenceresi"), ozellikler);
            t->sonuc = co_await std::move(diyalog);
            t->bitti = true;
        }(this, baslik, metin);
        QCoreApplication::processEvents();
    }
    // The search covers the whole window content item, not just the root object, so items placed
    // outside the root are found.
    QQuickItem *bul(const char *ad) const { return pencere->rootObject()->window()->contentItem()->findChild<QQuickItem *>(QLatin1String(ad)); }
    void tus(int t) { QTest::keyClick(pencere.data(), Qt::Key(t)); }

    QPointer<QQuickView> pencere;
    QQuickItem *yigin = nullptr;
    std::unique_ptr<PencereHizmeti> hizmet;
    std::unique_ptr<GezginDiyalog> diyaloglar;
    ElleSaat saat;
    // An empty optional means the dialog ended with no value. bitti is kept separately because
    // sonuc alone cannot tell "not ended yet" from "ended empty".
    std::optional<QVariant> sonuc;
    bool bitti = false;
};

TEST_F(PanelMesajiTest, EscapeVeDisariTiklamaKapatmazOkudumOnaylar)
{
    ac(QStringLiteral("Duyuru"), QStringLiteral("<b>kalın</b> <img src=\"x.png\">"));
    QQuickItem *metin = bul("mesajMetni");
    ASSERT_NE(metin, nullptr);
    // Markup from the panel is shown as it is written.
    EXPECT_EQ(metin->property("text").toString(), QStringLiteral("<b>kalın</b> <img src=\"x.png\">"));
    EXPECT_EQ(metin->property("textFormat").toInt(), 0 /* PlainText */);
    ASSERT_NE(bul("okudum"), nullptr);
    EXPECT_TRUE(bul("okudum")->hasActiveFocus());

    // Escape, a left click in the top-left corner and a right click in the bottom-right corner all
    // leave the dialog open and the coroutine unfinished.
    tus(Qt::Key_Escape);
    QTest::mouseClick(pencere.data(), Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseClick(pencere.data(), Qt::RightButton, {}, QPoint(1270, 750));
    QCoreApplication::processEvents();
    EXPECT_FALSE(bitti);
    EXPECT_NE(bul("mesajPenceresi"), nullptr);

    // Return presses the focused "okudum" button, which confirms with true, and the dialog item
    // then goes away.
    tus(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([this] { return bitti; }, 20000));
    ASSERT_TRUE(sonuc.has_value());
    EXPECT_EQ(*sonuc, QVariant(true));
    EXPECT_TRUE(QTest::qWaitFor([this] { return bul("mesajPenceresi") == nullptr; }, 20000));
}

TEST_F(PanelMesajiTest, GeriTusuOnaysizKapatir)
{
    ac(QStringLiteral("Duyuru"), QStringLiteral("metin"));
    // The mouse Back button closes the dialog with some result other than true.
    QTest::mouseClick(pencere.data(), Qt::BackButton, {}, QPoint(10, 10));
    ASSERT_TRUE(QTest::qWaitFor([this] { return bitti; }, 20000));
    ASSERT_TRUE(sonuc.has_value());
    EXPECT_NE(*sonuc, QVariant(true));
}

TEST_F(PanelMesajiTest, SayfaYokkenDiyalogAcilmaz)
{
    // With no page stack bound, no dialog is shown and the coroutine finishes with an empty
    // optional.
    testKoku().gezgin.bagla(nullptr);
    ac(QStringLiteral("Duyuru"), QStringLiteral("metin"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return bitti; }, 20000));
    EXPECT_FALSE(sonuc.has_value());
}

TEST_F(PanelMesajiTest, ServisMesajiPencereyeGetirirOkudumOkunduBildirir)
{
    // A message with an empty baslik, so the title shown is the "Mesaj" fallback.
    DemoPanel::yanitKur(*sunucu, QStringLiteral("mesajlar"), R"({"durum":"ok","mesajlar":[{"id":4,"baslik":"","metin":"Yarın bakım"}]})");
    GezginDiyalog yuzey(*hizmet, testKoku().gezgin);
    Panel p;
    p.saatKur(&saat);
    p.tabanlarKur(QStringList{DemoPanel::taban(*sunucu)});
    Mesajlar m(p);
    m.saatKur(&saat);
    QSignalSpy okundu(&m, &Mesajlar::okunduBitti);
    m.baslat(&yuzey);
    // The service's timing runs on the hand-moved clock, so nothing is fetched until the clock is
    // advanced.
    saat.ilerlet(8s);
    ASSERT_TRUE(QTest::qWaitFor([this] { return bul("mesajBasligi") != nullptr; }, 20000));
    EXPECT_EQ(bul("mesajBasligi")->property("text").toString(), QStringLiteral("Mesaj"));
    tus(Qt::Key_Space);
    ASSERT_TRUE(okundu.wait(20000));
    // Confirming with Space makes exactly one mesaj-okundu request reach the demo server.
    EXPECT_EQ(DemoPanel::alinan(*sunucu, QStringLiteral("mesaj-okundu")).size(), 1);
}

// The close guard: the exit notice goes out once however many close requests come, and a panel
// that does not answer holds the window for two seconds at most.
TEST_F(PanelMesajiTest, IkiKapatmaIstegiTekCikisBildirimiGonderir)
{
    // This server accepts connections but never answers, standing in for a panel that does not
    // respond.
    QTcpServer sessiz;
    ASSERT_TRUE(sessiz.listen(QHostAddress::LocalHost));
    struct Durum
    {
        const char *ad;
        QString taban;
        int cikisSayisi;
    };
    // The answering demo panel should record one cikis request. The silent server is a different
    // address, so the demo panel records none.
    const Durum durumlar[] = {
        {"yanitlayan", DemoPanel::taban(*sunucu), 1},
        {"yanitlamayan", QStringLiteral("http://127.0.0.1:%1").arg(sessiz.serverPort()), 0},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Each case ends with the window destroyed, so the second case rebuilds the fixture first.
        if (!pencere)
            SetUp();
        // Clears the requests the demo server recorded, so the count checked at the end covers
        // this case only.
        DemoPanel::sifirla(*sunucu);
        testKoku().panel.tabanlarKur(QStringList{d.taban});
        hizmet->kapatmayiEngelle(true);
        Kapanis kapanis(*hizmet, testKoku().mesajlar);
        QSignalSpy baglanti(&sessiz, &QTcpServer::newConnection);
        // Two close requests in a row: the guard must report closing, and the exit notice must go
        // out once.
        emit hizmet->kapatmaIstendi();
        emit hizmet->kapatmaIstendi();
        EXPECT_TRUE(kapanis.kapaniyor());
        // Silent case: once the notice has connected, the window is still shown at 1999 ms, and
        // only the last 1 ms reaches the two-second limit.
        if (d.cikisSayisi == 0) {
            ASSERT_TRUE(baglanti.wait(20000));
            saat.ilerlet(1999ms);
            QCoreApplication::processEvents();
            EXPECT_TRUE(pencere);
            EXPECT_TRUE(pencere->isVisible());
            saat.ilerlet(1ms);
        }
        // The window goes (deleted later); quit() ends the waits of the test loop, so spin by hand.
        // Bounded by time, not by turns: a turn with nothing to do returns at once.
        QElapsedTimer sure;
        sure.start();
        while (pencere && sure.elapsed() < 20000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            // processEvents alone may leave deleteLater's event pending, so deferred deletes are
            // sent explicitly on each pass.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (pencere)
                QThread::msleep(5);
        }
        EXPECT_FALSE(pencere);
        EXPECT_EQ(DemoPanel::alinan(*sunucu, QStringLiteral("cikis")).size(), d.cikisSayisi);
        // The service is dropped once its window is gone; the next SetUp creates a new one.
        hizmet.reset();
    }
}

} // namespace

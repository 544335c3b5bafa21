#include "test_koku.h"
#include "elle_saat.h"
#include "kapanis.h"
#include "panel.h"
#include "pencere_hizmeti.h"

#include <QPointer>
#include <QQuickView>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The close button pressed twice, or the system asking again while the exit notice is on its
// way: the exit step runs once and the window goes once, after the notice.
TEST(Kapanis, SecondCloseRequestRunsTheExitStepOnce)
{
    QPointer<QQuickView> pencere = new QQuickView;
    pencere->resize(400, 300);
    PencereHizmeti hizmet(pencere);
    pencere->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pencere));
    hizmet.kapatmayiEngelle(true);
    Kapanis kapanis(hizmet, testKoku().mesajlar);

    // The exit notice goes to a panel that takes the connection and never answers; it ends when
    // its two-second limit passes on the hand-moved clock.
    QTcpServer panel;
    ASSERT_TRUE(panel.listen(QHostAddress::LocalHost));
    ElleSaat saat;
    testKoku().panel.saatKur(&saat);
    testKoku().panel.tabanlarKur(QStringList{QStringLiteral("http://127.0.0.1:%1").arg(panel.serverPort())});
    QSignalSpy bildirimler(&panel, &QTcpServer::newConnection);
    QSignalSpy istekler(&hizmet, &PencereHizmeti::kapatmaIstendi);

    pencere->close();
    ASSERT_EQ(istekler.count(), 1);
    EXPECT_TRUE(kapanis.kapaniyor());
    pencere->close();
    EXPECT_EQ(istekler.count(), 2) << "the second request is held back as well";
    ASSERT_TRUE(bildirimler.wait(20000));
    QTest::qWait(50);
    EXPECT_EQ(bildirimler.count(), 1);
    ASSERT_FALSE(pencere.isNull()) << "the window stays until the notice is sent";
    EXPECT_TRUE(pencere->isVisible());

    saat.ilerlet(std::chrono::seconds(2));
    EXPECT_TRUE(QTest::qWaitFor([&] { return pencere.isNull(); }, 10000)) << "the window was not destroyed";
    EXPECT_EQ(bildirimler.count(), 1);
    testKoku().panel.saatKur(nullptr);
    testKoku().panel.tabanlarKur(std::nullopt);
}

} // namespace

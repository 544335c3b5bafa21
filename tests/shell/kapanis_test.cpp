#include "kapanis.h"
#include "pencere_hizmeti.h"

#include <QPointer>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>
#include <qcorosignal.h>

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
    Kapanis kapanis(hizmet);

    // The notice ends when the test renames this object.
    QObject kapi;
    int bildirimler = 0;
    Kapanis::cikisBildirimi() = [&]() -> QCoro::Task<> {
        ++bildirimler;
        co_await qCoro(&kapi, &QObject::objectNameChanged);
    };
    QSignalSpy istekler(&hizmet, &PencereHizmeti::kapatmaIstendi);

    pencere->close();
    ASSERT_EQ(istekler.count(), 1);
    EXPECT_TRUE(kapanis.kapaniyor());
    pencere->close();
    EXPECT_EQ(istekler.count(), 2) << "the second request is held back as well";
    QTest::qWait(50);
    EXPECT_EQ(bildirimler, 1);
    ASSERT_FALSE(pencere.isNull()) << "the window stays until the notice is sent";
    EXPECT_TRUE(pencere->isVisible());

    kapi.setObjectName(QStringLiteral("gonderildi"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return pencere.isNull(); }, 10000)) << "the window was not destroyed";
    EXPECT_EQ(bildirimler, 1);
    Kapanis::cikisBildirimi() = nullptr;
}

} // namespace

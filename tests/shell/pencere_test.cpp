#include "test_koku.h"
#include "bildirim.h"
#include "pencere.h"
#include "pencere_hizmeti.h"

#include <QQuickView>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>
#include <qcorotask.h>

namespace {

// A real (offscreen) window behind the window-control service.
class PencereTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        pencere = new QQuickView;
        pencere->resize(800, 500);
        hizmet = std::make_unique<PencereHizmeti>(pencere);
        pencere->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(pencere));
        testKoku().pencere.bagla(hizmet.get());
        QObject::connect(pencere, &QWindow::windowStateChanged, hizmet.get(),
                         [this](Qt::WindowState d) { gorulen.append(d); });
    }
    void TearDown() override
    {
        Pencere &p = testKoku().pencere;
        p.tamEkran(false);
        QCoro::waitFor(p.bekle());
        testKoku().pencere.bagla(nullptr);
        hizmet.reset();
        delete pencere;
    }
    void bekle() { QCoro::waitFor(testKoku().pencere.bekle()); }

    QQuickView *pencere = nullptr;
    std::unique_ptr<PencereHizmeti> hizmet;
    QList<Qt::WindowState> gorulen;
};

TEST_F(PencereTest, FullScreenFromMaximisedReturnsToMaximised)
{
    Pencere &p = testKoku().pencere;
    hizmet->buyut();
    QCoro::waitFor(p._bekle(true));
    ASSERT_TRUE(hizmet->buyukMu());
    EXPECT_TRUE(p.buyuk());

    QSignalSpy tamSinyali(&p, &Pencere::tamChanged);
    p.tamEkran(true);
    // Announced at once, before the window changed.
    EXPECT_TRUE(p.tam());
    EXPECT_EQ(tamSinyali.count(), 1);
    EXPECT_FALSE(p.tamMi());
    bekle();
    EXPECT_TRUE(p.tamMi());
    EXPECT_TRUE(p.oncekiBuyuk());

    // The maximise toggle does nothing while full screen is requested.
    p.buyutDegistir();
    bekle();
    EXPECT_TRUE(p.tamMi());

    p.degistir();
    bekle();
    EXPECT_FALSE(p.tamMi());
    EXPECT_TRUE(hizmet->buyukMu());
    EXPECT_FALSE(p.oncekiBuyuk());

    // From normal size and back gives normal size.
    p.buyutDegistir();
    bekle();
    EXPECT_FALSE(hizmet->buyukMu());
    EXPECT_FALSE(p.buyuk());
    p.tamEkran(true);
    bekle();
    p.tamEkran(false);
    bekle();
    EXPECT_FALSE(p.tamMi());
    EXPECT_FALSE(hizmet->buyukMu());
}

TEST_F(PencereTest, QuickTogglesCollapse)
{
    Pencere &p = testKoku().pencere;
    // Both requests before the chain started: full screen is never entered.
    p.degistir();
    p.degistir();
    EXPECT_FALSE(p.tam());
    bekle();
    EXPECT_FALSE(p.tamMi());
    EXPECT_FALSE(gorulen.contains(Qt::WindowFullScreen));

    // Three toggles end in full screen, then two more end in normal mode.
    p.degistir();
    p.degistir();
    p.degistir();
    bekle();
    EXPECT_TRUE(p.tamMi());
    p.degistir();
    QCoreApplication::processEvents();
    p.degistir();
    QCoreApplication::processEvents();
    p.degistir();
    p.degistir();
    bekle();
    EXPECT_TRUE(p.tamMi());
    p.degistir();
    bekle();
    EXPECT_FALSE(p.tamMi());
    EXPECT_FALSE(p.tam());
}

TEST(Bildirim, NewNoticeReplacesTheShownOneAndNeedsAHost)
{
    Bildirim &b = testKoku().bildirim;
    b.setEvSahibi(false);
    b.bildir(QStringLiteral("kayıp"));
    EXPECT_FALSE(b.gorunur());

    b.setEvSahibi(true);
    b.bildir(QStringLiteral("bir"));
    QTest::qWait(1000);
    b.bildir(QStringLiteral("iki"));
    EXPECT_EQ(b.metin(), QStringLiteral("iki"));
    // The second stays 1800 ms from its own start, not from the first one's.
    QTest::qWait(1200);
    EXPECT_TRUE(b.gorunur());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !b.gorunur(); }, 1500));
    b.setEvSahibi(false);
}

} // namespace

#include "test_koku.h"
#include "ag_resim.h"
#include "boyut_siniri.h"
#include "demo_panel.h"
#include "demo_sunucu.h"

#include <QDir>
#include <QStandardPaths>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>
#include <qcorotask.h>

namespace {

QString S(const char *s) { return QString::fromUtf8(s); }

// Pictures are decoded at the asked width, kept in memory, and come from the disk cache when the
// server is gone.
TEST(AgResim, DecodesAtWidthCachesInMemoryAndOnDisk)
{
    AgResim &r = testKoku().resimler;
    r.temizle();
    QUrl url;
    {
        DemoSunucu sunucu;
        ASSERT_TRUE(sunucu.calisiyor());
        url = QUrl(sunucu.adres() + S("images/arka/f1.png"));
        const QImage resim = QCoro::waitFor(r.getir(url, QSize(300, 0)));
        ASSERT_FALSE(resim.isNull());
        EXPECT_EQ(resim.width(), 300);
        EXPECT_EQ(resim.height(), 169); // 540 · 300 / 960, rounded
        EXPECT_EQ(r.bellekteki(), 1);
        // A missing picture is a null image, not an error.
        EXPECT_TRUE(QCoro::waitFor(r.getir(QUrl(sunucu.adres() + S("images/film/0.png")), QSize(300, 0))).isNull());
    }
    r.bosalt();
    EXPECT_EQ(r.bellekteki(), 0);
    const QImage diskten = QCoro::waitFor(r.getir(url, QSize(300, 0)));
    EXPECT_EQ(diskten.width(), 300);
    // Nothing listens there any more and the caches are empty: no picture.
    r.temizle();
    EXPECT_TRUE(QCoro::waitFor(r.getir(url, QSize(300, 0))).isNull());
}

// A picture that never ends, and one that announces more than the limit: no picture, nothing
// kept on disk or in memory, and the connection let go, with no more sent than the limit, the
// piece that crossed it and what the loopback connection's buffers held.
TEST(AgResim, PictureOverTheSizeLimitIsGivenUpAndNothingKept)
{
    AgResim &r = testKoku().resimler;
    r.temizle();
    DemoSunucu sunucu;
    ASSERT_TRUE(sunucu.calisiyor());
    const QDir klasor(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + S("/resim"));
    constexpr qint64 mb = 1024 * 1024;
    const struct
    {
        const char *ne;
        QString yol;
        bool govdeGelir;
    } durumlar[] = {
        {"endless", S("_demo/endless/logo.png"), true},
        {"announces one MB more than the limit", S("_demo/endless/afis.png?length=%1").arg(BoyutSiniri::resim / mb + 1), false},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ne);
        const QImage resim = QCoro::waitFor(r.getir(QUrl(sunucu.adres() + d.yol), QSize(300, 0)));
        EXPECT_TRUE(resim.isNull());
        EXPECT_EQ(r.bellekteki(), 0);
        EXPECT_TRUE(klasor.entryList(QDir::Files).isEmpty()) << klasor.path().toStdString();
        const DemoPanel::SonsuzCevap c = DemoPanel::sonsuzCevapBitince(sunucu);
        EXPECT_FALSE(c.acik);
        if (d.govdeGelir) {
            EXPECT_GT(c.gonderilen, BoyutSiniri::resim);
            EXPECT_LT(c.gonderilen, BoyutSiniri::resim + 32 * mb);
        } else {
            EXPECT_EQ(c.gonderilen, 0);
        }
    }
    // A proper picture from the same server still loads.
    EXPECT_FALSE(QCoro::waitFor(r.getir(QUrl(sunucu.adres() + S("images/logo/1.png")), QSize(100, 0))).isNull());
}

// The poster card: fallback poster, badges and the progress bar.
TEST(AfisKarti, FallbackBadgesAndProgress)
{
    QQmlEngine motor;
    motor.addImportPath(S("qrc:/qt/qml"));
    testKoku().motoraBagla(&motor);
    QQmlComponent bilesen(&motor);
    bilesen.setData(R"(
        import QtQuick
        import Velmora
        AfisKarti {
            width: 200; height: 300
            afis: ({ ad: "Ad", resim: "http://127.0.0.1:1/yok.png", puan: "" })
        })", QUrl());
    std::unique_ptr<QObject> nesne(bilesen.create());
    ASSERT_TRUE(nesne) << bilesen.errorString().toStdString();
    auto *kart = qobject_cast<QQuickItem *>(nesne.get());

    const auto cocuk = [&](const char *ad) { return kart->findChild<QQuickItem *>(S(ad)); };
    ASSERT_TRUE(cocuk("puanRozeti"));
    EXPECT_FALSE(cocuk("puanRozeti")->isVisible());
    EXPECT_FALSE(cocuk("etiketRozeti")->isVisible());
    EXPECT_FALSE(cocuk("ilerlemeCubugu")->isVisible());
    // The failed load leaves the placeholder shown.
    auto *afisYedek = cocuk("afisYedek");
    ASSERT_TRUE(afisYedek);
    EXPECT_TRUE(QTest::qWaitFor([&] { return afisYedek->isVisible(); }, 5000));
    QTest::qWait(300);
    EXPECT_TRUE(afisYedek->isVisible());

    kart->setProperty("afis", QVariantMap{{S("ad"), S("Ad")}, {S("resim"), S("resim/rel.png")}, {S("puan"), S("7.5")}});
    kart->setProperty("ilerleme", 0.4);
    kart->setProperty("etiket", S("S1 B2"));
    EXPECT_TRUE(afisYedek->isVisible());
    EXPECT_TRUE(cocuk("puanRozeti")->isVisible());
    EXPECT_TRUE(cocuk("etiketRozeti")->isVisible());
    auto *cubuk = cocuk("ilerlemeCubugu");
    EXPECT_TRUE(cubuk->isVisible());
    auto *dolu = cubuk->childItems().value(0);
    ASSERT_TRUE(dolu);
    EXPECT_NEAR(dolu->width(), cubuk->width() * 0.4, 0.5);
}

} // namespace

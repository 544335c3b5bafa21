#include "acilis.h"
#include "demo_sunucu.h"
#include "gezgin.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QString S(const char *s) { return QString::fromUtf8(s); }

// Plans or clears a fault of the demo server.
void ariza(const DemoSunucu &sunucu, const QString &sorgu)
{
    QNetworkAccessManager ag;
    std::unique_ptr<QNetworkReply> cevap(ag.get(QNetworkRequest(QUrl(sunucu.adres() + S("_demo/fault?") + sorgu))));
    QSignalSpy bitti(cevap.get(), &QNetworkReply::finished);
    ASSERT_TRUE(bitti.wait(5000));
    ASSERT_EQ(cevap->error(), QNetworkReply::NoError) << cevap->errorString().toStdString();
}

// A server answering 500: the status line names it, and the next attempt comes by itself (the
// retry wait shortened through its seam); once the server recovers the home screen follows.
TEST(Acilis, ServerErrorIsShownAndRetriedWithoutInput)
{
    DemoSunucu sunucu;
    ASSERT_TRUE(sunucu.calisiyor());
    ariza(sunucu, S("action=*&kind=status&value=500"));
    Acilis::oturumHesabi() = QVariantMap{{S("domain"), sunucu.adres()}, {S("username"), sunucu.kullanici()},
                                         {S("password"), sunucu.sifre()}};
    Acilis a;
    a.setDenemeAraligi(400);
    QSignalSpy bitti(&a, &Acilis::tamamlandi);
    QSignalSpy gecis(&Gezgin::ortak(), &Gezgin::degistirIstendi);

    a.ac();
    EXPECT_TRUE(a.mesgul());
    EXPECT_EQ(a.nesil(), 1);
    // YENİLE during an attempt does nothing.
    a._dene();
    EXPECT_EQ(a.nesil(), 1);

    ASSERT_TRUE(QTest::qWaitFor([&] { return !a.mesgul(); }, 15000));
    EXPECT_TRUE(a.durumYazisi().contains(S("HTTP 500"))) << a.durumYazisi().toStdString();
    EXPECT_TRUE(a.denemeBekliyor());
    EXPECT_EQ(bitti.count(), 0);

    ariza(sunucu, S("clear=1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bitti.count() == 1; }, 15000)) << a.durumYazisi().toStdString();
    EXPECT_GE(a.nesil(), 2);
    EXPECT_EQ(gecis.count(), 1);
    EXPECT_FALSE(a.denemeBekliyor());
    Acilis::oturumHesabi().reset();
}

} // namespace

#include "test_koku.h"
#include "ana_ekran.h"
#include "ayar.h"
#include "duzen.h"
#include "veri.h"

#include <gtest/gtest.h>

namespace {

TEST(AnaEkran, MenuKeysWrapAndEscapeAsksBeforeExiting)
{
    AnaEkran e(testKoku());
    EXPECT_EQ(e.secim(), 0);
    EXPECT_TRUE(e._tus(Qt::Key_Up));
    EXPECT_EQ(e.secim(), AnaEkran::Cikis);
    EXPECT_TRUE(e._tus(Qt::Key_Down));
    EXPECT_EQ(e.secim(), AnaEkran::Kanallar);
    for (int i = 0; i < 4; ++i)
        e._tus(Qt::Key_Down);
    EXPECT_EQ(e.secim(), AnaEkran::Ayarlar);
    EXPECT_FALSE(e._tus(Qt::Key_Left));
    EXPECT_FALSE(e._tus(Qt::Key_A));

    EXPECT_TRUE(e._tus(Qt::Key_Escape));
    EXPECT_TRUE(e.cikisAcik());
    // Dismissed (Escape on the dialog, or "Hayır"): nothing happens.
    e.cikisCevap(false);
    EXPECT_FALSE(e.cikisAcik());

    // Enter on "Çıkış" asks too.
    e._tus(Qt::Key_Down);
    EXPECT_TRUE(e._tus(Qt::Key_Enter));
    EXPECT_TRUE(e.cikisAcik());
    e.cikisCevap(false);
}

QStringList seritSidleri(const AnaEkran &e)
{
    QStringList l;
    for (const QVariant &v : e.sonKanallar())
        l << v.value<Kanal>().sid();
    return l;
}

// The recent-channel strip: the recent list's TV channels, the last watched first. Radio
// stations, channels the catalogue no longer offers and channels of adult-named categories stay
// out whatever the adult setting; no recent channel gives an empty strip, and the strip follows
// the list when the home screen is shown again.
TEST(AnaEkran, RecentChannelStripShowsTheRecentTvChannelsNewestFirst)
{
    const auto kanal = [](const char *sid, const char *kategori, bool radyo = false) {
        return Kanal(QString::fromUtf8(sid), QString::fromUtf8(sid), {}, QString::fromUtf8(kategori), {}, radyo);
    };
    testKoku().veri.kur(std::nullopt,
                      {{QStringLiteral("1"), QStringLiteral("Haber")},
                       {QStringLiteral("2"), QStringLiteral("Radyo")},
                       {QStringLiteral("3"), QStringLiteral("XXX 18+")}},
                      {kanal("10", "1"), kanal("11", "1"), kanal("12", "1"), kanal("20", "2", true), kanal("30", "3")}, {},
                      {}, {});
    Duzen &duzen = testKoku().duzen;
    duzen.sifirla();

    AnaEkran e(testKoku());
    e.yenile();
    EXPECT_TRUE(e.sonKanallar().isEmpty()) << "no recent channel: an empty strip";

    const struct
    {
        bool yetiskin;
        QStringList izlenen; // in watching order
        QStringList serit;
    } durumlar[] = {
        {false, {"10"}, {"10"}},
        {false, {"10", "11", "12"}, {"12", "11", "10"}},
        {false, {"10", "11", "10"}, {"10", "11"}},
        {false, {"10", "20", "99", "11"}, {"11", "10"}},
        {false, {"30", "12", "30"}, {"12"}},
        {true, {"30", "12", "30"}, {"12"}},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.izlenen.join(u',').toStdString());
        testKoku().ayar.yetiskin = d.yetiskin;
        duzen.sifirla();
        for (const QString &sid : d.izlenen)
            duzen.izlendi(sid);
        e.yenile();
        EXPECT_EQ(seritSidleri(e), d.serit);
    }
    testKoku().ayar.yetiskin = false;
    duzen.sifirla();
    e.yenile();
    EXPECT_TRUE(e.sonKanallar().isEmpty());
}

// The expiry under the menu: the date and the whole days left, "süresi doldu" once it has passed;
// nothing when the account gives no expiry.
TEST(AnaEkran, ExpiryTextShowsTheDateAndTheDaysLeft)
{
    const QDateTime simdi(QDate(2026, 3, 10), QTime(12, 0));
    const struct
    {
        qint64 saniye;
        const char *yazi;
    } durumlar[] = {
        {10 * 3600, "Bitiş: 10/03/2026\n0 gün kaldı"},
        {3 * 86400 + 60, "Bitiş: 13/03/2026\n3 gün kaldı"},
        {-10 * 3600, "Bitiş: 10/03/2026\n0 gün kaldı"},
        {-30 * 3600, "Bitiş: 09/03/2026\nsüresi doldu"},
    };
    for (const auto &d : durumlar)
        EXPECT_EQ(AnaEkran::bitisYazisi(simdi.addSecs(d.saniye), simdi), QString::fromUtf8(d.yazi)) << d.saniye;
    EXPECT_EQ(AnaEkran::bitisYazisi(std::nullopt, simdi), QString());

    // The screen shows the catalogue's expiry.
    const QDateTime bitis = QDateTime::currentDateTime().addDays(5).addSecs(3600);
    testKoku().veri.kur(std::nullopt, {}, {}, {{QStringLiteral("exp_date"), QString::number(bitis.toSecsSinceEpoch())}},
                        {}, {});
    AnaEkran e(testKoku());
    e.yenile();
    EXPECT_EQ(e.bitis(), QStringLiteral("Bitiş: %1\n5 gün kaldı").arg(bitis.date().toString(QStringLiteral("dd/MM/yyyy"))));
    testKoku().veri.kur(std::nullopt, {}, {}, {}, {}, {});
    e.yenile();
    EXPECT_EQ(e.bitis(), QString());
}

} // namespace

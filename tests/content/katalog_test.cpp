// Loading the catalogue from the demo server: all-or-nothing replacement, a refused login, and the
// shared film and series loads (counted by the server).
#include "demo_sunucu.h"
#include "indir.h"
#include "veri.h"

#include <qcorotask.h>

#include <gtest/gtest.h>

namespace {

class KatalogTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        sunucu = new DemoSunucu({QStringLiteral("--live"), QStringLiteral("12"), QStringLiteral("--radio"), QStringLiteral("4"),
                                 QStringLiteral("--films"), QStringLiteral("25"), QStringLiteral("--series"), QStringLiteral("5")});
    }
    static void TearDownTestSuite()
    {
        delete sunucu;
        sunucu = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(sunucu->calisiyor());
        denetim(QStringLiteral("fault?clear=1"));
        veri.secenekKur({0.05, {}});
    }
    void TearDown() override { denetim(QStringLiteral("fault?clear=1")); }

    static QByteArray denetim(const QString &yol)
    {
        return QCoro::waitFor(indir(QUrl(sunucu->adres() + QStringLiteral("_demo/") + yol)));
    }
    static int sayac(const char *eylem)
    {
        return denetim(QStringLiteral("requests?action=") + QLatin1String(eylem)).toInt();
    }
    static KaynakHesap hesap(const QString &sifre = {})
    {
        return {sunucu->adres(), sunucu->kullanici(), sifre.isEmpty() ? sunucu->sifre() : sifre};
    }
    static std::optional<IcerikHatasi> yukle(Veri &v, const KaynakHesap &h) { return QCoro::waitFor(v.yukle(h)); }

    static DemoSunucu *sunucu;
    Veri veri;
};

DemoSunucu *KatalogTest::sunucu = nullptr;

} // namespace

TEST_F(KatalogTest, YuklemeHepsiYaDaHicbiri)
{
    ASSERT_FALSE(yukle(veri, hesap()).has_value());
    ASSERT_TRUE(veri.yuklu());
    EXPECT_EQ(veri.kanallar().size(), 12);
    EXPECT_EQ(veri.radyolar().size(), 4);
    EXPECT_FALSE(veri.kategoriler().isEmpty());
    EXPECT_EQ(veri.filmler().size(), 20);
    EXPECT_EQ(veri.diziler().size(), 5);
    EXPECT_TRUE(veri.bitisZamani().has_value());
    EXPECT_EQ(veri.istemci()->taban(), sunucu->adres());

    // A failing channel list (or category list) leaves the previous catalogue untouched.
    const QList<Kanal> onceki = veri.kanallar();
    const QVariantMap oncekiHesap = veri.hesap();
    for (const char *eylem : {"get_live_streams", "get_live_categories"}) {
        denetim(QStringLiteral("fault?action=%1&kind=status&value=500").arg(QLatin1String(eylem)));
        const auto hata = yukle(veri, hesap());
        denetim(QStringLiteral("fault?clear=1"));
        ASSERT_TRUE(hata.has_value()) << eylem;
        EXPECT_EQ(hata->metin(), QStringLiteral("HTTP 500"));
        EXPECT_EQ(veri.kanallar(), onceki);
        EXPECT_EQ(veri.hesap(), oncekiHesap);
    }
    // A failing account request or newest lists do not fail the load.
    for (const char *eylem : {"account", "get_vod_streams", "get_series"})
        denetim(QStringLiteral("fault?action=%1&kind=status&value=500").arg(QLatin1String(eylem)));
    ASSERT_FALSE(yukle(veri, hesap()).has_value());
    EXPECT_TRUE(veri.hesap().isEmpty());
    EXPECT_TRUE(veri.filmler().isEmpty());
    EXPECT_EQ(veri.bitisZamani(), std::nullopt);
    EXPECT_EQ(veri.kanallar(), onceki);
}

TEST_F(KatalogTest, ReddedilenGirisAcikHataVerir)
{
    ASSERT_FALSE(yukle(veri, hesap()).has_value());
    const QList<Kanal> onceki = veri.kanallar();
    const auto hata = yukle(veri, hesap(QStringLiteral("yanlis")));
    ASSERT_TRUE(hata.has_value());
    EXPECT_EQ(hata->tur(), IcerikHatasi::Tur::Giris);
    EXPECT_EQ(hata->metin(), QStringLiteral("Kullanıcı adı ya da şifre yanlış"));
    EXPECT_EQ(veri.kanallar(), onceki);
    EXPECT_EQ(veri.istemci()->sifre(), sunucu->sifre());
}

TEST_F(KatalogTest, FilmVeDiziListeleriPaylasilir)
{
    ASSERT_FALSE(yukle(veri, hesap()).has_value());
    for (bool dizi : {false, true}) {
        const char *liste = dizi ? "get_series" : "get_vod_streams";
        const char *kategori = dizi ? "get_series_categories" : "get_vod_categories";
        SCOPED_TRACE(liste);
        auto iste = [&] { return dizi ? veri.diziListesi() : veri.filmListesi(); };

        // Two callers at once share one request pair.
        const int l0 = sayac(liste), k0 = sayac(kategori);
        auto a = iste();
        auto b = iste();
        const Veri::Listeler la = *QCoro::waitFor(a), lb = *QCoro::waitFor(b);
        EXPECT_EQ(sayac(liste), l0 + 1);
        EXPECT_EQ(sayac(kategori), k0 + 1);
        EXPECT_EQ(la.afisler.size(), dizi ? 5 : 25);
        EXPECT_FALSE(la.kategoriler.isEmpty());
        EXPECT_EQ(la.afisler, lb.afisler);
        // A finished load is given at once.
        QCoro::waitFor(iste());
        EXPECT_EQ(sayac(liste), l0 + 1);
    }

    // A failure reaches every waiting caller and the next call starts a new pair.
    Veri taze;
    taze.secenekKur({0.05, {}});
    ASSERT_FALSE(yukle(taze, hesap()).has_value());
    const int l0 = sayac("get_vod_streams");
    denetim(QStringLiteral("fault?action=get_vod_streams&kind=status&value=503&count=1"));
    auto a = taze.filmListesi();
    auto b = taze.filmListesi();
    for (auto *is : {&a, &b}) {
        const auto s = QCoro::waitFor(*is);
        ASSERT_FALSE(s);
        EXPECT_EQ(s.hata().metin(), QStringLiteral("HTTP 503"));
    }
    EXPECT_EQ(sayac("get_vod_streams"), l0 + 1);
    EXPECT_EQ(QCoro::waitFor(taze.filmListesi())->afisler.size(), 25);
    EXPECT_EQ(sayac("get_vod_streams"), l0 + 2);
}

// Another account's catalogue brings its own full film and series lists: the shared lists of the
// previous account are forgotten, and a load of the old lists still running is joined by nobody.
TEST_F(KatalogTest, HesapDegisinceFilmVeDiziListeleriUnutulur)
{
    DemoSunucu ikinci({QStringLiteral("--live"), QStringLiteral("3"), QStringLiteral("--radio"), QStringLiteral("1"),
                       QStringLiteral("--films"), QStringLiteral("7"), QStringLiteral("--series"), QStringLiteral("2"),
                       QStringLiteral("--user"), QStringLiteral("veli"), QStringLiteral("--password"), QStringLiteral("ikinci")});
    ASSERT_TRUE(ikinci.calisiyor());
    const KaynakHesap ikinciHesap{ikinci.adres(), ikinci.kullanici(), ikinci.sifre()};
    const auto boylar = [&] {
        auto filmler = veri.filmListesi();
        auto diziler = veri.diziListesi();
        const auto f = QCoro::waitFor(filmler);
        const auto d = QCoro::waitFor(diziler);
        EXPECT_TRUE(f && d);
        return std::pair{f ? f->afisler.size() : -1, d ? d->afisler.size() : -1};
    };

    ASSERT_FALSE(yukle(veri, hesap()).has_value());
    EXPECT_EQ(boylar(), std::pair(qsizetype(25), qsizetype(5)));
    ASSERT_FALSE(yukle(veri, ikinciHesap).has_value());
    EXPECT_EQ(veri.kanallar().size(), 3);
    EXPECT_EQ(boylar(), std::pair(qsizetype(7), qsizetype(2)));

    // The first account's film list is slow; the account changes while it loads.
    ASSERT_FALSE(yukle(veri, hesap()).has_value());
    denetim(QStringLiteral("fault?action=get_vod_streams&kind=delay&value=800"));
    auto eski = veri.filmListesi();
    ASSERT_FALSE(yukle(veri, ikinciHesap).has_value());
    auto yeni = veri.filmListesi();
    const auto y = QCoro::waitFor(yeni);
    ASSERT_TRUE(y);
    EXPECT_EQ(y->afisler.size(), 7);
    const auto e = QCoro::waitFor(eski);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->afisler.size(), 25) << "the caller that asked before the change gets what it asked for";
    EXPECT_EQ(QCoro::waitFor(veri.filmListesi())->afisler.size(), 7);
}

// Answers asked for ahead (the start-up knows the account before the splash asks) serve the next
// load of that account once, without asking the server again; a load of another account never
// takes them.
TEST_F(KatalogTest, OndenIstenenCevaplarBirKezVeAyniHesabaVerilir)
{
    const int k0 = sayac("get_live_streams");
    veri.onYukle(hesap());
    ASSERT_FALSE(yukle(veri, hesap()).has_value());
    EXPECT_EQ(sayac("get_live_streams"), k0 + 1);
    EXPECT_EQ(veri.kanallar().size(), 12);
    ASSERT_FALSE(yukle(veri, hesap()).has_value());
    EXPECT_EQ(sayac("get_live_streams"), k0 + 2);

    // Asked ahead for the right password, loaded with a wrong one: the refusal is what counts.
    veri.onYukle(hesap());
    const auto hata = yukle(veri, hesap(QStringLiteral("yanlis")));
    ASSERT_TRUE(hata.has_value());
    EXPECT_EQ(hata->tur(), IcerikHatasi::Tur::Giris);
    // And the answers asked ahead are gone with that load.
    ASSERT_FALSE(yukle(veri, hesap()).has_value());
    EXPECT_EQ(veri.istemci()->sifre(), sunucu->sifre());
}

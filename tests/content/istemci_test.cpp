// The content-server client over real HTTP against the demo server: every request, its time
// limit, the error texts and every planned fault of the server.
#include "boyut_siniri.h"
#include "demo_panel.h"
#include "demo_sunucu.h"
#include "indir.h"
#include "json_cevir.h"
#include "xtream.h"

#include <QTcpServer>

#include <qcorotask.h>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Tests of the time limits shorten them to 5 % (30 s → 1.5 s, the shortest 20 s → 1 s) so
// time-outs are seen in a few seconds while an answer meant to arrive in time keeps most of a
// second in hand on a busy machine. Every other test runs at the real limits.
constexpr double zamanOlcegi = 0.05;

class IstemciTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        sunucu = new DemoSunucu({QStringLiteral("--live"), QStringLiteral("20"), QStringLiteral("--radio"), QStringLiteral("3"),
                                 QStringLiteral("--films"), QStringLiteral("30"), QStringLiteral("--series"), QStringLiteral("6")});
    }
    static void TearDownTestSuite()
    {
        delete sunucu;
        sunucu = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(sunucu->calisiyor());
        denetle(QStringLiteral("clear=1"));
    }
    void TearDown() override { denetle(QStringLiteral("clear=1")); }

    static void denetle(const QString &sorgu)
    {
        QCoro::waitFor(indir(QUrl(sunucu->adres() + QStringLiteral("_demo/fault?") + sorgu)));
    }
    static void ariza(const QString &eylem, const QString &tur, int deger = 0)
    {
        denetle(QStringLiteral("action=%1&kind=%2&value=%3").arg(eylem, tur).arg(deger));
    }
    static Xtream istemci(double olcek = 1.0)
    {
        return Xtream(sunucu->adres(), sunucu->kullanici(), sunucu->sifre(), {olcek, {}});
    }

    static DemoSunucu *sunucu;
};

DemoSunucu *IstemciTest::sunucu = nullptr;

// One operation under test: how to run it (the outcome as a short text), its action, its limit.
struct Islem
{
    const char *ad;
    const char *eylem;
    int limitMs;
    bool hataVerir; // passes errors on (otherwise gives an empty result)
    std::function<QCoro::Task<Sonuc<qsizetype>>(const Xtream &)> calistir;
};

template <typename T>
qsizetype boyut(const T &t)
{
    if constexpr (std::is_same_v<T, Bilgi>)
        return t == Bilgi() ? 0 : 1;
    else if constexpr (std::is_same_v<T, DiziBilgi>)
        return t.sezonlar.size();
    else
        return t.size();
}

template <typename T>
Sonuc<qsizetype> boyut(const Sonuc<T> &s)
{
    if (!s)
        return s.hata();
    return boyut(*s);
}

template <auto Uye, typename... A>
std::function<QCoro::Task<Sonuc<qsizetype>>(const Xtream &)> islem(A... a)
{
    return [=](const Xtream &x) -> QCoro::Task<Sonuc<qsizetype>> {
        // `x` is copied into the frame: the client is a cheap shared handle.
        const Xtream kopya = x;
        auto is = (kopya.*Uye)(a...);
        co_return Sonuc<qsizetype>(boyut(co_await std::move(is)));
    };
}

const std::vector<Islem> &islemler()
{
    static const std::vector<Islem> l{
        {"hesap", "account", 30000, true, islem<&Xtream::hesap>()},
        {"canliKategoriler", "get_live_categories", 30000, true, islem<&Xtream::canliKategoriler>()},
        {"canliKanallar", "get_live_streams", 60000, true, islem<&Xtream::canliKanallar>()},
        {"filmKategoriler", "get_vod_categories", 30000, true, islem<&Xtream::filmKategoriler>()},
        {"diziKategoriler", "get_series_categories", 30000, true, islem<&Xtream::diziKategoriler>()},
        {"filmler", "get_vod_streams", 90000, true, islem<&Xtream::filmler>()},
        {"diziler", "get_series", 90000, true, islem<&Xtream::diziler>()},
        {"sonFilmler", "get_vod_streams", 60000, false, islem<&Xtream::sonFilmler>()},
        {"sonDiziler", "get_series", 60000, false, islem<&Xtream::sonDiziler>()},
        {"filmBilgi", "get_vod_info", 30000, true, islem<&Xtream::filmBilgi>(QStringLiteral("1"))},
        {"diziBilgi", "get_series_info", 45000, true, islem<&Xtream::diziBilgi>(QStringLiteral("1"))},
        {"tumEpg", "get_simple_data_table", 20000, false, islem<&Xtream::tumEpg>(QStringLiteral("1"))},
    };
    return l;
}

// Runs an operation and describes the outcome: "n=<size>" or the error's kind and text.
struct Sonuc_
{
    std::optional<qsizetype> boyut;
    std::optional<IcerikHatasi> hata;
};

Sonuc_ calistir(const Islem &i, const Xtream &x)
{
    const Sonuc<qsizetype> r = QCoro::waitFor(i.calistir(x));
    Sonuc_ s;
    if (r)
        s.boyut = *r;
    else
        s.hata = r.hata();
    return s;
}

} // namespace

TEST_F(IstemciTest, HerIstekKayitlariVerir)
{
    const Xtream x = istemci();
    for (const Islem &i : islemler()) {
        const Sonuc_ s = calistir(i, x);
        ASSERT_TRUE(s.boyut.has_value()) << i.ad << ": " << (s.hata ? s.hata->what() : "");
        EXPECT_GT(*s.boyut, 0) << i.ad;
    }
    const QList<Kanal> kanallar = *QCoro::waitFor(x.canliKanallar());
    ASSERT_EQ(kanallar.size(), 23);
    EXPECT_EQ(std::count_if(kanallar.begin(), kanallar.end(), [](const Kanal &k) { return k.radyo(); }), 3);
    EXPECT_EQ(kanallar[0].sid(), QStringLiteral("1"));
    EXPECT_EQ(QCoro::waitFor(x.filmler())->size(), 30);
    const QList<Afis> son = QCoro::waitFor(x.sonFilmler());
    EXPECT_EQ(son.size(), 20);
    EXPECT_TRUE(std::is_sorted(son.begin(), son.end(), [](const Afis &a, const Afis &b) { return a.eklenme() > b.eklenme(); }));
    EXPECT_EQ(QCoro::waitFor(x.hesap())->value(QStringLiteral("auth")).toInt(), 1);

    const QList<Program> kisa = QCoro::waitFor(x.kisaEpg(QStringLiteral("1")));
    EXPECT_FALSE(kisa.isEmpty());
    EXPECT_LE(kisa.size(), 3);
    const QList<Program> tum = QCoro::waitFor(x.tumEpg(QStringLiteral("1")));
    EXPECT_TRUE(std::is_sorted(tum.begin(), tum.end(), [](const Program &a, const Program &b) { return a.bas < b.bas; }));
}

TEST_F(IstemciTest, HerIstegiZamanSiniriVar)
{
    // An answer later than the request's limit is a time-out (or an empty result); one well inside
    // it arrives. The limits differ per request, so each is checked on both sides.
    const Xtream x = istemci(zamanOlcegi);
    for (const Islem &i : islemler()) {
        const int sinir = int(i.limitMs * zamanOlcegi);
        SCOPED_TRACE(i.ad);
        ariza(QString::fromLatin1(i.eylem), QStringLiteral("delay"), sinir * 5 / 4 + 50);
        const Sonuc_ gec = calistir(i, x);
        if (i.hataVerir) {
            ASSERT_TRUE(gec.hata.has_value());
            EXPECT_EQ(gec.hata->tur(), IcerikHatasi::Tur::ZamanAsimi);
            EXPECT_EQ(gec.hata->metin(), QStringLiteral("Sunucu zamanında yanıt vermedi"));
        } else {
            EXPECT_EQ(gec.boyut, 0);
        }
        ariza(QString::fromLatin1(i.eylem), QStringLiteral("delay"), sinir / 5);
        const Sonuc_ zamaninda = calistir(i, x);
        EXPECT_GT(zamaninda.boyut.value_or(0), 0);
        denetle(QStringLiteral("clear=1"));
    }
}

TEST_F(IstemciTest, KisaRehberYedegeGecer)
{
    // The short guide falls back to the full table (10 s → 500 ms, then 20 s → 1 s).
    const Xtream x = istemci(zamanOlcegi);
    ariza(QStringLiteral("get_short_epg"), QStringLiteral("delay"), 1500);
    const QList<Program> yedek = QCoro::waitFor(x.kisaEpg(QStringLiteral("2")));
    ASSERT_FALSE(yedek.isEmpty());
    EXPECT_LE(yedek.size(), 3);
    const QDateTime simdi = QDateTime::currentDateTime();
    for (const Program &p : yedek)
        EXPECT_GT(p.bit, simdi.addSecs(-5));
    EXPECT_TRUE(std::is_sorted(yedek.begin(), yedek.end(), [](const Program &a, const Program &b) { return a.bas < b.bas; }));

    ariza(QStringLiteral("get_simple_data_table"), QStringLiteral("status"), 500);
    EXPECT_TRUE(QCoro::waitFor(x.kisaEpg(QStringLiteral("2"))).isEmpty());
}

TEST_F(IstemciTest, HataMetinleri)
{
    const Xtream x = istemci();
    for (int kod : {500, 404, 403}) {
        ariza(QStringLiteral("get_live_categories"), QStringLiteral("status"), kod);
        const auto s = QCoro::waitFor(x.canliKategoriler());
        ASSERT_FALSE(s) << kod;
        EXPECT_EQ(s.hata().tur(), IcerikHatasi::Tur::Http);
        EXPECT_EQ(s.hata().metin(), QStringLiteral("HTTP %1").arg(kod));
    }

    // A closed port: the text is ours and never shows the address (it carries the password).
    QTcpServer bos;
    ASSERT_TRUE(bos.listen(QHostAddress::LocalHost));
    const quint16 port = bos.serverPort();
    bos.close();
    const Xtream kapali(QStringLiteral("http://127.0.0.1:%1").arg(port), QStringLiteral("ali"), QStringLiteral("gizli-s1fre"),
                        {1.0, {}});
    const auto s = QCoro::waitFor(kapali.canliKanallar());
    ASSERT_FALSE(s);
    const IcerikHatasi &h = s.hata();
    EXPECT_EQ(h.tur(), IcerikHatasi::Tur::Ag);
    EXPECT_TRUE(h.metin().startsWith(QStringLiteral("Sunucuya bağlanılamadı"))) << h.what();
    EXPECT_FALSE(h.metin().contains(QStringLiteral("gizli"))) << h.what();
    EXPECT_FALSE(h.metin().contains(QStringLiteral("127.0.0.1"))) << h.what();
}

TEST_F(IstemciTest, BoyutSiniriniAsanYanitHemenBirakilir)
{
    // Every request against an answer that never ends: given up at the size limit (8 MB here; the
    // build's own is far bigger), with the size error where errors are passed on and an empty
    // result elsewhere; the connection is let go, so no more than the limit and the loopback
    // connection's buffers ever left the server.
    constexpr qint64 mb = 1024 * 1024;
    XtreamSecenek secenek;
    secenek.boyutSiniri = 8 * mb;
    const Xtream x(sunucu->adres(), sunucu->kullanici(), sunucu->sifre(), secenek);
    for (const Islem &i : islemler()) {
        SCOPED_TRACE(i.ad);
        const int onceki = DemoPanel::sonsuzCevap(*sunucu).cevaplar;
        ariza(QString::fromLatin1(i.eylem), QStringLiteral("endless"));
        const Sonuc_ s = calistir(i, x);
        denetle(QStringLiteral("clear=1"));
        if (i.hataVerir) {
            ASSERT_TRUE(s.hata.has_value());
            EXPECT_EQ(s.hata->tur(), IcerikHatasi::Tur::Bozuk);
            EXPECT_EQ(s.hata->metin(), QStringLiteral("Sunucunun yanıtı çok büyük (en çok 8 MB)"));
        } else {
            EXPECT_EQ(s.boyut, 0);
        }
        const DemoPanel::SonsuzCevap c = DemoPanel::sonsuzCevapBitince(*sunucu);
        EXPECT_EQ(c.cevaplar, onceki + 1);
        EXPECT_FALSE(c.acik);
        EXPECT_LT(c.gonderilen, 8 * mb + 32 * mb);
    }

    // The build's own limit against an answer that announces more: given up on its header alone.
    ariza(QStringLiteral("get_live_streams"), QStringLiteral("endless"), int(BoyutSiniri::icerik / mb) + 1);
    const auto s = QCoro::waitFor(istemci().canliKanallar());
    ASSERT_FALSE(s);
    EXPECT_EQ(s.hata().metin(), QStringLiteral("Sunucunun yanıtı çok büyük (en çok %1 MB)").arg(BoyutSiniri::icerik / mb));
    const DemoPanel::SonsuzCevap c = DemoPanel::sonsuzCevapBitince(*sunucu);
    EXPECT_EQ(c.gonderilen, 0);
    EXPECT_FALSE(c.acik);
}

TEST_F(IstemciTest, ArizalarBelgelenenSonucaVarir)
{
    // Every fault the server can play, on every request: an unreadable body fails the requests
    // that pass errors on and empties the others; damaged shapes still give records; never a crash.
    const Xtream x = istemci();
    const QStringList bozanlar{QStringLiteral("truncate"), QStringLiteral("invalid-json")};
    const QStringList sekilBozanlar{QStringLiteral("invalid-utf8"), QStringLiteral("wrong-types"), QStringLiteral("nulls"),
                                    QStringLiteral("non-objects"), QStringLiteral("not-list")};
    for (const Islem &i : islemler()) {
        for (const QString &tur : bozanlar + sekilBozanlar) {
            SCOPED_TRACE(std::string(i.ad) + " / " + tur.toStdString());
            ariza(QStringLiteral("*"), tur);
            const Sonuc_ s = calistir(i, x);
            denetle(QStringLiteral("clear=1"));
            if (bozanlar.contains(tur)) {
                if (i.hataVerir) {
                    ASSERT_TRUE(s.hata.has_value());
                    EXPECT_EQ(s.hata->tur(), IcerikHatasi::Tur::Bozuk);
                    EXPECT_TRUE(s.hata->metin().startsWith(QStringLiteral("Sunucunun yanıtı okunamadı")));
                } else {
                    EXPECT_EQ(s.boyut, 0);
                }
            } else {
                EXPECT_FALSE(s.hata.has_value()) << (s.hata ? s.hata->what() : "");
            }
        }
    }
    // A list answer that is not a list gives an empty list.
    ariza(QStringLiteral("get_live_streams"), QStringLiteral("not-list"));
    EXPECT_TRUE(QCoro::waitFor(x.canliKanallar())->isEmpty());
}

namespace {

// The records of a body parsed whole, or its error.
template <typename T>
Sonuc<QList<T>> butunOkunan(const QByteArray &govde, QList<T> (*cevir)(Cevir::Eleman))
{
    try {
        simdjson::dom::parser p;
        return cevir(Cevir::ayristir(p, govde));
    } catch (const IcerikHatasi &h) {
        return h;
    }
}

QList<Afis> filmSonlari(Cevir::Eleman e)
{
    return Cevir::sonAfisler(e, false);
}

QList<Afis> diziSonlari(Cevir::Eleman e)
{
    return Cevir::sonAfisler(e, true);
}

template <typename T>
void ayni(const Sonuc<QList<T>> &istemci, const Sonuc<QList<T>> &beklenen)
{
    ASSERT_EQ(bool(istemci), bool(beklenen)) << (istemci ? beklenen.hata().what() : istemci.hata().what());
    if (beklenen)
        EXPECT_TRUE(*istemci == *beklenen) << istemci->size() << " records, expected " << beklenen->size();
    else
        EXPECT_EQ(istemci.hata().metin(), beklenen.hata().metin());
}

} // namespace

// The big lists of a big account (bodies over 4 MB, which the client reads a slice at a time) give
// the records, or the error, the same body gives parsed whole, also when the server damages them.
TEST(IstemciBuyukListeler, GovdeButunOkunmusGibi)
{
    DemoSunucu sunucu({QStringLiteral("--live"), QStringLiteral("30000"), QStringLiteral("--films"), QStringLiteral("30000"),
                       QStringLiteral("--series"), QStringLiteral("20000")});
    ASSERT_TRUE(sunucu.calisiyor());
    const Xtream x(sunucu.adres(), sunucu.kullanici(), sunucu.sifre());
    const auto govde = [&](const char *eylem) {
        return QCoro::waitFor(indir(x.istekAdresi({{QStringLiteral("action"), QString::fromLatin1(eylem)}})));
    };
    const auto ariza = [&](const QString &tur) {
        const QString sorgu = tur.isEmpty() ? QStringLiteral("clear=1") : QStringLiteral("action=*&kind=%1&value=0").arg(tur);
        QCoro::waitFor(indir(QUrl(sunucu.adres() + QStringLiteral("_demo/fault?") + sorgu)));
    };
    // Damaged shapes inside the elements are the converter's own tests; here what changes how a
    // body is cut: replaced bytes, a root that is not a list, a body that ends early or is no JSON.
    for (const QString tur : {QString(), QStringLiteral("invalid-utf8"), QStringLiteral("not-list"), QStringLiteral("truncate"),
                              QStringLiteral("invalid-json")}) {
        SCOPED_TRACE(tur.toStdString());
        ariza(tur);
        const QByteArray canli = govde("get_live_streams"), filmler = govde("get_vod_streams"), diziler = govde("get_series");
        for (const QByteArray *g : {&canli, &filmler, &diziler})
            ASSERT_GT(g->size(), 4 * 1024 * 1024);
        ayni(QCoro::waitFor(x.canliKanallar()), butunOkunan(canli, &Cevir::kanallar));
        ayni(QCoro::waitFor(x.filmler()), butunOkunan(filmler, &Cevir::filmler));
        ayni(QCoro::waitFor(x.diziler()), butunOkunan(diziler, &Cevir::diziler));
        // The newest: empty when the body does not read.
        const auto enYeni = [](const QByteArray &g, bool dizi) {
            const Sonuc<QList<Afis>> s = butunOkunan<Afis>(g, dizi ? &diziSonlari : &filmSonlari);
            return s ? *s : QList<Afis>();
        };
        EXPECT_TRUE(QCoro::waitFor(x.sonFilmler()) == enYeni(filmler, false));
        EXPECT_TRUE(QCoro::waitFor(x.sonDiziler()) == enYeni(diziler, true));
    }
}

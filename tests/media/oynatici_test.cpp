#include "kullanici_ajani.h"
#include "medya_ortak.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QThreadPool>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <qcorotask.h>

#include <memory>

namespace {

struct AkisTuru
{
    const char *ad;
    QString (*adres)();
    bool canli = false; // opened as the live TV screen opens a channel
    friend void PrintTo(const AkisTuru &t, std::ostream *os) { *os << t.ad; }
};

class HerAkis : public MedyaTesti, public ::testing::WithParamInterface<AkisTuru>
{
};

} // namespace

TEST_P(HerAkis, AcilirVeKonumIlerler)
{
    Oynatici o(sessizAyar());
    ASSERT_TRUE(o.hazir());
    const Oynatici::Secenekler secenekler = GetParam().canli ? Oynatici::canliAcilis() : Oynatici::Secenekler{};
    auto acilis = o.ac(GetParam().adres(), Oynatici::varsayilanBasliklar(), std::nullopt, secenekler);
    EXPECT_TRUE(o.tamponlaniyor()) << "buffering while it opens";
    ASSERT_TRUE(QCoro::waitFor(acilis));
    EXPECT_TRUE(bekle([&] { return o.konum() > 1.0; }, 10000)) << "position " << o.konum();
    EXPECT_TRUE(o.oynuyor());
    EXPECT_FALSE(o.tamponlaniyor());
    EXPECT_FALSE(o.bitti());
}

INSTANTIATE_TEST_SUITE_P(
    Akislar, HerAkis,
    ::testing::Values(AkisTuru{"CanliTs", [] { return MedyaTesti::canli(7, QStringLiteral(".ts")); }, true},
                      AkisTuru{"CanliHls", [] { return MedyaTesti::canli(7, QStringLiteral(".m3u8")); }, true},
                      AkisTuru{"Film", [] { return MedyaTesti::film(); }},
                      AkisTuru{"Bolum", [] { return MedyaTesti::adres(QStringLiteral("series"), QStringLiteral("10101.mkv")); }},
                      AkisTuru{"Radyo", [] { return MedyaTesti::canli(201, QStringLiteral(".ts")); }}),
    [](const auto &bilgi) { return std::string(bilgi.param.ad); });

using OynaticiTesti = MedyaTesti;

TEST_F(OynaticiTesti, TakilanAkistaKonumDonarOynaticiAcikKalir)
{
    Oynatici o(sessizAyar());
    QSignalSpy hatalar(&o, &Oynatici::hata);
    ASSERT_TRUE(QCoro::waitFor(o.ac(canli(7, QStringLiteral(".ts?stall=2")))));
    ASSERT_TRUE(bekle([&] { return o.konum() > 0.5; }, 8000));
    // The server goes silent after 2 s; what was buffered plays out, then the player waits for
    // data and the position stays.
    ASSERT_TRUE(bekle([&] { return o.tamponlaniyor(); }, 8000)) << "position " << o.konum();
    const double donmus = o.konum();
    QTest::qWait(2000);
    EXPECT_DOUBLE_EQ(o.konum(), donmus);
    EXPECT_LT(donmus, 3.5);
    EXPECT_TRUE(o.oynuyor()) << "still open, waiting for data";
    EXPECT_TRUE(o.tamponlaniyor());
    EXPECT_FALSE(o.bitti());
    EXPECT_EQ(hatalar.count(), 0);
}

// A film played to its end reports the end, never an error; a live stream whose server hangs up
// ends too (no error either: for a live stream the end is the server closing it).
TEST_F(OynaticiTesti, KopanBaglantiVeBitenFilmBittiBildirir)
{
    for (const QString &adres : {canli(7, QStringLiteral(".ts?drop=2")), film()}) {
        SCOPED_TRACE(adres.toStdString());
        Oynatici o(sessizAyar());
        QSignalSpy hatalar(&o, &Oynatici::hata);
        QSignalSpy bitti(&o, &Oynatici::bittiDegisti);
        ASSERT_TRUE(QCoro::waitFor(o.ac(adres)));
        if (adres.contains(QLatin1String("movie"))) {
            ASSERT_TRUE(bekle([&] { return o.sure() > 0; }, 5000));
            o.sar(o.sure() - 1);
        }
        EXPECT_TRUE(bekle([&] { return o.bitti() || hatalar.count() > 0; }, 10000));
        EXPECT_TRUE(o.bitti());
        EXPECT_EQ(hatalar.count(), 0) << (hatalar.isEmpty() ? "" : hatalar.first().value(0).toString().toStdString());
        ASSERT_FALSE(bitti.isEmpty());
        EXPECT_EQ(bitti.last().value(0).toBool(), true);
        EXPECT_FALSE(o.oynuyor());
    }
}

TEST_F(OynaticiTesti, AcilamayanAkisHataVerir)
{
    for (const QString &adres : {canli(7, QStringLiteral(".ts?status=404")), canli(7, QStringLiteral(".ts?status=500")),
                                 canli(99999, QStringLiteral(".ts"))}) {
        SCOPED_TRACE(adres.toStdString());
        Oynatici o(sessizAyar());
        QSignalSpy hatalar(&o, &Oynatici::hata);
        EXPECT_FALSE(QCoro::waitFor(o.ac(adres)));
        EXPECT_TRUE(bekle([&] { return hatalar.count() > 0; }, 5000));
        EXPECT_FALSE(hatalar.isEmpty() || hatalar.first().value(0).toString().isEmpty());
        EXPECT_FALSE(o.oynuyor());
        EXPECT_FALSE(o.tamponlaniyor());
    }
}

TEST_F(OynaticiTesti, SunucuyaKurulanArizaSayisiKadarIstegeUygulanir)
{
    QNetworkAccessManager ag;
    std::unique_ptr<QNetworkReply> yanit(
        ag.get(QNetworkRequest(QUrl(sunucuAdresi() + QStringLiteral("_demo/stream-fault?kind=status&value=500&count=1")))));
    ASSERT_TRUE(bekle([&] { return yanit->isFinished(); }, 5000));
    ASSERT_EQ(yanit->error(), QNetworkReply::NoError);

    Oynatici o(sessizAyar());
    EXPECT_FALSE(QCoro::waitFor(o.ac(canli(7, QStringLiteral(".ts")))));
    EXPECT_TRUE(QCoro::waitFor(o.ac(canli(7, QStringLiteral(".ts"))))) << "the fault applied to one request only";
}

TEST_F(OynaticiTesti, YavasIlkBaytBeklenir)
{
    Oynatici o(sessizAyar());
    ASSERT_TRUE(QCoro::waitFor(o.ac(canli(7, QStringLiteral(".ts?delay=1500")))));
    EXPECT_TRUE(bekle([&] { return o.konum() > 0.5; }, 8000));
}

TEST_F(OynaticiTesti, BaslangicKonumuSarmaHizVeSes)
{
    Oynatici o(sessizAyar());
    ASSERT_TRUE(QCoro::waitFor(o.ac(film(), Oynatici::varsayilanBasliklar(), 20.0)));
    ASSERT_TRUE(bekle([&] { return o.konum() >= 20.0; }, 5000)) << o.konum();
    EXPECT_LT(o.konum(), 25.0);
    EXPECT_NEAR(o.sure(), 60.0, 0.5);

    o.sar(40);
    EXPECT_TRUE(bekle([&] { return o.konum() >= 40.0 && o.konum() < 45.0; }, 5000)) << o.konum();

    o.hizAyarla(2.0);
    EXPECT_TRUE(bekle([&] { return o.hiz() == 2.0; }, 3000));
    o.sesAyarla(35);
    EXPECT_TRUE(bekle([&] { return o.ses() == 35.0; }, 3000));
    o.sesAyarla(250);
    EXPECT_TRUE(bekle([&] { return o.ses() == 100.0; }, 3000)) << "volume is kept within 0..100";

    o.oynatDuraklat();
    EXPECT_TRUE(bekle([&] { return o.duraklatildi() && !o.oynuyor(); }, 3000));
    const double durdugu = o.konum();
    QTest::qWait(600);
    EXPECT_DOUBLE_EQ(o.konum(), durdugu);
    o.oynatDuraklat();
    EXPECT_TRUE(bekle([&] { return o.oynuyor() && o.konum() > durdugu; }, 3000));

    o.durdur();
    EXPECT_TRUE(bekle([&] { return !o.oynuyor(); }, 3000));
    EXPECT_EQ(o.konum(), 0);
}

TEST_F(OynaticiTesti, HizliAdimlarToplanir)
{
    // Steps as a screen takes them from a held key, each from where the last seek will land:
    // taken while the film is still starting, and again while it plays. Seeks in a local file end
    // within milliseconds, so restarts (the opening's among them) fall between the steps.
    Oynatici o(sessizAyar());
    ASSERT_TRUE(QCoro::waitFor(o.ac(film())));
    const auto adimlar = [&o] {
        const double bas = o.hedefKonum();
        for (int i = 0; i < 4; ++i) {
            o.sar(o.hedefKonum() + 10);
            QTest::qWait(30);
        }
        return bas + 40;
    };
    double hedef = adimlar();
    EXPECT_TRUE(bekle([&] { return o.konum() >= hedef - 1 && o.konum() < hedef + 6; }, 5000)) << hedef << " " << o.konum();
    o.sar(5);
    ASSERT_TRUE(bekle([&] { return o.konum() >= 5 && o.konum() < 10 && o.hedefKonum() == o.konum(); }, 5000));
    hedef = adimlar();
    EXPECT_TRUE(bekle([&] { return o.konum() >= hedef - 1 && o.konum() < hedef + 6; }, 5000)) << hedef << " " << o.konum();
}

TEST_F(OynaticiTesti, SesVeAltyaziIzleriSecilir)
{
    Oynatici o(sessizAyar());
    ASSERT_TRUE(QCoro::waitFor(o.ac(film())));
    ASSERT_TRUE(bekle([&] { return o.sesIzleri().size() == 4; }, 5000));
    const QList<MedyaIzi> ses = o.sesIzleri();
    EXPECT_EQ(ses[0].id, QStringLiteral("auto"));
    EXPECT_EQ(ses[1].id, QStringLiteral("no"));
    EXPECT_EQ(ses[2].dil, QStringLiteral("tur"));
    EXPECT_EQ(ses[3].dil, QStringLiteral("eng"));
    ASSERT_EQ(o.altyaziIzleri().size(), 3);
    EXPECT_EQ(o.altyaziIzleri()[2].dil, QStringLiteral("tur"));

    o.sesIziSec(ses[3].id);
    EXPECT_TRUE(bekle([&] { return o.sesIzi() == ses[3].id; }, 3000)) << o.sesIzi().toStdString();

    // The view draws subtitles from the text of the selected track.
    o.altyaziIziSec(o.altyaziIzleri()[2].id);
    EXPECT_TRUE(bekle([&] { return o.altyaziMetni().startsWith(QStringLiteral("Altyazı")); }, 5000))
        << o.altyaziMetni().toStdString();
    o.altyaziIziSec(QStringLiteral("no"));
    EXPECT_TRUE(bekle([&] { return o.altyaziIzi() == QStringLiteral("no") && o.altyaziMetni().isEmpty(); }, 3000));
}

TEST_F(OynaticiTesti, IkiDilliKanalIkiSesIziListeler)
{
    Oynatici o(sessizAyar());
    ASSERT_TRUE(QCoro::waitFor(canliAc(o, canli(5, QStringLiteral(".ts")))));
    ASSERT_TRUE(bekle([&] { return o.sesIzleri().size() == 4; }, 8000)) << o.sesIzleri().size();
    EXPECT_EQ(o.sesIzleri()[2].dil, QStringLiteral("tur"));
    EXPECT_EQ(o.sesIzleri()[3].dil, QStringLiteral("eng"));
}

TEST_F(OynaticiTesti, OzellikOkumaVeYazmaSonucuDondurur)
{
    Oynatici o(sessizAyar());
    EXPECT_TRUE(QCoro::waitFor(o.ozellikYaz(QStringLiteral("network-timeout"), QStringLiteral("10"))));
    EXPECT_EQ(QCoro::waitFor(o.ozellikOku(QStringLiteral("network-timeout"))), std::optional<QString>(QStringLiteral("10.000000")));
    EXPECT_FALSE(QCoro::waitFor(o.ozellikYaz(QStringLiteral("no-such-property"), QStringLiteral("1"))));
    EXPECT_FALSE(QCoro::waitFor(o.ozellikYaz(QStringLiteral("network-timeout"), QStringLiteral("ten"))));
    EXPECT_EQ(QCoro::waitFor(o.ozellikOku(QStringLiteral("no-such-property"))), std::nullopt);
    // Nothing is playing: the frame information is not available.
    EXPECT_EQ(QCoro::waitFor(o.ozellikOku(QStringLiteral("video-frame-info/interlaced"))), std::nullopt);
    EXPECT_EQ(QCoro::waitFor(o.sayiOku(QStringLiteral("container-fps"))), std::nullopt);

    // The reconnect options replace "demuxer-lavf-o"; the protocol whitelist stays.
    const QString yeniden = QStringLiteral("reconnect=1,seg_max_retry=3");
    EXPECT_TRUE(QCoro::waitFor(o.ozellikYaz(QStringLiteral("demuxer-lavf-o"), yeniden)));
    const auto lavf = QCoro::waitFor(o.ozellikOku(QStringLiteral("demuxer-lavf-o")));
    ASSERT_TRUE(lavf.has_value());
    EXPECT_TRUE(lavf->contains(QLatin1String("protocol_whitelist"))) << lavf->toStdString();
    EXPECT_TRUE(lavf->contains(QLatin1String("seg_max_retry=3"))) << lavf->toStdString();
}

TEST_F(OynaticiTesti, YeniAcilisEskisiniBasarisizBitirir)
{
    Oynatici o(sessizAyar());
    auto ilk = o.ac(canli(7, QStringLiteral(".ts?delay=2000")));
    auto ikinci = o.ac(film());
    EXPECT_FALSE(QCoro::waitFor(ilk));
    EXPECT_TRUE(QCoro::waitFor(ikinci));
    EXPECT_TRUE(bekle([&] { return o.sure() > 50; }, 5000)) << "the film, not the channel, is playing";
}

namespace {
long yerlesikKB()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> alan = f.readAll().split(' ');
    return alan.size() > 1 ? alan[1].toLong() * 4 : 0;
}
} // namespace

TEST_F(OynaticiTesti, ElliKezYaratipBirakmakSizdirmaz)
{
#ifdef __GLIBC__
    // glibc keeps freed memory in one arena per thread that allocated it; libmpv's many short-lived
    // threads would make that look like growth. With few arenas, only a real leak grows.
    mallopt(M_ARENA_MAX, 2);
#endif
    long baslangic = 0;
    for (int i = 0; i < 50; ++i) {
        auto *o = new Oynatici(sessizAyar());
        ASSERT_TRUE(o->hazir());
        auto acilis = o->ac(film());
        if (i % 2 == 0) {
            ASSERT_TRUE(QCoro::waitFor(acilis));
            delete o;
        } else {
            // Released while libmpv is opening: an open the player had not seen loaded by then
            // completes as failed afterwards (a quick machine may have loaded it within the 20 ms).
            // The player answers an open when it handles libmpv's "loaded" event and resumes the
            // awaiting code from the event loop later, so the task may still be unfinished at the
            // release although its success was already decided. Whether the item had loaded shows
            // in the playing state, which the player sets in the same step, before the answer.
            QSignalSpy oynadi(o, &Oynatici::oynuyorDegisti);
            QTest::qWait(20);
            const bool yuklenmisti = !oynadi.isEmpty();
            delete o;
            const bool sonuc = QCoro::waitFor(acilis);
            if (!yuklenmisti)
                EXPECT_FALSE(sonuc) << "an open released before its item loaded completed as a success";
        }
        if (i == 9) {
            QThreadPool::globalInstance()->waitForDone();
            baslangic = yerlesikKB();
        }
    }
    QThreadPool::globalInstance()->waitForDone();
    const long son = yerlesikKB();
    EXPECT_LT(son - baslangic, 24 * 1024) << "resident memory grew from " << baslangic << " kB to " << son << " kB";
}

// The open command goes to libmpv with named arguments (read the same from libmpv 0.35 on, where
// positions moved in 0.38): the address, the start position and every request header arrive.
TEST_F(OynaticiTesti, AcmaKomutuAdlariylaAdresBaslikVeBaslangiciIletir)
{
    Oynatici o(sessizAyar());
    const Oynatici::Basliklar basliklar{{QStringLiteral("User-Agent"), QString::fromLatin1(kullaniciAjani)},
                                        {QStringLiteral("X-Velmora-Deneme"), QStringLiteral("evet")},
                                        {QStringLiteral("Referer"), QStringLiteral("http://r.example/a")}};
    ASSERT_TRUE(QCoro::waitFor(o.ac(film(), basliklar, 30.0)));
    ASSERT_TRUE(bekle([&] { return o.konum() >= 30.0; }, 5000)) << o.konum();
    EXPECT_LT(o.konum(), 35.0);

    QNetworkAccessManager ag;
    std::unique_ptr<QNetworkReply> yanit(
        ag.get(QNetworkRequest(QUrl(sunucuAdresi() + QStringLiteral("_demo/stream-headers")))));
    ASSERT_TRUE(bekle([&] { return yanit->isFinished(); }, 5000));
    const QJsonObject gelen = QJsonDocument::fromJson(yanit->readAll()).object();
    EXPECT_EQ(gelen.value(QStringLiteral("user-agent")).toString(), QString::fromLatin1(kullaniciAjani));
    EXPECT_EQ(gelen.value(QStringLiteral("x-velmora-deneme")).toString(), QStringLiteral("evet"));
    EXPECT_EQ(gelen.value(QStringLiteral("referer")).toString(), QStringLiteral("http://r.example/a"));

    // Without a start position the item plays from its beginning.
    ASSERT_TRUE(QCoro::waitFor(o.ac(film())));
    ASSERT_TRUE(bekle([&] { return o.konum() > 0.2; }, 5000)) << o.konum();
    EXPECT_LT(o.konum(), 10.0);
}

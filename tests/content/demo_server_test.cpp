// The local content server the other tests lean on: answer shapes over real HTTP, planned faults,
// the request counter.
#include "arsiv_adresi.h"
#include "demo_sunucu.h"
#include "xtream.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStringDecoder>
#include <QTcpSocket>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

namespace {

// Status and body of one HTTP answer as the tests read it; a status of 0 means the reply carried
// no HTTP status code.
struct Cevap {
    int durum = 0;
    QByteArray govde;
    QJsonValue json() const
    {
        const QJsonDocument d = QJsonDocument::fromJson(govde);
        // Any document that is not an array comes back as an object, so a body that fails to parse
        // also yields an empty object rather than an error.
        return d.isArray() ? QJsonValue(d.array()) : QJsonValue(d.object());
    }
};

class DemoSunucuTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // One server serves the whole suite, with 20 live and 3 radio channels, which is where the
        // tests' count of 23 comes from. The not-list fault on get_vod_categories is planned at
        // start-up, and the run-time fault test checks it.
        sunucu = new DemoSunucu({QStringLiteral("--live"), QStringLiteral("20"), QStringLiteral("--radio"), QStringLiteral("3"),
                                 QStringLiteral("--fault"), QStringLiteral("get_vod_categories:not-list")});
    }
    static void TearDownTestSuite()
    {
        // Runs once after the last test of the suite, so every test shares the same server and any
        // state it keeps.
        delete sunucu;
        sunucu = nullptr;
    }
    void SetUp() override
    {
        // An assertion in SetUp stops the test body from running against a server that did not
        // start.
        ASSERT_TRUE(sunucu->calisiyor());
        // Drops any fault still planned for get_live_categories, so each test starts without one
        // there; the answer is not checked.
        getir(QStringLiteral("_demo/fault?clear=1&action=get_live_categories"));
    }

    // Builds a player_api.php address with the account's username and the given password, which
    // defaults to the right one. An empty action leaves the action item out, and the account test
    // shows that this asks for account info. Extra pairs are added in the order given.
    static QUrl api(const QString &eylem, const QString &sifre = sunucu->sifre(), const QList<QPair<QString, QString>> &ek = {})
    {
        QUrl adres(sunucu->adres() + QStringLiteral("player_api.php"));
        QUrlQuery sorgu;
        sorgu.addQueryItem(QStringLiteral("username"), sunucu->kullanici());
        sorgu.addQueryItem(QStringLiteral("password"), sifre);
        if (!eylem.isEmpty())
            sorgu.addQueryItem(QStringLiteral("action"), eylem);
        for (const auto &[ad, deger] : ek)
            sorgu.addQueryItem(ad, deger);
        adres.setQuery(sorgu);
        return adres;
    }

    static Cevap getir(const QUrl &adres)
    {
        // Blocks by spinning a local event loop until the reply finishes, so each call is one
        // complete round trip before the test goes on.
        QNetworkAccessManager nam;
        QNetworkReply *yanit = nam.get(QNetworkRequest(adres));
        QEventLoop dongu;
        QObject::connect(yanit, &QNetworkReply::finished, &dongu, &QEventLoop::quit);
        dongu.exec();
        // The reply has finished here, so readAll gets the whole body; the status is read from the
        // reply's HTTP status attribute.
        Cevap c{yanit->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), yanit->readAll()};
        yanit->deleteLater();
        return c;
    }
    static Cevap getir(const QString &yol) { return getir(QUrl(sunucu->adres() + yol)); }

    static DemoSunucu *sunucu;
};

DemoSunucu *DemoSunucuTest::sunucu = nullptr;

TEST_F(DemoSunucuTest, AccountAcceptsTheRightPairAndRefusesAWrongOne)
{
    const QJsonObject kabul = getir(api({})).json().toObject();
    const QJsonObject bilgi = kabul[QStringLiteral("user_info")].toObject();
    EXPECT_EQ(bilgi[QStringLiteral("auth")].toInt(), 1);
    EXPECT_EQ(bilgi[QStringLiteral("username")].toString(), sunucu->kullanici());
    EXPECT_EQ(bilgi[QStringLiteral("is_trial")].toString(), QStringLiteral("0"));
    // The expiry is a text of epoch seconds about 30 days ahead.
    const qint64 bitis = bilgi[QStringLiteral("exp_date")].toString().toLongLong();
    // The 29-day margin leaves room below the roughly 30 days the server gives, so a little clock
    // drift cannot fail the check.
    EXPECT_GT(bitis, QDateTime::currentSecsSinceEpoch() + 29 * 86400);
    EXPECT_TRUE(kabul[QStringLiteral("server_info")].isObject());

    // A wrong password gets exactly this body, while list actions get an empty array.
    EXPECT_EQ(getir(api({}, QStringLiteral("yanlis"))).govde, QByteArray("{\"user_info\":{\"auth\":0}}"));
    EXPECT_EQ(getir(api(QStringLiteral("get_live_streams"), QStringLiteral("yanlis"))).govde, QByteArray("[]"));
}

TEST_F(DemoSunucuTest, LiveListNumbersTvFirstThenRadio)
{
    const Cevap c = getir(api(QStringLiteral("get_live_streams")));
    ASSERT_EQ(c.durum, 200);
    const QJsonArray liste = c.json().toArray();
    // 23 is 20 TV channels plus 3 radio channels, set in SetUpTestSuite.
    ASSERT_EQ(liste.size(), 23);
    for (int i = 0; i < liste.size(); ++i) {
        const QJsonObject k = liste[i].toObject();
        // Ids run 1 to 23 without gaps, with indexes 0 to 19 for TV and 20 to 22 for radio.
        EXPECT_EQ(k[QStringLiteral("stream_id")].toInt(), i + 1);
        EXPECT_EQ(k[QStringLiteral("stream_type")].toString(), i < 20 ? QStringLiteral("live") : QStringLiteral("radio_streams"));
        if (i < 8)
            EXPECT_EQ(k[QStringLiteral("category_id")].toString(), QStringLiteral("1"));
    }
    // Pictures point at the server itself and are served there.
    const QString logo = liste[0].toObject()[QStringLiteral("stream_icon")].toString();
    ASSERT_TRUE(logo.startsWith(sunucu->adres()));
    const Cevap resim = getir(QUrl(logo));
    EXPECT_EQ(resim.durum, 200);
    // A PNG file starts with byte 0x89 followed by the letters PNG.
    EXPECT_TRUE(resim.govde.startsWith("\x89PNG"));
}

TEST_F(DemoSunucuTest, FaultSetAtRunTimeAppliesUntilClearedOrCounted)
{
    // Set on the command line.
    EXPECT_TRUE(getir(api(QStringLiteral("get_vod_categories"))).json().isObject());

    const QString eylem = QStringLiteral("get_live_categories");
    // A status fault without a count stays in force, so two calls in a row both get 500 until the
    // clear below.
    ASSERT_EQ(getir(QStringLiteral("_demo/fault?action=get_live_categories&kind=status&value=500")).durum, 200);
    EXPECT_EQ(getir(api(eylem)).durum, 500);
    EXPECT_EQ(getir(api(eylem)).durum, 500);
    getir(QStringLiteral("_demo/fault?clear=1"));
    EXPECT_EQ(getir(api(eylem)).durum, 200);

    // count=1 limits the fault to one answer: the first list is cut short and does not parse (a
    // null document), and the next one is whole again.
    getir(QStringLiteral("_demo/fault?action=get_live_categories&kind=truncate&count=1"));
    EXPECT_TRUE(QJsonDocument::fromJson(getir(api(eylem)).govde).isNull());
    EXPECT_TRUE(getir(api(eylem)).json().isArray());

    // The fault endpoint refuses a kind it does not know with 400.
    EXPECT_EQ(getir(QStringLiteral("_demo/fault?action=x&kind=unknown")).durum, 400);
}

TEST_F(DemoSunucuTest, DamagedListsKeepTheShapeTheirKindPromises)
{
    // Pairs a fault kind with a check that the damaged body still has the shape that kind
    // promises.
    struct Durum {
        const char *tur;
        std::function<bool(const QByteArray &)> dogru;
    };
    // Yields an empty array when the body does not parse or is not an array.
    const auto liste = [](const QByteArray &g) { return QJsonDocument::fromJson(g).array(); };
    const QList<Durum> durumlar = {
        {"wrong-types", [&](const QByteArray &g) { return liste(g)[0].toObject()[QStringLiteral("stream_id")].isString(); }},
        {"nulls", [&](const QByteArray &g) { return liste(g)[0].toObject()[QStringLiteral("name")].isNull(); }},
        {"non-objects", [&](const QByteArray &g) {
             const QJsonArray l = liste(g);
             // Non-object entries are mixed in, but all 23 channels must still be there as
             // objects, so the list grows past 23.
             return l.size() > 23 && std::count_if(l.begin(), l.end(), [](const QJsonValue &v) { return v.isObject(); }) == 23;
         }},
        {"not-list", [](const QByteArray &g) { return QJsonDocument::fromJson(g).object().size() == 23; }},
        {"invalid-utf8", [](const QByteArray &g) {
             QStringDecoder utf8(QStringDecoder::Utf8);
             const QString metin = utf8(g);
             // The bytes must fail UTF-8 decoding while the body still opens like an array of
             // objects, so the damage is in the text, not the structure.
             return utf8.hasError() && g.startsWith("[{");
         }},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.tur);
        getir(QStringLiteral("_demo/fault?action=get_live_streams&count=1&kind=") + QLatin1String(d.tur));
        const Cevap c = getir(api(QStringLiteral("get_live_streams")));
        // None of the damage kinds changes the HTTP status.
        EXPECT_EQ(c.durum, 200);
        EXPECT_TRUE(d.dogru(c.govde));
    }
    EXPECT_EQ(getir(api(QStringLiteral("get_live_streams"))).json().toArray().size(), 23);
}

TEST_F(DemoSunucuTest, DelayedAnswerDoesNotHoldUpOthers)
{
    // get_series gets a one-time 2000 ms delay.
    getir(QStringLiteral("_demo/fault?action=get_series&kind=delay&value=2000&count=1"));
    QNetworkAccessManager nam;
    QElapsedTimer saat;
    saat.start();
    // Declared after nam so it is destroyed first. nam is the reply's parent and would otherwise
    // delete it before unique_ptr deletes it again.
    std::unique_ptr<QNetworkReply> yavas(nam.get(QNetworkRequest(api(QStringLiteral("get_series")))));
    // The account request must finish while the delayed one is still pending, which shows the
    // server answers requests side by side.
    EXPECT_EQ(getir(api({})).durum, 200);
    EXPECT_FALSE(yavas->isFinished());
    QEventLoop dongu;
    QObject::connect(yavas.get(), &QNetworkReply::finished, &dongu, &QEventLoop::quit);
    dongu.exec();
    // The 1900 ms floor leaves 100 ms of timer slack under the planned 2000 ms delay.
    EXPECT_GE(saat.elapsed(), 1900);
    EXPECT_TRUE(QJsonDocument::fromJson(yavas->readAll()).isArray());
}

TEST_F(DemoSunucuTest, CounterTellsHowManyRequestsAnActionGot)
{
    // The counter is read before and after, so earlier tests' calls to the same action do not
    // matter.
    const auto sayac = [] { return getir(QStringLiteral("_demo/requests?action=get_short_epg")).govde.toInt(); };
    const int once = sayac();
    // Channel 3 with a limit of 3 should give exactly three listings.
    const QList<QPair<QString, QString>> kanal{{QStringLiteral("stream_id"), QStringLiteral("3")}, {QStringLiteral("limit"), QStringLiteral("3")}};
    const QJsonArray programlar = getir(api(QStringLiteral("get_short_epg"), sunucu->sifre(), kanal))
                                      .json()
                                      .toObject()[QStringLiteral("epg_listings")]
                                      .toArray();
    EXPECT_EQ(programlar.size(), 3);
    getir(api(QStringLiteral("get_short_epg"), sunucu->sifre(), kanal));
    EXPECT_EQ(sayac(), once + 2);
}

// A live channel as a head-end serves it: one stream shared by its clients, each client starting
// with the stream's tables and a key frame (so it can decode at once); "stall=0" sends the
// answer's header and nothing more.
TEST_F(DemoSunucuTest, LiveChannelIsSharedAndEveryClientStartsAtAKeyFrame)
{
    // Stream address for channel 7 in the live/user/password form.
    const QString yol = QStringLiteral("live/%1/%2/7.ts").arg(sunucu->kullanici(), sunucu->sifre());
    // The body of a stream answer read for `ms`; the header taken off.
    const auto oku = [&](QTcpSocket &s, QByteArray &govde, int ms) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms)
            if (s.waitForReadyRead(50))
                govde += s.readAll();
        // If the header's blank line has not arrived yet, no body is returned.
        const qsizetype son = govde.indexOf("\r\n\r\n");
        return son < 0 ? QByteArray() : govde.mid(son + 4);
    };
    // Raw sockets are used so the body can be read while the stream stays open, and so an answer
    // that stops after its header can be seen.
    const auto baglan = [&](QTcpSocket &s, const QString &ek) {
        const QUrl u(sunucu->adres());
        s.connectToHost(u.host(), quint16(u.port()));
        EXPECT_TRUE(s.waitForConnected(5000));
        s.write("GET /" + (yol + ek).toUtf8() + " HTTP/1.1\r\nHost: x\r\n\r\n");
    };
    QTcpSocket ilk, ikinci, sessiz;
    QByteArray ilkHam, ikinciHam, sessizHam;
    baglan(ilk, {});
    // The first client streams for 2.5 s before the others join, so the channel is already running
    // when the second one connects.
    const QByteArray once = oku(ilk, ilkHam, 2500);
    // 188 bytes is one MPEG-TS packet, so this asks for more than ten packets.
    ASSERT_GT(once.size(), 188 * 10);
    baglan(ikinci, {});
    baglan(sessiz, QStringLiteral("?stall=0"));
    // The second client is read first for 1.5 s and then the first client for 0.5 s more, so the
    // first one's buffer spans everything the second one received.
    const QByteArray ikinciGovde = oku(ikinci, ikinciHam, 1500);
    const QByteArray ilkGovde = oku(ilk, ilkHam, 500);
    const QByteArray sessizGovde = oku(sessiz, sessizHam, 200);

    ASSERT_GT(ikinciGovde.size(), 188 * 10);
    // The body must hold whole packets only.
    EXPECT_EQ(ikinciGovde.size() % 188, 0);
    // The 13-bit PID is the low 5 bits of byte 1 followed by byte 2. For example, bytes 0x40 0x00
    // give PID 0.
    const auto pid = [](const QByteArray &p) { return ((uchar(p[1]) & 0x1f) << 8) | uchar(p[2]); };
    // The tables first (PAT, then the PMT), then a packet that starts a key frame.
    EXPECT_EQ(ikinciGovde[0], char(0x47));
    // PID 0 carries the PAT.
    EXPECT_EQ(pid(ikinciGovde.mid(0, 188)), 0);
    // The third packet starts at 376 = 2 × 188, right after the PAT and PMT packets.
    const QByteArray ucuncu = ikinciGovde.mid(376, 188);
    // Bit 0x40 of byte 1 is the payload unit start indicator.
    const bool birimBasi = uchar(ucuncu[1]) & 0x40;
    // Bits 5 to 4 of byte 3 are the adaptation field control, and the value 2 bit means an
    // adaptation field is present. Byte 4 is that field's length, and bit 0x40 of byte 5 is the
    // random access indicator.
    const bool rastgeleErisim = ((uchar(ucuncu[3]) >> 4) & 2) && uchar(ucuncu[4]) > 0 && (uchar(ucuncu[5]) & 0x40);
    EXPECT_TRUE(birimBasi && rastgeleErisim);
    // Shared: after its start, the second client gets the very bytes the first one got.
    EXPECT_TRUE(ilkGovde.contains(ikinciGovde.mid(188 * 2, 188 * 20)));

    // With stall=0 the client still gets the status line of a 200 answer.
    EXPECT_TRUE(sessizHam.startsWith("HTTP/1.1 200"));
    EXPECT_TRUE(sessizGovde.isEmpty()) << sessizGovde.size();
    // The server keeps the silent connection open instead of closing it.
    EXPECT_EQ(sessiz.state(), QAbstractSocket::ConnectedState);
}

} // namespace

// Catch-up: an archived channel's full table covers its archive's days and marks what ended inside
// the window; a programme addressed by the client's own address building is served in both forms,
// its start read in the server's zone (three hours from this machine's), and nothing else is.
TEST_F(DemoSunucuTest, ArchivedChannelListsPastDaysAndServesItsProgrammesByTheServerClock)
{
    const QJsonObject hesap = getir(api({})).json().toObject();
    // The server clock is taken from server_info in the account answer.
    const SunucuSaati saat = SunucuSaati::bilgiden(hesap[QStringLiteral("server_info")].toObject().toVariantMap());
    const qint64 simdi = QDateTime::currentSecsSinceEpoch();
    // The offsets are compared at the same instant, so a daylight-saving change on either side is
    // covered by the current rules.
    EXPECT_EQ(saat.bolge().offsetFromUtc(QDateTime::currentDateTimeUtc()),
              QDateTime::currentDateTime().offsetFromUtc() + 3 * 3600);

    // Channel 5 keeps 3 days; both names of the full table answer the same.
    const Cevap tablo = getir(api(QStringLiteral("get_simple_data_table"), sunucu->sifre(), {{QStringLiteral("stream_id"), QStringLiteral("5")}}));
    // Both action names must give byte-for-byte the same table.
    EXPECT_EQ(getir(api(QStringLiteral("get_simple_date_table"), sunucu->sifre(), {{QStringLiteral("stream_id"), QStringLiteral("5")}})).govde,
              tablo.govde);
    const QJsonArray liste = tablo.json().toObject()[QStringLiteral("epg_listings")].toArray();
    ASSERT_FALSE(liste.isEmpty());
    std::optional<QJsonObject> dunAksam;
    int arsivde = 0;
    qint64 enErken = simdi;
    for (const QJsonValue &v : liste) {
        const QJsonObject p = v.toObject();
        // Timestamps arrive as text of epoch seconds.
        const qint64 bas = p[QStringLiteral("start_timestamp")].toString().toLongLong();
        const qint64 bit = p[QStringLiteral("stop_timestamp")].toString().toLongLong();
        enErken = std::min(enErken, bas);
        const bool var = p[QStringLiteral("has_archive")].toInt() == 1;
        // has_archive is 1 exactly when the programme started within the last 3 days and has
        // already ended. A programme still running (stop after now) is not archived.
        EXPECT_EQ(var, bas >= simdi - 3 * 86400 && bit <= simdi) << bas;
        arsivde += var;
        // Takes the first archived programme in listing order that started at least a day ago.
        if (var && bas <= simdi - 86400 && !dunAksam)
            dunAksam = p;
    }
    // The table must reach back at least two days.
    EXPECT_LE(enErken, simdi - 2 * 86400);
    EXPECT_GT(arsivde, 10);
    ASSERT_TRUE(dunAksam);
    const QDateTime bas = QDateTime::fromSecsSinceEpoch(dunAksam->value(QStringLiteral("start_timestamp")).toString().toLongLong());
    const QDateTime bit = QDateTime::fromSecsSinceEpoch(dunAksam->value(QStringLiteral("stop_timestamp")).toString().toLongLong());
    // The hour the server's own listing gives the programme.
    const int saatBasi = QDateTime::fromString(dunAksam->value(QStringLiteral("start")).toString(),
                                               QStringLiteral("yyyy-MM-dd HH:mm:ss")).time().hour();

    // A client with the same account, so the address comes from the client's own address building.
    const Xtream istemci(sunucu->adres(), sunucu->kullanici(), sunucu->sifre());
    // Addresses the chosen programme on channel 5 by default, with its start converted through the
    // server clock.
    const auto adres = [&](ArsivYolu yol, const QString &sid = QStringLiteral("5")) {
        return QUrl(arsivAdresi(istemci, sid, bas, bit, saat, yol));
    };
    const Cevap liste3u = getir(adres({ArsivBicimi::Yol, ArsivKabi::M3u8}));
    EXPECT_EQ(liste3u.durum, 200);
    // The playlist names its clip by the hour the server's listing shows. If the start were read
    // in this machine's zone instead, the hour would be three off and the name would not match.
    EXPECT_TRUE(liste3u.govde.contains("/timeshift-clip/" + QByteArray::number(saatBasi) + ".ts")) << liste3u.govde.constData();
    // The path and php forms with a TS container must both serve a real stream of over 100 kB.
    for (const ArsivYolu yol : {ArsivYolu{ArsivBicimi::Yol, ArsivKabi::Ts}, ArsivYolu{ArsivBicimi::Php, ArsivKabi::Ts}}) {
        const Cevap c = getir(adres(yol));
        EXPECT_EQ(c.durum, 200);
        EXPECT_GT(c.govde.size(), 100'000);
        EXPECT_EQ(c.govde.at(0), char(0x47)); // MPEG-TS sync byte
    }

    // Refused: another password, a channel without an archive, a start outside the window, a
    // form turned off (and on again).
    const Xtream yanlis(sunucu->adres(), sunucu->kullanici(), QStringLiteral("yanlis"));
    // A wrong password is refused with 403; {} is the default archive form.
    EXPECT_EQ(getir(QUrl(arsivAdresi(yanlis, QStringLiteral("5"), bas, bit, saat, {}))).durum, 403);
    EXPECT_EQ(getir(adres({}, QStringLiteral("6"))).durum, 404);
    // Moving the programme three days back puts its start outside channel 5's 3-day window.
    EXPECT_EQ(getir(QUrl(arsivAdresi(istemci, QStringLiteral("5"), bas.addDays(-3), bit.addDays(-3), saat, {}))).durum, 404);
    getir(QStringLiteral("_demo/timeshift?off=path"));
    EXPECT_EQ(getir(adres({})).durum, 404);
    EXPECT_EQ(getir(adres({ArsivBicimi::Php, ArsivKabi::Ts})).durum, 200);
    // Restores every form. The setting lives on the shared server and SetUp does not reset it, so
    // without this it would outlast the test.
    getir(QStringLiteral("_demo/timeshift?clear=1"));
    EXPECT_EQ(getir(adres({})).durum, 200);
}

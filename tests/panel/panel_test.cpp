// The panel client: its base addresses, the guide request on the wire against the demo panel,
// the order in which bases are tried, and how a guide answer is read.
#include "demo_panel_testi.h"
#include "elle_saat.h"
#include "panel.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTcpServer>

#include <qcorotask.h>

#include <gtest/gtest.h>

namespace {

// ORLIX_PANEL is used as given when it is https, or plain http to this machine's loopback; any
// other value is refused and the default panel is used, as when it is not set.
TEST(PanelTabanlari, OrtamDegeriVarsayilaniYaDaVerileniSecer)
{
    // Each case gives a name for the trace, the ORLIX_PANEL value (nullopt means the variable is
    // removed, an empty QByteArray means it is set to empty) and the exact base list the client
    // must end up with.
    struct Durum
    {
        const char *ad;
        std::optional<QByteArray> ortam;
        QStringList beklenen;
    };
    // Read once so that every refused value is compared with the same one-entry list.
    const QString varsayilan = Panel::varsayilanTaban();
    const Durum durumlar[] = {
        {"yok", std::nullopt, {varsayilan}},
        {"bos", QByteArray(), {varsayilan}},
        {"verilen", QByteArray("http://127.0.0.1:9/panel/"), {QStringLiteral("http://127.0.0.1:9/panel/")}},
        {"https", QByteArray("https://panel.example:8443/p"), {QStringLiteral("https://panel.example:8443/p")}},
        {"HTTPS", QByteArray("HTTPS://panel.example"), {QStringLiteral("HTTPS://panel.example")}},
        {"loopback /8", QByteArray("http://127.45.6.7:8080"), {QStringLiteral("http://127.45.6.7:8080")}},
        {"ipv6 loopback", QByteArray("http://[::1]:8080"), {QStringLiteral("http://[::1]:8080")}},
        {"localhost", QByteArray("http://LocalHost:8080/p"), {QStringLiteral("http://LocalHost:8080/p")}},
        {"http elsewhere", QByteArray("http://panel.example"), {varsayilan}},
        {"http private address", QByteArray("http://192.168.1.10:8080"), {varsayilan}},
        {"http all addresses", QByteArray("http://0.0.0.0:8080"), {varsayilan}},
        {"http ipv6 elsewhere", QByteArray("http://[2001:db8::1]"), {varsayilan}},
        {"loopback-looking name", QByteArray("http://127.0.0.1.panel.example"), {varsayilan}},
        {"localhost-looking name", QByteArray("http://localhost.panel.example"), {varsayilan}},
        {"user info", QByteArray("http://127.0.0.1@panel.example"), {varsayilan}},
        {"other scheme", QByteArray("ftp://127.0.0.1"), {varsayilan}},
        {"no scheme", QByteArray("panel.example"), {varsayilan}},
        {"no host", QByteArray("https://"), {varsayilan}},
    };
    // The earlier value and whether it was set at all are saved. qgetenv alone gives an empty
    // array both for unset and for empty, so the separate flag is what lets the restore below
    // unset rather than leave it empty.
    const QByteArray onceki = qgetenv("ORLIX_PANEL");
    const bool vardi = qEnvironmentVariableIsSet("ORLIX_PANEL");
    for (const Durum &d : durumlar) {
        // Names the case on any failure in this pass, since all cases share one EXPECT line.
        SCOPED_TRACE(d.ad);
        if (d.ortam)
            qputenv("ORLIX_PANEL", *d.ortam);
        else
            qunsetenv("ORLIX_PANEL");
        // A new Panel for each case, so each one sees the variable just set or removed.
        EXPECT_EQ(Panel().tabanlar(), d.beklenen);
    }
    // Puts the environment back as it was, so later tests in the same run see the user's own
    // ORLIX_PANEL or none.
    if (vardi)
        qputenv("ORLIX_PANEL", onceki);
    else
        qunsetenv("ORLIX_PANEL");
    // The default base is itself https, which is the one scheme accepted for any host.
    EXPECT_TRUE(varsayilan.startsWith(QStringLiteral("https://")));
    // The same string must appear as the _ua field of the guide request checked further down.
    EXPECT_EQ(Panel::ua(), QByteArrayLiteral("VelmoraMasaustu/1.8.0 (windows)"));
}

// epgOku yields nullopt for a body that is not UTF-8 JSON, an empty map for JSON without a
// programlar object, and otherwise a map from channel key to its Program list.
TEST(PanelEpgOku, DegerKurallari)
{
    // sifir is what a time field that cannot be read becomes. t2 is t plus 1800 s.
    const QDateTime sifir = QDateTime::fromSecsSinceEpoch(0);
    const QDateTime t = QDateTime::fromSecsSinceEpoch(1765900800);
    const QDateTime t2 = QDateTime::fromSecsSinceEpoch(1765902600);

    // Not UTF-8 JSON: the next base is asked.
    for (const QByteArray bozuk : {QByteArray("<html>"), QByteArray("{\"programlar\":"), QByteArray("{\"a\":\"\xFF\"}")})
        EXPECT_FALSE(Panel::epgOku(bozuk).has_value()) << bozuk.constData();
    // JSON without a programlar object: no data, and the search ends.
    for (const QByteArray bos : {QByteArray("{}"), QByteArray("[]"), QByteArray("{\"programlar\":[]}"), QByteArray("null")}) {
        const auto a = Panel::epgOku(bos);
        ASSERT_TRUE(a.has_value()) << bos.constData();
        EXPECT_TRUE(a->isEmpty()) << bos.constData();
    }

    // A leading UTF-8 byte order mark is accepted. Under "7", the first entry fills every field.
    // The second has a numeric title that becomes "42", a fractional start cut to t, an unreadable
    // end that becomes sifir, and no "a". 5, "x" and null are not objects and are dropped.
    // {"b":null} gives an all-empty Program.
    const auto a = Panel::epgOku("\xEF\xBB\xBF{\"programlar\":{"
                                 "\"7\":[{\"t\":\"Haber\",\"b\":1765900800,\"s\":\"1765902600\",\"a\":\"Gündem\"},"
                                 "       {\"t\":42,\"b\":1765900800.9,\"s\":\"yarın\"},"
                                 "       5, \"x\", null,"
                                 "       {\"b\":null}],"
                                 "\"8\":\"liste değil\","
                                 "\"9\":[]}}");
    ASSERT_TRUE(a.has_value());
    // "8" holds a string, not a list, so it is dropped. "9" is kept although its list is empty.
    EXPECT_EQ(a->keys(), (QStringList{QStringLiteral("7"), QStringLiteral("9")}));
    const QList<Program> l = a->value(QStringLiteral("7"));
    // Six array items go in, and only the three objects come out.
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0], (Program{QStringLiteral("Haber"), t, t2, QStringLiteral("Gündem")}));
    // 1765900800.9 must equal t, so the fraction is cut off, not rounded up.
    EXPECT_EQ(l[1], (Program{QStringLiteral("42"), t, sifir, QString()}));
    EXPECT_EQ(l[2], (Program{QString(), sifir, sifir, QString()}));
    EXPECT_EQ(l[0].bas.timeSpec(), Qt::LocalTime);
}

// Both bases are on the same demo server under the paths "bir" and "iki", so the request count per
// path shows which base was asked and how often.
class PanelEpgTest : public DemoPanelTesti<>
{
protected:
    void SetUp() override
    {
        // Stops SetUp here if the demo panel failed to start, since sunucu is used on the next
        // line.
        ASSERT_NO_FATAL_FAILURE(DemoPanelTesti::SetUp());
        panel.tabanlarKur(QStringList{DemoPanel::taban(*sunucu, QStringLiteral("bir")),
                                      DemoPanel::taban(*sunucu, QStringLiteral("iki"))});
    }
    // Runs the coroutine to its end on this thread, so every test reads the finished result.
    Panel::Akislar epg(const QList<Kanal> &kanallar)
    {
        return QCoro::waitFor(panel.epg(kanallar, bas, son));
    }

    Panel panel;
    // A twelve-hour window: son is 1765900800 + 43200 = 1765944000, the figure the request test
    // expects on the wire.
    const QDateTime bas = QDateTime::fromSecsSinceEpoch(1765900800);
    const QDateTime son = QDateTime::fromSecsSinceEpoch(1765900800 + 12 * 3600);
};

// Seventy channels are passed, but one request carrying only the first sixty reaches the panel.
// The other ten are not asked for at all.
TEST_F(PanelEpgTest, IstekFormuEnFazlaAltmisKanalVeSaniyeCinsindenAraliktir)
{
    QList<Kanal> kanallar;
    for (int i = 1; i <= 70; ++i)
        kanallar.append(Kanal(QString::number(i), QStringLiteral("Kanal \"%1\" & ş").arg(i), {}, {}, QStringLiteral("k%1.tr").arg(i)));
    epg(kanallar);

    // Every request the demo panel received at the first base's guide path, as JSON objects of its
    // form fields.
    const QJsonArray alinan = DemoPanel::alinan(*sunucu, QStringLiteral("bir/epg"));
    ASSERT_EQ(alinan.size(), 1);
    const QJsonObject o = alinan.at(0).toObject();
    EXPECT_EQ(o.value(QStringLiteral("_ua")).toString(), QStringLiteral("VelmoraMasaustu/1.8.0 (windows)"));
    // Both ends of the window travel as decimal strings of seconds since the epoch.
    EXPECT_EQ(o.value(QStringLiteral("bas")).toString(), QStringLiteral("1765900800"));
    EXPECT_EQ(o.value(QStringLiteral("son")).toString(), QStringLiteral("1765944000"));
    // Only the presence of the account fields is checked, not their values.
    for (const char *alan : {"mac", "key", "belirtec"})
        EXPECT_TRUE(o.contains(QLatin1String(alan))) << alan;
    // kanallar is a JSON array carried as a string inside the form, so it is parsed a second time.
    const QJsonArray k = QJsonDocument::fromJson(o.value(QStringLiteral("kanallar")).toString().toUtf8()).array();
    ASSERT_EQ(k.size(), 60);
    EXPECT_EQ(k.at(59).toObject(), (QJsonObject{{"sid", "60"}, {"epg_id", "k60.tr"}, {"ad", "Kanal \"60\" & ş"}}));
    // QJsonObject keeps its keys sorted, so this proves each channel object has exactly these
    // three fields.
    EXPECT_EQ(k.at(0).toObject().keys(), (QStringList{QStringLiteral("ad"), QStringLiteral("epg_id"), QStringLiteral("sid")}));

    // No channels: nothing is asked.
    EXPECT_TRUE(epg({}).isEmpty());
    // Still one: an empty channel list sent nothing to the panel.
    EXPECT_EQ(DemoPanel::alinan(*sunucu, QStringLiteral("bir/epg")).size(), 1);
}

// How the first base answers, and whether the second is asked and data comes back.
struct EpgTabani
{
    // Shown in the test name.
    const char *ad;
    // Fault kind set on the first base's guide path, or null for none.
    const char *ariza;
    // The value that goes with the fault kind.
    int deger;
    // Guide body the demo panel serves. Null means the default body with one program, "Panelden",
    // for channel 3.
    const char *yanit;
    bool ikinciSorulur;
    bool veriGelir;
};

// The fixture's two bases combined with one EpgTabani per instance.
class EpgTabanSirasiTest : public PanelEpgTest, public ::testing::WithParamInterface<EpgTabani>
{
};

TEST_P(EpgTabanSirasiTest, TabanlarSirayla)
{
    const EpgTabani &d = GetParam();
    // The fault is set on "bir/epg" only, so the second base always answers normally.
    if (d.ariza)
        DemoPanel::ariza(*sunucu, QStringLiteral("bir/epg"), QString::fromLatin1(d.ariza), d.deger);
    DemoPanel::yanitKur(*sunucu, QStringLiteral("epg"),
                        d.yanit ? QByteArray(d.yanit) : QByteArray(R"({"programlar":{"3":[{"t":"Panelden","b":1765900800,"s":1765902600}]}})"));
    const Panel::Akislar a = epg({Kanal(QStringLiteral("3"), QStringLiteral("Üç"))});

    // A count of 1 means the first base's answer made the client move on. A count of 0 means the
    // search ended at the first base.
    EXPECT_EQ(DemoPanel::alinan(*sunucu, QStringLiteral("iki/epg")).size(), d.ikinciSorulur ? 1 : 0);
    EXPECT_EQ(a.contains(QStringLiteral("3")), d.veriGelir);
    if (d.veriGelir)
        EXPECT_EQ(a.value(QStringLiteral("3")).at(0).ad, QStringLiteral("Panelden"));
}

// A guide answer nested far deeper than any answer is read: not JSON to the client.
const char *derinEpg()
{
    // Static, because EpgTabani keeps only the pointer. In derinYanitAtlanir both bases serve this
    // body: the second is asked, yet no data comes back.
    static const QByteArray govde = R"({"programlar":{"3":)" + QByteArray(100000, '[') + QByteArray(100000, ']') + "}}";
    return govde.constData();
}

// Each instance is named after its ad field.
INSTANTIATE_TEST_SUITE_P(Durumlar, EpgTabanSirasiTest,
                         ::testing::Values(EpgTabani{"ilkiYanitlar", nullptr, 0, nullptr, false, true},
                                           EpgTabani{"500Atlanir", "status", 500, nullptr, true, true},
                                           EpgTabani{"404Atlanir", "status", 404, nullptr, true, true},
                                           EpgTabani{"bozukJsonAtlanir", "invalid-json", 0, nullptr, true, true},
                                           EpgTabani{"bosNesneAramayiBitirir", nullptr, 0, "{}", false, false},
                                           EpgTabani{"programlarListeAramayiBitirir", nullptr, 0, R"({"programlar":[]})", false, false},
                                           // Over the panel's size limit: as a network failure.
                                           EpgTabani{"bitmeyenYanitAtlanir", "endless", 0, nullptr, true, true},
                                           EpgTabani{"ikiMbDuyuruluncaAtlanir", "endless", 2, nullptr, true, true},
                                           EpgTabani{"derinYanitAtlanir", nullptr, 0, derinEpg(), true, false}),
                         [](const auto &bilgi) { return std::string(bilgi.param.ad); });

// The first base is a listener that accepts the connection and never answers. The hand-moved clock
// given to the panel decides when it gives up.
TEST_F(PanelEpgTest, YanitSiniriAsilincaSonrakiTabanaGecilir)
{
    ElleSaat saat;
    QTcpServer sessiz;
    ASSERT_TRUE(sessiz.listen(QHostAddress::LocalHost));
    panel.saatKur(&saat);
    panel.tabanlarKur(QStringList{QStringLiteral("http://127.0.0.1:%1").arg(sessiz.serverPort()), DemoPanel::taban(*sunucu, QStringLiteral("iki"))});
    DemoPanel::yanitKur(*sunucu, QStringLiteral("epg"), R"({"programlar":{"3":[]}})");
    QSignalSpy baglanti(&sessiz, &QTcpServer::newConnection);

    auto is = panel.epg({Kanal(QStringLiteral("3"), QStringLiteral("Üç"))}, bas, son);
    // Real time, not the hand clock: waits until the panel has connected to the silent listener.
    ASSERT_TRUE(baglanti.wait(20000));
    // At 11 999 ms on the panel's clock the first base is still being waited on, so the second has
    // not been asked.
    saat.ilerlet(std::chrono::milliseconds(11999));
    // Lets any work due at this clock reading run before the count is checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(DemoPanel::alinan(*sunucu, QStringLiteral("iki/epg")).isEmpty());
    // The last millisecond brings the clock to 12 000 ms, the point where the silent base is
    // dropped and the second one is asked.
    saat.ilerlet(std::chrono::milliseconds(1));
    const Panel::Akislar a = QCoro::waitFor(std::move(is));
    EXPECT_TRUE(a.contains(QStringLiteral("3")));
    EXPECT_EQ(DemoPanel::alinan(*sunucu, QStringLiteral("iki/epg")).size(), 1);
}

} // namespace

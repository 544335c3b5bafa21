// The message service against the demo panel over loopback: polls, duplicate and unreadable ids,
// presence signals while a message is open, the order of the panel bases, read receipts, the exit
// notice, and hostile answers (nested too deep, endless, too long, tens of thousands of members). Time is moved by hand; the dialog surface stands in for the window and is closed
// by the test as a user would.
#include "test_koku.h"
#include "boyut_siniri.h"
#include "cihaz_kimligi.h"
#include "demo_panel_testi.h"
#include "diyalog_kapisi.h"
#include "diyalog_yuzeyi.h"
#include "elle_saat.h"
#include "mesajlar.h"
#include "panel.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QTcpServer>

#include <qcorosignal.h>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// Shows nothing; remembers what it was asked to show and closes when the test says so.
class SahteYuzey final : public QObject, public DiyalogYuzeyi
{
    Q_OBJECT
public:
    QCoro::Task<std::optional<QVariant>> diyalog(QString gorunum, QVariantMap ozellikler) override
    {
        gosterilen.append(ozellikler);
        gorunumler.append(gorunum);
        DiyalogKapisi kapi;
        acik = &kapi;
        emit acildi();
        auto kapanma = qCoro(&kapi, &DiyalogKapisi::kapandi);
        const QVariant sonuc = co_await std::move(kapanma);
        acik = nullptr;
        co_return sonuc;
    }
    void kapat(const QVariant &deger)
    {
        ASSERT_NE(acik, nullptr);
        acik->kapat(deger);
    }
    // Waits until `n` dialogs have been opened in all.
    bool bekle(int n)
    {
        QSignalSpy acilis(this, &SahteYuzey::acildi);
        while (gosterilen.size() < n) {
            if (!acilis.wait(20000))
                return false;
        }
        return true;
    }

    QList<QVariantMap> gosterilen;
    QStringList gorunumler;
    DiyalogKapisi *acik = nullptr;

signals:
    void acildi();
};

QByteArray mesajYaniti(const QByteArray &elemanlar)
{
    return "{\"durum\":\"ok\",\"mesajlar\":[" + elemanlar + "]}";
}

class MesajlarTest : public DemoPanelTesti<>
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DemoPanelTesti::SetUp());
        QCoro::waitFor(testKoku().kimlik.hazirla());
        panel.saatKur(&saat);
        panel.tabanlarKur(QStringList{DemoPanel::taban(*sunucu)});
        mesajlar.saatKur(&saat);
    }

    // Starts the service and runs the first poll (8 s after the start).
    void baslat()
    {
        mesajlar.baslat(&yuzey);
        saat.ilerlet(8s);
    }
    bool yoklamaBitsin(QSignalSpy &bitti, int n = 1)
    {
        while (bitti.size() < n) {
            if (!bitti.wait(20000))
                return false;
        }
        return true;
    }
    QString gosterilenMetin(int i) const { return yuzey.gosterilen.at(i).value(QStringLiteral("metin")).toString(); }
    QString gosterilenBaslik(int i) const { return yuzey.gosterilen.at(i).value(QStringLiteral("baslik")).toString(); }
    QList<int> okunanlar() const
    {
        QList<int> l;
        for (const auto &v : DemoPanel::alinan(*sunucu, QStringLiteral("mesaj-okundu")))
            l.append(v.toObject().value(QStringLiteral("id")).toString().toInt());
        return l;
    }

    ElleSaat saat;
    // Requests carry the test root's device identity.
    Panel panel{&testKoku().kimlik};
    Mesajlar mesajlar{panel};
    SahteYuzey yuzey;
};

TEST_F(MesajlarTest, AyniKimlikBirYanittaBirKezGosterilirHalaListelenenSonrakiYoklamadaGelir)
{
    DemoPanel::yanitKur(*sunucu, QStringLiteral("mesajlar"),
                        mesajYaniti(R"({"id":1,"baslik":"Bakım","metin":"Gece bakım var"},)"
                                    R"({"id":1,"baslik":"Bakım","metin":"Gece bakım var"},)"
                                    R"({"id":"2","baslik":"Kampanya","metin":"Yeni paket"})"));
    QSignalSpy bitti(&mesajlar, &Mesajlar::yoklamaBitti);
    QSignalSpy okundu(&mesajlar, &Mesajlar::okunduBitti);
    baslat();

    ASSERT_TRUE(yuzey.bekle(1));
    EXPECT_EQ(gosterilenMetin(0), QStringLiteral("Gece bakım var"));
    EXPECT_EQ(yuzey.gorunumler.at(0), QStringLiteral("MesajPenceresi"));
    EXPECT_TRUE(mesajlar.gosteriliyor());
    yuzey.kapat(true);
    ASSERT_TRUE(yuzey.bekle(2));
    EXPECT_EQ(gosterilenBaslik(1), QStringLiteral("Kampanya"));
    yuzey.kapat(true);
    ASSERT_TRUE(yoklamaBitsin(bitti));
    EXPECT_EQ(yuzey.gosterilen.size(), 2);
    while (okundu.size() < 2)
        ASSERT_TRUE(okundu.wait(20000));
    EXPECT_EQ(okunanlar(), (QList<int>{1, 2}));

    // The panel still lists both: the next tick (60 s from the start) shows them again.
    saat.ilerlet(52s);
    ASSERT_TRUE(yuzey.bekle(3));
    EXPECT_EQ(gosterilenMetin(2), QStringLiteral("Gece bakım var"));
}

TEST_F(MesajlarTest, SayiOlmayanVeEksikKimlikAtlanirBosBaslikMesajOlur)
{
    DemoPanel::yanitKur(*sunucu, QStringLiteral("mesajlar"),
                        mesajYaniti(R"({"baslik":"kimliksiz","metin":"a"},)"
                                    R"({"id":"on iki","metin":"b"},)"
                                    R"({"id":null,"metin":"c"},)"
                                    R"({"id":[3],"metin":"d"},)"
                                    R"(7, "metin", null,)"
                                    R"({"id":" 12 ","baslik":"","metin":"<b>kalın</b> & <img src=x>"},)"
                                    R"({"id":13,"metin":42})"));
    QSignalSpy bitti(&mesajlar, &Mesajlar::yoklamaBitti);
    QSignalSpy okundu(&mesajlar, &Mesajlar::okunduBitti);
    baslat();

    ASSERT_TRUE(yuzey.bekle(1));
    EXPECT_EQ(gosterilenBaslik(0), QStringLiteral("Mesaj"));
    EXPECT_EQ(gosterilenMetin(0), QStringLiteral("<b>kalın</b> & <img src=x>"));
    yuzey.kapat(true);
    ASSERT_TRUE(yuzey.bekle(2));
    // Absent title, a number as text.
    EXPECT_EQ(gosterilenBaslik(1), QStringLiteral("Mesaj"));
    EXPECT_EQ(gosterilenMetin(1), QStringLiteral("42"));
    yuzey.kapat(true);
    ASSERT_TRUE(yoklamaBitsin(bitti));
    EXPECT_EQ(yuzey.gosterilen.size(), 2);
    while (okundu.size() < 2)
        ASSERT_TRUE(okundu.wait(20000));
    EXPECT_EQ(okunanlar(), (QList<int>{12, 13}));
}

TEST_F(MesajlarTest, OnaylanmayanMesajYoklamayiBitirirVeSonrakiYoklamadaGeriGelir)
{
    DemoPanel::yanitKur(*sunucu, QStringLiteral("mesajlar"),
                        mesajYaniti(R"({"id":5,"baslik":"Bir","metin":"1"},{"id":6,"baslik":"İki","metin":"2"})"));
    QSignalSpy bitti(&mesajlar, &Mesajlar::yoklamaBitti);
    baslat();

    ASSERT_TRUE(yuzey.bekle(1));
    yuzey.kapat(QVariant()); // closed without "OKUDUM" (the mouse back button)
    ASSERT_TRUE(yoklamaBitsin(bitti));
    EXPECT_EQ(yuzey.gosterilen.size(), 1);
    EXPECT_FALSE(mesajlar.gosteriliyor());

    // Counted from here: asking the server what it received runs an event loop, in which an
    // acknowledgement can finish unseen by a wait that starts after it.
    QSignalSpy okundu(&mesajlar, &Mesajlar::okunduBitti);
    saat.ilerlet(52s);
    ASSERT_TRUE(yuzey.bekle(2));
    EXPECT_EQ(gosterilenBaslik(1), QStringLiteral("Bir"));
    yuzey.kapat(true);
    ASSERT_TRUE(yuzey.bekle(3));
    yuzey.kapat(true);
    ASSERT_TRUE(yoklamaBitsin(bitti, 2));
    while (okundu.size() < 2)
        ASSERT_TRUE(okundu.wait(20000));
    EXPECT_EQ(okunanlar(), (QList<int>{5, 6}));
}

TEST_F(MesajlarTest, MesajAcikkenHerTikVarlikSinyaliGonderirYoklamaYapmaz)
{
    DemoPanel::yanitKur(*sunucu, QStringLiteral("mesajlar"), mesajYaniti(R"({"id":9,"baslik":"Uzun","metin":"açık kalır"})"));
    QSignalSpy nabiz(&mesajlar, &Mesajlar::nabizBitti);
    baslat();
    ASSERT_TRUE(yuzey.bekle(1));

    saat.ilerlet(52s);
    for (int tik = 1; tik <= 3; ++tik) {
        while (nabiz.size() < tik)
            ASSERT_TRUE(nabiz.wait(20000));
        if (tik < 3)
            saat.ilerlet(60s);
    }
    // One poll and three presence signals, all on the message endpoint; no second dialog.
    const QJsonArray alinan = DemoPanel::alinan(*sunucu, QStringLiteral("mesajlar"));
    EXPECT_EQ(alinan.size(), 4);
    EXPECT_EQ(yuzey.gosterilen.size(), 1);
    EXPECT_TRUE(mesajlar.gosteriliyor());
    QSignalSpy okundu(&mesajlar, &Mesajlar::okunduBitti);
    yuzey.kapat(true);
    ASSERT_TRUE(okundu.wait(20000));
}

TEST_F(MesajlarTest, IsteklerCihazKimliginiVePanelKullaniciAjaniniTasir)
{
    DemoPanel::yanitKur(*sunucu, QStringLiteral("mesajlar"), mesajYaniti(R"({"id":3,"baslik":"x","metin":"y"})"));
    QSignalSpy okundu(&mesajlar, &Mesajlar::okunduBitti);
    baslat();
    ASSERT_TRUE(yuzey.bekle(1));
    yuzey.kapat(true);
    ASSERT_TRUE(okundu.wait(20000));

    const CihazKimligi &kimlik = testKoku().kimlik;
    ASSERT_FALSE(kimlik.mac().isEmpty());
    for (const QString eylem : {QStringLiteral("mesajlar"), QStringLiteral("mesaj-okundu")}) {
        SCOPED_TRACE(eylem.toStdString());
        const QJsonArray a = DemoPanel::alinan(*sunucu, eylem);
        ASSERT_EQ(a.size(), 1);
        const QJsonObject o = a.at(0).toObject();
        EXPECT_EQ(o.value(QStringLiteral("_yontem")).toString(), QStringLiteral("POST"));
        EXPECT_EQ(o.value(QStringLiteral("_ua")).toString(), QStringLiteral("VelmoraMasaustu/1.8.0 (windows)"));
        EXPECT_TRUE(o.value(QStringLiteral("_tur")).toString().startsWith(QStringLiteral("application/x-www-form-urlencoded")));
        EXPECT_EQ(o.value(QStringLiteral("mac")).toString(), kimlik.mac());
        EXPECT_EQ(o.value(QStringLiteral("key")).toString(), kimlik.key());
        EXPECT_EQ(o.value(QStringLiteral("belirtec")).toString(), kimlik.belirtec());
    }
    EXPECT_EQ(DemoPanel::alinan(*sunucu, QStringLiteral("mesaj-okundu")).at(0).toObject().value(QStringLiteral("id")).toString(),
              QStringLiteral("3"));
}

// How the first of two panel bases answers a poll, and whether the second is then asked.
struct IlkTaban
{
    const char *ad;
    const char *ariza;  // fault kind on the first base, or nullptr
    int deger;
    const char *yanit;  // answer of both bases, or nullptr for the default
    bool ikinciSorulur;
};

class TabanSirasiTest : public MesajlarTest, public ::testing::WithParamInterface<IlkTaban>
{
};

TEST_P(TabanSirasiTest, YoklamaIlkTabaninYanitinaGoreSurerYaDaBiter)
{
    const IlkTaban &d = GetParam();
    panel.tabanlarKur(QStringList{DemoPanel::taban(*sunucu, QStringLiteral("bir")), DemoPanel::taban(*sunucu, QStringLiteral("iki"))});
    if (d.ariza)
        DemoPanel::ariza(*sunucu, QStringLiteral("bir/mesajlar"), QString::fromLatin1(d.ariza), d.deger);
    if (d.yanit)
        DemoPanel::yanitKur(*sunucu, QStringLiteral("mesajlar"), d.yanit);
    QSignalSpy bitti(&mesajlar, &Mesajlar::yoklamaBitti);
    baslat();
    ASSERT_TRUE(yoklamaBitsin(bitti));

    EXPECT_EQ(DemoPanel::alinan(*sunucu, QStringLiteral("bir/mesajlar")).size(), 1);
    EXPECT_EQ(DemoPanel::alinan(*sunucu, QStringLiteral("iki/mesajlar")).size(), d.ikinciSorulur ? 1 : 0);
    EXPECT_TRUE(yuzey.gosterilen.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Durumlar, TabanSirasiTest,
    ::testing::Values(IlkTaban{"403", "status", 403, nullptr, false}, IlkTaban{"500", "status", 500, nullptr, false},
                      IlkTaban{"bozukJson", "invalid-json", 0, nullptr, true},
                      IlkTaban{"kesik", "truncate", 0, "{\"durum\":\"ok\",\"mesajlar\":[]}", true},
                      IlkTaban{"listeDegil", nullptr, 0, "{\"durum\":\"ok\",\"mesajlar\":{\"1\":{}}}", true},
                      IlkTaban{"durumHata", nullptr, 0, "{\"durum\":\"hata\",\"mesajlar\":[]}", false},
                      IlkTaban{"nesneDegil", nullptr, 0, "[1,2]", false},
                      IlkTaban{"bosListe", nullptr, 0, "{\"durum\":\"ok\",\"mesajlar\":[]}", false}),
    [](const auto &bilgi) { return std::string(bilgi.param.ad); });

QByteArray ic(int derinlik, const QByteArray &ortasi)
{
    return QByteArray(derinlik, '[') + ortasi + QByteArray(derinlik, ']');
}

// A hostile answer to the first poll: no message is shown and nothing breaks; the next poll,
// answered as usual, shows its message.
struct DusmanYanit
{
    const char *ad;
    QByteArray govde;        // the answer, or empty for the fault below
    const char *ariza;       // fault kind, or nullptr
    int deger;
    bool sonsuz;             // the server's endless answer: the client must have let it go
};

class DusmanYanitTest : public MesajlarTest, public ::testing::WithParamInterface<DusmanYanit>
{
};

TEST_P(DusmanYanitTest, MesajAtlanirSonrakiYoklamaNormaldir)
{
    const DusmanYanit &d = GetParam();
    if (!d.govde.isEmpty())
        DemoPanel::yanitKur(*sunucu, QStringLiteral("mesajlar"), d.govde);
    if (d.ariza)
        DemoPanel::ariza(*sunucu, QStringLiteral("mesajlar"), QString::fromLatin1(d.ariza), d.deger);
    QSignalSpy bitti(&mesajlar, &Mesajlar::yoklamaBitti);
    // The clock stays at the first poll: only the answer itself can end it, never the time limit.
    baslat();
    ASSERT_TRUE(yoklamaBitsin(bitti));
    EXPECT_TRUE(yuzey.gosterilen.isEmpty());
    EXPECT_FALSE(mesajlar.yoklaniyor());
    if (d.sonsuz) {
        const DemoPanel::SonsuzCevap c = DemoPanel::sonsuzCevapBitince(*sunucu);
        EXPECT_EQ(c.cevaplar, 1);
        EXPECT_FALSE(c.acik) << "the client let the endless answer go";
        // What reached the client: the panel's limit and the piece that crossed it, plus what the
        // loopback connection's buffers held.
        EXPECT_LT(c.gonderilen, BoyutSiniri::panel + 32 * 1024 * 1024);
    }

    DemoPanel::sifirla(*sunucu);
    DemoPanel::yanitKur(*sunucu, QStringLiteral("mesajlar"), mesajYaniti(R"({"id":4,"baslik":"Sonra","metin":"normal"})"));
    saat.ilerlet(52s);
    ASSERT_TRUE(yuzey.bekle(1));
    EXPECT_EQ(gosterilenMetin(0), QStringLiteral("normal"));
    QSignalSpy okundu(&mesajlar, &Mesajlar::okunduBitti);
    yuzey.kapat(true);
    ASSERT_TRUE(okundu.wait(20000));
}

// A valid answer one byte over the panel's size limit: a message whose text fills it.
QByteArray sinirUstu()
{
    const QByteArray bas = R"({"durum":"ok","mesajlar":[{"id":1,"baslik":"Uzun","metin":")", son = R"("}]})";
    return bas + QByteArray(BoyutSiniri::panel + 1 - bas.size() - son.size(), 'a') + son;
}

INSTANTIATE_TEST_SUITE_P(
    Durumlar, DusmanYanitTest,
    ::testing::Values(
        DusmanYanit{"metinOnBinDerin", mesajYaniti(R"({"id":1,"baslik":"Derin","metin":)" + ic(10000, "") + "}"), nullptr, 0, false},
        DusmanYanit{"yanitYuzBinDerin", ic(100000, mesajYaniti(R"({"id":1,"baslik":"Derin","metin":"x"})")), nullptr, 0, false},
        DusmanYanit{"birBaytFazla", sinirUstu(), nullptr, 0, false},
        DusmanYanit{"bitmeyenYanit", {}, "endless", 0, true},
        DusmanYanit{"ikiMbDuyurulur", {}, "endless", 2, true}),
    [](const auto &bilgi) { return std::string(bilgi.param.ad); });

TEST_F(MesajlarTest, KirkBinUyeliYanitOkunur)
{
    // 40 000 members around the message list and inside the message: it is shown, with the last
    // of its repeated texts.
    QByteArray govde = R"({"durum":"ok","mesajlar":[{"id":21,"baslik":"Kalabalık","metin":"ilk")";
    for (int i = 0; i < 20000; ++i)
        govde += ",\"m" + QByteArray::number(i) + "\":" + QByteArray::number(i);
    govde += R"(,"metin":"son"}])";
    for (int i = 0; i < 20000; ++i)
        govde += ",\"k" + QByteArray::number(i) + "\":\"" + QByteArray::number(i) + "\"";
    govde += "}";
    ASSERT_LT(govde.size(), BoyutSiniri::panel);
    DemoPanel::yanitKur(*sunucu, QStringLiteral("mesajlar"), govde);
    QSignalSpy okundu(&mesajlar, &Mesajlar::okunduBitti);
    baslat();
    ASSERT_TRUE(yuzey.bekle(1));
    EXPECT_EQ(gosterilenBaslik(0), QStringLiteral("Kalabalık"));
    EXPECT_EQ(gosterilenMetin(0), QStringLiteral("son"));
    yuzey.kapat(true);
    ASSERT_TRUE(okundu.wait(20000));
    EXPECT_EQ(okunanlar(), (QList<int>{21}));
}

TEST_F(MesajlarTest, UlasilamayanIlkTabanAtlanir)
{
    QTcpServer kapali;
    ASSERT_TRUE(kapali.listen(QHostAddress::LocalHost));
    const QString olu = QStringLiteral("http://127.0.0.1:%1").arg(kapali.serverPort());
    kapali.close(); // nothing listens there any more: the connection is refused
    panel.tabanlarKur(QStringList{olu, DemoPanel::taban(*sunucu)});
    QSignalSpy bitti(&mesajlar, &Mesajlar::yoklamaBitti);
    baslat();
    ASSERT_TRUE(yoklamaBitsin(bitti));
    EXPECT_EQ(DemoPanel::alinan(*sunucu, QStringLiteral("mesajlar")).size(), 1);
}

TEST_F(MesajlarTest, CikisBildirimiIlkTabanaGiderVeEnFazlaIkiSaniyeBekler)
{
    // A panel that accepts the connection and never answers.
    QTcpServer sessiz;
    ASSERT_TRUE(sessiz.listen(QHostAddress::LocalHost));
    panel.tabanlarKur(QStringList{QStringLiteral("http://127.0.0.1:%1").arg(sessiz.serverPort()), DemoPanel::taban(*sunucu)});
    QSignalSpy bitti(&mesajlar, &Mesajlar::cikisBitti);
    QSignalSpy baglanti(&sessiz, &QTcpServer::newConnection);
    mesajlar.cikis();
    ASSERT_TRUE(baglanti.wait(20000));
    QCoreApplication::processEvents();
    EXPECT_TRUE(bitti.isEmpty());
    saat.ilerlet(1999ms);
    QCoreApplication::processEvents();
    EXPECT_TRUE(bitti.isEmpty());
    saat.ilerlet(1ms);
    ASSERT_TRUE(bitti.size() == 1 || bitti.wait(20000));
    EXPECT_TRUE(DemoPanel::alinan(*sunucu, QStringLiteral("cikis")).isEmpty());

    // Against a panel that answers: one notice with the identity, no wait.
    panel.tabanlarKur(QStringList{DemoPanel::taban(*sunucu)});
    mesajlar.cikis();
    ASSERT_TRUE(bitti.size() == 2 || bitti.wait(20000));
    const QJsonArray a = DemoPanel::alinan(*sunucu, QStringLiteral("cikis"));
    ASSERT_EQ(a.size(), 1);
    EXPECT_EQ(a.at(0).toObject().value(QStringLiteral("mac")).toString(), testKoku().kimlik.mac());
}

TEST_F(MesajlarTest, DurdurulanServisArtikYoklamaz)
{
    QSignalSpy bitti(&mesajlar, &Mesajlar::yoklamaBitti);
    baslat();
    ASSERT_TRUE(yoklamaBitsin(bitti));
    mesajlar.durdur();
    saat.ilerlet(180s);
    QCoreApplication::processEvents();
    EXPECT_EQ(DemoPanel::alinan(*sunucu, QStringLiteral("mesajlar")).size(), 1);
}

} // namespace

#include "mesajlar_test.moc"

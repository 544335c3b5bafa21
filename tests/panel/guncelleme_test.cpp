// The updater against the demo panel over loopback: the version check and how its answer is read,
// the order of the bases (and which ORLIX_PANEL addresses are used), the download with progress
// into a folder of its own, its faults (status, digest, no length, a stall on the hand-moved
// clock, a body that never ends) after which nothing is kept, the file names it refuses, and the
// installer started with its arguments from its folder, in this process and in a child that
// finishes the store's writes and ends with status 0.
#include "demo_panel_testi.h"
#include "dil.h"
#include "elle_saat.h"
#include "guncelleme.h"
#include "kok.h"
#include "panel.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

QString S(const char *s) { return QString::fromUtf8(s); }

const QStringList kurulumArgumanlari{S("/SILENT"), S("/SUPPRESSMSGBOXES"), S("/NORESTART"), S("/CLOSEAPPLICATIONS")};

QCoro::Task<> calistir(Guncelleme &g, YeniSurum y, Guncelleme::Ilerleme ilerleme, std::optional<Sonuc<QString>> &hedef)
{
    auto is = g.indir(std::move(y), std::move(ilerleme));
    hedef = co_await std::move(is);
}

QCoro::Task<> denetleBaslat(Guncelleme &g, std::optional<Sonuc<std::optional<YeniSurum>>> &hedef)
{
    auto is = g.denetle();
    hedef = co_await std::move(is);
}

QByteArray dosyaIcerigi(const QString &yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A loopback port nobody listens on.
QString kapaliTaban()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost);
    const quint16 port = s.serverPort();
    s.close();
    return S("http://127.0.0.1:%1").arg(port);
}

class GuncellemeTest : public DemoPanelTesti<4>
{
protected:
    static void SetUpTestSuite()
    {
        sunucuyuBaslat({S("--radio"), S("1"), S("--films"), S("2"), S("--series"), S("1"), S("--update"), S("1.8.1")});
    }
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DemoPanelTesti::SetUp());
        ASSERT_TRUE(kok.isValid());
        Dil::ortak().kur(S("tr"));
        panel.tabanlarKur(QStringList{DemoPanel::taban(*sunucu)});
        panel.saatKur(&saat);
        ASSERT_TRUE(QDir(kok.path()).mkdir(S("gecici")));
        g.geciciKlasorKur(gecici());
        g.bitisKur([this](int kod) { bitisler.append(kod); });
    }

    QString gecici() const { return kok.path() + S("/gecici"); }
    // Everything under the test's folder (files and folders, hidden ones too), relative to it, so
    // a file written anywhere else, or left behind, shows up.
    QStringList kalanlar() const
    {
        QStringList l;
        const QDir d(kok.path());
        QDirIterator it(kok.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            l.append(d.relativeFilePath(it.next()));
        l.removeOne(S("gecici"));
        l.sort();
        return l;
    }
    // The download's folder: a new one directly under the temporary folder, that only this user
    // may enter; the file named `ad` in it.
    void ozelKlasordeOlmali(const QString &dosya, const QString &ad) const
    {
        const QFileInfo f(dosya);
        EXPECT_EQ(f.fileName(), ad);
        const QFileInfo klasor(f.absolutePath());
        EXPECT_EQ(klasor.absolutePath(), QDir(gecici()).absolutePath());
        EXPECT_TRUE(klasor.fileName().startsWith(S("velmora-guncelleme-"))) << klasor.fileName().toStdString();
        EXPECT_EQ(klasor.permissions() & 0x7077, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        EXPECT_EQ(klasor.owner(), QFileInfo(gecici()).owner());
    }
    // Whether this process has `dosya` open (its descriptors, as Linux lists them).
    static bool aciktir(const QString &dosya)
    {
        const QString hedef = QFileInfo(dosya).canonicalFilePath();
        for (const QFileInfo &fd : QDir(S("/proc/self/fd")).entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
            if (!hedef.isEmpty() && fd.symLinkTarget() == hedef)
                return true;
        return false;
    }

    std::optional<YeniSurum> denetle()
    {
        std::optional<Sonuc<std::optional<YeniSurum>>> s;
        denetleBaslat(g, s);
        EXPECT_TRUE(QTest::qWaitFor([&] { return s.has_value(); }, 20000));
        if (!s || !*s) {
            ADD_FAILURE() << "check failed: " << (s ? s->hata().what() : "no answer");
            return std::nullopt;
        }
        return **s;
    }
    Sonuc<std::optional<YeniSurum>> denetleSonuc()
    {
        std::optional<Sonuc<std::optional<YeniSurum>>> s;
        denetleBaslat(g, s);
        EXPECT_TRUE(QTest::qWaitFor([&] { return s.has_value(); }, 30000));
        return s.value_or(Sonuc<std::optional<YeniSurum>>());
    }
    Sonuc<QString> indir(const YeniSurum &y, QList<double> *ilerlemeler = nullptr)
    {
        std::optional<Sonuc<QString>> s;
        calistir(g, y, [ilerlemeler](double o) { if (ilerlemeler) ilerlemeler->append(o); }, s);
        EXPECT_TRUE(QTest::qWaitFor([&] { return s.has_value(); }, 20000));
        return s.value_or(Sonuc<QString>(IcerikHatasi(IcerikHatasi::Tur::Ag, S("no answer"))));
    }

    // The downloads the updater made (the test's own fetches of the installer left out).
    static QJsonArray indirmeler()
    {
        QJsonArray l;
        for (const QJsonValue &v : DemoPanel::alinan(*sunucu, S("indir")))
            if (v.toObject().value(S("_ua")).toString().startsWith(S("VelmoraMasaustu")))
                l.append(v);
        return l;
    }
    // The installer as the demo panel serves it, and its digest.
    static QByteArray kurulum() { return DemoPanel::getir(*sunucu, S("indir/x.exe")); }
    static QString ozet(const QByteArray &b) { return QString::fromLatin1(QCryptographicHash::hash(b, QCryptographicHash::Sha256).toHex()); }
    // An offer with the given address, size and digest, as the panel announces it.
    YeniSurum teklif(const QString &yol, qint64 boyut, const QString &sha) const
    {
        return {S("1.8.1"), DemoPanel::taban(*sunucu) + yol, boyut, sha};
    }

    QTemporaryDir kok;
    ElleSaat saat;
    Panel panel;
    Guncelleme g{panel};
    QList<int> bitisler;
};


TEST(GuncellemeKarsilastir, DortBasamakNoktaArtiVeEksiIleAyrilir)
{
    const struct { const char *surum; int beklenen; } durumlar[] = {
        {"1.8.1", 1},   {"1.8.0", 0},       {"1.8", 0},       {"1.8.0+16", 1},   {"1.8.0-beta", 0},
        {"1.7.9.9.9", -1}, {"1.10", 1},     {"2", 1},         {"1.8.0.0.7", 0}, {"", -1},
        {"x.y.z", -1},  {"1.8.0-1", 1},     {"1.9-rc.2", 1},  {"0.99.99", -1},  {"1.8.00", 0},
    };
    for (const auto &d : durumlar)
        EXPECT_EQ(Guncelleme::karsilastir(S(d.surum)), d.beklenen) << d.surum;
}

TEST(GuncellemeDosyaAdi, SonParcaYaDaSabitAd)
{
    const QString yedek = S("VelmoraPlayer-setup.exe");
    const struct { const char *adres; QString beklenen; } durumlar[] = {
        // Plain names are kept.
        {"https://cdn.example/dl/VelmoraPlayer-1.8.1-setup.exe?imza=abc#x", S("VelmoraPlayer-1.8.1-setup.exe")},
        {"https://cdn.example/dl/Velmora%20Player.exe", S("Velmora Player.exe")},
        {"https://cdn.example/dl/COM10.exe", S("COM10.exe")},
        {"https://cdn.example/dl/Console.exe", S("Console.exe")},
        {"https://cdn.example/dl/nulla.exe", S("nulla.exe")},
        {"https://cdn.example/dl/kurulum%C3%A7.exe", S("kurulumç.exe")},
        // No name, or one that leaves the folder.
        {"https://cdn.example/", yedek},
        {"https://cdn.example", yedek},
        {"https://cdn.example/dl/.", yedek},
        {"https://cdn.example/dl/..", yedek},
        {"https://cdn.example/dl/%2E%2E", yedek},
        {"https://cdn.example/dl/..%2F..%2Fx", yedek},
        {"https://cdn.example/dl/a%2Fb", yedek},
        {"https://cdn.example/dl/C:%5Cx", yedek},
        {"https://cdn.example/dl/C:x.exe", yedek},
        {"https://cdn.example/dl/..%5C..%5Cx.exe", yedek},
        // Devices, whatever the case and the extension.
        {"https://cdn.example/dl/CON", yedek},
        {"https://cdn.example/dl/con", yedek},
        {"https://cdn.example/dl/NUL.exe", yedek},
        {"https://cdn.example/dl/nul.tar.gz", yedek},
        {"https://cdn.example/dl/AUX%20.exe", yedek},
        {"https://cdn.example/dl/COM1.exe", yedek},
        {"https://cdn.example/dl/lpt9", yedek},
        {"https://cdn.example/dl/COM%C2%B9.exe", yedek},
        {"https://cdn.example/dl/CONOUT$", yedek},
        // Names Windows would change or refuse.
        {"https://cdn.example/dl/a.exe.", yedek},
        {"https://cdn.example/dl/a.exe%20", yedek},
        {"https://cdn.example/dl/a%3Cb.exe", yedek},
        {"https://cdn.example/dl/a%7Cb.exe", yedek},
        {"https://cdn.example/dl/a%22b.exe", yedek},
        {"https://cdn.example/dl/a%3Fb.exe", yedek},
        {"https://cdn.example/dl/a%2Ab.exe", yedek},
        {"https://cdn.example/dl/a%09b.exe", yedek},
        {"https://cdn.example/dl/a%00b.exe", yedek},
    };
    for (const auto &d : durumlar)
        EXPECT_EQ(Guncelleme::dosyaAdi(QUrl(S(d.adres))), d.beklenen) << d.adres;
    EXPECT_EQ(Guncelleme::dosyaAdi(QUrl(S("https://cdn.example/dl/") + QString(117, u'k') + S(".exe"))), yedek);
    EXPECT_EQ(Guncelleme::dosyaAdi(QUrl(S("https://cdn.example/dl/") + QString(100, u'k') + S(".exe"))),
              QString(100, u'k') + S(".exe"));
}

// The request on the wire, and how each member of the answer is read.
TEST_F(GuncellemeTest, DenetimYanitininUyeleriOkunur)
{
    const QString taban = DemoPanel::taban(*sunucu);
    const struct
    {
        const char *ad;
        QByteArray yanit;
        std::optional<YeniSurum> beklenen;
    } durumlar[] = {
        {"relative url", R"({"durum":"ok","surum":"1.8.1","url":"/indir/a.exe","boyut":52428800,"sha256":"AB"})",
         YeniSurum{S("1.8.1"), taban + S("/indir/a.exe"), 52428800, S("AB")}},
        {"absolute url, size as text", R"({"durum":"ok","surum":"1.9","url":"https://cdn.example/v.exe","boyut":"900000"})",
         YeniSurum{S("1.9"), S("https://cdn.example/v.exe"), 900000, QString()}},
        {"number version, fractional size", R"({"durum":"ok","surum":2,"url":"/x.exe","boyut":12.5,"sha256":"ff"})",
         YeniSurum{S("2"), taban + S("/x.exe"), 0, S("ff")}},
        {"size not a number", R"({"durum":"ok","surum":"1.8.0+16","url":"/x.exe","boyut":"12MB"})",
         YeniSurum{S("1.8.0+16"), taban + S("/x.exe"), 0, QString()}},
        {"durum not ok", R"({"durum":"yok","surum":"9.0","url":"/x.exe"})", std::nullopt},
        {"no durum", R"({"surum":"9.0","url":"/x.exe"})", std::nullopt},
        {"current version", R"({"durum":"ok","surum":"1.8.0","url":"/x.exe"})", std::nullopt},
        {"older version", R"({"durum":"ok","surum":"1.7.9","url":"/x.exe"})", std::nullopt},
        {"no version", R"({"durum":"ok","url":"/x.exe"})", std::nullopt},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        DemoPanel::yanitKur(*sunucu, S("surum-platform"), d.yanit);
        const std::optional<YeniSurum> y = denetle();
        ASSERT_EQ(y.has_value(), d.beklenen.has_value());
        if (!y)
            continue;
        EXPECT_EQ(y->surumMetni, d.beklenen->surumMetni);
        EXPECT_EQ(y->url, d.beklenen->url);
        EXPECT_EQ(y->dosyaBoyutu, d.beklenen->dosyaBoyutu);
        EXPECT_EQ(y->sha256, d.beklenen->sha256);
    }

    const QJsonArray alinan = DemoPanel::alinan(*sunucu, S("surum-platform"));
    ASSERT_EQ(alinan.size(), qsizetype(std::size(durumlar)));
    const QJsonObject ilk = alinan.first().toObject();
    EXPECT_EQ(ilk.value(S("_yontem")).toString(), S("GET"));
    EXPECT_EQ(ilk.value(S("_yol")).toString(), S("/api/v1/surum-platform"));
    EXPECT_EQ(ilk.value(S("platform")).toString(), S("windows"));
    EXPECT_EQ(ilk.value(S("_ua")).toString(), S("VelmoraMasaustu/1.8.0 (windows)"));
}

// A failing base passes the check on to the next; a relative address is taken from the base that
// answered. When every base fails, the last reason is named.
TEST_F(GuncellemeTest, TabanlarSirayla)
{
    const QString yedek = DemoPanel::taban(*sunucu, S("yedek"));
    const QString asil = DemoPanel::taban(*sunucu);
    panel.tabanlarKur(QStringList{kapaliTaban(), yedek, asil});
    DemoPanel::ariza(*sunucu, S("yedek/surum-platform"), S("invalid-json"));
    std::optional<YeniSurum> y = denetle();
    ASSERT_TRUE(y);
    EXPECT_EQ(y->url, asil + S("/indir/VelmoraPlayer-1.8.1-setup.exe"));
    EXPECT_EQ(DemoPanel::alinan(*sunucu, S("yedek/surum-platform")).size(), 1);

    // The file keeps the path's last segment as its name.
    const Sonuc<QString> dosya = indir(*y);
    ASSERT_TRUE(dosya) << dosya.hata().what();
    ozelKlasordeOlmali(*dosya, S("VelmoraPlayer-1.8.1-setup.exe"));

    const struct { const char *ariza; int deger; QString sebep; } sonlar[] = {
        {"status", 503, S("HTTP 503")},
        {"invalid-json", 0, S("yanıt")},
    };
    for (const auto &s : sonlar) {
        SCOPED_TRACE(s.ariza);
        DemoPanel::sifirla(*sunucu);
        panel.tabanlarKur(QStringList{kapaliTaban(), asil});
        DemoPanel::ariza(*sunucu, S("surum-platform"), S(s.ariza), s.deger);
        const auto sonuc = denetleSonuc();
        ASSERT_FALSE(sonuc);
        EXPECT_EQ(sonuc.hata().metin(), S("Güncelleme sunucusuna ulaşılamadı (%1)").arg(s.sebep));
    }
    panel.tabanlarKur(QStringList{kapaliTaban()});
    const auto sonuc = denetleSonuc();
    ASSERT_FALSE(sonuc);
    EXPECT_EQ(sonuc.hata().metin(), S("Güncelleme sunucusuna ulaşılamadı (ConnectionRefusedError)"));
}

// ORLIX_PANEL naming the demo panel by a loopback address reaches it over plain http, by number
// or as localhost; the same panel named by an address that is not loopback is not used.
TEST_F(GuncellemeTest, OrtamPaneliDuzHttpYalnizcaYerelde)
{
    const QByteArray onceki = qgetenv("ORLIX_PANEL");
    const bool vardi = qEnvironmentVariableIsSet("ORLIX_PANEL");
    Panel ortamPaneli;
    ortamPaneli.saatKur(&saat);
    Guncelleme og(ortamPaneli);
    const int port = QUrl(DemoPanel::taban(*sunucu)).port();
    for (const QString &taban : {S("http://127.0.0.1:%1").arg(port), S("http://localhost:%1").arg(port)}) {
        SCOPED_TRACE(taban.toStdString());
        qputenv("ORLIX_PANEL", taban.toUtf8());
        EXPECT_EQ(ortamPaneli.tabanlar(), QStringList{taban});
        std::optional<Sonuc<std::optional<YeniSurum>>> s;
        denetleBaslat(og, s);
        ASSERT_TRUE(QTest::qWaitFor([&] { return s.has_value(); }, 20000));
        ASSERT_TRUE(*s) << s->hata().what();
        ASSERT_TRUE(s->deger().has_value());
        EXPECT_EQ(s->deger()->url, taban + S("/indir/VelmoraPlayer-1.8.1-setup.exe"));
    }
    EXPECT_EQ(DemoPanel::alinan(*sunucu, S("surum-platform")).size(), 2);
    qputenv("ORLIX_PANEL", S("http://192.0.2.1:%1").arg(port).toUtf8());
    EXPECT_EQ(ortamPaneli.tabanlar(), QStringList{Panel::varsayilanTaban()});
    if (vardi)
        qputenv("ORLIX_PANEL", onceki);
    else
        qunsetenv("ORLIX_PANEL");
}

// The offered installer arrives with rising progress up to 1, fetched with the download's own user
// agent, into a folder made for this download. What another user could have put at the old,
// predictable place (a file of that name, a folder or link in its way) neither stops it nor is
// touched. The file stays open until it is started; the next download lets it go, folder and all.
TEST_F(GuncellemeTest, IndirmeKendiKlasorundeIlerlemeyleVeDogruIcerikle)
{
    const std::optional<YeniSurum> y = denetle();
    ASSERT_TRUE(y);
    const QString ad = S("VelmoraPlayer-1.8.1-setup.exe");
    const QString eskiYer = QDir(gecici()).absoluteFilePath(ad);
    {
        QFile eski(eskiYer);
        ASSERT_TRUE(eski.open(QIODevice::WriteOnly));
        eski.write("baskasinin");
        eski.setPermissions(QFileDevice::ReadOwner);
    }
    ASSERT_TRUE(QDir(gecici()).mkdir(S("VelmoraPlayer-setup.exe")));
    ASSERT_TRUE(QFile::link(S("/nonexistent"), QDir(gecici()).absoluteFilePath(S("velmora-guncelleme"))));
    const QStringList oncekiler = kalanlar();

    QList<double> ilerlemeler;
    const Sonuc<QString> dosya = indir(*y, &ilerlemeler);
    ASSERT_TRUE(dosya) << dosya.hata().what();
    ozelKlasordeOlmali(*dosya, ad);
    EXPECT_EQ(dosyaIcerigi(*dosya), kurulum());
    EXPECT_EQ(dosyaIcerigi(eskiYer), QByteArray("baskasinin"));
    EXPECT_EQ(g.indirilen(), *dosya);
    ASSERT_GE(ilerlemeler.size(), 2) << "a few hundred kilobytes come in more than one piece";
    EXPECT_TRUE(std::is_sorted(ilerlemeler.begin(), ilerlemeler.end()));
    EXPECT_GT(ilerlemeler.first(), 0.0);
    EXPECT_DOUBLE_EQ(ilerlemeler.last(), 1.0);

    const QJsonArray alinan = indirmeler();
    ASSERT_EQ(alinan.size(), 1);
    EXPECT_EQ(alinan.first().toObject().value(S("_ua")).toString(), S("VelmoraMasaustu/1.8.0"));
    EXPECT_EQ(alinan.first().toObject().value(S("_yol")).toString(), S("/indir/VelmoraPlayer-1.8.1-setup.exe"));
    const QString klasor = QFileInfo(*dosya).absolutePath();
    const QString klasorAdi = QDir(gecici()).relativeFilePath(klasor);
    QStringList beklenen = oncekiler;
    beklenen << S("gecici/") + klasorAdi << S("gecici/") + klasorAdi + S("/") + ad;
    beklenen.sort();
    EXPECT_EQ(kalanlar(), beklenen);
#ifdef Q_OS_LINUX
    EXPECT_TRUE(aciktir(*dosya)) << "held open until it is started";
#endif

    // Again: a new folder; the first one is gone.
    const Sonuc<QString> ikinci = indir(*y);
    ASSERT_TRUE(ikinci) << ikinci.hata().what();
    ozelKlasordeOlmali(*ikinci, ad);
    EXPECT_NE(QFileInfo(*ikinci).absolutePath(), klasor);
    EXPECT_FALSE(QFileInfo::exists(klasor));
    EXPECT_EQ(kalanlar().size(), oncekiler.size() + 2);
}

// The digest in any letter case is accepted; a wrong or missing one names the fault, a status
// other than 200 is named by its code, and after any of these nothing is kept: neither the file
// nor the folder made for it.
TEST_F(GuncellemeTest, OzetVeDurumDenetimi)
{
    const QString dogru = ozet(kurulum());
    const QString bozuk = S("İndirilen dosya bozuk (SHA-256 tutmadı)");
    const struct
    {
        const char *ad;
        QString sha;
        int durum;
        QString hata; // empty: success
    } durumlar[] = {
        {"upper case", dogru.toUpper(), 200, {}},
        {"wrong digest", QString(dogru).replace(0, 4, S("0000")), 200, bozuk},
        {"no digest", QString(), 200, bozuk},
        {"not found", dogru, 404, S("HTTP 404")},
        {"server error", dogru, 500, S("HTTP 500")},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        DemoPanel::sifirla(*sunucu);
        if (d.durum != 200)
            DemoPanel::ariza(*sunucu, S("indir"), S("status"), d.durum);
        const Sonuc<QString> dosya = indir(teklif(S("/indir/k.exe"), 0, d.sha));
        if (d.hata.isEmpty()) {
            ASSERT_TRUE(dosya) << dosya.hata().what();
            EXPECT_EQ(dosyaIcerigi(*dosya), kurulum());
            ozelKlasordeOlmali(*dosya, S("k.exe"));
        } else {
            ASSERT_FALSE(dosya);
            EXPECT_EQ(dosya.hata().metin(), d.hata);
            EXPECT_EQ(kalanlar(), QStringList());
            EXPECT_EQ(g.indirilen(), QString());
        }
        EXPECT_TRUE(bitisler.isEmpty());
    }
}

// Without Content-Length the announced size stands in for the total; with neither, the download
// runs without progress reports.
TEST_F(GuncellemeTest, UzunluksuzIndirme)
{
    const QByteArray govde = kurulum();
    for (const qint64 boyut : {qint64(0), qint64(govde.size())}) {
        SCOPED_TRACE(boyut);
        DemoPanel::sifirla(*sunucu);
        DemoPanel::ariza(*sunucu, S("indir"), S("no-length"));
        QList<double> ilerlemeler;
        const Sonuc<QString> dosya = indir(teklif(S("/indir/u.exe"), boyut, ozet(govde)), &ilerlemeler);
        ASSERT_TRUE(dosya) << dosya.hata().what();
        EXPECT_EQ(dosyaIcerigi(*dosya), govde);
        if (boyut == 0) {
            EXPECT_TRUE(ilerlemeler.isEmpty());
        } else {
            ASSERT_FALSE(ilerlemeler.isEmpty());
            EXPECT_DOUBLE_EQ(ilerlemeler.last(), 1.0);
        }
    }
}

// Names that would leave the folder, name a device or be changed by Windows become the fixed name
// inside the download's own folder; nothing is written anywhere else.
TEST_F(GuncellemeTest, DusmancaAdlarSabitAdaDoner)
{
    const QByteArray govde = kurulum();
    // (An address ending in "/.." is resolved by the network stack before it is sent; the name
    // rule for it is in GuncellemeDosyaAdi.)
    const char *const yollar[] = {"/indir/..%2F..%2Fx", "/indir/a%2Fb", "/indir/C:%5Cx", "/indir/..%5Cx.exe",
                                  "/indir/CON",         "/indir/NUL.exe", "/indir/a.exe.", "/indir/a.exe%20"};
    for (const char *yol : yollar) {
        SCOPED_TRACE(yol);
        const Sonuc<QString> dosya = indir(teklif(S(yol), 0, ozet(govde)));
        ASSERT_TRUE(dosya) << dosya.hata().what();
        ozelKlasordeOlmali(*dosya, S("VelmoraPlayer-setup.exe"));
        const QString klasor = QDir(gecici()).relativeFilePath(QFileInfo(*dosya).absolutePath());
        EXPECT_EQ(kalanlar(), (QStringList{S("gecici/") + klasor, S("gecici/") + klasor + S("/VelmoraPlayer-setup.exe")}));
    }
    EXPECT_EQ(indirmeler().size(), qsizetype(std::size(yollar)));
}

// A download that stops sending ends 60 s after its last piece on the clock, not before; its
// partial file goes with its folder.
TEST_F(GuncellemeTest, DuranIndirme60SnSonraBiter)
{
    const QByteArray govde = kurulum();
    DemoPanel::ariza(*sunucu, S("indir"), S("stall"));
    QList<double> ilerlemeler;
    std::optional<Sonuc<QString>> sonuc;
    calistir(g, teklif(S("/indir/d.exe"), 0, ozet(govde)), [&](double o) { ilerlemeler.append(o); }, sonuc);
    // Half of the body comes, then nothing.
    const double yarim = double(govde.size() / 2) / double(govde.size());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ilerlemeler.isEmpty() && ilerlemeler.last() >= yarim; }, 20000));
    EXPECT_DOUBLE_EQ(ilerlemeler.last(), yarim);
    QDirIterator yarimDosya(gecici(), {S("d.exe")}, QDir::Files, QDirIterator::Subdirectories);
    ASSERT_TRUE(yarimDosya.hasNext());
    EXPECT_EQ(QFileInfo(yarimDosya.next()).size(), govde.size() / 2);
    saat.ilerlet(59s);
    QTest::qWait(200);
    EXPECT_FALSE(sonuc.has_value());
    saat.ilerlet(1s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sonuc.has_value(); }, 20000));
    ASSERT_FALSE(*sonuc);
    EXPECT_EQ(sonuc->hata().metin(), S("Sunucu zamanında yanıt vermedi"));
    EXPECT_EQ(kalanlar(), QStringList());
}

// A body that never ends cannot fill the disk: the download stops at the announced size, or at the
// limit when none is announced, names the limit, and keeps nothing. A body whose length is
// announced beyond the limit is not written at all. A body within the limit is not affected.
TEST_F(GuncellemeTest, BoyutSiniri)
{
    const QByteArray govde = kurulum();
    const qint64 mib = 1024 * 1024;
    const struct
    {
        const char *ad;
        int damla;      // -1: the plain body; 0: endless, no length; N: endless, claiming N bytes
        qint64 boyut;   // announced
        qint64 sinir;   // without an announced size
        QString hata;   // empty: success
        bool yazilmaz;  // refused before any piece is written
    } durumlar[] = {
        {"endless, size announced", 0, govde.size(), 2 * mib, S("Güncelleme dosyası izin verilen boyutu aşıyor (1 MB)"), false},
        {"endless, no size announced", 0, 0, 2 * mib, S("Güncelleme dosyası izin verilen boyutu aşıyor (2 MB)"), false},
        {"length beyond the limit", 2'000'000'000, 0, 2 * mib, S("Güncelleme dosyası izin verilen boyutu aşıyor (2 MB)"), true},
        {"within the limit", -1, 0, mib, {}, false},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        DemoPanel::sifirla(*sunucu);
        if (d.damla >= 0)
            DemoPanel::ariza(*sunucu, S("indir"), S("trickle"), d.damla);
        g.sinirKur(d.sinir);
        QList<double> ilerlemeler;
        const Sonuc<QString> dosya = indir(teklif(S("/indir/buyuk.exe"), d.boyut, ozet(govde)), &ilerlemeler);
        if (d.hata.isEmpty()) {
            ASSERT_TRUE(dosya) << dosya.hata().what();
            EXPECT_EQ(dosyaIcerigi(*dosya), govde);
            continue;
        }
        ASSERT_FALSE(dosya);
        EXPECT_EQ(dosya.hata().metin(), d.hata);
        EXPECT_EQ(kalanlar(), QStringList());
        // The false length is a known total, so a written piece would have reported progress.
        if (d.yazilmaz)
            EXPECT_TRUE(ilerlemeler.isEmpty());
    }
    EXPECT_EQ(Guncelleme::varsayilanSinir(), 500 * mib);
}

// The verified installer is started with its four arguments, from its own folder, and the
// application ends with 0; a file that was not the download, or changed after its check, is never
// started, and a changed one is dropped with its folder.
TEST_F(GuncellemeTest, KurulumDogrulananDosyayiArgumanlarlaBaslatir)
{
    const std::optional<YeniSurum> y = denetle();
    ASSERT_TRUE(y);
    const Sonuc<QString> dosya = indir(*y);
    ASSERT_TRUE(dosya) << dosya.hata().what();

    const QString bozuk = S("İndirilen dosya bozuk (SHA-256 tutmadı)");
    const QString yabanci = QDir(gecici()).absoluteFilePath(S("yabanci.exe"));
    {
        QFile f(yabanci);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kurulum());
    }
    EXPECT_EQ(g.kur(yabanci), bozuk);
    EXPECT_EQ(g.indirilen(), *dosya);
    {
        QFile f(*dosya);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("\necho degisti\n");
    }
    EXPECT_EQ(g.kur(*dosya), bozuk);
    EXPECT_TRUE(bitisler.isEmpty());
    EXPECT_FALSE(QFile::exists(yabanci + S(".argumanlar")));
    EXPECT_EQ(kalanlar(), QStringList{S("gecici/yabanci.exe")});

    // Downloaded again, untouched this time.
    const Sonuc<QString> yeni = indir(*y);
    ASSERT_TRUE(yeni) << yeni.hata().what();
    EXPECT_EQ(g.kur(*yeni), QString());
    EXPECT_EQ(bitisler, QList<int>{0});
    EXPECT_EQ(g.indirilen(), QString());
    const QString kayit = *yeni + S(".argumanlar");
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(kayit); }, 20000));
    EXPECT_EQ(QString::fromUtf8(dosyaIcerigi(kayit)).split(u'\n', Qt::SkipEmptyParts), kurulumArgumanlari);
    // It ran in its folder, which stays for it; this process no longer holds the file.
    EXPECT_EQ(QString::fromUtf8(dosyaIcerigi(*yeni + S(".klasor"))).trimmed(), QFileInfo(*yeni).absolutePath());
#ifdef Q_OS_LINUX
    EXPECT_FALSE(aciktir(*yeni));
#endif
}

// In a child process of this program, with a composition root of its own: check, download, save
// a burst of values and install for real. The installer is started and the process ends with
// status 0, but only once the store's writes are in the file: this test holds the store's write
// lock until the installer has run, so a process that ended at once would lose them.
TEST_F(GuncellemeTest, KurulumDeponunYazilariniBitiripSifirlaBitirir)
{
    const QString depo = kok.filePath(S("depo.db"));
    {
        Depo d;
        ASSERT_TRUE(d.ac(depo));
    }
    const QString baglanti = S("kilit");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(S("QSQLITE"), baglanti);
        db.setDatabaseName(depo);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(S("BEGIN IMMEDIATE")));

        QProcess cocuk;
        QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
        ortam.insert(S("VELMORA_COCUK_PANEL"), DemoPanel::taban(*sunucu));
        ortam.insert(S("VELMORA_COCUK_GECICI"), gecici());
        ortam.insert(S("VELMORA_COCUK_DEPO"), depo);
        cocuk.setProcessEnvironment(ortam);
        cocuk.start(QCoreApplication::applicationFilePath(), {S("--gtest_filter=GuncellemeCocuk.IndirVeKur")});
        const auto kayit = [&] {
            QDirIterator it(gecici(), {S("*.argumanlar")}, QDir::Files, QDirIterator::Subdirectories);
            return it.hasNext() ? it.next() : QString();
        };
        ASSERT_TRUE(QTest::qWaitFor([&] { return !kayit().isEmpty() || cocuk.state() == QProcess::NotRunning; }, 60000));
        EXPECT_FALSE(kayit().isEmpty());
        EXPECT_EQ(QString::fromUtf8(dosyaIcerigi(kayit())).split(u'\n', Qt::SkipEmptyParts), kurulumArgumanlari);
        // The child has started the installer; its writes wait for this lock.
        ASSERT_TRUE(q.exec(S("ROLLBACK")));
        ASSERT_TRUE(cocuk.waitForFinished(60000));
        EXPECT_EQ(cocuk.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(cocuk.exitCode(), 0) << cocuk.readAllStandardOutput().toStdString() << cocuk.readAllStandardError().toStdString();

        ASSERT_TRUE(q.exec(S("SELECT count(*) FROM kv WHERE key LIKE 'yuk%'")) && q.next());
        EXPECT_EQ(q.value(0).toInt(), 200);
        ASSERT_TRUE(q.exec(S("SELECT value FROM kv WHERE key = 'son'")) && q.next());
        EXPECT_EQ(q.value(0).toString(), S("tamam"));
    }
    QSqlDatabase::removeDatabase(baglanti);
}

// The child's side of the test above; does nothing in an ordinary run.
TEST(GuncellemeCocuk, IndirVeKur)
{
    const QString taban = qEnvironmentVariable("VELMORA_COCUK_PANEL");
    if (taban.isEmpty())
        GTEST_SKIP() << "runs only as the child of GuncellemeTest.KurulumDeponunYazilariniBitiripSifirlaBitirir";
    Kok kok(qEnvironmentVariable("VELMORA_COCUK_DEPO"));
    kok.panel.tabanlarKur(QStringList{taban});
    Guncelleme &g = kok.guncelleme;
    g.geciciKlasorKur(qEnvironmentVariable("VELMORA_COCUK_GECICI"));
    std::optional<Sonuc<std::optional<YeniSurum>>> y;
    denetleBaslat(g, y);
    ASSERT_TRUE(QTest::qWaitFor([&] { return y.has_value(); }, 20000));
    ASSERT_TRUE(*y && y->deger().has_value());
    std::optional<Sonuc<QString>> dosya;
    calistir(g, *y->deger(), {}, dosya);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dosya.has_value(); }, 20000));
    ASSERT_TRUE(*dosya);
    // Saves started without waiting, as the screens start them, right before the installer.
    for (int i = 0; i < 200; ++i)
        kok.depo.yaz(S("yuk%1").arg(i), QString(4000, u'd'));
    kok.depo.yaz(S("son"), S("tamam"));
    const QString hata = g.kur(dosya->deger());
    ADD_FAILURE() << "still running after kur: " << hata.toStdString();
}

} // namespace

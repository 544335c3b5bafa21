// The updater against the demo panel over loopback: the version check and how its answer is read,
// the order of the bases, the download with progress, its faults (status, digest, no length, a
// stall on the hand-moved clock), the file name kept inside the temporary folder, and the
// installer started with its arguments, in this process and in a child that ends with status 0.
#include "demo_panel_testi.h"
#include "dil.h"
#include "elle_saat.h"
#include "guncelleme.h"
#include "panel.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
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
    // Everything under the test's folder, relative to it, so a file written outside the
    // temporary folder shows up.
    QStringList dosyalar() const
    {
        QStringList l;
        const QDir d(kok.path());
        for (const QString &ad : d.entryList(QDir::Files | QDir::NoDotAndDotDot))
            l.append(ad);
        for (const QString &ad : QDir(gecici()).entryList(QDir::Files | QDir::NoDotAndDotDot))
            l.append(S("gecici/") + ad);
        return l;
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

TEST(GuncellemeDosyaAdi, SonParcaYaDaGeciciKlasordenCikamayanSabitAd)
{
    const QString yedek = S("VelmoraPlayer-setup.exe");
    const struct { const char *adres; QString beklenen; } durumlar[] = {
        {"https://cdn.example/dl/VelmoraPlayer-1.8.1-setup.exe?imza=abc#x", S("VelmoraPlayer-1.8.1-setup.exe")},
        {"https://cdn.example/dl/Velmora%20Player.exe", S("Velmora Player.exe")},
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
    };
    for (const auto &d : durumlar)
        EXPECT_EQ(Guncelleme::dosyaAdi(QUrl(S(d.adres))), d.beklenen) << d.adres;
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
    EXPECT_EQ(*dosya, QDir(gecici()).absoluteFilePath(S("VelmoraPlayer-1.8.1-setup.exe")));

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

// The offered installer arrives with rising progress up to 1, replaces an older file of the same
// name, and is fetched with the download's own user agent.
TEST_F(GuncellemeTest, IndirmeIlerlemeyleVeDogruIcerikle)
{
    const std::optional<YeniSurum> y = denetle();
    ASSERT_TRUE(y);
    const QString hedef = QDir(gecici()).absoluteFilePath(S("VelmoraPlayer-1.8.1-setup.exe"));
    {
        QFile eski(hedef);
        ASSERT_TRUE(eski.open(QIODevice::WriteOnly));
        eski.write(QByteArray(1'000'000, 'e'));
    }
    QList<double> ilerlemeler;
    const Sonuc<QString> dosya = indir(*y, &ilerlemeler);
    ASSERT_TRUE(dosya) << dosya.hata().what();
    EXPECT_EQ(*dosya, hedef);
    EXPECT_EQ(dosyaIcerigi(hedef), kurulum());
    ASSERT_GE(ilerlemeler.size(), 2) << "a few hundred kilobytes come in more than one piece";
    EXPECT_TRUE(std::is_sorted(ilerlemeler.begin(), ilerlemeler.end()));
    EXPECT_GT(ilerlemeler.first(), 0.0);
    EXPECT_DOUBLE_EQ(ilerlemeler.last(), 1.0);

    const QJsonArray alinan = indirmeler();
    ASSERT_EQ(alinan.size(), 1);
    EXPECT_EQ(alinan.first().toObject().value(S("_ua")).toString(), S("VelmoraMasaustu/1.8.0"));
    EXPECT_EQ(alinan.first().toObject().value(S("_yol")).toString(), S("/indir/VelmoraPlayer-1.8.1-setup.exe"));
    EXPECT_EQ(dosyalar(), QStringList{S("gecici/VelmoraPlayer-1.8.1-setup.exe")});
}

// The digest in any letter case is accepted; a wrong or missing one deletes the file and names
// the fault; a status other than 200 is named by its code and leaves no file.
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
        const QString yol = QDir(gecici()).absoluteFilePath(S("k.exe"));
        const Sonuc<QString> dosya = indir(teklif(S("/indir/k.exe"), 0, d.sha));
        if (d.hata.isEmpty()) {
            ASSERT_TRUE(dosya) << dosya.hata().what();
            EXPECT_EQ(dosyaIcerigi(*dosya), kurulum());
            QFile::remove(yol);
        } else {
            ASSERT_FALSE(dosya);
            EXPECT_EQ(dosya.hata().metin(), d.hata);
            EXPECT_FALSE(QFile::exists(yol));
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

// Names that would leave the temporary folder, or name another place, become the fixed name
// inside it; nothing is written anywhere else.
TEST_F(GuncellemeTest, DusmancaAdlarGeciciKlasordeKalir)
{
    const QByteArray govde = kurulum();
    // (An address ending in "/.." is resolved by the network stack before it is sent; the name
    // rule for it is in GuncellemeDosyaAdi.)
    for (const char *yol : {"/indir/..%2F..%2Fx", "/indir/a%2Fb", "/indir/C:%5Cx", "/indir/..%5Cx.exe"}) {
        SCOPED_TRACE(yol);
        const Sonuc<QString> dosya = indir(teklif(S(yol), 0, ozet(govde)));
        ASSERT_TRUE(dosya) << dosya.hata().what();
        EXPECT_EQ(*dosya, QDir(gecici()).absoluteFilePath(S("VelmoraPlayer-setup.exe")));
        EXPECT_EQ(dosyalar(), QStringList{S("gecici/VelmoraPlayer-setup.exe")});
    }
    EXPECT_EQ(indirmeler().size(), 4);
}

// A download that stops sending ends 60 s after its last piece on the clock, not before; the
// partial file stays for the next attempt to replace.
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
    saat.ilerlet(59s);
    QTest::qWait(200);
    EXPECT_FALSE(sonuc.has_value());
    saat.ilerlet(1s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sonuc.has_value(); }, 20000));
    ASSERT_FALSE(*sonuc);
    EXPECT_EQ(sonuc->hata().metin(), S("Sunucu zamanında yanıt vermedi"));
    EXPECT_EQ(QFileInfo(QDir(gecici()).absoluteFilePath(S("d.exe"))).size(), govde.size() / 2);
}

// The verified installer is started with its four arguments and the application ends with 0; a
// file that was not verified, or changed after, is never started.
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
    {
        QFile f(*dosya);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("\necho degisti\n");
    }
    EXPECT_EQ(g.kur(*dosya), bozuk);
    EXPECT_TRUE(bitisler.isEmpty());
    EXPECT_FALSE(QFile::exists(yabanci + S(".argumanlar")));

    // Downloaded again, untouched this time.
    const Sonuc<QString> yeni = indir(*y);
    ASSERT_TRUE(yeni) << yeni.hata().what();
    EXPECT_EQ(g.kur(*yeni), QString());
    EXPECT_EQ(bitisler, QList<int>{0});
    const QString kayit = *yeni + S(".argumanlar");
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(kayit); }, 20000));
    EXPECT_EQ(QString::fromUtf8(dosyaIcerigi(kayit)).split(u'\n', Qt::SkipEmptyParts), kurulumArgumanlari);
}

// In a child process of this program: check, download and install for real. The installer is
// started and the process ends at once with status 0.
TEST_F(GuncellemeTest, KurulumUygulamayiSifirlaBitirir)
{
    QProcess cocuk;
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    ortam.insert(S("VELMORA_COCUK_PANEL"), DemoPanel::taban(*sunucu));
    ortam.insert(S("VELMORA_COCUK_GECICI"), gecici());
    cocuk.setProcessEnvironment(ortam);
    cocuk.start(QCoreApplication::applicationFilePath(), {S("--gtest_filter=GuncellemeCocuk.IndirVeKur")});
    ASSERT_TRUE(cocuk.waitForFinished(60000));
    EXPECT_EQ(cocuk.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(cocuk.exitCode(), 0) << cocuk.readAllStandardOutput().toStdString() << cocuk.readAllStandardError().toStdString();
    const QString kayit = QDir(gecici()).absoluteFilePath(S("VelmoraPlayer-1.8.1-setup.exe.argumanlar"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(kayit); }, 20000));
    EXPECT_EQ(QString::fromUtf8(dosyaIcerigi(kayit)).split(u'\n', Qt::SkipEmptyParts), kurulumArgumanlari);
}

// The child's side of the test above; does nothing in an ordinary run.
TEST(GuncellemeCocuk, IndirVeKur)
{
    const QString taban = qEnvironmentVariable("VELMORA_COCUK_PANEL");
    if (taban.isEmpty())
        GTEST_SKIP() << "runs only as the child of GuncellemeTest.KurulumUygulamayiSifirlaBitirir";
    Panel panel;
    panel.tabanlarKur(QStringList{taban});
    Guncelleme g(panel);
    g.geciciKlasorKur(qEnvironmentVariable("VELMORA_COCUK_GECICI"));
    std::optional<Sonuc<std::optional<YeniSurum>>> y;
    denetleBaslat(g, y);
    ASSERT_TRUE(QTest::qWaitFor([&] { return y.has_value(); }, 20000));
    ASSERT_TRUE(*y && y->deger().has_value());
    std::optional<Sonuc<QString>> dosya;
    calistir(g, *y->deger(), {}, dosya);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dosya.has_value(); }, 20000));
    ASSERT_TRUE(*dosya);
    const QString hata = g.kur(dosya->deger());
    ADD_FAILURE() << "still running after kur: " << hata.toStdString();
}

} // namespace

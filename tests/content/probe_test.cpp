// velmora-probe against the demo server: the JSON it prints and its exit code on failure.
#include "demo_sunucu.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// Holds one run's exit code, standard output and standard error; the code stays -1 unless the
// process ended normally.
struct Cikti
{
    int kod = -1;
    QByteArray cikti, hata;
};

// Runs the probe binary from the build directory with the server address, the server's user name
// and the given password, then the command words. A crash yields -1, so it can never pass for the
// exit codes 0 or 1 that the tests expect.
Cikti calistir(const DemoSunucu &s, const QString &sifre, const QStringList &komut)
{
    QProcess p;
    p.start(QStringLiteral(VELMORA_BUILD_DIR "/tools/probe/velmora-probe"),
            QStringList{QStringLiteral("--server"), s.adres(), QStringLiteral("--username"), s.kullanici(),
                        QStringLiteral("--password"), sifre}
                + komut);
    // Waits at most 30 seconds; the result is not checked, and the exit status decides the code.
    p.waitForFinished(30000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(), p.readAllStandardError()};
}

} // namespace

// A small server (5 live, 2 radio, 3 films, 2 series) checked through four probe commands, each
// run as its own process.
TEST(Probe, KatalogVeAyrintilar)
{
    DemoSunucu s({QStringLiteral("--live"), QStringLiteral("5"), QStringLiteral("--radio"), QStringLiteral("2"),
                  QStringLiteral("--films"), QStringLiteral("3"), QStringLiteral("--series"), QStringLiteral("2")});
    ASSERT_TRUE(s.calisiyor());

    const Cikti k = calistir(s, s.sifre(), {QStringLiteral("catalogue")});
    // Standard error goes into the failure message, so a failed run shows why it failed.
    ASSERT_EQ(k.kod, 0) << k.hata.toStdString();
    const QJsonObject katalog = QJsonDocument::fromJson(k.cikti).object();
    ASSERT_EQ(katalog[QStringLiteral("kanallar")].toArray().size(), 5);
    ASSERT_EQ(katalog[QStringLiteral("radyolar")].toArray().size(), 2);
    // The first live channel has sid "1", is not marked as radio, and carries every field the loop
    // below names.
    const QJsonObject kanal = katalog[QStringLiteral("kanallar")].toArray().at(0).toObject();
    EXPECT_EQ(kanal[QStringLiteral("sid")].toString(), QStringLiteral("1"));
    EXPECT_FALSE(kanal[QStringLiteral("radyo")].toBool());
    for (const char *alan : {"ad", "logo", "kategoriId", "epgId"})
        EXPECT_TRUE(kanal.contains(QLatin1String(alan))) << alan;
    EXPECT_EQ(katalog[QStringLiteral("filmler")].toArray().size(), 3);
    // The demo account runs out in a month.
    const QDateTime bitis = QDateTime::fromString(katalog[QStringLiteral("bitis")].toString(), Qt::ISODate);
    ASSERT_TRUE(bitis.isValid()) << katalog[QStringLiteral("bitis")].toString().toStdString();
    // The demo account's expiry, parsed as ISO text, is more than 29 days past the current time.
    EXPECT_GT(bitis, QDateTime::currentDateTime().addDays(29));
    EXPECT_EQ(katalog[QStringLiteral("hesap")].toObject()[QStringLiteral("username")].toString(), s.kullanici());

    const Cikti f = calistir(s, s.sifre(), {QStringLiteral("films")});
    ASSERT_EQ(f.kod, 0);
    // The films command prints an object whose "filmler" array holds film objects with a non-empty
    // extension and the series flag false.
    const QJsonObject film = QJsonDocument::fromJson(f.cikti).object()[QStringLiteral("filmler")].toArray().at(0).toObject();
    EXPECT_FALSE(film[QStringLiteral("uzanti")].toString().isEmpty());
    EXPECT_FALSE(film[QStringLiteral("dizi")].toBool());

    // Series 1 yields an info object and a non-empty seasons object.
    const Cikti d = calistir(s, s.sifre(), {QStringLiteral("series"), QStringLiteral("1")});
    ASSERT_EQ(d.kod, 0);
    const QJsonObject dizi = QJsonDocument::fromJson(d.cikti).object();
    EXPECT_TRUE(dizi[QStringLiteral("bilgi")].isObject());
    EXPECT_FALSE(dizi[QStringLiteral("sezonlar")].toObject().isEmpty());

    const Cikti e = calistir(s, s.sifre(), {QStringLiteral("epg-full"), QStringLiteral("1")});
    ASSERT_EQ(e.kod, 0);
    // The epg-full command prints a top-level array, not an object; the first programme's start
    // must parse as an ISO date.
    const QJsonObject program = QJsonDocument::fromJson(e.cikti).array().at(0).toObject();
    EXPECT_TRUE(QDateTime::fromString(program[QStringLiteral("bas")].toString(), Qt::ISODate).isValid());
}

// With a wrong password, the probe exits with 1, prints nothing on standard output, and writes
// only the login error text on standard error.
TEST(Probe, BasarisizYuklemeHataKoduVerir)
{
    DemoSunucu s({QStringLiteral("--live"), QStringLiteral("2")});
    ASSERT_TRUE(s.calisiyor());
    const Cikti c = calistir(s, QStringLiteral("yanlis"), {QStringLiteral("catalogue")});
    EXPECT_EQ(c.kod, 1);
    EXPECT_TRUE(c.cikti.isEmpty());
    EXPECT_EQ(QString::fromUtf8(c.hata).trimmed(), QStringLiteral("Kullanıcı adı ya da şifre yanlış"));
}

#include "ayar.h"
#include "depo.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <qcorotask.h>

namespace {

TEST(Depo, ValuesSurviveReopenAndLaterWritesWin)
{
    QTemporaryDir klasor;
    const QString yol = klasor.filePath(QStringLiteral("kv.db"));
    {
        Depo d;
        ASSERT_TRUE(d.ac(yol));
        d.yaz(QStringLiteral("a"), QStringLiteral("1"));
        d.yaz(QStringLiteral("a"), QStringLiteral("2"));
        d.yaz(QStringLiteral("b"), QStringLiteral("çğüşİı ✓"));
        d.yaz(QStringLiteral("c"), QStringLiteral("x"));
        d.sil(QStringLiteral("c"));
        // Reads right after a write see the written value even before the writer ran.
        EXPECT_EQ(d.oku(QStringLiteral("a")), QStringLiteral("2"));
        EXPECT_FALSE(d.oku(QStringLiteral("c")).has_value());
        QCoro::waitFor(d.bosalt());
    }
    Depo d;
    ASSERT_TRUE(d.ac(yol));
    EXPECT_EQ(d.oku(QStringLiteral("a")), QStringLiteral("2"));
    EXPECT_EQ(d.oku(QStringLiteral("b")), QStringLiteral("çğüşİı ✓"));
    EXPECT_FALSE(d.oku(QStringLiteral("c")).has_value());
    EXPECT_FALSE(d.oku(QStringLiteral("yok")).has_value());
}

// The bounded wait: while another connection holds the file's write lock the writes cannot finish,
// and the wait gives up at its limit; once the lock is let go, the same wait sees them done.
TEST(Depo, SinirliBeklemeYazilariBekler)
{
    QTemporaryDir klasor;
    const QString yol = klasor.filePath(QStringLiteral("kv.db"));
    Depo d;
    ASSERT_TRUE(d.ac(yol));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("kilit"));
        db.setDatabaseName(yol);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("BEGIN IMMEDIATE")));
        d.yaz(QStringLiteral("a"), QStringLiteral("1"));
        QElapsedTimer sure;
        sure.start();
        EXPECT_FALSE(d.bekle(std::chrono::milliseconds(300)));
        EXPECT_GE(sure.elapsed(), 250);
        ASSERT_TRUE(q.exec(QStringLiteral("ROLLBACK")));
        EXPECT_TRUE(d.bekle(std::chrono::seconds(30)));
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT value FROM kv WHERE key = 'a'")) && q.next());
        EXPECT_EQ(q.value(0).toString(), QStringLiteral("1"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("kilit"));
}

TEST(Depo, UnopenableFileKeepsValuesInMemory)
{
    Depo d;
    EXPECT_FALSE(d.ac(QStringLiteral("/proc/velmora/kv.db")));
    d.yaz(QStringLiteral("a"), QStringLiteral("1"));
    EXPECT_EQ(d.oku(QStringLiteral("a")), QStringLiteral("1"));
    QCoro::waitFor(d.bosalt());
}

// A store file that is not a store (a disk fault, a half-copied file): the settings read as their
// defaults, the damaged file is kept beside under another name, and a fresh file keeps what is
// written from then on.
TEST(Depo, DamagedFileIsSetAsideAndAFreshStoreBegins)
{
    const QByteArray bozuklar[] = {
        QByteArray(4096, '\x5a'),
        QByteArray("SQLite format 3") + QByteArray(1, '\0') + QByteArray(8000, '\xff'),
    };
    for (const QByteArray &icerik : bozuklar) {
        QTemporaryDir klasor;
        const QString yol = klasor.filePath(QStringLiteral("velmora.db"));
        {
            QFile f(yol);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(icerik);
        }
        {
            Depo d;
            EXPECT_TRUE(d.ac(yol));
            Ayar ayar;
            ayar.yukle(d);
            const Ayar varsayilan;
            EXPECT_EQ(ayar.bicim, varsayilan.bicim);
            EXPECT_EQ(ayar.oran, varsayilan.oran);
            EXPECT_EQ(ayar.tampon, varsayilan.tampon);
            EXPECT_EQ(ayar.donanim, varsayilan.donanim);
            d.yaz(QStringLiteral("a"), QStringLiteral("1"));
            QCoro::waitFor(d.bosalt());
        }
        const QStringList kenarda = QDir(klasor.path()).entryList({QStringLiteral("velmora.db.bozuk-*")}, QDir::Files);
        ASSERT_EQ(kenarda.size(), 1) << QDir(klasor.path()).entryList().join(u' ').toStdString();
        QFile eski(klasor.filePath(kenarda.first()));
        ASSERT_TRUE(eski.open(QIODevice::ReadOnly));
        EXPECT_EQ(eski.readAll(), icerik) << "the damaged file is kept as it was";
        Depo d;
        ASSERT_TRUE(d.ac(yol));
        EXPECT_EQ(d.oku(QStringLiteral("a")), QStringLiteral("1"));
    }
}

// A child process writes a burst of complete values, makes sure one of them reached the file, and
// is killed while the burst goes on; the store must then open and hold one complete value written
// at or after the one known to be in the file.
TEST(Depo, KillDuringBurstLeavesACompleteValue)
{
    constexpr int kaydedilen = 200;
    if (qEnvironmentVariableIsSet("VELMORA_DEPO_YAZAR")) {
        Depo d;
        d.ac(qEnvironmentVariable("VELMORA_DEPO_YAZAR"));
        const QString govde(20000, QLatin1Char('x'));
        for (int i = 0;; ++i) {
            d.yaz(QStringLiteral("ayar"), QStringLiteral("{\"n\":%1,\"g\":\"%2\"}").arg(i).arg(govde));
            if (i % 50 == 0)
                QCoreApplication::processEvents();
            if (i == kaydedilen) {
                d.bekle();
                fputs("kaydedildi\n", stdout), fflush(stdout);
            }
            if (i == kaydedilen + 100)
                fputs("yaziyor\n", stdout), fflush(stdout);
        }
    }
    QTemporaryDir klasor;
    const QString yol = klasor.filePath(QStringLiteral("kv.db"));
    {
        Depo d;
        ASSERT_TRUE(d.ac(yol));
        d.yaz(QStringLiteral("ayar"), QStringLiteral("{\"n\":-1,\"g\":\"\"}"));
        QCoro::waitFor(d.bosalt());
    }
    QProcess yazar;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VELMORA_DEPO_YAZAR"), yol);
    yazar.setProcessEnvironment(env);
    yazar.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=Depo.KillDuringBurstLeavesACompleteValue")});
    ASSERT_TRUE(yazar.waitForStarted());
    QByteArray cikti;
    while (!cikti.contains("yaziyor")) {
        ASSERT_TRUE(yazar.waitForReadyRead(60000)) << cikti.toStdString();
        cikti += yazar.readAllStandardOutput();
    }
    yazar.kill();
    yazar.waitForFinished();
    ASSERT_TRUE(cikti.contains("kaydedildi"));

    Depo d;
    ASSERT_TRUE(d.ac(yol));
    const auto deger = d.oku(QStringLiteral("ayar"));
    ASSERT_TRUE(deger.has_value());
    EXPECT_TRUE(deger->endsWith(QStringLiteral("\"}"))) << deger->right(40).toStdString();
    const QString n = deger->section(QLatin1Char(','), 0, 0).section(QLatin1Char(':'), 1);
    bool sayi = false;
    EXPECT_GE(n.toInt(&sayi), kaydedilen) << deger->left(40).toStdString();
    EXPECT_TRUE(sayi) << deger->left(40).toStdString();
    EXPECT_EQ(deger->size(), QStringLiteral("{\"n\":%1,\"g\":\"\"}").arg(n).size() + 20000);
}

} // namespace

#include "depo.h"

#include <QCoreApplication>
#include <QProcess>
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

TEST(Depo, UnopenableFileKeepsValuesInMemory)
{
    Depo d;
    EXPECT_FALSE(d.ac(QStringLiteral("/proc/velmora/kv.db")));
    d.yaz(QStringLiteral("a"), QStringLiteral("1"));
    EXPECT_EQ(d.oku(QStringLiteral("a")), QStringLiteral("1"));
    QCoro::waitFor(d.bosalt());
}

// A child process writes a burst of complete values and is killed part way; the store must then
// open and hold one complete value from the burst.
TEST(Depo, KillDuringBurstLeavesACompleteValue)
{
    if (qEnvironmentVariableIsSet("VELMORA_DEPO_YAZAR")) {
        Depo d;
        d.ac(qEnvironmentVariable("VELMORA_DEPO_YAZAR"));
        const QString govde(20000, QLatin1Char('x'));
        for (int i = 0;; ++i) {
            d.yaz(QStringLiteral("ayar"), QStringLiteral("{\"n\":%1,\"g\":\"%2\"}").arg(i).arg(govde));
            if (i % 50 == 0)
                QCoreApplication::processEvents();
            if (i == 200)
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
    while (!yazar.readAllStandardOutput().contains("yaziyor"))
        ASSERT_TRUE(yazar.waitForReadyRead(20000));
    QThread::msleep(150);
    yazar.kill();
    yazar.waitForFinished();

    Depo d;
    ASSERT_TRUE(d.ac(yol));
    const auto deger = d.oku(QStringLiteral("ayar"));
    ASSERT_TRUE(deger.has_value());
    EXPECT_TRUE(deger->startsWith(QStringLiteral("{\"n\":")));
    EXPECT_TRUE(deger->endsWith(QStringLiteral("\"}")));
    EXPECT_TRUE(deger->size() == 17 || deger->size() > 20000) << deger->left(40).toStdString();
}

} // namespace

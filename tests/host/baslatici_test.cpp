// The Linux launcher: it becomes the player program beside it (same process, same arguments) with
// the allocator's settings in the environment, and keeps the user's own settings after them.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

#ifdef __linux__

constexpr char ayarlar[] = "glibc.malloc.hugetlb=1:glibc.malloc.top_pad=33554432";

struct Sonuc
{
    int kod = -1;
    qint64 pid = 0;
    QStringList satirlar;
    QString hata;
};

// Runs a copy of the launcher in `klasor`, with GLIBC_TUNABLES set to `onceki` (unset when null).
Sonuc calistir(const QString &klasor, const char *onceki, const QStringList &argumanlar)
{
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    ortam.remove(QStringLiteral("GLIBC_TUNABLES"));
    if (onceki)
        ortam.insert(QStringLiteral("GLIBC_TUNABLES"), QString::fromUtf8(onceki));
    QProcess p;
    p.setProcessEnvironment(ortam);
    p.start(klasor + QStringLiteral("/VelmoraPlayer"), argumanlar);
    Sonuc s;
    if (!p.waitForStarted(30000))
        return s;
    s.pid = p.processId();
    p.waitForFinished(30000);
    s.kod = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    s.satirlar = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
    s.hata = QString::fromUtf8(p.readAllStandardError());
    return s;
}

class Baslatici : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(klasor.isValid());
        ASSERT_TRUE(QFile::copy(QStringLiteral(VELMORA_PLAYER), klasor.filePath(QStringLiteral("VelmoraPlayer"))));
        QFile::setPermissions(klasor.filePath(QStringLiteral("VelmoraPlayer")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Stands in for the player: prints the allocator settings it got, its process id and its
    // arguments, one per line.
    void programKoy()
    {
        QFile f(klasor.filePath(QStringLiteral("velmora-player-app")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nprintf '%s\\n' \"$GLIBC_TUNABLES\" \"$$\" \"$@\"\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QTemporaryDir klasor;
};

TEST_F(Baslatici, ProgramaAyarlarlaVeAynenArgumanlarlaDonusur)
{
    programKoy();
    const QStringList argumanlar{QStringLiteral("--server"), QStringLiteral("http://h:1/a b"), QString(),
                                 QStringLiteral("şifre çç")};
    const QString bizim = QString::fromLatin1(ayarlar);
    const struct
    {
        const char *onceki;
        QString beklenen;
    } durumlar[] = {
        {nullptr, bizim},
        {"", bizim},
        // The user's own settings come after ours, and the last setting of a name wins.
        {"glibc.malloc.arena_max=2", bizim + QStringLiteral(":glibc.malloc.arena_max=2")},
        // A player started again from a player started here already has them.
        {"glibc.malloc.hugetlb=1:glibc.malloc.top_pad=33554432:glibc.malloc.arena_max=2",
         bizim + QStringLiteral(":glibc.malloc.arena_max=2")},
    };
    for (const auto &d : durumlar) {
        const Sonuc s = calistir(klasor.path(), d.onceki, argumanlar);
        const QString ad = QString::fromUtf8(d.onceki ? d.onceki : "(unset)");
        ASSERT_EQ(s.kod, 0) << ad.toStdString() << s.hata.toStdString();
        ASSERT_GE(s.satirlar.size(), 2 + argumanlar.size()) << ad.toStdString();
        EXPECT_EQ(s.satirlar[0], d.beklenen) << ad.toStdString();
        // The same process: whoever started the player keeps its process id.
        EXPECT_EQ(s.satirlar[1].toLongLong(), s.pid) << ad.toStdString();
        EXPECT_EQ(s.satirlar.mid(2, argumanlar.size()), argumanlar) << ad.toStdString();
    }
}

TEST_F(Baslatici, ProgramYoksaNedeniniSoylerVeBasarisizBiter)
{
    const Sonuc s = calistir(klasor.path(), nullptr, {});
    EXPECT_EQ(s.kod, 127);
    EXPECT_TRUE(s.hata.contains(QStringLiteral("velmora-player-app"))) << s.hata.toStdString();
}

#endif

} // namespace

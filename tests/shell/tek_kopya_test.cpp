// One player per user and data folder: a later start hands its account to the running copy and
// ends; a socket left by a copy that died is removed; a copy that does not answer is not replaced.
// Each test on a socket named after a folder of its own; the later start runs on a worker thread,
// as it would in a process of its own (its wait blocks).
#include "test_koku.h"
#include "gezgin.h"
#include "hesap_kaynagi.h"
#include "tek_kopya.h"

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMutex>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtConcurrent>

#include <gtest/gtest.h>

#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

QString S(const char *s) { return QString::fromUtf8(s); }

// A later start of the program: decides on a worker thread while this one runs the event loop.
TekKopya::Sonuc sonrakiBaslangic(const QString &ad, const std::optional<KaynakHesap> &hesap, int cevapMs = 20000)
{
    QFuture<TekKopya::Sonuc> is = QtConcurrent::run([ad, hesap, cevapMs] {
        TekKopya ikinci(ad);
        return ikinci.baslat(hesap, cevapMs);
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return is.isFinished(); }, cevapMs + 10000));
    return is.result();
}

class TekKopyaTest : public ::testing::Test
{
protected:
    void TearDown() override { testKoku().hesaplar.oturumKur(std::nullopt); }

    QTemporaryDir klasor;
    const QString ad = TekKopya::ad(klasor.path());
};

TEST_F(TekKopyaTest, NameFollowsTheDataFolder)
{
    EXPECT_EQ(TekKopya::ad(klasor.path() + S("/")), ad);
    EXPECT_EQ(TekKopya::ad(klasor.path() + S("/a/..")), ad);
    EXPECT_NE(TekKopya::ad(klasor.filePath(S("baska"))), ad);
}

// The first copy listens on a socket only its user reaches; later starts hand their account over
// and end. Only an account other than the one in use starts over at the splash; every request
// brings the window forward. The password appears in no message.
TEST_F(TekKopyaTest, LaterStartsHandTheirAccountToTheRunningCopy)
{
    const KaynakHesap kullanilan{S("http://bir.example:8080"), S("ali"), S("eski-parola")};
    const KaynakHesap baska{S("http://iki.example:8080"), S("veli"), S("gizli-parola-77")};
    testKoku().hesaplar.oturumKur(kullanilan);

    TekKopya birinci(ad);
    ASSERT_EQ(birinci.baslat(std::nullopt), TekKopya::Sonuc::Ilk);
    ASSERT_TRUE(birinci.dinliyor());
    const QFile::Permissions baskalari = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                         | QFile::WriteOther | QFile::ExeOther;
    EXPECT_EQ(QFile::permissions(ad) & baskalari, QFile::Permissions()) << "the socket is the user's alone";

    std::vector<std::optional<KaynakHesap>> gelenler;
    birinci.isleyiciKur([&](const std::optional<KaynakHesap> &h) {
        gelenler.push_back(h);
        TekKopya::isle(testKoku(), nullptr, h);
    });
    QSignalSpy sayfalar(&testKoku().gezgin, &Gezgin::degistirIstendi);

    // Messages from every thread (the later starts run on workers).
    static QMutex kilit;
    static QStringList mesajlar;
    mesajlar.clear();
    const QtMessageHandler onceki = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) {
        QMutexLocker k(&kilit);
        mesajlar << m;
    });
    const struct { std::optional<KaynakHesap> hesap; KaynakHesap sonra; int sayfa; } durumlar[] = {
        {std::nullopt, kullanilan, 0}, // started again without arguments: only to the front
        {kullanilan, kullanilan, 0},   // the account in use: nothing to do
        {baska, baska, 1},             // another account: the splash checks it
    };
    for (const auto &d : durumlar) {
        const size_t once = gelenler.size();
        EXPECT_EQ(sonrakiBaslangic(ad, d.hesap), TekKopya::Sonuc::Devredildi);
        ASSERT_TRUE(QTest::qWaitFor([&] { return gelenler.size() == once + 1; }, 10000));
        EXPECT_EQ(gelenler.back(), d.hesap);
        EXPECT_EQ(testKoku().hesaplar.oturum(), d.sonra);
        EXPECT_EQ(sayfalar.count(), d.sayfa);
    }
    ASSERT_EQ(sayfalar.count(), 1);
    EXPECT_EQ(sayfalar.at(0).at(0).toUrl(), Gezgin::adres(Gezgin::Sayfa::Acilis));
    qInstallMessageHandler(onceki);
    QMutexLocker k(&kilit);
    for (const QString &m : mesajlar)
        EXPECT_FALSE(m.contains(baska.sifre)) << m.toStdString();

    // Whatever else reaches the socket is dropped without effect, and the copy goes on answering.
    for (const QByteArray &bozuk : {QByteArray("\xff\xff\xff\xff", 4), QByteArray("\0\0\0\x04" "abcd", 8)}) {
        QLocalSocket soket;
        soket.connectToServer(ad);
        ASSERT_TRUE(soket.waitForConnected(5000));
        soket.write(bozuk);
        soket.flush();
        EXPECT_TRUE(QTest::qWaitFor([&] { return soket.state() == QLocalSocket::UnconnectedState; }, 10000));
        EXPECT_EQ(soket.bytesAvailable(), 0);
    }
    EXPECT_EQ(gelenler.size(), 3u);
    EXPECT_EQ(sonrakiBaslangic(ad, std::nullopt), TekKopya::Sonuc::Devredildi);
}

// A copy that died leaves its socket behind: nobody answers there, so the next start removes it,
// listens itself and is found by the start after it.
TEST_F(TekKopyaTest, StaleSocketIsRemoved)
{
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(fd, 0);
        sockaddr_un yer{};
        yer.sun_family = AF_UNIX;
        const QByteArray yol = QFile::encodeName(ad);
        ASSERT_LT(size_t(yol.size()), sizeof yer.sun_path);
        std::memcpy(yer.sun_path, yol.constData(), size_t(yol.size()));
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr *>(&yer), sizeof yer), 0);
        ::close(fd);
    }
    ASSERT_TRUE(QFile::exists(ad));

    TekKopya ilk(ad);
    ASSERT_EQ(ilk.baslat(std::nullopt, 3000), TekKopya::Sonuc::Ilk);
    EXPECT_TRUE(ilk.dinliyor());
    int gelen = 0;
    ilk.isleyiciKur([&](const std::optional<KaynakHesap> &) { ++gelen; });
    EXPECT_EQ(sonrakiBaslangic(ad, std::nullopt), TekKopya::Sonuc::Devredildi);
    EXPECT_TRUE(QTest::qWaitFor([&] { return gelen == 1; }, 10000));
}

// A copy that takes the connection but never answers (its event loop stuck) is not replaced: the
// later start gives up after its wait, and the socket stays the running copy's.
TEST_F(TekKopyaTest, CopyThatDoesNotAnswerIsNotReplaced)
{
    QLocalServer sessiz;
    sessiz.setSocketOptions(QLocalServer::UserAccessOption);
    ASSERT_TRUE(sessiz.listen(ad));
    EXPECT_EQ(sonrakiBaslangic(ad, std::nullopt, 1500), TekKopya::Sonuc::Cevapsiz);
    EXPECT_TRUE(sessiz.isListening());
    EXPECT_TRUE(QFile::exists(ad));
}

} // namespace

// What a hostile network or server can make the player do with a stream address that carries the
// account's password: read it through a forged certificate, hand it to another program, or point
// the player at the machine's own files. Each table has a control row that shows the fixture
// would catch the fault.
#include "medya_ortak.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <qcorotask.h>

#include <memory>

namespace {

bool calistir(const QString &program, const QStringList &argumanlar, const QString &klasor)
{
    QProcess p;
    p.setWorkingDirectory(klasor);
    p.start(program, argumanlar);
    return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// A TLS server with a certificate made now, for "localhost": it keeps every request it could
// read, and answers each with 404.
class SahteTls
{
public:
    explicit SahteTls(const QString &klasor)
    {
        const QStringList argumanlar{QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                                     QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"),
                                     QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=localhost"),
                                     QStringLiteral("-addext"),
                                     QStringLiteral("subjectAltName=DNS:localhost,IP:127.0.0.1,IP:::1"),
                                     QStringLiteral("-keyout"), QStringLiteral("anahtar.pem"), QStringLiteral("-out"),
                                     QStringLiteral("sertifika.pem")};
        if (!calistir(QStringLiteral("openssl"), argumanlar, klasor))
            return;
        sertifika = QDir(klasor).filePath(QStringLiteral("sertifika.pem"));
        QFile s(sertifika), a(QDir(klasor).filePath(QStringLiteral("anahtar.pem")));
        if (!s.open(QIODevice::ReadOnly) || !a.open(QIODevice::ReadOnly))
            return;
        QSslConfiguration ayar = QSslConfiguration::defaultConfiguration();
        ayar.setLocalCertificate(QSslCertificate(s.readAll()));
        ayar.setPrivateKey(QSslKey(a.readAll(), QSsl::Rsa));
        ayar.setPeerVerifyMode(QSslSocket::VerifyNone);
        _sunucu.setSslConfiguration(ayar);
        QObject::connect(&_sunucu, &QSslServer::startedEncryptionHandshake, [this](QSslSocket *) { ++baglantilar; });
        QObject::connect(&_sunucu, &QTcpServer::pendingConnectionAvailable, [this] {
            while (QTcpSocket *soket = _sunucu.nextPendingConnection()) {
                QObject::connect(soket, &QTcpSocket::readyRead, soket, [this, soket] {
                    istekler += soket->readAll();
                    if (istekler.contains("\r\n\r\n")) {
                        soket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                        soket->disconnectFromHost();
                    }
                });
                QObject::connect(soket, &QTcpSocket::disconnected, soket, &QObject::deleteLater);
            }
        });
        _sunucu.listen(QHostAddress::Any);
    }

    bool hazir() const { return _sunucu.isListening() && !sertifika.isEmpty(); }
    quint16 port() const { return _sunucu.serverPort(); }

    QString sertifika;
    int baglantilar = 0;
    QByteArray istekler;

private:
    QSslServer _sunucu;
};

// A plain HTTP server answering every request with one text.
class TekSayfa
{
public:
    explicit TekSayfa(QByteArray govde)
        : _govde(std::move(govde))
    {
        QObject::connect(&_sunucu, &QTcpServer::pendingConnectionAvailable, [this] {
            while (QTcpSocket *soket = _sunucu.nextPendingConnection()) {
                QObject::connect(soket, &QTcpSocket::readyRead, soket, [this, soket] {
                    if (!soket->readAll().contains("\r\n\r\n"))
                        return;
                    soket->write("HTTP/1.1 200 OK\r\nContent-Type: application/vnd.apple.mpegurl\r\nContent-Length: "
                                 + QByteArray::number(_govde.size()) + "\r\nConnection: close\r\n\r\n" + _govde);
                    soket->disconnectFromHost();
                });
                QObject::connect(soket, &QTcpSocket::disconnected, soket, &QObject::deleteLater);
            }
        });
        _sunucu.listen(QHostAddress::LocalHost);
    }
    QString adres() const { return QStringLiteral("http://127.0.0.1:%1/liste.m3u8").arg(_sunucu.serverPort()); }

private:
    QByteArray _govde;
    QTcpServer _sunucu;
};

class OynaticiGuvenlik : public MedyaTesti
{
};

// A forged certificate ends the connection before the request (and the password in its path) is
// sent. The control trusts the certificate: then the request arrives, so the server would see it.
TEST_F(OynaticiGuvenlik, SahteSertifikadaIstekGitmez)
{
    QTemporaryDir klasor;
    ASSERT_TRUE(klasor.isValid());
    SahteTls tls(klasor.path());
    ASSERT_TRUE(tls.hazir()) << "openssl could not make a certificate";
    const QString adres = QStringLiteral("https://localhost:%1/live/ali/s3cr3t/7.ts").arg(tls.port());

    const struct
    {
        const char *ad;
        bool guvenilir;
    } durumlar[] = {{"own settings", false}, {"certificate trusted (control)", true}};
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        tls.baglantilar = 0;
        tls.istekler.clear();
        OynaticiAyar ayar = sessizAyar();
        if (d.guvenilir)
            ayar.ek.append({QStringLiteral("tls-ca-file"), tls.sertifika});
        Oynatici o(ayar);
        QSignalSpy hatalar(&o, &Oynatici::hata);
        EXPECT_FALSE(QCoro::waitFor(o.ac(adres)));
        EXPECT_GT(tls.baglantilar, 0) << "the player never reached the server";
        if (d.guvenilir) {
            EXPECT_TRUE(bekle([&] { return tls.istekler.contains("/live/ali/s3cr3t/7.ts"); }, 5000));
        } else {
            EXPECT_TRUE(bekle([&] { return !hatalar.isEmpty(); }, 5000));
            EXPECT_TRUE(tls.istekler.isEmpty()) << tls.istekler.toStdString();
        }
    }
}

// A stream that fails to open starts no other program: a yt-dlp found first on PATH would get
// the address, password included, on a command line every local user can read. The control
// turns libmpv's hook on, and the planted program is called.
TEST_F(OynaticiGuvenlik, AcilamayanAkistaYardimciProgramCalismaz)
{
    QTemporaryDir klasor;
    ASSERT_TRUE(klasor.isValid());
    const QString kayit = klasor.filePath(QStringLiteral("cagrilar"));
    for (const char *ad : {"yt-dlp", "youtube-dl"}) {
        QFile f(klasor.filePath(QString::fromLatin1(ad)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(("#!/bin/sh\necho \"$0 $*\" >> '" + kayit + "'\nexit 1\n").toUtf8());
        f.close();
        f.setPermissions(f.permissions() | QFile::ExeOwner | QFile::ExeUser);
    }
    const QByteArray eskiYol = qgetenv("PATH");
    qputenv("PATH", klasor.path().toUtf8() + ':' + eskiYol);
    const auto geriAl = qScopeGuard([&] { qputenv("PATH", eskiYol); });

    const struct
    {
        const char *ad;
        bool kancaAcik;
    } durumlar[] = {{"own settings", false}, {"libmpv's hook on (control)", true}};
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        QFile::remove(kayit);
        OynaticiAyar ayar = sessizAyar();
        if (d.kancaAcik)
            ayar.ek.append({QStringLiteral("ytdl"), QStringLiteral("yes")});
        Oynatici o(ayar);
        QSignalSpy hatalar(&o, &Oynatici::hata);
        EXPECT_FALSE(QCoro::waitFor(o.ac(canli(7, QStringLiteral(".ts?status=404")))));
        ASSERT_TRUE(bekle([&] { return !hatalar.isEmpty(); }, 10000));
        EXPECT_EQ(QFile::exists(kayit), d.kancaAcik);
    }
}

// A playlist from the network may not send the player to a file on this machine; a playlist that
// is itself a local file may. The control allows "file" for every item and the network playlist
// plays the local file.
TEST_F(OynaticiGuvenlik, AgdanGelenListeYerelDosyaAcamaz)
{
    QTemporaryDir klasor;
    ASSERT_TRUE(klasor.isValid());
    ASSERT_TRUE(calistir(QStringLiteral("ffmpeg"),
                         {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-f"), QStringLiteral("lavfi"),
                          QStringLiteral("-i"), QStringLiteral("testsrc=duration=4:size=160x120:rate=10"),
                          QStringLiteral("-c:v"), QStringLiteral("mpeg2video"), QStringLiteral("-f"),
                          QStringLiteral("mpegts"), QStringLiteral("parca.ts")},
                         klasor.path()));
    const QByteArray liste = "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:4\n#EXTINF:4.0,\n"
                             + QUrl::fromLocalFile(klasor.filePath(QStringLiteral("parca.ts"))).toEncoded()
                             + "\n#EXT-X-ENDLIST\n";
    const QString yerelListe = klasor.filePath(QStringLiteral("liste.m3u8"));
    {
        QFile f(yerelListe);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(liste);
    }
    TekSayfa sayfa(liste);

    const struct
    {
        const char *ad;
        QString adres;
        bool dosyaHerYerde;
        bool oynar;
    } durumlar[] = {
        {"network playlist", sayfa.adres(), false, false},
        {"local playlist", yerelListe, false, true},
        {"network playlist, file allowed everywhere (control)", sayfa.adres(), true, true},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        OynaticiAyar ayar = sessizAyar();
        if (d.dosyaHerYerde)
            ayar.protokoller << QStringLiteral("file");
        Oynatici o(ayar);
        QSignalSpy hatalar(&o, &Oynatici::hata);
        QSignalSpy bitisler(&o, &Oynatici::bittiDegisti);
        const bool acildi = QCoro::waitFor(o.ac(d.adres));
        if (d.oynar) {
            EXPECT_TRUE(acildi);
            EXPECT_TRUE(bekle([&] { return o.konum() > 0.5; }, 8000)) << o.konum();
        } else {
            EXPECT_TRUE(bekle([&] { return !acildi || !hatalar.isEmpty() || !bitisler.isEmpty(); }, 8000));
            EXPECT_LT(o.konum(), 0.5);
        }
    }
}

} // namespace

// The one request-with-deadline, over loopback with a clock moved by hand: the request is ended
// exactly at its limit, and an answer within the limit arrives whole, also to a reader connected
// to the reply before the wait; an answer longer than its size limit is given up as soon as that
// is known, without waiting for the time limit.
#include "elle_saat.h"
#include "sureli_istek.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <optional>

#include <qcorotask.h>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

QNetworkRequest istek(const QTcpServer &sunucu)
{
    return QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(sunucu.serverPort())));
}

TEST(SureliIstek, EndedAtItsLimitOnTheClock)
{
    ElleSaat saat;
    QTcpServer sessiz;
    ASSERT_TRUE(sessiz.listen(QHostAddress::LocalHost));
    QSignalSpy baglanti(&sessiz, &QTcpServer::newConnection);

    auto is = sureliIstek(agYoneticisi().get(istek(sessiz)), saat, 5s);
    ASSERT_TRUE(baglanti.wait(20000));
    saat.ilerlet(4999ms);
    QCoreApplication::processEvents();
    EXPECT_FALSE(is.isReady()) << "not before the limit";
    saat.ilerlet(1ms);
    const SureliCevap sonuc = QCoro::waitFor(std::move(is));
    EXPECT_TRUE(sonuc.doldu);
    EXPECT_TRUE(sonuc.cevap->isFinished());
    EXPECT_EQ(sonuc.cevap->error(), QNetworkReply::OperationCanceledError);
}

TEST(SureliIstek, AnswerWithinTheLimitIsWhole)
{
    ElleSaat saat;
    QTcpServer sunucu;
    ASSERT_TRUE(sunucu.listen(QHostAddress::LocalHost));
    const QByteArray govde(100000, 'x');
    QObject::connect(&sunucu, &QTcpServer::newConnection, &sunucu, [&] {
        QTcpSocket *s = sunucu.nextPendingConnection();
        QObject::connect(s, &QTcpSocket::readyRead, s, [s, &govde] {
            s->readAll();
            s->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(govde.size())
                     + "\r\nConnection: close\r\n\r\n" + govde);
            s->disconnectFromHost();
        });
    });

    for (const bool parcaParca : {false, true}) {
        SCOPED_TRACE(parcaParca ? "read as it arrives" : "read at the end");
        QNetworkReply *cevap = agYoneticisi().get(istek(sunucu));
        QByteArray okunan;
        if (parcaParca)
            QObject::connect(cevap, &QIODevice::readyRead, cevap, [&okunan, cevap] { okunan += cevap->readAll(); });
        const SureliCevap sonuc = QCoro::waitFor(sureliIstek(cevap, saat, 5s));
        EXPECT_FALSE(sonuc.doldu);
        EXPECT_EQ(sonuc.cevap->error(), QNetworkReply::NoError);
        EXPECT_EQ(sonuc.cevap->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        okunan += sonuc.cevap->readAll();
        EXPECT_EQ(okunan, govde);
        // The limit passing later leaves the finished reply alone.
        saat.ilerlet(5s);
        EXPECT_EQ(sonuc.cevap->error(), QNetworkReply::NoError);
    }
}

// How a hostile server answers: a length it announces (or none) and how much body follows.
struct Govde
{
    const char *ne;
    std::optional<qint64> duyurulan; // Content-Length, none when unset
    std::optional<qint64> gonderilen; // body bytes before the server closes; none: endless
    bool asilir;
};

// Answers every connection as `d` says; an endless body is written as the client takes it.
class BoyutSunucusu : public QTcpServer
{
public:
    explicit BoyutSunucusu(const Govde &d)
        : _d(d)
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            QTcpSocket *s = nextPendingConnection();
            connect(s, &QTcpSocket::readyRead, s, [this, s] {
                s->readAll();
                if (s->property("yanitlandi").toBool())
                    return;
                s->setProperty("yanitlandi", true);
                QByteArray baslik = "HTTP/1.1 200 OK\r\nConnection: close\r\n";
                if (_d.duyurulan)
                    baslik += "Content-Length: " + QByteArray::number(*_d.duyurulan) + "\r\n";
                s->write(baslik + "\r\n");
                if (_d.duyurulan && !_d.gonderilen)
                    return; // the length alone, then silence on an open connection
                connect(s, &QTcpSocket::bytesWritten, s, [this, s] { yaz(s); });
                yaz(s);
            });
        });
    }

private:
    void yaz(QTcpSocket *s)
    {
        const QByteArray parca(64 * 1024, 'x');
        while (s->state() == QAbstractSocket::ConnectedState && s->bytesToWrite() < 256 * 1024) {
            qint64 n = parca.size();
            if (_d.gonderilen) {
                n = std::min(n, *_d.gonderilen - _yazilan);
                if (n <= 0) {
                    s->disconnectFromHost();
                    return;
                }
            }
            s->write(parca.constData(), n);
            _yazilan += n;
        }
    }

    Govde _d;
    qint64 _yazilan = 0;
};

TEST(SureliIstek, SizeLimitEndsTheRequestAsSoonAsTheAnswerIsKnownTooBig)
{
    constexpr qint64 sinir = 256 * 1024;
    // What may arrive beyond the limit before it is seen crossed: what the reply lets the
    // network layer hand over ahead (about 1 MB).
    constexpr qint64 parcaPayi = 2 * 1024 * 1024;
    const Govde durumlar[] = {
        {"exactly the limit, announced", sinir, sinir, false},
        {"exactly the limit, no length", std::nullopt, sinir, false},
        {"one byte over, no length", std::nullopt, sinir + 1, true},
        {"one byte over announced, nothing sent", sinir + 1, std::nullopt, true},
        {"endless, no length", std::nullopt, std::nullopt, true},
    };
    for (const Govde &d : durumlar) {
        for (const bool okuyucuVar : {false, true}) {
            SCOPED_TRACE(std::string(d.ne) + (okuyucuVar ? ", read as it arrives" : ", left in the reply"));
            BoyutSunucusu sunucu(d);
            ASSERT_TRUE(sunucu.listen(QHostAddress::LocalHost));
            ElleSaat saat; // never moved: only the size limit (or the end of the body) ends a request
            // Should it hang all the same, the time limit ends it and the checks below fail.
            QTimer kurtarma;
            kurtarma.setSingleShot(true);
            QObject::connect(&kurtarma, &QTimer::timeout, [&saat] { saat.ilerlet(5s); });
            kurtarma.start(60000);

            qint64 okunan = 0;
            GovdeOkuyucu oku;
            if (okuyucuVar)
                oku = [&okunan](QNetworkReply &r) { okunan += r.readAll().size(); };
            const SureliCevap sonuc =
                QCoro::waitFor(sureliIstek(agYoneticisi().get(istek(sunucu)), saat, 5s, sinir, std::move(oku)));
            EXPECT_FALSE(sonuc.doldu);
            EXPECT_EQ(sonuc.asildi, d.asilir);
            if (!okuyucuVar)
                okunan = sonuc.asildi ? 0 : sonuc.cevap->readAll().size();
            if (d.asilir) {
                EXPECT_EQ(sonuc.cevap->error(), QNetworkReply::OperationCanceledError);
                if (d.gonderilen || !d.duyurulan) {
                    EXPECT_GT(sonuc.alinan, sinir);
                    EXPECT_LE(sonuc.alinan, sinir + parcaPayi);
                } else {
                    EXPECT_EQ(sonuc.alinan, 0) << "given up on the announced length alone";
                }
                EXPECT_LE(okunan, sinir) << "a reader never gets more than the limit";
            } else {
                EXPECT_EQ(sonuc.cevap->error(), QNetworkReply::NoError);
                EXPECT_EQ(sonuc.alinan, sinir);
                EXPECT_EQ(okunan, sinir);
            }
        }
    }
}

} // namespace

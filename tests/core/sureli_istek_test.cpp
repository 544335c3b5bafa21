// The one request-with-deadline, over loopback with a clock moved by hand: the request is ended
// exactly at its limit, and an answer within the limit arrives whole, also to a reader connected
// to the reply before the wait.
#include "elle_saat.h"
#include "sureli_istek.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>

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

} // namespace

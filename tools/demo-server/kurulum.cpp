/*
 * Serves the installer download over a raw socket and builds the version answer that points at it.
 * govde() builds one padded shell script, and ozet() and surumYaniti() describe that same body, so
 * the size and hash offered match what is served. yanitla() folds the fault list into a status, a
 * delay, a stall or a trickle, then hands the socket to gonder() or damlaGonder(). Those write the
 * HTTP head themselves, while parcaParca() and damlat() keep writing from 5 ms timers. Every timed
 * step first checks its QPointer and the socket state, so a client that leaves ends the chain.
 */
#include "kurulum.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

namespace {

QByteArray durumSatiri(int kod)
{
    // A reason phrase exists only for 200 and 404; any other code, 503 say, gives "HTTP/1.1 503
    // Error".
    return "HTTP/1.1 " + QByteArray::number(kod) + (kod == 200 ? " OK" : kod == 404 ? " Not Found" : " Error") + "\r\n";
}

// Sends the body in pieces a few milliseconds apart, as a real download arrives, up to `son`
// bytes; then closes the connection, or leaves it open without another byte when `son` falls short
// of the body.
void parcaParca(QPointer<QTcpSocket> s, QByteArray govde, qint64 gonderilen, qint64 son)
{
    constexpr qint64 parca = 32 * 1024;
    if (!s || s->state() != QAbstractSocket::ConnectedState)
        return;
    // Pieces are at most 32 KiB, so a body of at least 300 000 bytes goes in about ten of them and
    // a stall's half in five.
    const qint64 n = std::min(parca, son - gonderilen);
    s->write(govde.constData() + gonderilen, n);
    s->flush();
    gonderilen += n;
    if (gonderilen < son) {
        // The socket is the timer's context, so pending pieces are dropped when it is deleted; the
        // state check stops them once it disconnects.
        QTimer::singleShot(5, s, [s, govde, gonderilen, son] { parcaParca(s, govde, gonderilen, son); });
        return;
    }
    // Only a complete body closes the connection; after a stall it stays open and silent.
    if (son == govde.size())
        s->disconnectFromHost();
}

// Filler without end, until the client leaves.
void damlat(QPointer<QTcpSocket> s)
{
    static const QByteArray dolgu(32 * 1024, '#');
    if (!s || s->state() != QAbstractSocket::ConnectedState)
        return;
    s->write(dolgu);
    QTimer::singleShot(5, s, [s] { damlat(s); });
}

// A download that never ends: the body, then filler; with `uzunluk` > 0 a Content-Length that
// claims that many bytes.
void damlaGonder(QPointer<QTcpSocket> s, qint64 uzunluk)
{
    if (!s || s->state() != QAbstractSocket::ConnectedState)
        return;
    QByteArray baslik = durumSatiri(200) + "Content-Type: application/octet-stream\r\n";
    // trickle=0 sends no Content-Length at all, while a positive value claims that many bytes as
    // body and filler keep coming.
    if (uzunluk > 0)
        baslik += "Content-Length: " + QByteArray::number(uzunluk) + "\r\n";
    s->write(baslik + "Connection: close\r\n\r\n" + Kurulum::govde());
    damlat(s);
}

void gonder(QPointer<QTcpSocket> s, int durum, bool uzunlukYok, bool durma)
{
    if (!s || s->state() != QAbstractSocket::ConnectedState)
        return;
    if (durum != 200) {
        // Any status other than 200 gets a small HTML page with its own Content-Length, even when
        // stall or no-length are set.
        const QByteArray govde = "<html><body><h1>" + QByteArray::number(durum) + "</h1></body></html>";
        s->write(durumSatiri(durum) + "Content-Type: text/html\r\nContent-Length: " + QByteArray::number(govde.size())
                 + "\r\nConnection: close\r\n\r\n" + govde);
        s->disconnectFromHost();
        return;
    }
    const QByteArray govde = Kurulum::govde();
    QByteArray baslik = durumSatiri(200) + "Content-Type: application/octet-stream\r\n";
    if (!uzunlukYok)
        baslik += "Content-Length: " + QByteArray::number(govde.size()) + "\r\n";
    s->write(baslik + "Connection: close\r\n\r\n");
    // A stall: half of it, then silence on an open connection.
    parcaParca(s, govde, 0, durma ? govde.size() / 2 : govde.size());
}

} // namespace

QByteArray Kurulum::govde()
{
    static const QByteArray b = [] {
        // The body is built once, on first use. The script writes its arguments to a temporary
        // file and renames it at the end, so ".argumanlar" only ever appears complete.
        QByteArray s = "#!/bin/sh\n"
                       "# Velmora Player demo installer: records its working folder and its arguments\n"
                       "# beside itself and ends.\n"
                       "pwd > \"$0.klasor\"\n"
                       "printf '%s\\n' \"$@\" > \"$0.argumanlar.yeni\" && mv \"$0.argumanlar.yeni\" \"$0.argumanlar\"\n"
                       "exit 0\n";
        // Padding, never read by the shell.
        for (int i = 0; s.size() < 300'000; ++i)
            s += "# " + QByteArray::number(i).rightJustified(8, '0') + " ------------------------------------------------------------\n";
        return s;
    }();
    return b;
}

QByteArray Kurulum::ozet()
{
    // This hashes the same static body that is served, so the advertised sha256 matches the
    // download.
    return QCryptographicHash::hash(govde(), QCryptographicHash::Sha256).toHex();
}

QByteArray Kurulum::surumYaniti(const QByteArray &surum)
{
    const QString s = QString::fromUtf8(surum);
    // boyut and sha256 describe govde(), and the url lands on the /indir routes, which accept any
    // name.
    return QJsonDocument(QJsonObject{{"durum", "ok"},
                                     {"surum", s},
                                     {"url", QStringLiteral("/indir/VelmoraPlayer-%1-setup.exe").arg(s)},
                                     {"boyut", qint64(govde().size())},
                                     {"sha256", QString::fromLatin1(ozet())}})
        .toJson(QJsonDocument::Compact);
}

void Kurulum::yanitla(QTcpSocket *soket, const QList<Ariza> &arizalar)
{
    int durum = 200, gecikme = 0, damla = -1;
    bool uzunlukYok = false, durma = false;
    // When a kind appears more than once, the last one wins.
    for (const Ariza &a : arizalar) {
        switch (a.tur) {
        case Ariza::Durum: durum = a.deger; break;
        case Ariza::Gecikme: gecikme = a.deger; break;
        case Ariza::UzunlukYok: uzunlukYok = true; break;
        case Ariza::Durma: durma = true; break;
        case Ariza::Damla: damla = a.deger; break;
        default: break;
        }
    }
    QPointer<QTcpSocket> s(soket);
    // Trickle applies only with status 200; with any other status the error page is sent instead.
    // This branch always goes through a timer, even with no delay.
    if (damla >= 0 && durum == 200) {
        QTimer::singleShot(gecikme, soket, [s, damla] { damlaGonder(s, damla); });
        return;
    }
    // Without a delay, the answer is written at once, inside the request handler.
    if (gecikme > 0)
        QTimer::singleShot(gecikme, soket, [s, durum, uzunlukYok, durma] { gonder(s, durum, uzunlukYok, durma); });
    else
        gonder(s, durum, uzunlukYok, durma);
}

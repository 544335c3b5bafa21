/*
 * Writes raw HTTP/1.1 answers straight to a socket: a status line built from a code, an answer
 * with no body, and a file answer that honours one byte Range. yanitla parses the Range into an
 * inclusive start and end and checks them against the data's size. It then writes the header with
 * Content-Length, plus Content-Range for a 206, and then the chosen slice, or deliberately only
 * its first 256 KiB. Each finished answer says Connection: close and calls disconnectFromHost.
 */
#include "aralikli_yanit.h"

#include <QHash>
#include <QRegularExpression>
#include <QTcpSocket>

namespace AralikliYanit {

QByteArray durumSatiri(int kod)
{
    static const QHash<int, QByteArray> adlar = {
        {200, "OK"}, {206, "Partial Content"}, {400, "Bad Request"}, {403, "Forbidden"}, {404, "Not Found"},
        {416, "Range Not Satisfiable"}, {500, "Internal Server Error"}, {502, "Bad Gateway"}, {503, "Service Unavailable"},
    };
    // A code missing from the table gets the reason "Error"; for example, 418 gives "HTTP/1.1 418
    // Error".
    return "HTTP/1.1 " + QByteArray::number(kod) + ' ' + adlar.value(kod, "Error") + "\r\n";
}

void bos(QTcpSocket *soket, int kod)
{
    soket->write(durumSatiri(kod) + "Content-Length: 0\r\nConnection: close\r\n\r\n");
    soket->disconnectFromHost();
}

void yanitla(QTcpSocket *s, const QByteArray &veri, const QByteArray &aralik, QByteArrayView tur, Kesinti kesinti)
{
    if (veri.isEmpty())
        return bos(s, 500);
    const qint64 boy = veri.size();
    qint64 bas = 0, son = boy - 1;
    bool kismi = false;
    if (!aralik.isEmpty()) {
        // "bytes=-N" leaves group 1 empty and "bytes=A-" leaves group 2 empty; a list like
        // "bytes=0-1,5-9" does not match and gets a 416.
        static const QRegularExpression desen(QStringLiteral("^bytes=(\\d*)-(\\d*)$"));
        const auto m = desen.match(QString::fromLatin1(aralik).trimmed());
        if (!m.hasMatch() || (m.captured(1).isEmpty() && m.captured(2).isEmpty()))
            return bos(s, 416);
        if (m.captured(1).isEmpty()) {
            // A suffix range takes the last N bytes: with boy 1000, "bytes=-300" gives bas 700 and
            // son 999. An N past the size clamps bas to 0.
            bas = qMax<qint64>(0, boy - m.captured(2).toLongLong());
        } else {
            bas = m.captured(1).toLongLong();
            if (!m.captured(2).isEmpty())
                son = qMin(son, m.captured(2).toLongLong());
        }
        // A start at or past the end, such as "bytes=1000-" on 1000 bytes, cannot be met; the 416
        // still reports the full size.
        if (bas >= boy || bas > son) {
            s->write(durumSatiri(416) + "Content-Range: bytes */" + QByteArray::number(boy)
                     + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            s->disconnectFromHost();
            return;
        }
        kismi = true;
    }
    QByteArray baslik = durumSatiri(kismi ? 206 : 200) + "Content-Type: " + tur.toByteArray()
                        + "\r\nAccept-Ranges: bytes\r\nContent-Length: " + QByteArray::number(son - bas + 1) + "\r\n";
    if (kismi)
        baslik += "Content-Range: bytes " + QByteArray::number(bas) + '-' + QByteArray::number(son) + '/'
                  + QByteArray::number(boy) + "\r\n";
    s->write(baslik + "Connection: close\r\n\r\n");
    const QByteArray govde = veri.mid(bas, son - bas + 1);
    // Content-Length already announced the full slice, so the client sees a short body. Durma
    // leaves the socket open and silent; Kesme closes it.
    if (kesinti != Kesinti::Yok) {
        s->write(govde.left(256 * 1024));
        if (kesinti == Kesinti::Kesme)
            s->disconnectFromHost();
        return;
    }
    s->write(govde);
    s->disconnectFromHost();
}

} // namespace AralikliYanit

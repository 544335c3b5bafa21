/*
 * Writes HTTP answers whose body never ends, and serves counters about the latest one. baslat
 * sends the header, then either stops (announced length) or writes the beginning once and hands
 * the socket to doldur. doldur runs again on each bytesWritten signal, so the client's reading
 * drives the writing. Each answer has its own Kayit, held by the signal lambdas, and the
 * file-level son points to the newest for the stats route.
 */
#include "sonsuz_yanit.h"

#include "form.h"

#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QPointer>
#include <QTcpSocket>

#include <algorithm>
#include <memory>

namespace {

// What the last endless answer did.
struct Kayit
{
    qint64 gonderilen = 0;
    bool acik = false;
};

// Counts every baslat call, including those with an announced length.
int cevapSayisi = 0;
std::shared_ptr<Kayit> son = std::make_shared<Kayit>();

// Keeps at most this much waiting in the socket: the rest is written as the client reads.
constexpr qint64 bekleyenSiniri = 256 * 1024;

// Tops the socket up in whole pieces until 256 KiB wait unsent, so at most one piece beyond the
// limit is queued. It stops once the socket is deleted or no longer connected.
void doldur(const QPointer<QTcpSocket> &s, const QByteArray &tekrar, Kayit &k)
{
    while (s && s->state() == QAbstractSocket::ConnectedState && s->bytesToWrite() < bekleyenSiniri) {
        s->write(tekrar);
        k.gonderilen += tekrar.size();
    }
}

} // namespace

void SonsuzYanit::baslat(QTcpSocket *soket, const Govde &govde, int duyurulanMb)
{
    ++cevapSayisi;
    auto kayit = std::make_shared<Kayit>();
    kayit->acik = true;
    son = kayit;
    QPointer<QTcpSocket> s(soket);
    QObject::connect(soket, &QTcpSocket::disconnected, soket, [kayit] { kayit->acik = false; });
    // Both signals clear acik: disconnected for a closed connection, destroyed for a socket
    // deleted without one.
    QObject::connect(soket, &QObject::destroyed, [kayit] { kayit->acik = false; });
    QByteArray baslik = "HTTP/1.1 200 OK\r\nContent-Type: " + govde.tur + "\r\n";
    // Example: 5 gives Content-Length: 5242880. The product is computed in qint64, so large MB
    // counts do not overflow int.
    if (duyurulanMb > 0)
        baslik += "Content-Length: " + QByteArray::number(qint64(duyurulanMb) * 1024 * 1024) + "\r\n";
    soket->write(baslik + "Connection: close\r\n\r\n");
    if (duyurulanMb > 0)
        return;
    soket->write(govde.bas);
    kayit->gonderilen += govde.bas.size();
    // Written in pieces of some tens of kilobytes, however small the repeated part.
    const QByteArray tekrar = govde.tekrar.repeated(std::max<qsizetype>(1, 32 * 1024 / std::max<qsizetype>(1, govde.tekrar.size())));
    QObject::connect(soket, &QTcpSocket::bytesWritten, soket, [s, tekrar, kayit] { doldur(s, tekrar, *kayit); });
    doldur(s, tekrar, *kayit);
}

void SonsuzYanit::kaydet(QHttpServer &sunucu)
{
    sunucu.route(QStringLiteral("/_demo/endless/<arg>"), [](const QString &ad, const QHttpServerRequest &istek,
                                                            QHttpServerResponder &&yanitci) {
        const int mb = form::alanlar(istek.url()).value("length").toInt();
        const bool resim = ad.endsWith(QLatin1String(".png"));
        const Govde govde = resim ? Govde{"image/png", "\x89PNG\r\n\x1a\n", QByteArray(64 * 1024, '\0')}
                                  : Govde{"application/json", "[", QByteArray("0,").repeated(32 * 1024)};
        baslat(yanitci.socket(), govde, mb);
    });
    sunucu.route(QStringLiteral("/_demo/endless-stats"), [](const QHttpServerRequest &, QHttpServerResponder &&yanitci) {
        yanitci.write("{\"answers\":" + QByteArray::number(cevapSayisi) + ",\"sent\":" + QByteArray::number(son->gonderilen)
                          + ",\"open\":" + (son->acik ? "true" : "false") + "}",
                      QByteArrayLiteral("application/json"));
    });
}

#pragma once

#include <QByteArray>
#include <QByteArrayView>

class QTcpSocket;

// Raw HTTP answers on a stream route's socket.
namespace AralikliYanit {

QByteArray durumSatiri(int kod);
// Answers without a body and closes the connection.
void bos(QTcpSocket *soket, int kod);

// How a file answer goes wrong on purpose: not at all, stopping after its first quarter megabyte
// on an open connection, or closing the connection there.
enum class Kesinti { Yok, Durma, Kesme };

// Answers with `veri` of type `tur`, or with the part a single "bytes=A-B" Range asks for (206);
// empty `veri` is a 500, a Range that cannot be met a 416.
void yanitla(QTcpSocket *s, const QByteArray &veri, const QByteArray &aralik, QByteArrayView tur,
             Kesinti kesinti = Kesinti::Yok);

} // namespace AralikliYanit

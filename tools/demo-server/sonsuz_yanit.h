#pragma once

#include <QByteArray>

class QHttpServer;
class QTcpSocket;

// Answers that never end, for the client's size limits: the header, a beginning, then one piece
// written again and again for as long as the client takes them, with never more than a little
// waiting in the server (the client's pace decides how much is sent). With an announced length
// the header says that many bytes and nothing follows: the connection stays open and silent.
//
//   GET /_demo/endless/NAME[?length=MB]   NAME ending in ".png": image/png, a PNG signature and
//                                          then zeros; any other NAME: a JSON list of numbers
//   GET /_demo/endless-stats               {"answers":N,"sent":BYTES,"open":BOOL} of the last
//                                          endless answer: body bytes handed to the connection so
//                                          far, and whether the client still holds it
//
// The fault kind "endless" (arizalar.h) answers a content or panel request this way.
namespace SonsuzYanit {

struct Govde
{
    QByteArray tur;    // content type
    QByteArray bas;    // written once
    QByteArray tekrar; // written again and again
};

void kaydet(QHttpServer &sunucu);
// Answers on `soket` with status 200; `duyurulanMb` > 0: a Content-Length of that many MB and no
// body, otherwise no Content-Length and the endless body.
void baslat(QTcpSocket *soket, const Govde &govde, int duyurulanMb);

} // namespace SonsuzYanit

#pragma once

#include "arizalar.h"

#include <QByteArray>
#include <QList>

class QTcpSocket;

// The panel's installer download and the version answer that offers it.
//
//   GET /indir/NAME             the installer (any NAME, up to three segments deep)
//   panel action "surum-platform"   {"durum":"ok","surum":V,"url":"/indir/VelmoraPlayer-V-setup.exe",
//                               "boyut":N,"sha256":HEX} with V from --update (default 1.8.0: current)
//
// The installer is a POSIX shell script (the tests run it on Linux): it writes its working folder
// to its own path + ".klasor" and the arguments it was started with, one per line, to its own
// path + ".argumanlar" (written last), and ends. Padding after the
// script makes it a few hundred kilobytes, so a download comes in several pieces.
//
// Faults of the action "indir" (the shared fault list, /_demo/fault?action=indir&kind=K&value=N):
//   status=N      answer with HTTP status N
//   delay=MS      answer after MS milliseconds
//   no-length     no Content-Length: the body ends when the connection closes
//   stall         the first half of the body, then nothing more; the connection stays open
//   trickle=N     the body, then filler without end, 32 KiB every 5 ms, until the client leaves;
//                 no Content-Length, or a false one of N bytes when N > 0
// The panel (panel_api.h) routes /indir and records its requests under the action "indir".

namespace Kurulum {

QByteArray govde();
// The lower-case hexadecimal SHA-256 of govde().
QByteArray ozet();
// The built-in answer of "surum-platform" for the offered version.
QByteArray surumYaniti(const QByteArray &surum);
// Answers one download on the socket with the faults that apply to it.
void yanitla(QTcpSocket *soket, const QList<Ariza> &arizalar);

} // namespace Kurulum

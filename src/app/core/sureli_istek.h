#pragma once

#include "boyut_siniri.h"
#include "saat.h"

#include <QNetworkReply>

#include <qcorotask.h>

#include <chrono>
#include <functional>
#include <memory>

class QNetworkAccessManager;

// The network manager of the UI thread: every request made there (the panel client, the updater's
// version check, the image loader, the content client) goes through it and shares its
// connections. Made on first use; UI thread only.
QNetworkAccessManager &agYoneticisi();

// Deletes a reply later, never inside its own signal (a reply finishes inside abort()).
struct CevapSilici
{
    void operator()(QNetworkReply *cevap) const { cevap->deleteLater(); }
};

// A request waited for under a time limit and a size limit.
struct SureliCevap
{
    // The finished reply: status, error and body are read from it.
    std::unique_ptr<QNetworkReply, CevapSilici> cevap;
    // The limit passed before the reply finished, and the request was aborted.
    bool doldu = false;
    // The answer announced (Content-Length) or brought more bytes than its size limit, and the
    // request was aborted then; its body is not to be used.
    bool asildi = false;
    // Bytes of the body that reached the reply (read by the reader or waiting in the reply). When
    // the size limit stopped it, more than the limit by no more than the reply's read buffer lets
    // ahead (about 1 MB).
    qint64 alinan = 0;
};

// Reads what has arrived of a body, as it arrives.
using GovdeOkuyucu = std::function<void(QNetworkReply &)>;

// The one request-with-deadline: waits until `cevap`, just started, finishes, at most `limit`
// measured on `saat` (tests move a hand-made clock); when the limit passes first, the request is
// aborted. The body may have at most `boyutSiniri` bytes: an announced length above it aborts the
// request when the headers come, a body growing past it as soon as the piece that crosses it
// arrives. `oku`, when given, is called each time a piece has arrived (before that, the size is
// checked), so a big body need not wait in the reply; without it the body stays in the reply.
// Runs on the reply's thread, which needs an event loop; the reply is owned by the result from
// the call on, so handlers connected to it go with it.
QCoro::Task<SureliCevap> sureliIstek(QNetworkReply *cevap, Saat &saat, std::chrono::milliseconds limit,
                                     qint64 boyutSiniri = BoyutSiniri::panel, GovdeOkuyucu oku = {});

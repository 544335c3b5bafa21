#pragma once

#include "saat.h"

#include <QNetworkReply>

#include <qcorotask.h>

#include <chrono>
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

// A request waited for under a time limit.
struct SureliCevap
{
    // The finished reply: status, error and body are read from it.
    std::unique_ptr<QNetworkReply, CevapSilici> cevap;
    // The limit passed before the reply finished, and the request was aborted.
    bool doldu = false;
};

// The one request-with-deadline: waits until `cevap`, just started, finishes, at most `limit`
// measured on `saat` (tests move a hand-made clock); when the limit passes first, the request is
// aborted. Runs on the reply's thread, which needs an event loop; the reply is owned by the result
// from the call on, so handlers connected to it (a body read as it arrives) go with it.
QCoro::Task<SureliCevap> sureliIstek(QNetworkReply *cevap, Saat &saat, std::chrono::milliseconds limit);

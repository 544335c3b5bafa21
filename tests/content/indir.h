#pragma once

// GET of a demo-server address from a test, as a coroutine (its control and counter endpoints).
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <qcorotask.h>
#include <qcoronetworkreply.h>

#include <memory>

inline QCoro::Task<QByteArray> indir(QUrl adres)
{
    static auto *ag = new QNetworkAccessManager; // outlives the application object
    std::unique_ptr<QNetworkReply> r(ag->get(QNetworkRequest(adres)));
    auto bekleyen = qCoro(r.get());
    QCoro::Task<bool> bitis = bekleyen.waitForFinished();
    co_await bitis;
    co_return r->readAll();
}

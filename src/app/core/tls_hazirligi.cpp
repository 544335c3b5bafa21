/*
 * Makes https addresses wait for a one-time TLS load on a worker thread.
 */
#include "tls_hazirligi.h"

#include <QSslSocket>
#include <QtConcurrent/QtConcurrentRun>

#include <qcorofuture.h>

QCoro::Task<> tlsHazirla(QUrl adres)
{
    if (adres.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0)
        co_return;
    // A function-local static, so the load starts with the first https call and every later call
    // shares its future.
    static const QFuture<void> yukleme = QtConcurrent::run([] { QSslSocket::supportsSsl(); });
    if (yukleme.isFinished())
        co_return;
    const QFuture<void> bekle = yukleme;
    co_await bekle;
}

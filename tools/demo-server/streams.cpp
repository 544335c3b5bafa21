#include "streams.h"

#include "katalog.h"

#include <QHttpServer>

void Akislar::kaydet(QHttpServer &sunucu)
{
    // No streams yet: every stream address answers 404.
    const auto yok = [](const QString &, const QString &, const QString &) {
        return QHttpServerResponse(QHttpServerResponder::StatusCode::NotFound);
    };
    for (const char *yol : {"/live/<arg>/<arg>/<arg>", "/movie/<arg>/<arg>/<arg>", "/series/<arg>/<arg>/<arg>"})
        sunucu.route(QString::fromLatin1(yol), yok);
}

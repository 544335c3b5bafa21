#pragma once

#include "arizalar.h"
#include "katalog.h"
#include "yanitlar.h"

#include <QHash>

class QHttpServer;
class QHttpServerRequest;
class QHttpServerResponder;

// The `player_api.php` endpoint, with its planned faults and request counters, and the loopback
// control routes that steer them:
//   /_demo/fault?action=A&kind=K[&value=N][&count=N]    /_demo/fault?clear=1[&action=A]
//   /_demo/requests?action=A   (a JSON number; without an action, an object of all counters)
class IcerikApi
{
public:
    explicit IcerikApi(const Katalog &katalog);

    void kaydet(QHttpServer &sunucu);
    Arizalar &arizalar() { return _arizalar; }

private:
    void _istek(const QHttpServerRequest &istek, QHttpServerResponder &&yanitci);
    QByteArray _govde(const QByteArray &eylem, const QHash<QByteArray, QByteArray> &alanlar, Yanitlar::Bozma bozma);
    QByteArray _liste(const QByteArray &eylem, QByteArray (Yanitlar::*uret)(Yanitlar::Bozma) const, Yanitlar::Bozma bozma);
    void _arizaDenetimi(const QHttpServerRequest &istek, QHttpServerResponder &&yanitci);
    void _sayacDenetimi(const QHttpServerRequest &istek, QHttpServerResponder &&yanitci);

    const Katalog &_katalog;
    Yanitlar _yanitlar;
    Arizalar _arizalar;
    QHash<QByteArray, qint64> _sayaclar;
    QHash<QByteArray, QByteArray> _onbellek; // plain list answers; the catalogue never changes
    QHttpServer *_sunucu = nullptr;
};

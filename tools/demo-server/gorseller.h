#pragma once

#include <QByteArray>
#include <QCache>
#include <QString>

class Katalog;
class QHttpServer;

// Generated PNG pictures the catalogue points at: a coloured card with the title.
//   /images/logo/SID.png  /images/film/ID.png  /images/dizi/ID.png  /images/bolum/ID.png
//   /images/arka/fID.png | dID.png (backdrops)
// /_demo/image-requests answers how many picture requests came so far, found or not.
class Gorseller
{
public:
    explicit Gorseller(const Katalog &katalog);

    void kaydet(QHttpServer &sunucu);
    // Empty when the picture does not exist.
    QByteArray png(const QString &tur, const QString &dosya);

private:
    const Katalog &_katalog;
    QCache<QString, QByteArray> _onbellek;
    qint64 _istekSayisi = 0;
};

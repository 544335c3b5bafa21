#pragma once

#include <QByteArray>
#include <QHash>
#include <QUrl>

namespace form {

// Query fields as an HTML form sends them ("+" is a space), decoded to UTF-8 bytes. The first
// occurrence of a name wins.
inline QHash<QByteArray, QByteArray> alanlar(const QUrl &adres)
{
    QHash<QByteArray, QByteArray> sonuc;
    const QByteArray sorgu = adres.query(QUrl::FullyEncoded).toLatin1();
    for (QByteArray parca : sorgu.split('&')) {
        if (parca.isEmpty())
            continue;
        parca.replace('+', ' ');
        const qsizetype esit = parca.indexOf('=');
        const QByteArray ad = QByteArray::fromPercentEncoding(esit < 0 ? parca : parca.left(esit));
        if (!sonuc.contains(ad))
            sonuc.insert(ad, esit < 0 ? QByteArray() : QByteArray::fromPercentEncoding(parca.mid(esit + 1)));
    }
    return sonuc;
}

} // namespace form

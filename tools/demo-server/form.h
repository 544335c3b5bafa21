#pragma once

#include <QByteArray>
#include <QHash>
#include <QUrl>

namespace form {

// Form fields as an HTML form sends them ("+" is a space), decoded to UTF-8 bytes, from a query
// or an application/x-www-form-urlencoded body. The first occurrence of a name wins.
inline QHash<QByteArray, QByteArray> alanlar(const QByteArray &sorgu)
{
    QHash<QByteArray, QByteArray> sonuc;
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

inline QHash<QByteArray, QByteArray> alanlar(const QUrl &adres)
{
    return alanlar(adres.query(QUrl::FullyEncoded).toLatin1());
}

} // namespace form

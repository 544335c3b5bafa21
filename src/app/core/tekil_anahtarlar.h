#pragma once

#include <QHash>
#include <QList>
#include <QString>

// The keys of a list's rows for an in-place change, made unique by their order where a list holds
// the same item twice (a server may list a category or a film twice, a guide the same programme
// at the same time): the second "x" becomes "x" + U+001F + "1", the third ... "2".
class TekilAnahtarlar
{
public:
    explicit TekilAnahtarlar(qsizetype boyut = 0) { liste.reserve(boyut); }

    void ekle(const QString &anahtar)
    {
        const int kez = _gorulen[anahtar]++;
        liste.append(kez ? anahtar + QChar(0x1f) + QString::number(kez) : anahtar);
    }

    QList<QString> liste;

private:
    QHash<QString, int> _gorulen;
};

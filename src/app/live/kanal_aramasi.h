#pragma once

#include "kayitlar.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

// Finding channels by name, the two ways the live TV screen does it.
//
// In place, over "Tümü": a channel stays when its folded name (Arama::_kucuk) contains the folded
// search text. The folded names are kept for the list they were made for, so a keystroke only
// compares; they are made again when another list (another snapshot) is searched.
//
// In the search window: plain lower-casing, no folding and no trimming, the first `enFazla`
// matches in the given order.
class KanalAramasi
{
public:
    // The channels of `liste` whose folded name contains the folded `sorgu`, in list order. An
    // empty `sorgu` keeps them all.
    QList<Kanal> suz(const QList<Kanal> &liste, const QString &sorgu);

    static QList<Kanal> pencereSonuclari(const QList<Kanal> &liste, const QString &sorgu, qsizetype enFazla = 50);

private:
    void _katla(const QList<Kanal> &liste);

    // The list the folded names belong to; the kept copy keeps its buffer alive, so the same
    // address always means the same channels.
    QList<Kanal> _liste;
    QStringList _katlanmis;
    // Positions found by the last search, kept to spare an allocation per keystroke.
    std::vector<qsizetype> _bulunan;
};

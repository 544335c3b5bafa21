#pragma once

#include "arama_dizini.h"
#include "kanal_dilimi.h"
#include "kayitlar.h"

#include <QFuture>
#include <QList>
#include <QString>

#include <optional>
#include <vector>

// Finding channels by name, the two ways the live TV screen does it.
//
// In place, over "Tümü": a channel stays when its folded name (Arama::_kucuk) contains the folded
// search text. The folded names are kept for the channel list the searched slice points into, so
// a keystroke only compares, and a new slice of the same list (the layout changed) folds nothing
// again; they are made again when a slice of another list (another snapshot) is searched.
//
// In the search window: plain lower-casing, no folding and no trimming, the first `enFazla`
// matches in the given order.
class KanalAramasi
{
public:
    // The channels of `dilim` whose folded name contains the folded `sorgu`, in the slice's order,
    // as a slice of the same list. An empty `sorgu` keeps them all.
    KanalDilimi suz(const KanalDilimi &dilim, const QString &sorgu);
    // Folds the names of `liste` on a worker now, so that the first keystroke over it (half a
    // million names take a quarter of a second to fold) only compares; a keystroke that comes
    // before the worker is done waits for it.
    void onceden(const QList<Kanal> &liste);

    static QList<Kanal> pencereSonuclari(const QList<Kanal> &liste, const QString &sorgu, qsizetype enFazla = 50);

private:
    void _katla(const QList<Kanal> &liste);

    // The list the folded names belong to, by position; the kept copy keeps its buffer alive, so
    // the same address always means the same channels.
    QList<Kanal> _liste;
    // The folded names.
    std::optional<AramaDizini> _adlar;
    // Per channel of the list: found by the search under way (for slices in an order of their own).
    std::vector<char> _bulundu;
    // The folding under way on a worker, and its list.
    QList<Kanal> _hazirlanan;
    QFuture<AramaDizini> _hazirlama;
};

// The search window's matching (pencereSonuclari) over one list whose names are lower-cased on a
// worker as soon as the window opens, not once per keystroke.
class PencereAramasi
{
public:
    explicit PencereAramasi(QList<Kanal> liste);
    // What pencereSonuclari(liste, sorgu, enFazla) gives; the first call waits for the worker.
    QList<Kanal> bul(const QString &sorgu, qsizetype enFazla);

private:
    QList<Kanal> _liste;
    QFuture<AramaDizini> _hazirlama;
    std::optional<AramaDizini> _adlar;
};

#pragma once

#include "kanal_dilimi.h"
#include "kayitlar.h"

#include <QFuture>
#include <QList>
#include <QString>

#include <algorithm>
#include <optional>
#include <vector>

// The names of a channel list, each changed by `cevir` (folded, or lower-cased), one after the
// other in one text, each ended by a NUL (which typed text never holds): a keystroke scans one
// block of memory instead of a hundred thousand small ones.
struct AdMetni
{
    QString metin;
    // Where each name starts in `metin`; one more entry: the end.
    std::vector<qsizetype> baslar;

    static AdMetni yap(const QList<Kanal> &liste, QString (*cevir)(const QString &));

    // Calls `f(ad)` once for each name holding a match, in order, while `f` gives true; `ara(yer)`
    // gives the next match in `metin` from `yer` on, or -1. After a match the search goes on from
    // the next name.
    template <typename Ara, typename F>
    void eslesenAdlar(Ara &&ara, F &&f) const
    {
        const qsizetype *bas = baslar.data();
        const qsizetype adSayisi = qsizetype(baslar.size()) - 1;
        qsizetype ad = 0;
        for (qsizetype yer = ara(qsizetype(0)); yer >= 0;) {
            // The name holding `yer`: the starts only grow, so walk on, in jumps when far ahead.
            if (bas[ad + 1] <= yer)
                ad = qsizetype(std::upper_bound(bas + ad + 1, bas + adSayisi + 1, yer) - bas) - 1;
            if (!f(ad) || ++ad >= adSayisi)
                break;
            yer = ara(bas[ad]);
        }
    }
};

// Finding channels by name, the two ways the live TV screen does it.
//
// In place, over "Tümü": a channel stays when its folded name (Arama::_kucuk) contains the folded
// search text. The folded names are kept for the channel list the searched slice points into, so
// a keystroke only compares, and a new slice of the same list (the layout changed) folds nothing
// again; they are made again when a slice of another list (another snapshot) is searched (AdMetni).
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
    AdMetni _adlar;
    // Per channel of the list: found by the search under way (for slices in an order of their own).
    std::vector<char> _bulundu;
    // The folding under way on a worker, and its list.
    QList<Kanal> _hazirlanan;
    QFuture<AdMetni> _hazirlama;
};

// The search window's matching (pencereSonuclari) over one list whose names are lower-cased on a
// worker as soon as the window opens: lower-casing half a million names per keystroke took 100 ms.
class PencereAramasi
{
public:
    explicit PencereAramasi(QList<Kanal> liste);
    // What pencereSonuclari(liste, sorgu, enFazla) gives; the first call waits for the worker.
    QList<Kanal> bul(const QString &sorgu, qsizetype enFazla);

private:
    QList<Kanal> _liste;
    QFuture<AdMetni> _hazirlama;
    std::optional<AdMetni> _adlar;
};

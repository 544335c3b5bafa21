/*
 * Finds channels by name over one list, either by filtering slices of it for the live screen or by
 * giving the first matches for the search window. KanalAramasi keeps one name index per list,
 * identified by the list's buffer address and length, and folds names on a worker ahead of time so
 * that the first keystroke only waits for that result. A slice in an order of its own is filtered
 * with per-channel marks, which are cleared after each search. PencereAramasi lower-cases its
 * names on a worker as soon as it is built.
 */
#include "kanal_aramasi.h"

#include "arka_plan.h"
#include "kucuk.h"

#include <algorithm>

namespace {

// The same channels: the same buffer (a kept copy keeps it alive) and length.
bool ayniListe(const QList<Kanal> &a, const QList<Kanal> &b)
{
    return a.constData() == b.constData() && a.size() == b.size();
}

AramaDizini katla(const QList<Kanal> &liste)
{
    return AramaDizini(liste, &Arama::_kucuk);
}

AramaDizini kucult(const QList<Kanal> &liste)
{
    return AramaDizini(liste, [](const QString &ad) { return ad.toLower(); });
}

} // namespace

void KanalAramasi::onceden(const QList<Kanal> &liste)
{
    // Nothing is done if the index for this list already exists or is being built.
    if ((ayniListe(_liste, liste) && _adlar) || (ayniListe(_hazirlanan, liste) && _hazirlama.isValid()))
        return;
    _hazirlanan = liste;
    _hazirlama = ArkaPlan::calistir(&katla, liste);
}

void KanalAramasi::_katla(const QList<Kanal> &liste)
{
    if (ayniListe(_liste, liste) && _adlar)
        return;
    // takeResult waits for the worker if it has not finished.
    if (ayniListe(_hazirlanan, liste) && _hazirlama.isValid())
        _adlar.emplace(_hazirlama.takeResult());
    else
        _adlar.emplace(liste, &Arama::_kucuk);
    _hazirlanan.clear();
    _hazirlama = {};
    _liste = liste;
    // One mark per channel, all zero between searches.
    _bulundu.assign(size_t(liste.size()), 0);
}

KanalDilimi KanalAramasi::suz(const KanalDilimi &dilim, const QString &sorgu)
{
    if (sorgu.isEmpty())
        return dilim;
    const QList<Kanal> &kaynak = dilim.kaynak();
    const qsizetype n = dilim.size();
    // Written through a pointer and cut to length at the end: no growth check per match.
    QList<qint32> bulunan(n);
    qint32 *yaz = bulunan.data();
    _katla(kaynak);

    // Through the whole list's names once.
    const bool sirayla = dilim.hepsi();
    _adlar->eslesenler(sorgu, [&](qsizetype ad) {
        if (sirayla)
            *yaz++ = qint32(ad);
        else
            _bulundu[size_t(ad)] = 1;
        return true;
    });
    if (!sirayla) {
        // The slice's own order; the marks are cleared on the way for the next search.
        for (qsizetype i = 0; i < n; ++i) {
            const qsizetype k = dilim.kaynakYeri(i);
            if (_bulundu[size_t(k)])
                *yaz++ = qint32(k);
        }
        std::fill(_bulundu.begin(), _bulundu.end(), 0);
    }
    // For example, a 1000-channel slice with 3 matches is cut to 3 entries.
    bulunan.resize(yaz - bulunan.constData());
    return KanalDilimi(kaynak, std::move(bulunan));
}

QList<Kanal> KanalAramasi::pencereSonuclari(const QList<Kanal> &liste, const QString &sorgu, qsizetype enFazla)
{
    QList<Kanal> sonuc;
    const QString aranan = sorgu.toLower();
    if (aranan.isEmpty())
        return sonuc;
    for (const Kanal &k : liste) {
        if (sonuc.size() >= enFazla)
            break;
        if (k.ad().toLower().contains(aranan))
            sonuc.append(k);
    }
    return sonuc;
}

PencereAramasi::PencereAramasi(QList<Kanal> liste)
    : _liste(std::move(liste))
    , _hazirlama(ArkaPlan::calistir(&kucult, _liste))
{
}

QList<Kanal> PencereAramasi::bul(const QString &sorgu, qsizetype enFazla)
{
    // An empty query returns an empty list without waiting for the worker.
    if (sorgu.isEmpty())
        return KanalAramasi::pencereSonuclari(_liste, sorgu, enFazla);
    if (!_adlar)
        _adlar.emplace(_hazirlama.takeResult());
    QList<Kanal> sonuc;
    // A limit of 0 or below gives no results.
    if (enFazla <= 0)
        return sonuc;
    _adlar->eslesenler(sorgu, [&](qsizetype ad) {
        sonuc.append(_liste.at(ad));
        // Returning false once the limit is reached (50 by default) ends the walk.
        return sonuc.size() < enFazla;
    });
    return sonuc;
}

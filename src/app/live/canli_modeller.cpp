/*
 * Backs the two column models. kur resets the whole model, while guncelle swaps in the new list
 * and has satirlariDegistir compare old and new rows by key (category id, channel sid) and by a
 * sameness test. During that comparison data() can read rows of the old list through _eski.
 * sayiDegisti fires only when the row count changed.
 */
#include "canli_modeller.h"

#include "duzen.h"

namespace {

QList<QString> katAnahtarlari(const QList<Kategori> &l)
{
    QList<QString> a;
    a.reserve(l.size());
    for (const Kategori &k : l)
        a.append(k.id);
    return a;
}

// Views into the channel records, which both lists keep alive while they are compared.
QList<QByteArrayView> kanalAnahtarlari(const KanalDilimi &l)
{
    QList<QByteArrayView> a;
    a.reserve(l.size());
    for (const Kanal &k : l)
        a.append(k.sidBayt());
    return a;
}

} // namespace

void KategoriModeli::kur(QList<Kategori> liste)
{
    const qsizetype onceki = _liste.size();
    beginResetModel();
    _liste = std::move(liste);
    endResetModel();
    if (onceki != _liste.size())
        emit sayiDegisti();
}

void KategoriModeli::guncelle(QList<Kategori> liste)
{
    const qsizetype onceki = _liste.size();
    const QList<Kategori> eski = std::exchange(_liste, std::move(liste));
    // _eski points at the local old list only while satirlariDegistir runs and is cleared right
    // after, before that list goes out of scope.
    _eski = &eski;
    satirlariDegistir(katAnahtarlari(eski), katAnahtarlari(_liste),
                      [&](int e, int y) { return eski[e].ad == _liste[y].ad; });
    _eski = nullptr;
    if (onceki != _liste.size())
        emit sayiDegisti();
}

QVariant KategoriModeli::data(const QModelIndex &indeks, int rol) const
{
    if (!indeks.isValid() || indeks.row() >= rowCount())
        return {};
    const SatirKaynagi yer = satirKaynagi(indeks.row());
    // satirKaynagi tells whether a row is still read from the old list during an update, and at
    // which position.
    const Kategori &k = (yer.eski ? *_eski : _liste)[yer.yer];
    switch (rol) {
    case IdRol:
        return k.id;
    case AdRol:
    case Qt::DisplayRole:
        return k.ad;
    }
    return {};
}

QHash<int, QByteArray> KategoriModeli::roleNames() const
{
    return {{IdRol, "kimlik"}, {AdRol, "ad"}};
}

void KanalModeli::kur(KanalDilimi liste)
{
    const qsizetype onceki = _liste.size();
    beginResetModel();
    _liste = std::move(liste);
    endResetModel();
    if (onceki != _liste.size())
        emit sayiDegisti();
}

void KanalModeli::guncelle(KanalDilimi liste)
{
    const qsizetype onceki = _liste.size();
    const KanalDilimi eski = std::exchange(_liste, std::move(liste));
    _eski = &eski;
    satirlariDegistir(kanalAnahtarlari(eski), kanalAnahtarlari(_liste), [&](int e, int y) {
        // Mostly the same record of the same shared list.
        const Kanal &a = eski[e], &b = _liste[y];
        // The address check settles the common shared-record case before the full record
        // comparison.
        return &a == &b || a == b;
    });
    _eski = nullptr;
    if (onceki != _liste.size())
        emit sayiDegisti();
}

void KanalModeli::yenile()
{
    // Only the favourite role is redrawn, over every row; an empty list sends nothing.
    if (!_liste.isEmpty())
        emit dataChanged(index(0), index(int(_liste.size()) - 1), {FavoriRol});
}

QVariant KanalModeli::data(const QModelIndex &indeks, int rol) const
{
    if (!indeks.isValid() || indeks.row() >= rowCount())
        return {};
    const SatirKaynagi yer = satirKaynagi(indeks.row());
    const Kanal &k = (yer.eski ? *_eski : _liste)[yer.yer];
    switch (rol) {
    case SidRol:
        return k.sid();
    case AdRol:
    case Qt::DisplayRole:
        return k.ad();
    case LogoRol:
        return k.logo();
    case FavoriRol:
        // With no layout set, every row reports no favourite mark.
        return _duzen && _duzen->favoriMi(k.sid());
    }
    return {};
}

QHash<int, QByteArray> KanalModeli::roleNames() const
{
    return {{SidRol, "sid"}, {AdRol, "ad"}, {LogoRol, "logo"}, {FavoriRol, "favori"}};
}

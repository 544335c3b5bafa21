#include "canli_modeller.h"

#include "duzen.h"

void KategoriModeli::kur(QList<Kategori> liste)
{
    const qsizetype onceki = _liste.size();
    beginResetModel();
    _liste = std::move(liste);
    endResetModel();
    if (onceki != _liste.size())
        emit sayiDegisti();
}

QVariant KategoriModeli::data(const QModelIndex &indeks, int rol) const
{
    if (!indeks.isValid() || indeks.row() >= _liste.size())
        return {};
    const Kategori &k = _liste[indeks.row()];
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

void KanalModeli::yenile()
{
    if (!_liste.isEmpty())
        emit dataChanged(index(0), index(int(_liste.size()) - 1), {FavoriRol});
}

QVariant KanalModeli::data(const QModelIndex &indeks, int rol) const
{
    if (!indeks.isValid() || indeks.row() >= _liste.size())
        return {};
    const Kanal &k = _liste[indeks.row()];
    switch (rol) {
    case SidRol:
        return k.sid();
    case AdRol:
    case Qt::DisplayRole:
        return k.ad();
    case LogoRol:
        return k.logo();
    case FavoriRol:
        return _duzen && _duzen->favoriMi(k.sid());
    }
    return {};
}

QHash<int, QByteArray> KanalModeli::roleNames() const
{
    return {{SidRol, "sid"}, {AdRol, "ad"}, {LogoRol, "logo"}, {FavoriRol, "favori"}};
}

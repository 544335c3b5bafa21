#include "icerik_modeli.h"

IcerikModeli::IcerikModeli(QObject *parent)
    : QAbstractListModel(parent)
{
}

void IcerikModeli::kur(IcerikListesi liste)
{
    beginResetModel();
    _liste = std::move(liste);
    endResetModel();
}

int IcerikModeli::rowCount(const QModelIndex &ust) const
{
    return ust.isValid() ? 0 : int(_liste.size());
}

QVariant IcerikModeli::data(const QModelIndex &i, int rol) const
{
    if (!i.isValid() || i.row() >= _liste.size())
        return {};
    switch (rol) {
    case AfisRol:
        return QVariant::fromValue(_liste.afis(i.row()));
    case IlerlemeRol:
        return _liste.girdi(i.row()).ilerleme;
    case EtiketRol:
        return _liste.girdi(i.row()).etiket;
    default:
        return {};
    }
}

QHash<int, QByteArray> IcerikModeli::roleNames() const
{
    return {{AfisRol, "afis"}, {IlerlemeRol, "ilerleme"}, {EtiketRol, "etiket"}};
}

/*
 * Brings the list to new rows in place: it trims the end, reports each position whose value
 * differs as changed, then appends. For example, going from 10 rows to 12 compares rows 0-9 and
 * inserts rows 10-11, so views keep their delegates and scroll position.
 */
#include "bolum_modeli.h"

BolumModeli::BolumModeli(QObject *parent)
    : QAbstractListModel(parent)
{
}

void BolumModeli::guncelle(const QVariantList &satirlar)
{
    const int eski = int(_satirlar.size()), yeni = int(satirlar.size());
    if (yeni < eski) {
        beginRemoveRows({}, yeni, eski - 1);
        _satirlar.resize(yeni);
        endRemoveRows();
    }
    for (int i = 0; i < qMin(eski, yeni); ++i) {
        if (_satirlar.at(i) == satirlar.at(i))
            continue;
        _satirlar[i] = satirlar.at(i);
        emit dataChanged(index(i), index(i));
    }
    if (yeni > eski) {
        beginInsertRows({}, eski, yeni - 1);
        _satirlar.append(satirlar.mid(eski));
        endInsertRows();
    }
}

int BolumModeli::rowCount(const QModelIndex &ust) const
{
    // A flat list: only the invisible root has rows.
    return ust.isValid() ? 0 : int(_satirlar.size());
}

QVariant BolumModeli::data(const QModelIndex &i, int rol) const
{
    // Any role but SatirRol, or a row past the end, gives an empty value.
    if (!i.isValid() || i.row() >= _satirlar.size() || rol != SatirRol)
        return {};
    return _satirlar.at(i.row());
}

QHash<int, QByteArray> BolumModeli::roleNames() const
{
    return {{SatirRol, "satir"}};
}

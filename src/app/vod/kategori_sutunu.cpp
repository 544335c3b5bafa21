#include "kategori_sutunu.h"

#include <QVariantMap>

KategoriSutunu::KategoriSutunu(QObject *parent)
    : QAbstractListModel(parent)
{
}

QList<QString> KategoriSutunu::kimlikler(const QVariantList &satirlar)
{
    QList<QString> l;
    l.reserve(satirlar.size());
    for (const QVariant &v : satirlar)
        l.append(v.toMap().value(QStringLiteral("id")).toString());
    return l;
}

bool KategoriSutunu::guncelle(const QVariantList &satirlar)
{
    if (satirlar == _satirlar)
        return false;
    if (kimlikler(satirlar) != kimlikler(_satirlar)) {
        beginResetModel();
        _satirlar = satirlar;
        endResetModel();
        return true;
    }
    const QVariantList eski = std::exchange(_satirlar, satirlar);
    for (int i = 0; i < int(_satirlar.size()); ++i)
        if (eski.at(i) != _satirlar.at(i))
            emit dataChanged(index(i), index(i));
    return true;
}

int KategoriSutunu::sira(const QString &id) const
{
    for (int i = 0; i < int(_satirlar.size()); ++i)
        if (_satirlar.at(i).toMap().value(QStringLiteral("id")).toString() == id)
            return i;
    return -1;
}

int KategoriSutunu::rowCount(const QModelIndex &ust) const
{
    return ust.isValid() ? 0 : int(_satirlar.size());
}

QVariant KategoriSutunu::data(const QModelIndex &i, int rol) const
{
    if (!i.isValid() || i.row() >= _satirlar.size())
        return {};
    const QVariantMap m = _satirlar.at(i.row()).toMap();
    switch (rol) {
    case KimlikRol:
        return m.value(QStringLiteral("id"));
    case AdRol:
        return m.value(QStringLiteral("ad"));
    case SayiRol:
        return m.value(QStringLiteral("sayi"));
    case DevamRol:
        return m.value(QStringLiteral("devam"));
    default:
        return {};
    }
}

QHash<int, QByteArray> KategoriSutunu::roleNames() const
{
    return {{KimlikRol, "kimlik"}, {AdRol, "ad"}, {SayiRol, "sayi"}, {DevamRol, "devam"}};
}

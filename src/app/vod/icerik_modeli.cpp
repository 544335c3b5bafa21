#include "icerik_modeli.h"

#include <QHash>

IcerikModeli::IcerikModeli(QObject *parent)
    : QAbstractListModel(parent)
{
}

QList<QString> IcerikModeli::anahtarlar(const IcerikListesi &liste)
{
    QList<QString> l;
    l.reserve(liste.size());
    QHash<QString, int> gorulen;
    for (qsizetype i = 0; i < liste.size(); ++i) {
        const QString id = liste.afis(i).id();
        const int kez = gorulen[id]++;
        l.append(kez ? id + QChar(0x1f) + QString::number(kez) : id);
    }
    return l;
}

void IcerikModeli::kur(IcerikListesi liste)
{
    beginResetModel();
    _liste = std::move(liste);
    _anahtarlar = anahtarlar(_liste);
    endResetModel();
}

void IcerikModeli::guncelle(IcerikListesi liste)
{
    QList<QString> yeni = anahtarlar(liste);
    if (yeni != _anahtarlar) {
        _liste = std::move(liste);
        beginResetModel();
        _anahtarlar = std::move(yeni);
        endResetModel();
        return;
    }
    const IcerikListesi eski = std::exchange(_liste, std::move(liste));
    for (int i = 0; i < int(_liste.size()); ++i) {
        const IcerikGirdisi a = eski.girdi(i), b = _liste.girdi(i);
        if (!(a.afis == b.afis) || a.ilerleme != b.ilerleme || a.etiket != b.etiket)
            emit dataChanged(index(i), index(i));
    }
}

int IcerikModeli::sira(const QString &anahtar) const
{
    return int(_anahtarlar.indexOf(anahtar));
}

QString IcerikModeli::anahtar(int i) const
{
    return _anahtarlar.value(i);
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

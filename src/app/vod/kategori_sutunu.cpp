/*
 * Holds the category column as a list of maps. guncelle is a no-op returning false when the rows
 * are equal. Otherwise it keeps the old rows behind _eski only for the length of
 * satirlariDegistir. That call matches rows by id and counts a matched row as changed when its
 * whole map differs. data() reads from the old or new list according to satirKaynagi.
 */
#include "kategori_sutunu.h"

#include "tekil_anahtarlar.h"

#include <QHash>
#include <QVariantMap>

KategoriSutunu::KategoriSutunu(QObject *parent)
    : YerindeListeModeli(parent)
{
}

QList<QString> KategoriSutunu::kimlikler(const QVariantList &satirlar)
{
    TekilAnahtarlar a(satirlar.size());
    for (const QVariant &v : satirlar)
        a.ekle(v.toMap().value(QStringLiteral("id")).toString());
    return a.liste;
}

bool KategoriSutunu::guncelle(const QVariantList &satirlar)
{
    // Returns before any model signal, so an identical rebuild leaves the view untouched.
    if (satirlar == _satirlar)
        return false;
    const QVariantList eski = std::exchange(_satirlar, satirlar);
    _eski = &eski;
    // Keys come from kimlikler, so repeated ids still get distinct keys for the matching. Any
    // field change in a matched map, such as sayi or devam, counts as a changed row.
    satirlariDegistir(kimlikler(eski), kimlikler(_satirlar), [&](int e, int y) { return eski.at(e) == _satirlar.at(y); });
    _eski = nullptr;
    return true;
}

int KategoriSutunu::sira(const QString &id) const
{
    // Scans the maps and returns the first row with the id, so with duplicate ids later rows are
    // never found.
    for (int i = 0; i < int(_satirlar.size()); ++i)
        if (_satirlar.at(i).toMap().value(QStringLiteral("id")).toString() == id)
            return i;
    return -1;
}

QVariant KategoriSutunu::data(const QModelIndex &i, int rol) const
{
    if (!i.isValid() || i.row() >= rowCount())
        return {};
    const SatirKaynagi k = satirKaynagi(i.row());
    const QVariantList &l = k.eski && _eski ? *_eski : _satirlar;
    // An out-of-range index gives an empty map, so each role then returns an invalid QVariant.
    const QVariantMap m = l.value(k.yer).toMap();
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

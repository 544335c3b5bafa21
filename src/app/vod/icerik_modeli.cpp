/*
 * Holds the rows of the content grid. kur replaces the whole list with a model reset, while
 * guncelle swaps in the new list and has the base class's satirlariDegistir match old and new rows
 * by key. For rows matched by key, the callback says whether the poster, progress and label are
 * unchanged. While that call runs, _eski points at the old list so data() can still serve rows
 * that satirKaynagi marks as old. _anahtarlar is rebuilt on every change and kept parallel to
 * _liste.
 */
#include "icerik_modeli.h"

#include "tekil_anahtarlar.h"

IcerikModeli::IcerikModeli(QObject *parent)
    : YerindeListeModeli(parent)
{
}

QList<QString> IcerikModeli::anahtarlar(const IcerikListesi &liste)
{
    TekilAnahtarlar a(liste.size());
    for (qsizetype i = 0; i < liste.size(); ++i)
        a.ekle(liste.afis(i).id());
    return a.liste;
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
    // _liste must already hold the new list on the next line, because the new keys are computed
    // from _liste.
    const IcerikListesi eski = std::exchange(_liste, std::move(liste));
    const QList<QString> eskiAnahtarlar = std::exchange(_anahtarlar, anahtarlar(_liste));
    _eski = &eski;
    // e indexes the old list and y the new one.
    satirlariDegistir(eskiAnahtarlar, _anahtarlar, [&](int e, int y) {
        const IcerikGirdisi a = eski.girdi(e), b = _liste.girdi(y);
        return a.afis == b.afis && a.ilerleme == b.ilerleme && a.etiket == b.etiket;
    });
    _eski = nullptr;
}

int IcerikModeli::sira(const QString &anahtar) const
{
    // A linear search; qsizetype -1 for a missing key stays -1 after the cast.
    return int(_anahtarlar.indexOf(anahtar));
}

QString IcerikModeli::anahtar(int i) const
{
    // Out of range, value() gives an empty string instead of failing.
    return _anahtarlar.value(i);
}

QVariant IcerikModeli::data(const QModelIndex &i, int rol) const
{
    if (!i.isValid() || i.row() >= rowCount())
        return {};
    const SatirKaynagi k = satirKaynagi(i.row());
    // Outside guncelle _eski is null, so even rows flagged old read the current list.
    const IcerikListesi &l = k.eski && _eski ? *_eski : _liste;
    if (k.yer < 0 || k.yer >= l.size())
        return {};
    switch (rol) {
    case AfisRol:
        return QVariant::fromValue(l.afis(k.yer));
    case IlerlemeRol:
        return l.girdi(k.yer).ilerleme;
    case EtiketRol:
        return l.girdi(k.yer).etiket;
    default:
        return {};
    }
}

QHash<int, QByteArray> IcerikModeli::roleNames() const
{
    return {{AfisRol, "afis"}, {IlerlemeRol, "ilerleme"}, {EtiketRol, "etiket"}};
}

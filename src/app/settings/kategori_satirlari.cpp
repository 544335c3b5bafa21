/*
 * Supplies the category rows to QML through five roles. An update replaces the whole list but
 * passes the old and new key lists and a row-equality test to satirlariDegistir instead of
 * resetting the model.
 */
#include "kategori_satirlari.h"

#include <utility>

QVariant KategoriSatirlari::data(const QModelIndex &i, int rol) const
{
    if (!i.isValid() || i.row() >= rowCount())
        return {};
    const SatirKaynagi k = satirKaynagi(i.row());
    // During an update, rows that satirKaynagi marks as old are read from the previous list that
    // _eski points to.
    const QList<Satir> &l = k.eski && _eski ? *_eski : _satirlar;
    if (k.yer < 0 || k.yer >= l.size())
        return {};
    const Satir &s = l[k.yer];
    switch (rol) {
    case Kimlik: return s.kimlik;
    case Etiket: return s.etiket;
    case Gizli: return s.gizli;
    case Yukari: return s.yukari;
    case Asagi: return s.asagi;
    default: return {};
    }
}

QHash<int, QByteArray> KategoriSatirlari::roleNames() const
{
    return {{Kimlik, "kimlik"}, {Etiket, "etiket"}, {Gizli, "gizli"}, {Yukari, "yukari"}, {Asagi, "asagi"}};
}

namespace {

QList<QString> anahtarlar(const QList<KategoriSatirlari::Satir> &l)
{
    QList<QString> a;
    a.reserve(l.size());
    for (const auto &s : l)
        a.append(s.kimlik);
    return a;
}

} // namespace

void KategoriSatirlari::guncelle(QList<Satir> yeni)
{
    const QList<Satir> eski = std::exchange(_satirlar, std::move(yeni));
    // _eski points to a local copy, so it is valid only during satirlariDegistir and is cleared to
    // null right after.
    _eski = &eski;
    satirlariDegistir(anahtarlar(eski), anahtarlar(_satirlar), [&](int e, int y) { return eski[e] == _satirlar[y]; });
    _eski = nullptr;
}

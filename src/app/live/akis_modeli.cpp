/*
 * Keeps the guide's programme rows and updates them in place. guncelle() swaps in the new list and
 * keeps the old one alive while the base class turns old rows into new ones by key. Rows whose key
 * stayed but whose values differ are reported changed. data() reads each row from the list that
 * satirKaynagi() names.
 */
#include "akis_modeli.h"

namespace {

QList<QString> anahtarlar(const QList<AkisSatiri> &l)
{
    QList<QString> a;
    a.reserve(l.size());
    for (const AkisSatiri &s : l)
        a.append(s.anahtar);
    return a;
}

} // namespace

void AkisModeli::guncelle(QList<AkisSatiri> satirlar)
{
    if (satirlar == _satirlar)
        return;
    const qsizetype onceki = _satirlar.size();
    const QList<AkisSatiri> eski = std::exchange(_satirlar, std::move(satirlar));
    // _eski points at a local, so it is only valid while satirlariDegistir() runs, and data() only
    // follows it then; it is cleared again before return.
    _eski = &eski;
    satirlariDegistir(anahtarlar(eski), anahtarlar(_satirlar), [&](int e, int y) { return eski[e] == _satirlar[y]; });
    _eski = nullptr;
    // A same-size edit changes no count, so no sayiDegisti is sent.
    if (onceki != _satirlar.size())
        emit sayiDegisti();
}

QVariant AkisModeli::data(const QModelIndex &indeks, int rol) const
{
    if (!indeks.isValid() || indeks.row() >= rowCount())
        return {};
    const SatirKaynagi k = satirKaynagi(indeks.row());
    const AkisSatiri &s = (k.eski ? *_eski : _satirlar)[k.yer];
    switch (rol) {
    case SaatRol:
        return s.saat;
    case AdRol:
    case Qt::DisplayRole:
        return s.ad;
    case AciklamaRol:
        return s.aciklama;
    case SimdikiRol:
        return s.simdiki;
    case BittiRol:
        return s.bitti;
    case IlerlemeRol:
        return s.ilerleme;
    }
    return {};
}

QHash<int, QByteArray> AkisModeli::roleNames() const
{
    return {{SaatRol, "saat"}, {AdRol, "ad"}, {AciklamaRol, "aciklama"},
            {SimdikiRol, "simdiki"}, {BittiRol, "bitti"}, {IlerlemeRol, "ilerleme"}};
}

#include "kategori_satirlari.h"

#include <QSet>

int KategoriSatirlari::rowCount(const QModelIndex &ust) const
{
    return ust.isValid() ? 0 : int(_satirlar.size());
}

QVariant KategoriSatirlari::data(const QModelIndex &i, int rol) const
{
    if (!i.isValid() || i.row() >= _satirlar.size())
        return {};
    const Satir &s = _satirlar[i.row()];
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
    const QList<QString> eski = anahtarlar(_satirlar);
    const QList<QString> sonra = anahtarlar(yeni);
    const QSet<QString> eskiKume(eski.cbegin(), eski.cend());
    const QSet<QString> yeniKume(sonra.cbegin(), sonra.cend());
    if (eski.size() != sonra.size() || eskiKume != yeniKume || eskiKume.size() != eski.size()) {
        beginResetModel();
        _satirlar = std::move(yeni);
        endResetModel();
        return;
    }
    if (eski != sonra)
        _sirala(yeni);
    // The same order now: rows whose values differ are reported, in runs.
    for (qsizetype i = 0; i < yeni.size();) {
        if (_satirlar[i] == yeni[i]) {
            ++i;
            continue;
        }
        qsizetype son = i;
        while (son + 1 < yeni.size() && !(_satirlar[son + 1] == yeni[son + 1]))
            ++son;
        for (qsizetype j = i; j <= son; ++j)
            _satirlar[j] = yeni[j];
        emit dataChanged(index(int(i)), index(int(son)));
        i = son + 1;
    }
}

void KategoriSatirlari::_sirala(const QList<Satir> &yeni)
{
    const qsizetype n = yeni.size();
    // One row taken out and put back elsewhere (▲, ▼, a drag): a single move.
    qsizetype bas = 0, son = n - 1;
    while (bas < n && _satirlar[bas].kimlik == yeni[bas].kimlik)
        ++bas;
    while (son > bas && _satirlar[son].kimlik == yeni[son].kimlik)
        --son;
    const auto ayniAralik = [&](qsizetype eskiBas, qsizetype yeniBas, qsizetype boy) {
        for (qsizetype k = 0; k < boy; ++k)
            if (_satirlar[eskiBas + k].kimlik != yeni[yeniBas + k].kimlik)
                return false;
        return true;
    };
    if (bas < son) {
        // Moved down: the first of the range went to its end.
        if (_satirlar[bas].kimlik == yeni[son].kimlik && ayniAralik(bas + 1, bas, son - bas)) {
            beginMoveRows({}, int(bas), int(bas), {}, int(son + 1));
            _satirlar.move(bas, son);
            endMoveRows();
            return;
        }
        // Moved up: the last of the range went to its start.
        if (_satirlar[son].kimlik == yeni[bas].kimlik && ayniAralik(bas, bas + 1, son - bas)) {
            beginMoveRows({}, int(son), int(son), {}, int(bas));
            _satirlar.move(son, bas);
            endMoveRows();
            return;
        }
    }
    // Anything else: each place filled in turn by the row that belongs there.
    for (qsizetype i = bas; i <= son; ++i) {
        qsizetype j = i;
        while (_satirlar[j].kimlik != yeni[i].kimlik)
            ++j;
        if (j == i)
            continue;
        beginMoveRows({}, int(j), int(j), {}, int(i));
        _satirlar.move(j, i);
        endMoveRows();
    }
}

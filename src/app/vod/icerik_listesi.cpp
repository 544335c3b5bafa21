/*
 * A list picks one of three modes by its constructor: every item in _afisler (_hepsi), ready-made
 * _girdiler, or indices in _sira into _afisler. size, afis and girdi test the modes in that order.
 */
#include "icerik_listesi.h"

IcerikListesi::IcerikListesi(QList<Afis> afisler)
    : _afisler(std::move(afisler))
    , _hepsi(true)
{
}

IcerikListesi::IcerikListesi(QList<Afis> afisler, std::vector<qint32> sira)
    : _afisler(std::move(afisler))
    , _sira(std::move(sira))
{
}

IcerikListesi::IcerikListesi(std::vector<IcerikGirdisi> girdiler)
    : _girdiler(std::move(girdiler))
{
}

qsizetype IcerikListesi::size() const
{
    if (_hepsi)
        return _afisler.size();
    // An empty entry list falls through to index mode, where the empty _sira gives a size of 0.
    if (!_girdiler.empty())
        return qsizetype(_girdiler.size());
    return qsizetype(_sira.size());
}

const Afis &IcerikListesi::afis(qsizetype i) const
{
    if (_hepsi)
        return _afisler.at(i);
    if (!_girdiler.empty())
        return _girdiler.at(size_t(i)).afis;
    return _afisler.at(_sira.at(size_t(i)));
}

IcerikGirdisi IcerikListesi::girdi(qsizetype i) const
{
    if (!_hepsi && !_girdiler.empty())
        return _girdiler.at(size_t(i));
    // Entries in the item modes get no progress and no badge.
    return IcerikGirdisi{afis(i), 0, {}};
}

#include "icerik_listesi.h"

#include "kucuk.h"

#include <algorithm>
#include <cstring>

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
    return IcerikGirdisi{afis(i), 0, {}};
}

AramaDizini::AramaDizini(const QList<Afis> &afisler)
{
    _bas.reserve(size_t(afisler.size()) + 1);
    _metin.reserve(size_t(afisler.size()) * 24);
    for (const Afis &a : afisler) {
        _bas.push_back(quint32(_metin.size()));
        const QByteArray k = Arama::_kucuk(a.ad()).toUtf8();
        _metin.append(k.constData(), size_t(k.size()));
        _metin.push_back('\0');
    }
    _bas.push_back(quint32(_metin.size()));
}

std::vector<qint32> AramaDizini::ara(const QString &sorgu) const
{
    std::vector<qint32> sonuc;
    QByteArray q = Arama::_kucuk(sorgu).toUtf8();
    q.replace('\0', QByteArray()); // a NUL would match across two names
    if (q.isEmpty()) {
        sonuc.resize(size_t(size()));
        for (qint32 i = 0; i < qint32(sonuc.size()); ++i)
            sonuc[size_t(i)] = i;
        return sonuc;
    }
    const char *bas = _metin.data();
    const size_t son = _metin.size();
    size_t yer = 0;
    while (yer < son) {
        const void *p = memmem(bas + yer, son - yer, q.constData(), size_t(q.size()));
        if (!p)
            break;
        const size_t ofset = size_t(static_cast<const char *>(p) - bas);
        // The name that holds the match; the scan goes on after it.
        const auto it = std::upper_bound(_bas.begin(), _bas.end(), quint32(ofset)) - 1;
        const qint32 i = qint32(it - _bas.begin());
        sonuc.push_back(i);
        yer = _bas[size_t(i) + 1];
    }
    return sonuc;
}

#pragma once

#include "kayitlar.h"

#include <QList>

#include <iterator>
#include <utility>

// Some channels of a channel list, held as positions into that list instead of copies of the
// records: a column of 100 000 channels is 400 kB of positions, made and dropped without touching
// a record. The list is a shared snapshot that the slice keeps alive, so its positions stay valid
// for as long as the slice is kept.
class KanalDilimi
{
public:
    KanalDilimi() = default;
    // Every channel of `kaynak`, in its order.
    explicit KanalDilimi(QList<Kanal> kaynak)
        : _kaynak(std::move(kaynak))
        , _hepsi(true)
    {
    }
    // The channels at `yerler` of `kaynak`, in that order; every position must be inside `kaynak`.
    KanalDilimi(QList<Kanal> kaynak, QList<qint32> yerler)
        : _kaynak(std::move(kaynak))
        , _yerler(std::move(yerler))
    {
    }

    qsizetype size() const { return _hepsi ? _kaynak.size() : _yerler.size(); }
    bool isEmpty() const { return size() == 0; }
    // The position in the list of row `i`.
    qsizetype kaynakYeri(qsizetype i) const { return _hepsi ? i : qsizetype(_yerler[i]); }
    const Kanal &operator[](qsizetype i) const { return _kaynak[kaynakYeri(i)]; }
    const Kanal &first() const { return (*this)[0]; }
    const QList<Kanal> &kaynak() const { return _kaynak; }
    // True when it holds every channel of its list, in the list's order.
    bool hepsi() const { return _hepsi; }

    // The rows for which `tut(kanal)` holds, as a slice of the same list.
    template <class F>
    KanalDilimi suz(F tut) const
    {
        QList<qint32> yerler;
        const qsizetype n = size();
        for (qsizetype i = 0; i < n; ++i) {
            const qsizetype yer = kaynakYeri(i);
            if (tut(_kaynak[yer]))
                yerler.append(qint32(yer));
        }
        if (yerler.size() == n && _hepsi)
            return *this;
        return KanalDilimi(_kaynak, std::move(yerler));
    }

    // The channels as a list of their own (the whole list shared when the slice holds all of it).
    QList<Kanal> liste() const
    {
        if (_hepsi)
            return _kaynak;
        QList<Kanal> l;
        l.reserve(_yerler.size());
        for (const qint32 yer : _yerler)
            l.append(_kaynak[yer]);
        return l;
    }

    class const_iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Kanal;
        using difference_type = qsizetype;
        using pointer = const Kanal *;
        using reference = const Kanal &;

        const_iterator() = default;
        const_iterator(const KanalDilimi *d, qsizetype i)
            : _d(d)
            , _i(i)
        {
        }
        reference operator*() const { return (*_d)[_i]; }
        pointer operator->() const { return &(*_d)[_i]; }
        const_iterator &operator++()
        {
            ++_i;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator eski = *this;
            ++_i;
            return eski;
        }
        bool operator==(const const_iterator &o) const { return _i == o._i; }

    private:
        const KanalDilimi *_d = nullptr;
        qsizetype _i = 0;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    QList<Kanal> _kaynak;
    QList<qint32> _yerler;
    bool _hepsi = false;
};

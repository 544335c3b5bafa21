#pragma once

#include "kucuk.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

// Finding the names of a list that hold a typed text, for every search box over a list: the
// names, each changed by one function (folded by Arama::_kucuk, or only lower-cased), are kept
// one after the other in one UTF-8 buffer, each ended by a NUL, so that a keystroke scans one
// block of memory instead of a hundred thousand small texts. Built once per list (the big ones on
// a worker: it changes every name), immutable afterwards; read from any thread.
class AramaDizini
{
public:
    using Cevir = QString (*)(const QString &);

    // The index of an empty list.
    AramaDizini() = default;
    // The names `ad()` of the records of `liste`, in order, each changed by `cevir`.
    template <typename Liste>
        requires(!std::is_same_v<Liste, AramaDizini>)
    explicit AramaDizini(const Liste &liste, Cevir cevir = &Arama::_kucuk)
        : _cevir(cevir)
        , _bas{}
    {
        _bas.reserve(size_t(liste.size()) + 1);
        _metin.reserve(size_t(liste.size()) * 24);
        for (const auto &kayit : liste)
            _ekle(kayit.ad());
        _bas.push_back(qsizetype(_metin.size()));
    }

    qsizetype size() const { return qsizetype(_bas.size()) - 1; }

    // Calls `f(i)` for each name that holds `sorgu` (changed the same way as the names), in list
    // order, while `f` gives true. A match never runs from one name into the next; an empty text
    // is held by every name.
    template <typename F>
    void eslesenler(const QString &sorgu, F &&f) const
    {
        const QByteArray aranan = _cevir(sorgu).toUtf8();
        const qsizetype adSayisi = size();
        if (aranan.contains('\0')) {
            // A text holding the separator itself is compared name by name.
            for (qsizetype ad = 0; ad < adSayisi; ++ad)
                if (_tutar(ad, aranan) && !f(ad))
                    return;
            return;
        }
        const qsizetype *bas = _bas.data();
        qsizetype ad = 0;
        for (qsizetype yer = _sonraki(aranan, 0); yer >= 0;) {
            // The name holding `yer`: the starts only grow, so walk on, in jumps when far ahead.
            if (bas[ad + 1] <= yer)
                ad = qsizetype(std::upper_bound(bas + ad + 1, bas + adSayisi + 1, yer) - bas) - 1;
            if (!f(ad) || ++ad >= adSayisi)
                break;
            yer = _sonraki(aranan, bas[ad]);
        }
    }

    // The positions of the names that hold `sorgu`, in list order (see eslesenler).
    std::vector<qint32> ara(const QString &sorgu) const;

private:
    void _ekle(const QString &ad);
    // Where the next match of `aranan` (no NUL in it) starts in the buffer from `yer` on; -1 when
    // there is none.
    qsizetype _sonraki(const QByteArray &aranan, qsizetype yer) const;
    // Name `ad` holds `aranan`.
    bool _tutar(qsizetype ad, const QByteArray &aranan) const;

    Cevir _cevir = &Arama::_kucuk;
    std::string _metin;             // the changed UTF-8 names, each followed by a NUL
    std::vector<qsizetype> _bas{0}; // where each name starts; one more entry: the end
};

#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

// Insertion-ordered containers of texts for the stores: lookups by hash, iteration (and the saved
// JSON) in the order of insertion. Removal is linear in the size; the stores keep them small.

class SiraliKume
{
public:
    bool contains(const QString &s) const { return _kume.contains(s); }
    bool isEmpty() const { return _liste.isEmpty(); }
    qsizetype size() const { return _liste.size(); }
    const QStringList &liste() const { return _liste; }

    // Adds at the end; answers false when already present.
    bool ekle(const QString &s)
    {
        if (_kume.contains(s))
            return false;
        _kume.insert(s);
        _liste.append(s);
        return true;
    }
    bool cikar(const QString &s)
    {
        if (!_kume.remove(s))
            return false;
        _liste.removeOne(s);
        return true;
    }
    void clear()
    {
        _kume.clear();
        _liste.clear();
    }
    bool operator==(const SiraliKume &o) const { return _liste == o._liste; }

private:
    QSet<QString> _kume;
    QStringList _liste;
};

template <class V>
class SiraliHarita
{
public:
    bool contains(const QString &k) const { return _degerler.contains(k); }
    bool isEmpty() const { return _sira.isEmpty(); }
    qsizetype size() const { return _sira.size(); }
    // Keys, oldest insertion first.
    const QStringList &anahtarlar() const { return _sira; }

    // The value under `k`, or nullptr.
    const V *bul(const QString &k) const
    {
        const auto it = _degerler.constFind(k);
        return it == _degerler.cend() ? nullptr : &*it;
    }
    // The value under `k`, created (at the end of the order) when missing.
    V &operator[](const QString &k)
    {
        auto it = _degerler.find(k);
        if (it == _degerler.end()) {
            _sira.append(k);
            it = _degerler.insert(k, V{});
        }
        return *it;
    }
    // Sets the value; a new key goes to the end, an existing one keeps its place.
    void yaz(const QString &k, V v) { (*this)[k] = std::move(v); }
    bool remove(const QString &k)
    {
        if (!_degerler.remove(k))
            return false;
        _sira.removeOne(k);
        return true;
    }
    // Removes the oldest key.
    void ilkiniSil()
    {
        if (!_sira.isEmpty())
            _degerler.remove(_sira.takeFirst());
    }
    void clear()
    {
        _sira.clear();
        _degerler.clear();
    }

private:
    QStringList _sira;
    QHash<QString, V> _degerler;
};

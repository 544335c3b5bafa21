#pragma once

#include "dil.h"
#include "sirali.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <qcorotask.h>

#include <algorithm>
#include <any>
#include <climits>
#include <cstring>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

class Depo;
class QQmlEngine;
class QJSEngine;

// How the layout reads a channel's ids. A channel record either has the QString fields `sid` and
// `kategoriId`, or keeps them packed as UTF-8 behind sidBayt()/kategoriIdBayt() (with sid() and
// kategoriId() for the texts). Lookups then use the bytes as they are, without a conversion per
// channel: a key is a QString for the first kind and a QByteArray over the record's own bytes for
// the second.
namespace DuzenKayit {

template <class K>
concept Paketli = requires(const K &k) {
    k.sidBayt();
    k.kategoriIdBayt();
};

template <class K>
using Anahtar = std::conditional_t<Paketli<K>, QByteArray, QString>;

template <class A>
A anahtar(const QString &s)
{
    if constexpr (std::is_same_v<A, QByteArray>)
        return s.toUtf8();
    else
        return s;
}

template <class K>
decltype(auto) sid(const K &k)
{
    if constexpr (Paketli<K>) {
        const QByteArrayView v = k.sidBayt();
        return QByteArray::fromRawData(v.data(), v.size());
    } else {
        return (k.sid);
    }
}

template <class K>
decltype(auto) kategori(const K &k)
{
    if constexpr (Paketli<K>) {
        const QByteArrayView v = k.kategoriIdBayt();
        return QByteArray::fromRawData(v.data(), v.size());
    } else {
        return (k.kategoriId);
    }
}

template <class K>
QString sidMetni(const K &k)
{
    if constexpr (Paketli<K>)
        return k.sid();
    else
        return k.sid;
}

template <class K>
QString kategoriMetni(const K &k)
{
    if constexpr (Paketli<K>)
        return k.kategoriId();
    else
        return k.kategoriId;
}

// Equality of short ids, inlined: it runs once per channel of the catalogue.
template <class A>
bool esit(const A &a, const A &b)
{
    return a.size() == b.size()
           && std::memcmp(a.constData(), b.constData(), size_t(a.size()) * sizeof(*a.constData())) == 0;
}

// A cheap membership pre-check run once per channel (a one-hash Bloom filter over the key's
// bytes, 2^18 bits): false means surely absent, true means look it up properly.
class OnSuzgec
{
public:
    template <class A>
    void ekle(const A &a)
    {
        const quint32 h = _ozet(a);
        _bit[h >> 6] |= quint64(1) << (h & 63);
    }
    template <class A>
    bool belki(const A &a) const
    {
        const quint32 h = _ozet(a);
        return _bit[h >> 6] & (quint64(1) << (h & 63));
    }

private:
    static constexpr quint32 bitSayisi = 1u << 18;
    template <class A>
    static quint32 _ozet(const A &a)
    {
        // FNV-1a
        const auto *b = reinterpret_cast<const unsigned char *>(a.constData());
        const size_t n = size_t(a.size()) * sizeof(*a.constData());
        quint32 h = 2166136261u;
        for (size_t i = 0; i < n; ++i)
            h = (h ^ b[i]) * 16777619u;
        return (h ^ (h >> 18)) & (bitSayisi - 1);
    }
    std::vector<quint64> _bit = std::vector<quint64>(bitSayisi / 64);
};

template <class A>
QSet<A> kume(const QStringList &l)
{
    QSet<A> k;
    k.reserve(l.size());
    for (const QString &s : l)
        k.insert(anahtar<A>(s));
    return k;
}

} // namespace DuzenKayit

// The user's arrangement of the live TV lists: category order, hidden categories, channel order
// and removed channels per category, favourites, recently watched channels and the last channel.
// Saved whole as one JSON text under "duzen" before every changing operation returns.
//
// The list operations are templates over the records: a category needs `id` and `ad` and is made
// as `K{id, ad}` for the special categories; a channel is read through DuzenKayit. Lists may be
// any container with size(), operator[], reserve() and push_back() (QList, std::vector).
// Ids stored that the server no longer offers stay stored and match nothing.
class Duzen : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QStringList fav READ _favOku NOTIFY degisti)
    Q_PROPERTY(QStringList son READ _sonOku NOTIFY degisti)
    Q_PROPERTY(QString sonKanal READ _sonKanalOku NOTIFY degisti)
public:
    static inline const QString favId = QStringLiteral("__fav__");
    static inline const QString sonId = QStringLiteral("__son__");
    static inline const QString tumId = QStringLiteral("__tum__");
    static constexpr int sonEnFazla = 12;

    static Duzen &ortak();
    static Duzen *create(QQmlEngine *, QJSEngine *);
    // Own instances are for tests; the application uses ortak().
    explicit Duzen(QObject *parent = nullptr);

    // The layout. Screens may change these directly and must then call kaydet(), which also
    // renews the lists kanallar() keeps for the current channel list.
    QStringList katSira;                // category ids in the user's order; empty = server order
    SiraliKume katGizli;                // hidden category ids
    SiraliHarita<QStringList> sira;     // category id → channel sids in the user's order
    SiraliHarita<SiraliKume> gizli;     // category id → sids removed from that list
    QStringList fav;                    // favourite sids, in the user's order
    QStringList son;                    // recently watched sids, newest first, at most 12
    std::optional<QString> sonKanal;    // the channel played last

    // Loads "duzen" from the process-wide store; never fails.
    QCoro::Task<> yukle();
    // The same from a given store, which later saves go to. What is not read stays empty.
    void yukle(Depo &depo);
    // Starts the write of the layout and returns at once; does nothing before a load.
    Q_INVOKABLE void kaydet();

    // The category list to show: Favoriler, Son İzlenenler (only while `son` is not empty),
    // Tümü and the given categories, in the user's order; hidden ones left out unless `hepsi`.
    template <class L>
    L kategoriler(const L &liste, bool hepsi = false) const;
    // The channels of one category out of the given channels, in the user's order.
    template <class L>
    L kanallar(const QString &katId, const L &liste) const;
    // Moves the element at `nereden` of the shown list to `nereye` (counted after the removal)
    // and stores the new order. Positions out of range change nothing.
    template <class L>
    void kanalTasi(const QString &katId, const L &gosterilen, qsizetype nereden, qsizetype nereye);
    // Stores the given category list's ids as the category order.
    template <class L>
    void katSiraYaz(const L &liste);

    // The same two over ids.
    Q_INVOKABLE void siraYaz(const QString &katId, const QStringList &sidler);
    Q_INVOKABLE void katSiraYaz(const QStringList &idler);

    // Removes a channel from a list: from `fav` for Favoriler, from `son` for Son İzlenenler,
    // otherwise it is added to that category's removed set (Tümü included).
    Q_INVOKABLE void kanalSil(const QString &katId, const QString &sid);
    // Toggles a favourite; true when it is a favourite afterwards.
    Q_INVOKABLE bool favoriDegis(const QString &sid);
    Q_INVOKABLE bool favoriMi(const QString &sid) const { return fav.contains(sid); }
    Q_INVOKABLE void katGizleDegis(const QString &katId);
    Q_INVOKABLE bool katGizliMi(const QString &katId) const { return katGizli.contains(katId); }
    // Records a played channel: front of `son` (at most 12 kept) and `sonKanal`.
    Q_INVOKABLE void izlendi(const QString &sid);

    // Per category: whether an own order exists, and forgetting it; the number of removed
    // channels, and bringing them back. Each change saves.
    Q_INVOKABLE bool siraVarMi(const QString &katId) const { return sira.contains(katId); }
    Q_INVOKABLE void siraSifirla(const QString &katId);
    Q_INVOKABLE int silinenSayisi(const QString &katId) const;
    Q_INVOKABLE void silinenleriGeriGetir(const QString &katId);

    // Forgets the category order and the hidden categories.
    Q_INVOKABLE void katSifirla();
    // Forgets everything but `son` and `sonKanal`.
    Q_INVOKABLE void hepsiniSifirla();
    // Forgets everything (account change).
    Q_INVOKABLE void sifirla();

    // Orders `liste` by a stored order of ids: known items by their first position in `sira`,
    // then the unknown ones in their given order. An empty order leaves the list unchanged.
    template <class L, class IdAl>
    static L sirala(const L &liste, const QStringList &sira, IdAl idAl);

signals:
    void degisti();

private:
    void _bosalt();
    void _oku(const QString &metin);
    // Ids of a shown list, through `sid`.
    template <class L>
    static QStringList _sidler(const L &liste);
    template <class L>
    L _kanallariKur(const QString &katId, const L &liste) const;

    QStringList _favOku() const { return fav; }
    QStringList _sonOku() const { return son; }
    QString _sonKanalOku() const { return sonKanal.value_or(QString()); }

    QPointer<Depo> _depo;
    // kanallar() results per category for one input list; renewed by every kaydet().
    quint64 _surum = 0;
    mutable quint64 _onbellekSurum = 0;
    mutable std::any _onbellekGirdi;
    mutable QHash<QString, std::any> _onbellek;
};

template <class L, class IdAl>
L Duzen::sirala(const L &liste, const QStringList &sira, IdAl idAl)
{
    if (sira.isEmpty())
        return liste;
    using A = std::decay_t<decltype(idAl(liste[0]))>;
    QHash<A, int> yer;
    yer.reserve(sira.size());
    // Backwards, so the first appearance of a repeated id wins.
    for (qsizetype i = sira.size() - 1; i >= 0; --i)
        yer.insert(DuzenKayit::anahtar<A>(sira[i]), int(i));
    std::vector<std::pair<int, int>> anahtar(size_t(liste.size()));
    for (qsizetype i = 0; i < qsizetype(liste.size()); ++i) {
        const auto it = yer.constFind(idAl(liste[i]));
        anahtar[size_t(i)] = {it == yer.cend() ? INT_MAX : *it, int(i)};
    }
    std::sort(anahtar.begin(), anahtar.end());
    L sonuc;
    sonuc.reserve(liste.size());
    for (const auto &a : anahtar)
        sonuc.push_back(liste[a.second]);
    return sonuc;
}

template <class L>
L Duzen::kategoriler(const L &liste, bool hepsi) const
{
    using K = typename L::value_type;
    const bool sonVar = !son.isEmpty();
    L is;
    is.reserve(liste.size() + 3);
    is.push_back(K{favId, dil(QStringLiteral("Favoriler"))});
    if (sonVar)
        is.push_back(K{sonId, dil(QStringLiteral("Son İzlenenler"))});
    is.push_back(K{tumId, dil(QStringLiteral("Tümü"))});
    for (qsizetype i = 0; i < qsizetype(liste.size()); ++i)
        is.push_back(liste[i]);

    L s = sirala(is, katSira, [](const K &k) -> const QString & { return k.id; });

    // A stored order that predates a special category still shows it at the top.
    auto yeri = [&s](const QString &id) -> qsizetype {
        for (qsizetype i = 0; i < qsizetype(s.size()); ++i)
            if (s[i].id == id)
                return i;
        return -1;
    };
    auto arkasinaTasi = [&](const QString &id, const QString &onceki) {
        const qsizetype i = yeri(id);
        if (i < 0)
            return;
        K k = s[i];
        s.erase(s.begin() + i);
        s.insert(s.begin() + (yeri(onceki) + 1), std::move(k));
    };
    if (!katSira.isEmpty()) {
        if (sonVar && !katSira.contains(sonId))
            arkasinaTasi(sonId, favId);
        if (!katSira.contains(tumId))
            arkasinaTasi(tumId, sonVar ? sonId : favId);
    }
    if (hepsi || katGizli.isEmpty())
        return s;
    L gorunen;
    gorunen.reserve(s.size());
    for (qsizetype i = 0; i < qsizetype(s.size()); ++i)
        if (!katGizli.contains(s[i].id))
            gorunen.push_back(s[i]);
    return gorunen;
}

template <class L>
L Duzen::kanallar(const QString &katId, const L &liste) const
{
    if constexpr (std::is_same_v<L, QList<typename L::value_type>>) {
        // A QList is a shared snapshot: the same buffer means the same channels. The cached copy
        // keeps that buffer alive, so its address cannot be reused by another list meanwhile.
        const L *onceki = std::any_cast<L>(&_onbellekGirdi);
        if (_onbellekSurum != _surum || !onceki || onceki->constData() != liste.constData()
            || onceki->size() != liste.size()) {
            _onbellek.clear();
            _onbellekGirdi = liste;
            _onbellekSurum = _surum;
        }
        if (const auto it = _onbellek.constFind(katId); it != _onbellek.cend())
            if (const L *sonuc = std::any_cast<L>(&*it))
                return *sonuc;
        L sonuc = _kanallariKur(katId, liste);
        _onbellek.insert(katId, sonuc);
        return sonuc;
    } else {
        return _kanallariKur(katId, liste);
    }
}

template <class L>
L Duzen::_kanallariKur(const QString &katId, const L &liste) const
{
    using K = typename L::value_type;
    using A = DuzenKayit::Anahtar<K>;
    using DuzenKayit::esit;
    using DuzenKayit::kategori;
    using DuzenKayit::sid;
    const qsizetype n = qsizetype(liste.size());
    L sonuc;

    if (katId == favId || katId == sonId) {
        const QStringList &idler = katId == favId ? fav : son;
        if (idler.isEmpty())
            return sonuc;
        QHash<A, qsizetype> kanal;
        DuzenKayit::OnSuzgec suzgec;
        kanal.reserve(idler.size());
        for (const QString &id : idler) {
            const A a = DuzenKayit::anahtar<A>(id);
            kanal.insert(a, -1);
            suzgec.ekle(a);
        }
        for (qsizetype i = 0; i < n; ++i) {
            decltype(auto) a = sid(liste[i]);
            if (!suzgec.belki(a))
                continue;
            const auto it = kanal.find(a);
            if (it != kanal.end())
                *it = i; // the last channel with this sid counts
        }
        sonuc.reserve(idler.size());
        for (const QString &id : idler)
            if (const qsizetype i = kanal.value(DuzenKayit::anahtar<A>(id), -1); i >= 0)
                sonuc.push_back(liste[i]);
        return sonuc;
    }

    // Positions first, records copied once at the end.
    std::vector<qsizetype> kalan;
    kalan.reserve(size_t(n));
    if (katId == tumId) {
        const SiraliKume *tumGizli = gizli.bul(tumId);
        // Every removed sid in one set: most channels are decided by this single lookup; the
        // few found in it are checked against their own category and Tümü.
        QSet<A> herhangi;
        DuzenKayit::OnSuzgec suzgec;
        for (const QString &k : gizli.anahtarlar()) {
            for (const QString &s : gizli.bul(k)->liste()) {
                const A a = DuzenKayit::anahtar<A>(s);
                herhangi.insert(a);
                suzgec.ekle(a);
            }
        }
        // Channels come grouped by category: look each category up once per run.
        A oncekiKat;
        bool ilk = true, katGizlendi = false;
        const SiraliKume *katSilinen = nullptr;
        for (qsizetype i = 0; i < n; ++i) {
            const K &k = liste[i];
            if (ilk || !esit<A>(oncekiKat, kategori(k))) {
                ilk = false;
                oncekiKat = kategori(k);
                const QString kat = DuzenKayit::kategoriMetni(k);
                katGizlendi = katGizli.contains(kat);
                katSilinen = gizli.bul(kat);
            }
            if (katGizlendi)
                continue;
            if (!herhangi.isEmpty() && suzgec.belki(sid(k)) && herhangi.contains(sid(k))) {
                const QString s = DuzenKayit::sidMetni(k);
                if ((katSilinen && katSilinen->contains(s)) || (tumGizli && tumGizli->contains(s)))
                    continue;
            }
            kalan.push_back(i);
        }
        if (qsizetype(kalan.size()) == n)
            return liste;
    } else {
        const A kat = DuzenKayit::anahtar<A>(katId);
        const SiraliKume *s = gizli.bul(katId);
        const QSet<A> silinen = s ? DuzenKayit::kume<A>(s->liste()) : QSet<A>();
        for (qsizetype i = 0; i < n; ++i) {
            const K &k = liste[i];
            if (esit<A>(kategori(k), kat) && !(!silinen.isEmpty() && silinen.contains(sid(k))))
                kalan.push_back(i);
        }
        if (const QStringList *ozelSira = sira.bul(katId))
            kalan = sirala(kalan, *ozelSira, [&liste](qsizetype i) -> A { return A(sid(liste[i])); });
    }
    sonuc.reserve(qsizetype(kalan.size()));
    for (const qsizetype i : kalan)
        sonuc.push_back(liste[i]);
    return sonuc;
}

template <class L>
QStringList Duzen::_sidler(const L &liste)
{
    QStringList idler;
    idler.reserve(liste.size());
    for (qsizetype i = 0; i < qsizetype(liste.size()); ++i)
        idler.append(DuzenKayit::sidMetni(liste[i]));
    return idler;
}

template <class L>
void Duzen::kanalTasi(const QString &katId, const L &gosterilen, qsizetype nereden, qsizetype nereye)
{
    QStringList idler = _sidler(gosterilen);
    if (nereden < 0 || nereden >= idler.size() || nereye < 0 || nereye >= idler.size())
        return;
    idler.move(nereden, nereye);
    siraYaz(katId, idler);
}

template <class L>
void Duzen::katSiraYaz(const L &liste)
{
    QStringList idler;
    idler.reserve(liste.size());
    for (qsizetype i = 0; i < qsizetype(liste.size()); ++i)
        idler.append(liste[i].id);
    katSiraYaz(idler);
}

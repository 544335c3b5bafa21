#pragma once

#include "dil.h"
#include "sirali.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <qcorotask.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <utility>
#include <vector>

class Depo;
class QQmlEngine;
class QJSEngine;

// The user's arrangement of the live TV lists: category order, hidden categories, channel order
// and removed channels per category, favourites, recently watched channels and the last channel.
// Saved whole as one JSON text under "duzen" before every changing operation returns.
//
// The list operations are templates over the records: a category needs `id` and `ad` and is made
// as `K{id, ad}` for the special categories; a channel needs `sid` and `kategoriId`. Lists may be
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

    // The layout. Screens may change sira and gizli directly and then call kaydet().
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

    QStringList _favOku() const { return fav; }
    QStringList _sonOku() const { return son; }
    QString _sonKanalOku() const { return sonKanal.value_or(QString()); }

    QPointer<Depo> _depo;
};

template <class L, class IdAl>
L Duzen::sirala(const L &liste, const QStringList &sira, IdAl idAl)
{
    if (sira.isEmpty())
        return liste;
    QHash<QString, int> yer;
    yer.reserve(sira.size());
    // Backwards, so the first appearance of a repeated id wins.
    for (qsizetype i = sira.size() - 1; i >= 0; --i)
        yer.insert(sira[i], int(i));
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
    using K = typename L::value_type;
    const qsizetype n = qsizetype(liste.size());
    L sonuc;

    if (katId == favId || katId == sonId) {
        const QStringList &idler = katId == favId ? fav : son;
        if (idler.isEmpty())
            return sonuc;
        QHash<QString, qsizetype> kanal;
        kanal.reserve(idler.size());
        for (const QString &id : idler)
            kanal.insert(id, -1);
        for (qsizetype i = 0; i < n; ++i) {
            auto it = kanal.find(liste[i].sid);
            if (it != kanal.end())
                *it = i; // the last channel with this sid counts
        }
        sonuc.reserve(idler.size());
        for (const QString &id : idler)
            if (const qsizetype i = kanal.value(id, -1); i >= 0)
                sonuc.push_back(liste[i]);
        return sonuc;
    }

    if (katId == tumId) {
        const SiraliKume *tumGizli = gizli.bul(tumId);
        if (tumGizli && tumGizli->isEmpty())
            tumGizli = nullptr;
        // Channels come grouped by category: look each category up once per run.
        const QString *oncekiKat = nullptr;
        bool katGizlendi = false;
        const SiraliKume *katSilinen = nullptr;
        sonuc.reserve(liste.size());
        for (qsizetype i = 0; i < n; ++i) {
            const K &k = liste[i];
            if (!oncekiKat || *oncekiKat != k.kategoriId) {
                oncekiKat = &k.kategoriId;
                katGizlendi = katGizli.contains(k.kategoriId);
                katSilinen = gizli.bul(k.kategoriId);
                if (katSilinen && katSilinen->isEmpty())
                    katSilinen = nullptr;
            }
            if (katGizlendi || (katSilinen && katSilinen->contains(k.sid))
                || (tumGizli && tumGizli->contains(k.sid)))
                continue;
            sonuc.push_back(k);
        }
        return sonuc;
    }

    const SiraliKume *silinen = gizli.bul(katId);
    for (qsizetype i = 0; i < n; ++i) {
        const K &k = liste[i];
        if (k.kategoriId == katId && !(silinen && silinen->contains(k.sid)))
            sonuc.push_back(k);
    }
    const QStringList *ozelSira = sira.bul(katId);
    if (!ozelSira)
        return sonuc;
    return sirala(sonuc, *ozelSira, [](const K &k) -> const QString & { return k.sid; });
}

template <class L>
QStringList Duzen::_sidler(const L &liste)
{
    QStringList idler;
    idler.reserve(liste.size());
    for (qsizetype i = 0; i < qsizetype(liste.size()); ++i)
        idler.append(liste[i].sid);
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

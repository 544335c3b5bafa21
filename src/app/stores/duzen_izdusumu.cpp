#include "duzen_izdusumu.h"

#include "dil.h"

#include <QSet>

#include <algorithm>
#include <climits>
#include <cstring>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

// Channel ids are compared as the UTF-8 bytes the records keep, without a conversion per channel:
// a lookup key is a QByteArray over the record's own bytes.
QByteArray bayt(QByteArrayView v)
{
    return QByteArray::fromRawData(v.data(), v.size());
}

// Equality of short ids, inlined: it runs once per channel of the catalogue.
bool esit(QByteArrayView a, QByteArrayView b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), size_t(a.size())) == 0;
}

template <class A>
A anahtarOf(const QString &s)
{
    if constexpr (std::is_same_v<A, QByteArray>)
        return s.toUtf8();
    else
        return s;
}

// A cheap membership pre-check run once per channel (a one-hash Bloom filter over the id's bytes,
// 2^18 bits): false means surely absent, true means look it up properly.
class OnSuzgec
{
public:
    void ekle(QByteArrayView a)
    {
        const quint32 h = _ozet(a);
        _bit[h >> 6] |= quint64(1) << (h & 63);
    }
    bool belki(QByteArrayView a) const
    {
        const quint32 h = _ozet(a);
        return _bit[h >> 6] & (quint64(1) << (h & 63));
    }

private:
    static constexpr quint32 bitSayisi = 1u << 18;
    static quint32 _ozet(QByteArrayView a)
    {
        // FNV-1a
        const auto *b = reinterpret_cast<const unsigned char *>(a.data());
        quint32 h = 2166136261u;
        for (qsizetype i = 0; i < a.size(); ++i)
            h = (h ^ b[i]) * 16777619u;
        return (h ^ (h >> 18)) & (bitSayisi - 1);
    }
    std::vector<quint64> _bit = std::vector<quint64>(bitSayisi / 64);
};

// Orders `liste` by a stored order of ids: known items by their first position in `sira`, then
// the unknown ones in their given order. An empty order leaves the list unchanged.
template <class L, class IdAl>
L sirala(const L &liste, const QStringList &sira, IdAl idAl)
{
    if (sira.isEmpty())
        return liste;
    using A = std::decay_t<decltype(idAl(liste[0]))>;
    QHash<A, int> yer;
    yer.reserve(sira.size());
    // Backwards, so the first appearance of a repeated id wins.
    for (qsizetype i = sira.size() - 1; i >= 0; --i)
        yer.insert(anahtarOf<A>(sira[i]), int(i));
    std::vector<std::pair<int, int>> sirasi(size_t(liste.size()));
    for (qsizetype i = 0; i < qsizetype(liste.size()); ++i) {
        const auto it = yer.constFind(idAl(liste[i]));
        sirasi[size_t(i)] = {it == yer.cend() ? INT_MAX : *it, int(i)};
    }
    std::sort(sirasi.begin(), sirasi.end());
    L sonuc;
    sonuc.reserve(liste.size());
    for (const auto &a : sirasi)
        sonuc.push_back(liste[a.second]);
    return sonuc;
}

} // namespace

DuzenIzdusumu::DuzenIzdusumu(const Duzen &duzen)
    : _duzen(duzen)
{
}

QList<Kategori> DuzenIzdusumu::kategoriler(const QList<Kategori> &liste, bool hepsi) const
{
    const bool sonVar = !_duzen.son().isEmpty();
    QList<Kategori> is;
    is.reserve(liste.size() + 3);
    is.append(Kategori{Duzen::favId, dil(QStringLiteral("Favoriler"))});
    if (sonVar)
        is.append(Kategori{Duzen::sonId, dil(QStringLiteral("Son İzlenenler"))});
    is.append(Kategori{Duzen::tumId, dil(QStringLiteral("Tümü"))});
    is.append(liste);

    QList<Kategori> s = sirala(is, _duzen.katSira(), [](const Kategori &k) -> const QString & { return k.id; });

    // A stored order that predates a special category still shows it at the top.
    const auto yeri = [&s](const QString &id) -> qsizetype {
        for (qsizetype i = 0; i < s.size(); ++i)
            if (s[i].id == id)
                return i;
        return -1;
    };
    const auto arkasinaTasi = [&](const QString &id, const QString &onceki) {
        const qsizetype i = yeri(id);
        if (i < 0)
            return;
        Kategori k = s.takeAt(i);
        s.insert(yeri(onceki) + 1, std::move(k));
    };
    if (!_duzen.katSira().isEmpty()) {
        if (sonVar && !_duzen.katSira().contains(Duzen::sonId))
            arkasinaTasi(Duzen::sonId, Duzen::favId);
        if (!_duzen.katSira().contains(Duzen::tumId))
            arkasinaTasi(Duzen::tumId, sonVar ? Duzen::sonId : Duzen::favId);
    }
    if (hepsi || _duzen.katGizli().isEmpty())
        return s;
    QList<Kategori> gorunen;
    gorunen.reserve(s.size());
    for (const Kategori &k : std::as_const(s))
        if (!_duzen.katGizliMi(k.id))
            gorunen.append(k);
    return gorunen;
}

KanalDilimi DuzenIzdusumu::kanalDilimi(const QString &katId, const QList<Kanal> &liste) const
{
    if (_onbellekSurum != _duzen.surum() || _onbellekGirdi.constData() != liste.constData()
        || _onbellekGirdi.size() != liste.size()) {
        _onbellek.clear();
        _onbellekGirdi = liste;
        _onbellekSurum = _duzen.surum();
    }
    if (const auto it = _onbellek.constFind(katId); it != _onbellek.cend())
        return *it;
    KanalDilimi sonuc = _kanallariKur(katId, liste);
    _onbellek.insert(katId, sonuc);
    return sonuc;
}

KanalDilimi DuzenIzdusumu::_kanallariKur(const QString &katId, const QList<Kanal> &liste) const
{
    if (katId == Duzen::favId)
        return _favoriVeyaSon(_duzen.fav(), liste);
    if (katId == Duzen::sonId)
        return _favoriVeyaSon(_duzen.son(), liste);
    if (katId == Duzen::tumId)
        return _tumu(liste);
    return _kategorininKanallari(katId, liste);
}

// In the order of the stored sids, the channel of each one present; when several channels share
// a sid, the last one counts.
KanalDilimi DuzenIzdusumu::_favoriVeyaSon(const QStringList &sidler, const QList<Kanal> &liste) const
{
    if (sidler.isEmpty())
        return KanalDilimi(liste, {});
    QHash<QByteArray, qsizetype> kanal;
    OnSuzgec suzgec;
    kanal.reserve(sidler.size());
    for (const QString &id : sidler) {
        const QByteArray a = id.toUtf8();
        kanal.insert(a, -1);
        suzgec.ekle(a);
    }
    for (qsizetype i = 0; i < liste.size(); ++i) {
        const QByteArrayView a = liste[i].sidBayt();
        if (!suzgec.belki(a))
            continue;
        const auto it = kanal.find(bayt(a));
        if (it != kanal.end())
            *it = i;
    }
    QList<qint32> yerler;
    yerler.reserve(sidler.size());
    for (const QString &id : sidler)
        if (const qsizetype i = kanal.value(id.toUtf8(), -1); i >= 0)
            yerler.append(qint32(i));
    return KanalDilimi(liste, std::move(yerler));
}

// Every channel in server order, without those of hidden categories, those removed from their own
// category and those removed from Tümü.
KanalDilimi DuzenIzdusumu::_tumu(const QList<Kanal> &liste) const
{
    const qsizetype n = liste.size();
    if (_duzen.katGizli().isEmpty() && _duzen.silinenHaritasi().isEmpty())
        return KanalDilimi(liste);

    // The category number of every channel, made once per list.
    if (_katNo.girdi.constData() != liste.constData() || _katNo.girdi.size() != n) {
        _katNo.girdi = liste;
        _katNo.katlar.clear();
        _katNo.no.assign(size_t(n), 0);
        QHash<QByteArray, qint32> numara;
        // Accounts list channels grouped by category: look a category up once per run.
        QByteArrayView onceki;
        qint32 oncekiNo = -1;
        for (qsizetype i = 0; i < n; ++i) {
            const QByteArrayView kat = liste[i].kategoriIdBayt();
            if (oncekiNo < 0 || !esit(onceki, kat)) {
                auto it = numara.find(bayt(kat));
                if (it == numara.end()) {
                    it = numara.insert(bayt(kat), qint32(_katNo.katlar.size()));
                    _katNo.katlar.append(kat.toByteArray());
                }
                onceki = kat;
                oncekiNo = *it;
            }
            _katNo.no[size_t(i)] = oncekiNo;
        }
    }

    // What this layout says about each category: hidden, or the set of sids removed from it.
    // Every removed sid goes into the pre-check: most channels are decided by it alone; the few it
    // lets through are looked up in their own category's set and in Tümü's.
    struct KatDurumu
    {
        bool gizli = false;
        const QSet<QByteArray> *silinen = nullptr;
    };
    QHash<QByteArray, QSet<QByteArray>> silinen;
    OnSuzgec suzgec;
    for (const QString &k : _duzen.silinenHaritasi().anahtarlar()) {
        QSet<QByteArray> &kume = silinen[k.toUtf8()];
        for (const QString &s : _duzen.silinenHaritasi().bul(k)->liste()) {
            const QByteArray a = s.toUtf8();
            kume.insert(a);
            suzgec.ekle(a);
        }
    }
    const QSet<QByteArray> *tumSilinen = nullptr;
    if (const auto it = silinen.constFind(Duzen::tumId.toUtf8()); it != silinen.cend())
        tumSilinen = &*it;
    std::vector<KatDurumu> durum(size_t(_katNo.katlar.size()));
    for (qsizetype k = 0; k < _katNo.katlar.size(); ++k) {
        const QByteArray &kat = _katNo.katlar[k];
        KatDurumu &d = durum[size_t(k)];
        d.gizli = !_duzen.katGizli().isEmpty() && _duzen.katGizliMi(QString::fromUtf8(kat));
        if (const auto it = silinen.constFind(kat); it != silinen.cend())
            d.silinen = &*it;
    }

    // Written through a pointer and cut to length at the end: no growth check per channel.
    QList<qint32> yerler(n);
    qint32 *yaz = yerler.data();
    const qint32 *no = _katNo.no.data();
    for (qsizetype i = 0; i < n; ++i) {
        const KatDurumu &d = durum[size_t(no[i])];
        if (d.gizli)
            continue;
        if (d.silinen || tumSilinen) {
            const QByteArrayView sid = liste[i].sidBayt();
            if (suzgec.belki(sid)) {
                const QByteArray a = bayt(sid);
                if ((d.silinen && d.silinen->contains(a)) || (tumSilinen && tumSilinen->contains(a)))
                    continue;
            }
        }
        *yaz++ = qint32(i);
    }
    yerler.resize(yaz - yerler.constData());
    if (yerler.size() == n)
        return KanalDilimi(liste);
    return KanalDilimi(liste, std::move(yerler));
}

// The channels of one server category not removed from it, in its own order.
KanalDilimi DuzenIzdusumu::_kategorininKanallari(const QString &katId, const QList<Kanal> &liste) const
{
    const QByteArray kat = katId.toUtf8();
    QSet<QByteArray> silinen;
    if (const SiraliKume *s = _duzen.silinenHaritasi().bul(katId))
        for (const QString &sid : s->liste())
            silinen.insert(sid.toUtf8());
    QList<qint32> kalan;
    for (qsizetype i = 0; i < liste.size(); ++i) {
        const Kanal &k = liste[i];
        if (esit(k.kategoriIdBayt(), kat) && (silinen.isEmpty() || !silinen.contains(bayt(k.sidBayt()))))
            kalan.append(qint32(i));
    }
    if (const QStringList *ozelSira = _duzen.siraHaritasi().bul(katId))
        kalan = sirala(kalan, *ozelSira, [&liste](qint32 i) { return bayt(liste[i].sidBayt()); });
    return KanalDilimi(liste, std::move(kalan));
}

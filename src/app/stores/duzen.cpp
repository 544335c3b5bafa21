#include "duzen.h"

#include "depo.h"
#include "dil.h"
#include "json_yardim.h"

#include <QQmlEngine>
#include <QSet>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <cstring>
#include <type_traits>
#include <utility>
#include <vector>

using Json = nlohmann::ordered_json;
using JsonYardim::uye;

namespace {

const QString anahtar = QStringLiteral("duzen");

// An array of texts; false when the value is of another kind. Null counts as absent (empty).
bool metinler(const Json &j, QStringList &hedef)
{
    hedef.clear();
    if (j.is_null())
        return true;
    if (!j.is_array())
        return false;
    hedef.reserve(qsizetype(j.size()));
    for (const Json &e : j) {
        if (!e.is_string())
            return false;
        hedef.append(QString::fromStdString(e.get_ref<const std::string &>()));
    }
    return true;
}

Json dizi(const QStringList &l)
{
    Json d = Json::array();
    for (const QString &s : l)
        d.push_back(s.toStdString());
    return d;
}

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

// Takes the element at `nereden` out and puts it at `nereye` (counted after the removal); false
// when either position is out of range.
bool tasi(QStringList &idler, qsizetype nereden, qsizetype nereye)
{
    if (nereden < 0 || nereden >= idler.size() || nereye < 0 || nereye >= idler.size())
        return false;
    idler.move(nereden, nereye);
    return true;
}

} // namespace

Duzen::Duzen(QObject *parent)
    : QObject(parent)
{
}

void Duzen::_bosalt()
{
    _katSira.clear();
    _katGizli.clear();
    _sira.clear();
    _gizli.clear();
    _fav.clear();
    _son.clear();
    _sonKanal.reset();
}

void Duzen::yukle(Depo &depo)
{
    _depo = &depo;
    _bosalt();
    _oku(depo.oku(anahtar).value_or(QStringLiteral("{}")));
    ++_surum;
    emit degisti();
}

// Members are read in order; each replaces the in-memory value once read completely, and the
// first one of a wrong kind ends the reading.
void Duzen::_oku(const QString &metin)
{
    const Json j = Json::parse(metin.toStdString(), nullptr, false);
    if (j.is_discarded() || !j.is_object())
        return;

    QStringList l;
    if (!metinler(uye(j, "katSira"), l))
        return;
    _katSira = l;

    if (!metinler(uye(j, "katGizli"), l))
        return;
    for (const QString &s : std::as_const(l))
        _katGizli.ekle(s);

    const auto harita = [](const Json &h, auto &&her) {
        if (h.is_null())
            return true;
        if (!h.is_object())
            return false;
        for (const auto &[k, v] : h.items()) {
            QStringList ic;
            if (!metinler(v, ic))
                return false;
            her(QString::fromStdString(k), ic);
        }
        return true;
    };
    SiraliHarita<QStringList> yeniSira;
    if (!harita(uye(j, "sira"), [&](const QString &k, const QStringList &v) { yeniSira.yaz(k, v); }))
        return;
    _sira = yeniSira;

    SiraliHarita<SiraliKume> yeniGizli;
    if (!harita(uye(j, "gizli"), [&](const QString &k, const QStringList &v) {
            SiraliKume &kume = yeniGizli[k];
            for (const QString &s : v)
                kume.ekle(s);
        }))
        return;
    _gizli = yeniGizli;

    if (!metinler(uye(j, "fav"), l))
        return;
    _fav = l;
    if (!metinler(uye(j, "son"), l))
        return;
    _son = l;

    const Json &sk = uye(j, "sonKanal");
    if (sk.is_string())
        _sonKanal = QString::fromStdString(sk.get<std::string>());
}

void Duzen::_kaydet()
{
    ++_surum;
    emit degisti();
    if (!_depo)
        return;
    Json siraJ = Json::object();
    for (const QString &k : _sira.anahtarlar())
        siraJ[k.toStdString()] = dizi(*_sira.bul(k));
    Json gizliJ = Json::object();
    for (const QString &k : _gizli.anahtarlar())
        gizliJ[k.toStdString()] = dizi(_gizli.bul(k)->liste());

    Json j;
    j["katSira"] = dizi(_katSira);
    j["katGizli"] = dizi(_katGizli.liste());
    j["sira"] = std::move(siraJ);
    j["gizli"] = std::move(gizliJ);
    j["fav"] = dizi(_fav);
    j["son"] = dizi(_son);
    j["sonKanal"] = _sonKanal ? Json(_sonKanal->toStdString()) : Json(nullptr);
    _depo->yaz(anahtar, QString::fromStdString(j.dump(-1, ' ', false, Json::error_handler_t::replace)));
}

template <class L>
void Duzen::_kanalTasi(const QString &katId, const L &gosterilen, qsizetype nereden, qsizetype nereye)
{
    QStringList idler;
    idler.reserve(gosterilen.size());
    for (const Kanal &k : gosterilen)
        idler.append(k.sid());
    if (tasi(idler, nereden, nereye))
        siraYaz(katId, idler);
}

void Duzen::kanalTasi(const QString &katId, const QList<Kanal> &gosterilen, qsizetype nereden, qsizetype nereye)
{
    _kanalTasi(katId, gosterilen, nereden, nereye);
}

void Duzen::kanalTasi(const QString &katId, const KanalDilimi &gosterilen, qsizetype nereden, qsizetype nereye)
{
    _kanalTasi(katId, gosterilen, nereden, nereye);
}

void Duzen::siraYaz(const QString &katId, const QStringList &sidler)
{
    if (katId == favId)
        _fav = sidler;
    else if (katId == sonId)
        _son = sidler;
    else
        _sira.yaz(katId, sidler);
    _kaydet();
}

void Duzen::katTasi(const QList<Kategori> &gosterilen, qsizetype nereden, qsizetype nereye)
{
    QStringList idler;
    idler.reserve(gosterilen.size());
    for (const Kategori &k : gosterilen)
        idler.append(k.id);
    if (tasi(idler, nereden, nereye))
        katSiraYaz(idler);
}

void Duzen::katSiraYaz(const QList<Kategori> &liste)
{
    QStringList idler;
    idler.reserve(liste.size());
    for (const Kategori &k : liste)
        idler.append(k.id);
    katSiraYaz(idler);
}

void Duzen::katSiraYaz(const QStringList &idler)
{
    _katSira = idler;
    _kaydet();
}

void Duzen::kanalSil(const QString &katId, const QString &sid)
{
    if (katId == favId)
        _fav.removeOne(sid);
    else if (katId == sonId)
        _son.removeOne(sid);
    else
        _gizli[katId].ekle(sid);
    _kaydet();
}

bool Duzen::favoriDegis(const QString &sid)
{
    const bool ekle = !_fav.removeOne(sid);
    if (ekle)
        _fav.append(sid);
    _kaydet();
    return ekle;
}

void Duzen::katGizleDegis(const QString &katId)
{
    if (!_katGizli.cikar(katId))
        _katGizli.ekle(katId);
    _kaydet();
}

void Duzen::izlendi(const QString &sid)
{
    _son.removeOne(sid);
    _son.prepend(sid);
    if (_son.size() > sonEnFazla)
        _son.resize(sonEnFazla);
    _sonKanal = sid;
    _kaydet();
}

void Duzen::siraSifirla(const QString &katId)
{
    _sira.remove(katId);
    _kaydet();
}

QStringList Duzen::sira(const QString &katId) const
{
    const QStringList *l = _sira.bul(katId);
    return l ? *l : QStringList();
}

QStringList Duzen::silinenler(const QString &katId) const
{
    const SiraliKume *k = _gizli.bul(katId);
    return k ? k->liste() : QStringList();
}

int Duzen::silinenSayisi(const QString &katId) const
{
    const SiraliKume *k = _gizli.bul(katId);
    return k ? int(k->size()) : 0;
}

void Duzen::silinenleriGeriGetir(const QString &katId)
{
    _gizli.remove(katId);
    _kaydet();
}

void Duzen::katSifirla()
{
    _katSira.clear();
    _katGizli.clear();
    _kaydet();
}

void Duzen::hepsiniSifirla()
{
    _katSira.clear();
    _katGizli.clear();
    _sira.clear();
    _gizli.clear();
    _fav.clear();
    _kaydet();
}

void Duzen::sifirla()
{
    _bosalt();
    _kaydet();
}

QList<Kategori> Duzen::kategoriler(const QList<Kategori> &liste, bool hepsi) const
{
    const bool sonVar = !_son.isEmpty();
    QList<Kategori> is;
    is.reserve(liste.size() + 3);
    is.append(Kategori{favId, dil(QStringLiteral("Favoriler"))});
    if (sonVar)
        is.append(Kategori{sonId, dil(QStringLiteral("Son İzlenenler"))});
    is.append(Kategori{tumId, dil(QStringLiteral("Tümü"))});
    is.append(liste);

    QList<Kategori> s = sirala(is, _katSira, [](const Kategori &k) -> const QString & { return k.id; });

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
    if (!_katSira.isEmpty()) {
        if (sonVar && !_katSira.contains(sonId))
            arkasinaTasi(sonId, favId);
        if (!_katSira.contains(tumId))
            arkasinaTasi(tumId, sonVar ? sonId : favId);
    }
    if (hepsi || _katGizli.isEmpty())
        return s;
    QList<Kategori> gorunen;
    gorunen.reserve(s.size());
    for (const Kategori &k : std::as_const(s))
        if (!_katGizli.contains(k.id))
            gorunen.append(k);
    return gorunen;
}

KanalDilimi Duzen::kanalDilimi(const QString &katId, const QList<Kanal> &liste) const
{
    if (_onbellekSurum != _surum || _onbellekGirdi.constData() != liste.constData()
        || _onbellekGirdi.size() != liste.size()) {
        _onbellek.clear();
        _onbellekGirdi = liste;
        _onbellekSurum = _surum;
    }
    if (const auto it = _onbellek.constFind(katId); it != _onbellek.cend())
        return *it;
    KanalDilimi sonuc = _kanallariKur(katId, liste);
    _onbellek.insert(katId, sonuc);
    return sonuc;
}

KanalDilimi Duzen::_kanallariKur(const QString &katId, const QList<Kanal> &liste) const
{
    if (katId == favId)
        return _favoriVeyaSon(_fav, liste);
    if (katId == sonId)
        return _favoriVeyaSon(_son, liste);
    if (katId == tumId)
        return _tumu(liste);
    return _kategorininKanallari(katId, liste);
}

// In the order of the stored sids, the channel of each one present; when several channels share
// a sid, the last one counts.
KanalDilimi Duzen::_favoriVeyaSon(const QStringList &sidler, const QList<Kanal> &liste) const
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
KanalDilimi Duzen::_tumu(const QList<Kanal> &liste) const
{
    const qsizetype n = liste.size();
    if (_katGizli.isEmpty() && _gizli.isEmpty())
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
    for (const QString &k : _gizli.anahtarlar()) {
        QSet<QByteArray> &kume = silinen[k.toUtf8()];
        for (const QString &s : _gizli.bul(k)->liste()) {
            const QByteArray a = s.toUtf8();
            kume.insert(a);
            suzgec.ekle(a);
        }
    }
    const QSet<QByteArray> *tumSilinen = nullptr;
    if (const auto it = silinen.constFind(tumId.toUtf8()); it != silinen.cend())
        tumSilinen = &*it;
    std::vector<KatDurumu> durum(size_t(_katNo.katlar.size()));
    for (qsizetype k = 0; k < _katNo.katlar.size(); ++k) {
        const QByteArray &kat = _katNo.katlar[k];
        KatDurumu &d = durum[size_t(k)];
        d.gizli = !_katGizli.isEmpty() && _katGizli.contains(QString::fromUtf8(kat));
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
KanalDilimi Duzen::_kategorininKanallari(const QString &katId, const QList<Kanal> &liste) const
{
    const QByteArray kat = katId.toUtf8();
    QSet<QByteArray> silinen;
    if (const SiraliKume *s = _gizli.bul(katId))
        for (const QString &sid : s->liste())
            silinen.insert(sid.toUtf8());
    QList<qint32> kalan;
    for (qsizetype i = 0; i < liste.size(); ++i) {
        const Kanal &k = liste[i];
        if (esit(k.kategoriIdBayt(), kat) && (silinen.isEmpty() || !silinen.contains(bayt(k.sidBayt()))))
            kalan.append(qint32(i));
    }
    if (const QStringList *ozelSira = _sira.bul(katId))
        kalan = sirala(kalan, *ozelSira, [&liste](qint32 i) { return bayt(liste[i].sidBayt()); });
    return KanalDilimi(liste, std::move(kalan));
}

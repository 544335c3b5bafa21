/*
 * Keeps the user's arrangement of categories and channels: the category order, hidden categories,
 * per-category channel order, channels removed from a category, favourites, the recently watched
 * list and the last channel. yukle clears everything and reads the store's "duzen" JSON. Each
 * change goes through _kaydet, which raises _surum, announces degisti and rewrites the whole
 * document. Before yukle has given a store, changes stay in memory only. The favourites and recent
 * pseudo-categories (favId, sonId) are kept in their own lists, not in the per-category maps.
 */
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
    // Cleared first, so a failed read leaves at most a partial list, which _oku then never
    // applies.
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

// Takes the element at `nereden` out and puts it at `nereye` (counted after the removal); false
// when either position is out of range.
bool tasi(QStringList &idler, qsizetype nereden, qsizetype nereye)
{
    // Both positions must index the list as it is now. For example, for [a,b,c], tasi(0,2) gives
    // [b,c,a].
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
    // Clearing first means a second load never mixes in values from the previous one.
    _bosalt();
    _oku(depo.oku(anahtar).value_or(QStringLiteral("{}")));
    // Raised here as in _kaydet, so the number also moves on each load.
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

    // l is reused for every list member, and metinler clears it before each read.
    QStringList l;
    if (!metinler(uye(j, "katSira"), l))
        return;
    _katSira = l;

    if (!metinler(uye(j, "katGizli"), l))
        return;
    // _katGizli was emptied by _bosalt, so this rebuilds it from the stored list.
    for (const QString &s : std::as_const(l))
        _katGizli.ekle(s);

    // A null map counts as empty. Any entry whose value is not an array of texts fails the whole
    // map.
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
    // Entries are collected into a fresh map and assigned only when all of them were read, so a
    // bad entry leaves _sira empty rather than half filled.
    SiraliHarita<QStringList> yeniSira;
    if (!harita(uye(j, "sira"), [&](const QString &k, const QStringList &v) { yeniSira.yaz(k, v); }))
        return;
    _sira = yeniSira;

    SiraliHarita<SiraliKume> yeniGizli;
    if (!harita(uye(j, "gizli"), [&](const QString &k, const QStringList &v) {
            // operator[] creates the category's set the first time it is used.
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
    // Any other kind, including null, leaves no last channel.
    if (sk.is_string())
        _sonKanal = QString::fromStdString(sk.get<std::string>());
}

void Duzen::_kaydet()
{
    // Raised and announced before the store check, so views still refresh when no store was given.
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
    // Without a last channel the key is written as null, which _oku reads back as none.
    j["sonKanal"] = _sonKanal ? Json(_sonKanal->toStdString()) : Json(nullptr);
    // With error_handler_t::replace, invalid UTF-8 in an id is written as a replacement character
    // instead of making dump throw.
    _depo->yaz(anahtar, QString::fromStdString(j.dump(-1, ' ', false, Json::error_handler_t::replace)));
}

template <class L>
void Duzen::_kanalTasi(const QString &katId, const L &gosterilen, qsizetype nereden, qsizetype nereye)
{
    QStringList idler;
    idler.reserve(gosterilen.size());
    // The displayed channels become their ids. After the move, the whole displayed order is stored
    // as the category's order.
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
    // The favourites and recent pseudo-categories keep their order in their own lists. Every other
    // category goes into _sira.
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
    // In favourites or recent the channel is actually removed. In a normal category it is only
    // added to that category's hidden set, which silinenleriGeriGetir clears.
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
    // removeOne answers true when the id was present. So a present favourite is removed, and a new
    // one is appended at the end. The answer is true when the id was added.
    const bool ekle = !_fav.removeOne(sid);
    if (ekle)
        _fav.append(sid);
    _kaydet();
    return ekle;
}

void Duzen::katGizleDegis(const QString &katId)
{
    // Toggles: when cikar does not report a removal, the id is added.
    if (!_katGizli.cikar(katId))
        _katGizli.ekle(katId);
    _kaydet();
}

void Duzen::izlendi(const QString &sid)
{
    // Moves the id to the front. For example, watching b in [a,b,c] gives [b,a,c]. Past
    // sonEnFazla, the oldest entries at the end are dropped.
    _son.removeOne(sid);
    _son.prepend(sid);
    if (_son.size() > sonEnFazla)
        _son.resize(sonEnFazla);
    _sonKanal = sid;
    _kaydet();
}

void Duzen::siraSifirla(const QString &katId)
{
    // Drops the custom order, so sira answers an empty list for this category.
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
    // Only the category order and hidden categories are reset. Channel orders, hidden channels,
    // favourites and recent stay.
    _katSira.clear();
    _katGizli.clear();
    _kaydet();
}

void Duzen::hepsiniSifirla()
{
    // Unlike sifirla, this keeps the recent list and the last channel.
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

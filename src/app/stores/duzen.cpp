#include "duzen.h"

#include "depo.h"

#include <QQmlEngine>

#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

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

const Json &uye(const Json &j, const char *ad)
{
    static const Json yok;
    const auto it = j.find(ad);
    return it == j.end() ? yok : *it;
}

Json dizi(const QStringList &l)
{
    Json d = Json::array();
    for (const QString &s : l)
        d.push_back(s.toStdString());
    return d;
}

} // namespace

Duzen &Duzen::ortak()
{
    static Duzen *tek = new Duzen;
    return *tek;
}

Duzen *Duzen::create(QQmlEngine *, QJSEngine *)
{
    QQmlEngine::setObjectOwnership(&ortak(), QQmlEngine::CppOwnership);
    return &ortak();
}

Duzen::Duzen(QObject *parent)
    : QObject(parent)
{
}

void Duzen::_bosalt()
{
    katSira.clear();
    katGizli.clear();
    sira.clear();
    gizli.clear();
    fav.clear();
    son.clear();
    sonKanal.reset();
}

QCoro::Task<> Duzen::yukle()
{
    yukle(Depo::ortak());
    co_return;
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
    katSira = l;

    if (!metinler(uye(j, "katGizli"), l))
        return;
    for (const QString &s : std::as_const(l))
        katGizli.ekle(s);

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
    sira = yeniSira;

    SiraliHarita<SiraliKume> yeniGizli;
    if (!harita(uye(j, "gizli"), [&](const QString &k, const QStringList &v) {
            SiraliKume &kume = yeniGizli[k];
            for (const QString &s : v)
                kume.ekle(s);
        }))
        return;
    gizli = yeniGizli;

    if (!metinler(uye(j, "fav"), l))
        return;
    fav = l;
    if (!metinler(uye(j, "son"), l))
        return;
    son = l;

    const Json &sk = uye(j, "sonKanal");
    if (sk.is_string())
        sonKanal = QString::fromStdString(sk.get<std::string>());
}

void Duzen::kaydet()
{
    ++_surum;
    emit degisti();
    if (!_depo)
        return;
    Json siraJ = Json::object();
    for (const QString &k : sira.anahtarlar())
        siraJ[k.toStdString()] = dizi(*sira.bul(k));
    Json gizliJ = Json::object();
    for (const QString &k : gizli.anahtarlar())
        gizliJ[k.toStdString()] = dizi(gizli.bul(k)->liste());

    Json j;
    j["katSira"] = dizi(katSira);
    j["katGizli"] = dizi(katGizli.liste());
    j["sira"] = std::move(siraJ);
    j["gizli"] = std::move(gizliJ);
    j["fav"] = dizi(fav);
    j["son"] = dizi(son);
    j["sonKanal"] = sonKanal ? Json(sonKanal->toStdString()) : Json(nullptr);
    _depo->yaz(anahtar, QString::fromStdString(j.dump(-1, ' ', false, Json::error_handler_t::replace)));
}

void Duzen::siraYaz(const QString &katId, const QStringList &sidler)
{
    if (katId == favId)
        fav = sidler;
    else if (katId == sonId)
        son = sidler;
    else
        sira.yaz(katId, sidler);
    kaydet();
}

void Duzen::katSiraYaz(const QStringList &idler)
{
    katSira = idler;
    kaydet();
}

void Duzen::kanalSil(const QString &katId, const QString &sid)
{
    if (katId == favId)
        fav.removeOne(sid);
    else if (katId == sonId)
        son.removeOne(sid);
    else
        gizli[katId].ekle(sid);
    kaydet();
}

bool Duzen::favoriDegis(const QString &sid)
{
    const bool ekle = !fav.removeOne(sid);
    if (ekle)
        fav.append(sid);
    kaydet();
    return ekle;
}

void Duzen::katGizleDegis(const QString &katId)
{
    if (!katGizli.cikar(katId))
        katGizli.ekle(katId);
    kaydet();
}

void Duzen::izlendi(const QString &sid)
{
    son.removeOne(sid);
    son.prepend(sid);
    if (son.size() > sonEnFazla)
        son.resize(sonEnFazla);
    sonKanal = sid;
    kaydet();
}

void Duzen::siraSifirla(const QString &katId)
{
    sira.remove(katId);
    kaydet();
}

int Duzen::silinenSayisi(const QString &katId) const
{
    const SiraliKume *k = gizli.bul(katId);
    return k ? int(k->size()) : 0;
}

void Duzen::silinenleriGeriGetir(const QString &katId)
{
    gizli.remove(katId);
    kaydet();
}

void Duzen::katSifirla()
{
    katSira.clear();
    katGizli.clear();
    kaydet();
}

void Duzen::hepsiniSifirla()
{
    katSira.clear();
    katGizli.clear();
    sira.clear();
    gizli.clear();
    fav.clear();
    kaydet();
}

void Duzen::sifirla()
{
    _bosalt();
    kaydet();
}

/*
 * Keeps watch positions as whole-second (position, duration) pairs in an insertion-ordered map,
 * and the continue list as newest-first JSON objects; both are read from and saved to one JSON
 * text in the store. konumYaz, devamEkle and sifirla change the state and then call _yaz, which
 * trims the map, emits degisti and writes both parts back. konum, ilerleme and bitti only read the
 * map.
 */
#include "izleme.h"

#include "depo.h"
#include "json_yardim.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>

#include <cmath>
#include <limits>

using Json = nlohmann::ordered_json;

namespace {

const QString anahtar = QStringLiteral("izleme");
constexpr qint64 devamEsigi = 30;       // seconds: below this a film starts from the beginning
constexpr qint64 uzunIcerik = 600;      // seconds: items longer than this ...
constexpr qint64 sonDakikalar = 120;    // ... count as watched in their last two minutes

// Accepts only JSON integers that fit in qint64: an unsigned value above its maximum, a float or a
// string answers false and leaves `hedef` untouched.
bool tamsayi(const Json &j, qint64 &hedef)
{
    if (j.is_number_unsigned()) {
        const auto u = j.get<std::uint64_t>();
        if (u > std::uint64_t(std::numeric_limits<qint64>::max()))
            return false;
        hedef = qint64(u);
        return true;
    }
    if (!j.is_number_integer())
        return false;
    hedef = j.get<qint64>();
    return true;
}

// Whole seconds, fractions dropped; what is not a finite number counts as 0.
qint64 saniye(double d)
{
    if (!std::isfinite(d))
        return 0;
    // Clamping first keeps the conversion to qint64 defined; 1e300 becomes 1e15.
    constexpr double sinir = 1e15;
    return qint64(std::trunc(std::clamp(d, -sinir, sinir)));
}

QVariantMap haritaya(const Json &g)
{
    return QJsonDocument::fromJson(JsonYardim::yazi(g).toUtf8()).object().toVariantMap();
}

} // namespace

Izleme::Izleme(QObject *parent)
    : QObject(parent)
{
}

void Izleme::yukle(Depo &depo)
{
    // Both parts are cleared before reading, so a missing or unreadable text leaves an empty state
    // rather than what was loaded before.
    _depo = &depo;
    _konum.clear();
    _devam.clear();
    _oku(depo.oku(anahtar).value_or(QStringLiteral("{}")));
    emit degisti();
}

// `konum` then `devam`, each replaced only once read completely. A position entry is read from
// its first two numbers; one without two whole numbers is skipped, so a single bad entry costs
// only itself. Any other malformed part ends the reading (a bad `devam` keeps a good `konum`).
void Izleme::_oku(const QString &metin)
{
    const Json j = Json::parse(metin.toStdString(), nullptr, false);
    if (j.is_discarded() || !j.is_object())
        return;

    if (const auto it = j.find("konum"); it != j.end()) {
        if (!it->is_object())
            return;
        SiraliHarita<Konum> yeni;
        for (const auto &[k, v] : it->items()) {
            Konum kn;
            // For example [45, 3600, 7] gives position 45 of 3600, while [45.5, 3600] is skipped.
            if (!v.is_array() || v.size() < 2 || !tamsayi(v[0], kn.konum) || !tamsayi(v[1], kn.sure))
                continue;
            yeni.yaz(QString::fromStdString(k), kn);
        }
        _konum = yeni;
    }

    if (const auto it = j.find("devam"); it != j.end()) {
        if (!it->is_array())
            return;
        std::vector<Girdi> yeni;
        yeni.reserve(it->size());
        for (const Json &g : *it) {
            if (!g.is_object())
                return;
            yeni.push_back(g);
        }
        _devam = std::move(yeni);
    }
}

void Izleme::_yaz()
{
    // Drops the least recently written keys beyond konumEnFazla, so the 501st distinct key drops
    // the oldest. degisti is emitted before saving, and even with no store bound, so views follow
    // the in-memory state.
    while (_konum.size() > konumEnFazla)
        _konum.ilkiniSil();
    emit degisti();
    if (!_depo)
        return;
    Json konumJ = Json::object();
    for (const QString &k : _konum.anahtarlar()) {
        const Konum *kn = _konum.bul(k);
        konumJ[k.toStdString()] = Json::array({kn->konum, kn->sure});
    }
    Json j;
    j["konum"] = std::move(konumJ);
    j["devam"] = Json(_devam);
    _depo->yaz(anahtar, JsonYardim::yazi(j));
}

std::optional<qint64> Izleme::konum(const QString &anahtar) const
{
    const Konum *kn = _konum.bul(anahtar);
    // The watched marker -1 is also below the threshold, so a watched item has no resume point;
    // position 20 gives none and 31 gives 31.
    if (!kn || kn->konum < devamEsigi)
        return std::nullopt;
    return kn->konum;
}

double Izleme::ilerleme(const QString &anahtar) const
{
    const Konum *kn = _konum.bul(anahtar);
    // A duration under 1 also avoids dividing by zero; the -1 watched marker clamps to 0.
    if (!kn || kn->sure < 1)
        return 0;
    return std::clamp(double(kn->konum) / double(kn->sure), 0.0, 1.0);
}

bool Izleme::bitti(const QString &anahtar) const
{
    const Konum *kn = _konum.bul(anahtar);
    return kn && kn->konum == izlendiKonumu;
}

void Izleme::konumYaz(const QString &anahtar, double konum, double sure)
{
    const qint64 d = saniye(sure);
    if (d <= 0)
        return;
    // Removing first moves the key to the end of the order, since yaz alone keeps an existing key
    // in place.
    _konum.remove(anahtar); // written again at the end: newest
    const qint64 p = saniye(konum);
    // With 3600 s, position 3420 (95 %) counts as watched. With 1200 s, 1100 is below 1140 but
    // inside the last 120 s of an item over 600 s, so it is also watched. With 500 s, 400 is
    // stored as is.
    const bool izlendi = double(p) >= 0.95 * double(d) || (d - p < sonDakikalar && d > uzunIcerik);
    _konum.yaz(anahtar, {izlendi ? izlendiKonumu : p, d});
    _yaz();
}

void Izleme::devamEkle(const Girdi &girdi)
{
    using JsonYardim::uye;
    const Json tur = uye(girdi, "tur"), id = uye(girdi, "id");
    // Any earlier entry with the same tur and id is removed first, so a repeated item moves to the
    // front instead of appearing twice.
    std::erase_if(_devam, [&](const Json &g) { return uye(g, "tur") == tur && uye(g, "id") == id; });
    _devam.insert(_devam.begin(), girdi);
    // Trimming drops the oldest entries at the back.
    if (_devam.size() > size_t(devamEnFazla))
        _devam.resize(size_t(devamEnFazla));
    _yaz();
}

void Izleme::devamEkle(const QVariantMap &girdi)
{
    const QByteArray metin = QJsonDocument(QJsonObject::fromVariantMap(girdi)).toJson(QJsonDocument::Compact);
    const Json g = Json::parse(metin.toStdString(), nullptr, false);
    if (g.is_object())
        devamEkle(g);
}

std::vector<Izleme::Girdi> Izleme::devamGirdileri(const QString &tur) const
{
    const std::string t = tur.toStdString();
    std::vector<Girdi> sonuc;
    for (const Json &g : _devam)
        if (const auto it = g.find("tur"); it != g.end() && *it == t)
            sonuc.push_back(g);
    return sonuc;
}

QVariantList Izleme::devamListesi(const QString &tur) const
{
    QVariantList sonuc;
    for (const Json &g : devamGirdileri(tur))
        sonuc.append(haritaya(g));
    return sonuc;
}

Izleme::Girdi Izleme::filmGirdisi(const QString &id, const QString &ad, const QString &resim, const QString &puan,
                                  const QString &uzanti)
{
    Girdi g;
    g["tur"] = "film";
    g["id"] = id.toStdString();
    g["ad"] = ad.toStdString();
    g["resim"] = resim.toStdString();
    g["puan"] = puan.toStdString();
    g["uzanti"] = uzanti.toStdString();
    return g;
}

Izleme::Girdi Izleme::diziGirdisi(const QString &id, const QString &ad, const QString &resim, const QString &puan,
                                  const QString &bolum, const QString &etiket)
{
    Girdi g;
    g["tur"] = "dizi";
    g["id"] = id.toStdString();
    g["ad"] = ad.toStdString();
    g["resim"] = resim.toStdString();
    g["puan"] = puan.toStdString();
    g["bolum"] = bolum.toStdString();
    g["etiket"] = etiket.toStdString();
    return g;
}

void Izleme::sifirla()
{
    _konum.clear();
    _devam.clear();
    _yaz();
}

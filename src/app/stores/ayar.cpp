/*
 * Keeps the settings in memory, reads them from the store's "ayar" JSON text and writes the whole
 * object back through Depo. yukle first resets every value with _varsayilan, then _oku accepts
 * only values of the expected kind and range, and finally installs the interface language. kaydet
 * announces degisti and, once a store is known, writes all values again. The settings password is
 * kept as an Argon2id digest. A clear-text password left by an older store is still accepted and
 * is turned into a digest on the next save.
 */
#include "ayar.h"

#include "motor_hizmeti.h"
#include "yetiskin_adi.h"
#include "depo.h"
#include "dil.h"
#include "json_yardim.h"

#include <QCryptographicHash>
#include <QQmlEngine>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <argon2.h>
#include <nlohmann/json.hpp>

#include <array>

using Json = nlohmann::ordered_json;

namespace {

const QString anahtar = QStringLiteral("ayar");
// The allowed picture fits, in the order sonrakiOran cycles through them. _oku rejects any other
// stored text, so after a load oran is always one of these.
const QStringList oranlar{QStringLiteral("sigdir"), QStringLiteral("doldur"), QStringLiteral("uzat")};

// Argon2id cost: a check takes a few tens of milliseconds on a modest machine.
constexpr uint32_t argonZaman = 2;
// 19 * 1024 KiB is 19 MiB per digest computation. The cost values are also written into the
// encoded digest, which argon2id_verify reads back.
constexpr uint32_t argonBellekKiB = 19 * 1024;
constexpr uint32_t argonParalel = 1;
constexpr size_t tuzUzunluk = 16;
constexpr size_t ozetUzunluk = 32;

bool ozetMi(const QString &deger)
{
    return deger.startsWith(QLatin1String("$argon2id$"));
}

QString ozetle(const QString &sifre)
{
    // 16 salt bytes held as four 32-bit words, because fillRange fills whole words from the system
    // generator.
    std::array<quint32, tuzUzunluk / 4> tuz;
    QRandomGenerator::system()->fillRange(tuz.data(), tuz.size());
    const QByteArray acik = sifre.toUtf8();
    // The buffer is sized by argon2_encodedlen for exactly these parameters. The encoded text ends
    // with a NUL, so fromLatin1 on constData stops there.
    QByteArray kodlu(int(argon2_encodedlen(argonZaman, argonBellekKiB, argonParalel, tuzUzunluk,
                                           ozetUzunluk, Argon2_id)), '\0');
    const int sonuc = argon2id_hash_encoded(argonZaman, argonBellekKiB, argonParalel, acik.constData(),
                                            size_t(acik.size()), tuz.data(), tuzUzunluk, ozetUzunluk,
                                            kodlu.data(), size_t(kodlu.size()));
    // An empty result signals failure. sifreKoy then keeps the old password, and kaydet keeps the
    // clear text it would have replaced.
    if (sonuc != ARGON2_OK)
        return {};
    return QString::fromLatin1(kodlu.constData());
}

// Equal texts without an early exit: both sides are digested to the same length first.
bool sabitSureliEsit(const QByteArray &a, const QByteArray &b)
{
    // Hashing to SHA-256 makes both sides 32 bytes, so the loop length never depends on the input
    // lengths or on where they first differ.
    const QByteArray x = QCryptographicHash::hash(a, QCryptographicHash::Sha256);
    const QByteArray y = QCryptographicHash::hash(b, QCryptographicHash::Sha256);
    unsigned char fark = 0;
    for (int i = 0; i < x.size(); ++i)
        fark |= static_cast<unsigned char>(x[i] ^ y[i]);
    return fark == 0;
}

// A member that must be a text: absent or null gives the default; any other kind is an error.
bool metinOku(const Json &j, const char *ad, QString &hedef)
{
    const auto it = j.find(ad);
    // Leaving hedef untouched keeps the value that _varsayilan set.
    if (it == j.end() || it->is_null())
        return true;
    if (!it->is_string())
        return false;
    hedef = QString::fromStdString(it->get<std::string>());
    return true;
}

} // namespace

Ayar *AyarQml::create(QQmlEngine *motor, QJSEngine *)
{
    return MotorHizmeti::tekil<Ayar>(motor);
}

Ayar::Ayar(QObject *parent)
    : QObject(parent)
{
}

// Mirrors the in-class initializers, so a second yukle starts from the defaults and not from the
// previous load.
void Ayar::_varsayilan()
{
    bicim = QStringLiteral("ts");
    donanim = true;
    oran = QStringLiteral("sigdir");
    tampon = 32;
    yetiskin = false;
    _sifre.clear();
    sonRadyo.clear();
    radyoSes = 80;
    arayuzDili.clear();
}

void Ayar::yukle(Depo &depo)
{
    _depo = &depo;
    _varsayilan();
    // A missing key parses as an empty object, so every value keeps its default.
    _oku(depo.oku(anahtar).value_or(QStringLiteral("{}")));
    // Runs after reading, so the language is the stored one, or empty when none was accepted.
    Dil::ortak().kur(arayuzDili);
    emit degisti();
}

// Reads the members in order; the first one of a wrong kind ends the reading, and what was read
// before it stays.
void Ayar::_oku(const QString &metin)
{
    const Json j = Json::parse(metin.toStdString(), nullptr, false);
    if (j.is_discarded() || !j.is_object())
        return;

    // For bicim, donanim and yetiskin only the single non-default value is taken. Any other value
    // or kind keeps the default; for example "bicim":"mp4" leaves "ts".
    if (const auto it = j.find("bicim"); it != j.end() && *it == "m3u8")
        bicim = QStringLiteral("m3u8");
    if (const auto it = j.find("donanim"); it != j.end() && *it == false)
        donanim = false;
    if (const auto it = j.find("oran"); it != j.end() && it->is_string()) {
        const QString o = QString::fromStdString(it->get<std::string>());
        if (oranlar.contains(o))
            oran = o;
    }
    if (const auto it = j.find("tampon"); it != j.end()) {
        // Unsigned is tested first so that values beyond the int64 range still clamp. For example
        // 8 → 16, 1000 → 256 and -5 → 16, while 48.5 matches neither branch and keeps 32.
        if (it->is_number_unsigned())
            tampon = int(std::clamp<std::uint64_t>(it->get<std::uint64_t>(), 16, 256));
        else if (it->is_number_integer())
            tampon = int(std::clamp<std::int64_t>(it->get<std::int64_t>(), 16, 256));
    }
    if (const auto it = j.find("yetiskin"); it != j.end() && *it == true)
        yetiskin = true;
    // Unlike the members above, a non-text sifre or sonRadyo stops the reading, so radyoSes and
    // arayuzDili then keep their defaults.
    if (!metinOku(j, "sifre", _sifre) || !metinOku(j, "sonRadyo", sonRadyo))
        return;
    if (const auto it = j.find("radyoSes"); it != j.end() && !it->is_null()) {
        if (!it->is_number())
            return;
        // Any number kind is taken: 150 → 100, -3 → 0.
        radyoSes = std::clamp(it->get<double>(), 0.0, 100.0);
    }
    if (const auto it = j.find("arayuzDili"); it != j.end() && it->is_string()) {
        const QString d = QString::fromStdString(it->get<std::string>());
        // An unsupported language code leaves arayuzDili empty.
        if (Dil::desteklenenler().contains(d))
            arayuzDili = d;
    }
}

void Ayar::kaydet()
{
    // Emitted before the store check, so views refresh even when no store was loaded.
    emit degisti();
    if (!_depo)
        return;
    // A password kept in the clear by an older store is replaced by its digest now.
    if (!_sifre.isEmpty() && !ozetMi(_sifre)) {
        if (const QString ozet = ozetle(_sifre); !ozet.isEmpty())
            _sifre = ozet;
    }
    Json j;
    j["bicim"] = bicim.toStdString();
    j["donanim"] = donanim;
    j["oran"] = oran.toStdString();
    j["tampon"] = tampon;
    j["yetiskin"] = yetiskin;
    j["sifre"] = _sifre.toStdString();
    j["sonRadyo"] = sonRadyo.toStdString();
    j["radyoSes"] = radyoSes; // a double: 80 is written as 80.0
    j["arayuzDili"] = arayuzDili.toStdString();
    _depo->yaz(anahtar, JsonYardim::yazi(j));
}

void Ayar::sifreKoy(const QString &sifre)
{
    // An empty password removes the password instead of storing a digest of an empty string.
    if (sifre.isEmpty()) {
        sifreKaldir();
        return;
    }
    const QString ozet = ozetle(sifre);
    if (ozet.isEmpty())
        return; // hashing failed (out of memory): keep the old password rather than none
    _sifre = ozet;
    kaydet();
}

void Ayar::sifreKaldir()
{
    _sifre.clear();
    kaydet();
}

bool Ayar::sifreDogruMu(const QString &girilen) const
{
    if (_sifre.isEmpty())
        return false;
    const QByteArray acik = girilen.toUtf8();
    if (ozetMi(_sifre)) {
        const QByteArray ozet = _sifre.toLatin1();
        // Recomputes the digest with the stored salt and compares in constant time.
        return argon2id_verify(ozet.constData(), acik.constData(), size_t(acik.size())) == ARGON2_OK;
    }
    // A clear password from an older store is compared here until the next kaydet replaces it with
    // a digest.
    return sabitSureliEsit(acik, _sifre.toUtf8());
}

bool Ayar::yetiskinMi(const QString &metin)
{
    return yetiskinAdi(metin);
}

QString Ayar::oranAdi(const QString &oran)
{
    if (oran == QLatin1String("doldur"))
        return dil(QStringLiteral("Doldur (kırp)"));
    if (oran == QLatin1String("uzat"))
        return dil(QStringLiteral("Ekrana yay"));
    // Any other fit, including an empty one, gets the sigdir label.
    return dil(QStringLiteral("Sığdır (oranı koru)"));
}

QString Ayar::sonrakiOran()
{
    const qsizetype i = oranlar.indexOf(oran);
    // For example "uzat" at index 2 gives (2+1)%3 = 0, which is "sigdir". An unknown fit (index
    // -1) also becomes "sigdir".
    oran = oranlar.at(i < 0 ? 0 : (i + 1) % oranlar.size());
    kaydet();
    return oran;
}

VideoAyar Ayar::videoAyar() const
{
    return VideoAyar::donanimla(donanim);
}

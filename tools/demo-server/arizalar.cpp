/*
 * Parses fault descriptions of the form "action:kind[:value[:count]]" into Ariza values and keeps
 * a list of them for requests to consume. turAdi maps a kind's wire name to its enum by a linear
 * search of the table. Arizalar keeps at most one fault per action and kind. uygula hands out the
 * faults that match an action or "*" and counts down the uses they have left.
 */
#include "arizalar.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<const char *, Ariza::Tur>, 13> turlar = {{
    {"status", Ariza::Durum},
    {"delay", Ariza::Gecikme},
    {"truncate", Ariza::Kesik},
    {"invalid-json", Ariza::GecersizJson},
    {"invalid-utf8", Ariza::GecersizUtf8},
    {"wrong-types", Ariza::YanlisTur},
    {"nulls", Ariza::Bos},
    {"non-objects", Ariza::NesneDisi},
    {"not-list", Ariza::ListeDegil},
    {"no-length", Ariza::UzunlukYok},
    {"stall", Ariza::Durma},
    {"endless", Ariza::Sonsuz},
    {"trickle", Ariza::Damla},
}};

} // namespace

std::optional<Ariza::Tur> Ariza::turAdi(QByteArrayView ad)
{
    for (const auto &[isim, tur] : turlar) {
        if (ad == isim)
            return tur;
    }
    return std::nullopt;
}

std::optional<Ariza> Ariza::cozumle(const QString &tanim)
{
    const QStringList parca = tanim.split(QLatin1Char(':'));
    // For example, "account:status:503:2" splits into four parts: eylem "account", kind Durum,
    // deger 503 and kalan 2. A bare "account" or five parts is rejected.
    if (parca.size() < 2 || parca.size() > 4 || parca[0].isEmpty())
        return std::nullopt;
    const auto tur = turAdi(parca[1].toUtf8());
    if (!tur)
        return std::nullopt;
    Ariza a;
    a.eylem = parca[0].toUtf8();
    a.tur = *tur;
    bool tamam = true;
    // An empty value part, as in "x:delay::3", leaves deger at 0 and still reads the count.
    if (parca.size() > 2 && !parca[2].isEmpty())
        a.deger = parca[2].toInt(&tamam);
    if (tamam && parca.size() > 3)
        a.kalan = parca[3].toInt(&tamam);
    // A count of 0 or below -1 is rejected; -1, the default when the count is omitted, means the
    // fault applies until cleared.
    if (!tamam || a.kalan == 0 || a.kalan < -1)
        return std::nullopt;
    return a;
}

void Arizalar::ekle(const Ariza &ariza)
{
    _liste.removeIf([&](const Ariza &a) { return a.eylem == ariza.eylem && a.tur == ariza.tur; });
    _liste.append(ariza);
}

void Arizalar::temizle(QByteArrayView eylem)
{
    if (eylem.isEmpty())
        _liste.clear();
    else
        _liste.removeIf([&](const Ariza &a) { return a.eylem == eylem; });
}

QList<Ariza> Arizalar::uygula(QByteArrayView eylem)
{
    QList<Ariza> sonuc;
    for (Ariza &a : _liste) {
        if (a.eylem != eylem && a.eylem != "*")
            continue;
        sonuc.append(a);
        // A fault at -1 is never counted down. One with kalan 1 is returned once and then removed
        // below.
        if (a.kalan > 0)
            --a.kalan;
    }
    // Spent faults are removed after the loop, so the loop's references into _liste stay valid.
    _liste.removeIf([](const Ariza &a) { return a.kalan == 0; });
    return sonuc;
}

/*
 * Reads the panel's message poll body into a MesajYaniti. Unparsable JSON leaves the default
 * SonrakiTaban, a "durum" other than "ok" gives Bitti, and a "mesajlar" array gives Mesajlar with
 * its usable elements. kimlik turns each element's "id" into a qint64 or refuses it.
 */
#include "mesaj_yaniti.h"

#include "json_yardim.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <optional>

namespace {

using JsonYardim::Json;
using JsonYardim::metin;
using JsonYardim::uye;

// A message id: an integer number, or a text holding one.
std::optional<qint64> kimlik(const Json &j)
{
    if (j.is_number_unsigned()) {
        const auto u = j.get<std::uint64_t>();
        // An unsigned value above INT64_MAX is refused rather than wrapped to a negative id.
        return u <= std::uint64_t(INT64_MAX) ? std::optional<qint64>(qint64(u)) : std::nullopt;
    }
    if (j.is_number_integer())
        return j.get<qint64>();
    if (j.is_number_float()) {
        const double d = j.get<double>();
        // Only whole floats below 9e15 in magnitude pass: 42.0 gives 42, while 42.5 and 1e16 give
        // nothing.
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9e15)
            return qint64(d);
        return std::nullopt;
    }
    if (j.is_string()) {
        bool tamam = false;
        // Trimmed, so " 17 " reads as 17. Texts like "" or "17a" fail toLongLong and are refused.
        const qint64 n = QString::fromStdString(j.get<std::string>()).trimmed().toLongLong(&tamam);
        return tamam ? std::optional<qint64>(n) : std::nullopt;
    }
    return std::nullopt;
}

} // namespace

MesajYaniti MesajYaniti::oku(QByteArrayView govde)
{
    MesajYaniti y;
    const Json kok = JsonYardim::ayristir(govde);
    if (kok.is_discarded())
        return y;
    if (metin(kok, "durum") != QLatin1String("ok")) {
        y.sonuc = Sonuc::Bitti;
        return y;
    }
    const Json &mesajlar = uye(kok, "mesajlar");
    if (!mesajlar.is_array())
        return y;
    y.sonuc = Sonuc::Mesajlar;
    for (const Json &e : mesajlar) {
        if (!e.is_object())
            continue;
        const std::optional<qint64> id = kimlik(uye(e, "id"));
        if (!id)
            continue;
        y.mesajlar.append({*id, metin(e, "baslik"), metin(e, "metin")});
    }
    return y;
}

#pragma once

#include "arizalar.h"
#include "sonsuz_yanit.h"

#include <QByteArray>
#include <QHttpServerResponder>
#include <QList>

#include <functional>
#include <optional>

class QObject;

// Writing answers, and answering one request under the faults planned for it; shared by the
// content side and the panel side, which fail in the same ways.
namespace yanit {

using Durum = QHttpServerResponder::StatusCode;

// JSON with 200, a small HTML page with any other status.
void yaz(QHttpServerResponder &yanitci, const QByteArray &govde, Durum durum = Durum::Ok);

// The planned faults of one request, gathered.
struct Etki
{
    int durum = 200;
    int gecikme = 0; // ms
    bool kesik = false;
    bool gecersizJson = false;
    // endless: the MB its header announces (0: none, the body never ends).
    std::optional<int> sonsuz;
    // The last fault that damages the content itself (invalid-utf8, wrong-types …): the caller's.
    std::optional<Ariza::Tur> bozma;

    static Etki topla(const QList<Ariza> &arizalar);
};

// Answers under `etki`: another status gives its HTML page instead of the body; endless gives
// `sonsuz` without end (sonsuz_yanit.h; no delay); otherwise the body from `govde` with `uyari` (a
// PHP warning line) printed ahead of it for invalid-json, cut in the middle for truncate. A delay
// answers later on `baglam`'s thread without holding up other requests, and not at all when the
// client has left meanwhile.
void gonder(QObject *baglam, QHttpServerResponder &&yanitci, const Etki &etki, const std::function<QByteArray()> &govde,
            const QByteArray &uyari, const SonsuzYanit::Govde &sonsuz);

} // namespace yanit

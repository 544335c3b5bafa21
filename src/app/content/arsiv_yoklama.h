#pragma once

#include "arsiv_adresi.h"
#include "icerik_hatasi.h"

#include <QDateTime>
#include <QString>

#include <qcorotask.h>

#include <array>
#include <chrono>
#include <optional>

class Saat;
class Xtream;

// Which catch-up address form an account's server answers, found with short range requests on
// the UI thread's network manager.
namespace ArsivYoklamasi {

// The forms in the order they are tried: the path form with .ts, the query form, the path form
// with .m3u8.
const std::array<ArsivYolu, 3> &sira();

// How one form answered.
enum class Yanit {
    Calisir,    // 200 or 206
    Yok,        // 404 or 400: this form is not served
    Belirsiz,   // another status, a time-out or no answer: nothing is learnt about the form
};

// Finds the form that serves the programme from `bas` to `bit` of stream `sid`: `bilinen` (the
// form remembered for the account) first, then the others in order. A 404 or 400 rules a form out
// and the next one is tried; any other outcome ends the search with its reason, since an account
// at its connection limit or a failing network says nothing about forms. Every form ruled out:
// "Bu program arşivde yok". Each request waits at most `limit` on `saat`.
QCoro::Task<Sonuc<ArsivYolu>> bul(Xtream istemci, QString sid, QDateTime bas, QDateTime bit, SunucuSaati sunucu,
                                  std::optional<ArsivYolu> bilinen, Saat &saat,
                                  std::chrono::milliseconds limit = std::chrono::seconds(8));

} // namespace ArsivYoklamasi

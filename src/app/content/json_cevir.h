#pragma once

// Turning content-server answers into records. Everything here is pure and thread-safe: the
// client runs it on a worker thread and hands the finished records back to the UI thread.
// Unexpected shapes never fail: wrong-typed values become empty texts or defaults and list
// elements that are not objects are skipped. Only a body that is not JSON is an error.

#include "kayitlar.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <simdjson.h>

#include <string_view>

namespace Cevir {

using Eleman = simdjson::dom::element;
using Nesne = simdjson::dom::object;

// Duration text patterns, already translated. Made on the UI thread (simdiki()) and handed to
// the worker so that the worker never reads the language object.
struct SureMetinleri
{
    QString dk = QStringLiteral("{0} dk");
    QString saDk = QStringLiteral("{0} sa {1} dk");

    static SureMetinleri simdiki();
};

// Parses a body. Malformed UTF-8 is replaced (U+FFFD) before parsing. Throws IcerikHatasi
// (Tur::Bozuk) with the parser's message when the body is not JSON. The element lives as long
// as `ayristirici`.
Eleman ayristir(simdjson::dom::parser &ayristirici, const QByteArray &govde);

// The calling thread's own parser. Its buffers are reused by the next answer parsed on the same
// worker thread; they are freed when the pool retires the idle thread (30 s), so a large list
// does not keep its parse buffers for the life of the process.
simdjson::dom::parser &isParcacigiAyristirici();

// Any JSON value as text: absent/null → empty, text unchanged, integers as digits, fractions in
// their shortest round-trip form with at least one decimal (8.0 → "8.0"), true/false as words.
QString metin(Eleman deger);
// The same rule over a value already converted by deger().
QString metin(const QVariant &deger);
// The member `anahtar` of `nesne` as text (absent → empty).
QString metin(Nesne nesne, std::string_view anahtar);
// The first of several members whose value is present and not null, as text.
QString ilkMetin(Nesne nesne, std::initializer_list<std::string_view> anahtarlar);

// Rating text: empty unless the text parses to a number > 0; whole numbers without decimals
// (8.0 → "8"), others rounded to one decimal (7.25 → "7.3").
QString puan(const QString &deger);
// Duration text from a seconds text and a duration text ("1:45:00", "50", free text).
QString sure(const QString &saniye, const QString &sureMetni, const SureMetinleri &m);
// The first 19xx/20xx year found in the text, or empty.
QString yil(const QString &metin);
// The text as a decimal integer, or `varsayilan` when it does not parse.
qint64 tamsayi(const QString &metin, qint64 varsayilan);

// An information object (film or series) as Bilgi.
Bilgi bilgi(Nesne bilgiNesnesi, const QString &uzanti, const SureMetinleri &m);

// Whole answers.
QVariantMap hesap(Eleman cevap);
QList<Kategori> kategoriler(Eleman cevap);
QList<Kanal> kanallar(Eleman cevap);
QList<Afis> filmler(Eleman cevap);
QList<Afis> diziler(Eleman cevap);
// The 20 newest of a film or series list (names untrimmed), newest first.
QList<Afis> sonAfisler(Eleman cevap, bool dizi);
Bilgi filmBilgi(Eleman cevap, const SureMetinleri &m);
DiziBilgi diziBilgi(Eleman cevap, const SureMetinleri &m);
// Guide entries in answer order; entries without usable times take `simdi`.
QList<Program> epg(Eleman cevap, const QDateTime &simdi);

// The big list answers, read from the body a slice of whole elements at a time: the same records
// as the functions above over the whole parsed body (and for a body that is not JSON the same
// error), but the parser's working set stays the size of one slice however long the list is, where
// a whole parsed document takes several times the size of its text.
namespace Dilimli {
inline constexpr qsizetype dilimBayt = 256 * 1024;
QList<Kanal> kanallar(const QByteArray &govde, qsizetype dilim = dilimBayt);
QList<Afis> filmler(const QByteArray &govde, qsizetype dilim = dilimBayt);
QList<Afis> diziler(const QByteArray &govde, qsizetype dilim = dilimBayt);
QList<Afis> sonAfisler(const QByteArray &govde, bool dizi, qsizetype dilim = dilimBayt);
} // namespace Dilimli

// A guide text: decoded when it is padded standard Base64 (length a multiple of 4, A-Z a-z 0-9 + /,
// "=" only as one or two closing characters) whose bytes are UTF-8 without control characters
// other than tab and line feed; otherwise the text itself.
QString coz(const QString &metin);
// A timestamp text (seconds since the epoch) or else an ISO-8601 date-time text as local time;
// `simdi` when neither reads.
QDateTime zaman(const QString &damga, const QString &tarih, const QDateTime &simdi);
// A JSON value as QVariant (objects → QVariantMap, lists → QVariantList, null → invalid).
QVariant deger(Eleman deger);

} // namespace Cevir

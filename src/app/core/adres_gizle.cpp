#include "adres_gizle.h"

#include <QRegularExpression>

namespace {

// A "/" as it appears in a raw address, in one escaped for JSON ("\/") and in one percent-encoded
// inside another address's query ("%2F").
#define AYRAC R"((?:/|\\/|%2[Ff]))"
// One path segment, possibly empty: it ends at a separator, white space, a quote, "?" or "#".
#define BOLUM R"((?:(?!\\/|%2[Ff])[^/\s"?#])*)"

} // namespace

QString adresiGizle(const QString &metin)
{
    constexpr auto buyukKucuk = QRegularExpression::CaseInsensitiveOption;
    // Both segments, even an empty one, with or without a segment after them.
    static const QRegularExpression yol(QStringLiteral("(" AYRAC "(?:live|movie|series|timeshift)" AYRAC ")" BOLUM
                                                       "(" AYRAC ")" BOLUM),
                                        buyukKucuk);
    // A value ends at "&" (also percent-encoded), "#", white space or a quote.
    static const QRegularExpression sorgu(
        QStringLiteral(R"(((?:username|password)(?:=|%3D))(?:(?!%26)[^&#\s"])*)"), buyukKucuk);
    // Everything up to the last "@" before the host's end, so a raw "@" in a password is covered.
    static const QRegularExpression kimlik(QStringLiteral(R"((:(?:/|\\/)(?:/|\\/))[^/\s"]*@)"));
    static const QRegularExpression kodluKimlik(
        QStringLiteral(R"((%3A%2F%2F)(?:(?!%2F)[^/\s"&])*%40)"), buyukKucuk);
    QString s = metin;
    s.replace(yol, QStringLiteral("\\1***\\2***"));
    s.replace(sorgu, QStringLiteral("\\1***"));
    s.replace(kimlik, QStringLiteral("\\1***@"));
    s.replace(kodluKimlik, QStringLiteral("\\1***%40"));
    return s;
}

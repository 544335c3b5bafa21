#include "adres_gizle.h"

#include <QRegularExpression>

QString adresiGizle(const QString &metin)
{
    constexpr auto buyukKucuk = QRegularExpression::CaseInsensitiveOption;
    // Both segments, even an empty one; a segment ends at "/" or white space.
    static const QRegularExpression yol(QStringLiteral("(/(?:live|movie|series|timeshift)/)[^/\\s]*/[^/\\s]*/"),
                                        buyukKucuk);
    // A value ends at "&", "#" or white space.
    static const QRegularExpression sorgu(QStringLiteral("((?:username|password)=)[^&#\\s]*"), buyukKucuk);
    static const QRegularExpression kimlik(QStringLiteral("(://)[^/@\\s]+@"));
    QString s = metin;
    s.replace(yol, QStringLiteral("\\1***/***/"));
    s.replace(sorgu, QStringLiteral("\\1***"));
    s.replace(kimlik, QStringLiteral("\\1***@"));
    return s;
}

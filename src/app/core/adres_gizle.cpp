#include "adres_gizle.h"

#include <QRegularExpression>

QString adresiGizle(const QString &metin)
{
    static const QRegularExpression yol(
        QStringLiteral("(/(?:live|movie|series|timeshift)/)[^/\\s?#]+/[^/\\s?#]+/"));
    static const QRegularExpression sorgu(
        QStringLiteral("((?:username|password)=)[^&\\s#]+"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression kimlik(QStringLiteral("(://)[^/@\\s]+@"));
    QString s = metin;
    s.replace(yol, QStringLiteral("\\1***/***/"));
    s.replace(sorgu, QStringLiteral("\\1***"));
    s.replace(kimlik, QStringLiteral("\\1***@"));
    return s;
}

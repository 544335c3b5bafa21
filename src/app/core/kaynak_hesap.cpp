/*
 * Builds the account key from the address, trimmed, lower-cased and stripped of scheme and
 * trailing slashes, plus the user name.
 */
#include "kaynak_hesap.h"

#include <QRegularExpression>

QString KaynakHesap::anahtar() const
{
    static const QRegularExpression sema(QStringLiteral("^https?://"));
    QString alan = sunucu.trimmed().toLower();
    alan.remove(sema);
    while (alan.endsWith(QLatin1Char('/')))
        alan.chop(1);
    return alan + QLatin1Char('|') + kullanici.trimmed();
}

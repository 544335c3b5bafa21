#include "yetiskin_adi.h"

#include <QRegularExpression>

bool yetiskinAdi(const QString &metin)
{
    // The pattern is written in upper case; the text is upper-cased one character at a time.
    static const QRegularExpression desen(QStringLiteral("XXX|18\\s*\\+|\\+\\s*18|ADULT|YETI[SŞ]KIN|EROTIK|PORN"),
                                          QRegularExpression::UseUnicodePropertiesOption);
    QString buyuk = metin;
    for (QChar &c : buyuk)
        c = c.toUpper();
    return desen.match(buyuk).hasMatch();
}

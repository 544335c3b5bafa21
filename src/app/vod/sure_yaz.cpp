/*
 * Splits seconds into hours, minutes and seconds with two-digit minutes and seconds; 3907 gives
 * "1:05:07".
 */
#include "sure_yaz.h"

QString sureYaz(qint64 saniye)
{
    const qint64 t = qMax<qint64>(0, saniye);
    const qint64 h = t / 3600, m = t / 60 % 60, s = t % 60;
    const auto iki = [](qint64 v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    if (h > 0)
        return QString::number(h) + u':' + iki(m) + u':' + iki(s);
    return iki(m) + u':' + iki(s);
}

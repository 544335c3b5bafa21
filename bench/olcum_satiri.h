#pragma once

// The one summary line a benchmark program prints per measure, on standard output, for
// scripts/bench to collect into its closing table:
//
//   MEASURE <name> ours=<value><unit> base=<value><unit> ratio=<ours/base> target=<what><op><limit> [key=value ...]
//
// <name> is one word ([a-z0-9-]); values carry their unit directly (812ms, 1.2s, 610MB, 4.1s-cpu);
// base and ratio are "-" when the measure has no baseline; target names what it limits, "ratio" or
// "ours", an operator (<=, <, >=, >) and a number, optionally with the unit (ratio<=2,
// ours<=100ms). Further key=value words (no spaces) are shown as notes.
#include <QByteArray>
#include <QString>

#include <cstdio>

inline QByteArray olcumDegeri(double deger)
{
    const double mutlak = deger < 0 ? -deger : deger;
    return QByteArray::number(deger, 'f', mutlak >= 100 ? 0 : mutlak >= 10 ? 1 : 2);
}

// taban <= 0: no baseline.
inline void olcumSatiri(const char *ad, double bizim, double taban, const char *birim, const char *hedef,
                        const QString &notlar = {})
{
    const QByteArray b = taban > 0 ? olcumDegeri(taban) + birim : QByteArray("-");
    const QByteArray oran = taban > 0 ? olcumDegeri(bizim / taban) : QByteArray("-");
    std::printf("MEASURE %s ours=%s%s base=%s ratio=%s target=%s%s%s\n", ad, olcumDegeri(bizim).constData(), birim,
                b.constData(), oran.constData(), hedef, notlar.isEmpty() ? "" : " ",
                notlar.toUtf8().constData());
    std::fflush(stdout);
}

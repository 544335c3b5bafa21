/*
 * Writes trace lines to standard output, timed from the clock's first use, and keeps the first
 * word of the last event line under a mutex so any thread can read it.
 */
#include "iz.h"

#include "adres_gizle.h"

#include <QElapsedTimer>
#include <QMutex>

#include <cstdio>

namespace {

QElapsedTimer &saat()
{
    // Started on first use, so times count from the first call that reads the clock.
    static QElapsedTimer s = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return s;
}

QMutex sonKilidi;
QString &son()
{
    static QString s;
    return s;
}

} // namespace

bool Iz::acik()
{
    return duzey() > 0;
}

int Iz::duzey()
{
    // Read once; unset or non-numeric gives 0, so the trace is off.
    static const int duzey = qEnvironmentVariableIntValue("VELMORA_STARTUP_TRACE");
    return duzey;
}

qint64 Iz::simdi()
{
    return saat().elapsed();
}

QString Iz::sonOlay()
{
    QMutexLocker kilit(&sonKilidi);
    return son();
}

namespace {

void satirYaz(const QString &metin, bool olay)
{
    if (!Iz::acik())
        return;
    QString tek = adresiGizle(metin);
    // Newlines become spaces so each call stays one output line.
    tek.replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (olay) {
        QMutexLocker kilit(&sonKilidi);
        // Only the first word is kept: "giris 200" is remembered as "giris".
        son() = tek.section(QLatin1Char(' '), 0, 0);
    }
    std::fprintf(stdout, "velmora-trace: %lld %s\n", static_cast<long long>(saat().elapsed()), tek.toUtf8().constData());
    std::fflush(stdout);
}

} // namespace

void Iz::yaz(const QString &olay)
{
    satirYaz(olay, true);
}

void Iz::olcumYaz(const QString &olcum)
{
    satirYaz(olcum, false);
}

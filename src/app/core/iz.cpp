#include "iz.h"

#include "adres_gizle.h"

#include <QElapsedTimer>

#include <cstdio>

namespace {

QElapsedTimer &saat()
{
    static QElapsedTimer s = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return s;
}

} // namespace

bool Iz::acik()
{
    static const bool acik = qEnvironmentVariableIntValue("VELMORA_STARTUP_TRACE") > 0;
    return acik;
}

void Iz::yaz(const QString &olay)
{
    if (!acik())
        return;
    QString tek = adresiGizle(olay);
    tek.replace(QLatin1Char('\n'), QLatin1Char(' '));
    std::fprintf(stdout, "velmora-trace: %lld %s\n", static_cast<long long>(saat().elapsed()), tek.toUtf8().constData());
    std::fflush(stdout);
}

/*
 * Writes the event line only while the trace is on.
 */
#include "vod_izi.h"

#include "iz.h"

void vodIzi(const QString &olay)
{
    if (Iz::acik())
        Iz::yaz(olay);
}

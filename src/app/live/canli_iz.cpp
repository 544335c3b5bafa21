/*
 * Forwards one live-screen start-up line to the shared trace.
 */
#include "canli_iz.h"

#include "iz.h"

void canliIz(const QString &olay)
{
    Iz::yaz(olay);
}

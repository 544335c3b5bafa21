/*
 * Sends one fixed trace text, "radio-playing", and carries no station details.
 */
#include "radyo_izi.h"

#include "iz.h"

void radyoCaliyorIzi()
{
    Iz::yaz(QStringLiteral("radio-playing"));
}

#pragma once

#include <QString>

// Start-up trace for measurements and whole-window tests: with VELMORA_STARTUP_TRACE=1 in the
// environment, one line "velmora-trace: <ms since start> <event>" per event goes to standard
// output, credentials masked (adresiGizle).
namespace Iz {

bool acik();
void yaz(const QString &olay);

} // namespace Iz

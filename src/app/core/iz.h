#pragma once

#include <QString>

// Start-up trace for measurements and whole-window tests: with VELMORA_STARTUP_TRACE=1 in the
// environment, one line "velmora-trace: <ms since start> <event>" per event goes to standard
// output, credentials masked (adresiGizle).
namespace Iz {

bool acik();
// The trace's level: 0 off, 1 on, 2 with the finer lines after start-up (VELMORA_STARTUP_TRACE=2).
int duzey();
void yaz(const QString &olay);
// A line about the events before it (a measure), not an event of its own: sonOlay() stays.
void olcumYaz(const QString &olcum);
// Milliseconds since the trace's start, as written on its lines.
qint64 simdi();
// The event of the last line written (its first word), empty before the first.
QString sonOlay();

} // namespace Iz

#pragma once

#include <QString>

// A start-up trace line for the film and series screens (whole-window tests wait for them).
// Its own file because the trace's namespace and the player's track record share a name.
void vodIzi(const QString &olay);

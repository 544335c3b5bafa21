#pragma once

#include <QString>

// A start-up trace line of the live TV screen (whole-window tests wait for them). The trace's own
// header cannot sit beside the player's, whose track type has the same name.
void canliIz(const QString &olay);

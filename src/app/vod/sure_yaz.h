#pragma once

#include <QString>

// A position as the detail pages and the player show it: "MM:SS" below one hour, "H:MM:SS" from
// one hour on (05:07, 1:05:07). Negative values read as 00:00.
QString sureYaz(qint64 saniye);

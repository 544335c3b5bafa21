#pragma once

#include <QLoggingCategory>

// Diagnostics of the media layer (players, video view, interlace watcher). Stream addresses pass
// through adresiGizle() first.
Q_DECLARE_LOGGING_CATEGORY(lcMedya)

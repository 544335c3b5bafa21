#pragma once

#include <QLoggingCategory>

// Diagnostics of the live TV screen (reconnects). Never carries stream addresses.
Q_DECLARE_LOGGING_CATEGORY(lcCanli)

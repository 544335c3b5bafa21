#pragma once

#include <QString>

// Stream addresses carry the account's user name and password as path segments
// (".../live/USER/PASS/1.ts") or as query values. Anything that may hold an address goes through
// here before it is written to the console.
QString adresiGizle(const QString &metin);

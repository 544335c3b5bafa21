#pragma once

#include <QString>

// Stream and request addresses carry the account's user name and password: as path segments
// (".../live/USER/PASS/1.ts", also movie, series, timeshift), as query values ("username=",
// "password=", any letter case) or as "USER:PASS@" before the host. Every log line and every error
// text that may hold an address goes through here; each of them becomes "***". Addresses escaped
// for JSON ("\/") or percent-encoded inside another address are covered too.
QString adresiGizle(const QString &metin);

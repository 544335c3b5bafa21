#pragma once

#include <QString>

// The adult-name rule: true when the pattern (XXX, 18+, +18, ADULT, YETİŞKİN, EROTIK, PORN) is
// found anywhere in a category or channel name, compared in upper case without locale rules, so a
// Turkish dotted İ stays İ and does not match I.
bool yetiskinAdi(const QString &metin);

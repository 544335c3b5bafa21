#pragma once

#include <QString>

// One row of the translation table: the Turkish key and its English, French and German texts.
struct Ceviri
{
    const char *tr;
    const char *en;
    const char *fr;
    const char *de;
};

// The row whose key is exactly `turkce`, or nullptr.
const Ceviri *ceviriBul(const QString &turkce);
// All rows, ordered by the keys' code points.
const Ceviri *ceviriler(int *adet);

/*
 * Holds a static table of translations sorted by key bytes and looks up entries by binary search.
 */
#include "ceviri_tablosu.h"

#include <QByteArray>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

// Ordered by the keys' code points (UTF-8 byte order is the same order).
const Ceviri tablo[] = {
    {"Ocak", "January", "janvier", "Januar"},
};

} // namespace

const Ceviri *ceviriler(int *adet)
{
    *adet = int(std::size(tablo));
    return tablo;
}

const Ceviri *ceviriBul(const QString &turkce)
{
    const QByteArray anahtar = turkce.toUtf8();
    const auto *son = std::end(tablo);
    // strcmp compares bytes, which matches the table's order. The equality test below turns a near
    // miss into null.
    const auto *it = std::lower_bound(std::begin(tablo), son, anahtar, [](const Ceviri &c, const QByteArray &a) {
        return std::strcmp(c.tr, a.constData()) < 0;
    });
    if (it != son && std::strcmp(it->tr, anahtar.constData()) == 0)
        return it;
    return nullptr;
}

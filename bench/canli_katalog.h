#pragma once

// The large live account both live TV benches run on: 100 000 channels in 2 000 categories, put
// into the catalogue once per program. Channel i (from 1) is in category (i - 1) % 2000 + 1, so
// neighbouring channels are in different categories: the worst case for per-category lookups
// (accounts list channels grouped by category).

#include "kayitlar.h"
#include "kok.h"

#include <QTemporaryDir>

#include <QList>
#include <QString>

#include <functional>

namespace canli_katalog {

constexpr int kanalSayisi = 100000;
constexpr int kategoriSayisi = 2000;

struct Ayar
{
    // The name of channel i.
    std::function<QString(int)> ad;
    // Categories for which this holds get an adult name (their channels are then left out of
    // the visible ones unless adult content is allowed).
    std::function<bool(int)> yetiskin = [](int) { return false; };
};

// The program's root, with its store in a folder of its own (made on first use, after the
// application object).
inline Kok &kok()
{
    static QTemporaryDir klasor;
    static Kok k(klasor.filePath(QStringLiteral("depo.db")));
    return k;
}

inline void kur(const Ayar &ayar)
{
    static bool kuruldu = false;
    if (kuruldu)
        return;
    kuruldu = true;
    QList<Kategori> kategoriler;
    kategoriler.reserve(kategoriSayisi);
    for (int k = 1; k <= kategoriSayisi; ++k)
        kategoriler.append({QString::number(k), ayar.yetiskin(k) ? QStringLiteral("Adult %1").arg(k)
                                                                 : QStringLiteral("Kategori %1").arg(k)});
    QList<Kanal> kanallar;
    kanallar.reserve(kanalSayisi);
    for (int i = 1; i <= kanalSayisi; ++i)
        kanallar.append(Kanal(QString::number(i), ayar.ad(i), QStringLiteral("http://logo.example/%1.png").arg(i),
                              QString::number((i - 1) % kategoriSayisi + 1), QStringLiteral("kanal%1.tr").arg(i)));
    kok().veri.kur(std::nullopt, kategoriler, kanallar, {}, {}, {});
}

} // namespace canli_katalog

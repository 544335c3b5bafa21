#pragma once

#include "kayitlar.h"

#include <QList>
#include <QString>

#include <memory>
#include <vector>

// One cell of the browser's grid: the item, its watch progress 0..1 and an optional badge.
struct IcerikGirdisi
{
    Afis afis;
    double ilerleme = 0;
    QString etiket;
};

// The grid's entries without copying the catalogue: all items of a list, some of them by index,
// or ready-made entries (the continue list).
class IcerikListesi
{
public:
    IcerikListesi() = default;
    // Every item of `afisler`, in order.
    explicit IcerikListesi(QList<Afis> afisler);
    // The items of `afisler` at these indices, in this order.
    IcerikListesi(QList<Afis> afisler, std::vector<qint32> sira);
    explicit IcerikListesi(std::vector<IcerikGirdisi> girdiler);

    qsizetype size() const;
    bool isEmpty() const { return size() == 0; }
    IcerikGirdisi girdi(qsizetype i) const;
    const Afis &afis(qsizetype i) const;

private:
    QList<Afis> _afisler;
    std::vector<qint32> _sira;
    bool _hepsi = false;
    std::vector<IcerikGirdisi> _girdiler;
};

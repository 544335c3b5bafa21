#pragma once

#include "kayitlar.h"

#include <QList>
#include <QString>

class Veri;

// The two columns of the radio screen as the catalogue gives them: the category column ("Tümü"
// first, then the live categories that hold a station, after the adult filter) and the stations
// of one of its rows, in catalogue order.
class RadyoListesi
{
public:
    // Id of the "Tümü" row.
    static inline const QString tumu = QStringLiteral("__tumu__");

    // The category column is fixed here, once per screen; the stations are read from the
    // catalogue on every call.
    explicit RadyoListesi(const Veri &veri);

    const QList<Kategori> &kategoriler() const { return _kat; }
    // Every station of the account, whatever its category (the header's count).
    qsizetype toplam() const;
    // The stations of the category row `katIndeks`. "Tümü" holds the stations of the listed
    // categories and those whose category the catalogue does not know; stations of categories the
    // adult filter removed are in no row. An index outside the column gives an empty list.
    QList<Kanal> istasyonlar(int katIndeks) const;
    // Row of the station with this sid in the list, or -1.
    static int sira(const QList<Kanal> &liste, const QString &sid);

private:
    const Veri &_veri;
    QList<Kategori> _kat;
};

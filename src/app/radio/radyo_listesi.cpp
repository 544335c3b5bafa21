/*
 * Builds the radio screen's columns from a catalogue held by reference. The category column is
 * copied once in the constructor. Station lists are filtered afresh from the catalogue on each
 * call, comparing each station's category id with the row's id as UTF-8 bytes.
 */
#include "radyo_listesi.h"

#include "veri.h"

#include <QSet>

RadyoListesi::RadyoListesi(const Veri &veri)
    : _veri(veri)
{
    // Row 0 is always "Tümü", so catalogue categories start at index 1 and the filtered branch
    // runs only for katIndeks > 0.
    _kat.append(Kategori{tumu, QStringLiteral("Tümü")});
    _kat.append(veri.radyoKategoriler());
}

qsizetype RadyoListesi::toplam() const
{
    return _veri.radyolar().size();
}

QList<Kanal> RadyoListesi::istasyonlar(int katIndeks) const
{
    if (katIndeks < 0 || katIndeks >= _kat.size())
        return {};
    const QList<Kanal> &radyolar = _veri.radyolar();
    QList<Kanal> liste;
    if (katIndeks > 0) {
        const QByteArray id = _kat[katIndeks].id.toUtf8();
        for (const Kanal &k : radyolar)
            if (k.kategoriIdBayt() == id)
                liste.append(k);
        return liste;
    }
    QSet<QByteArray> gorunen, bilinen;
    for (qsizetype i = 1; i < _kat.size(); ++i)
        gorunen.insert(_kat[i].id.toUtf8());
    for (const Kategori &k : _veri.kategoriler())
        bilinen.insert(k.id.toUtf8());
    for (const Kanal &k : radyolar) {
        const QByteArray id = k.kategoriIdBayt().toByteArray();
        // A station is kept when its category is in the column or unknown to the catalogue; a
        // known category missing from the column means it was filtered out, so the station is
        // dropped.
        if (gorunen.contains(id) || !bilinen.contains(id))
            liste.append(k);
    }
    return liste;
}

int RadyoListesi::sira(const QList<Kanal> &liste, const QString &sid)
{
    const QByteArray aranan = sid.toUtf8();
    for (qsizetype i = 0; i < liste.size(); ++i)
        if (liste[i].sidBayt() == aranan)
            return int(i);
    return -1;
}

#pragma once

#include "oynatici.h"

#include <QList>
#include <QString>

// How the screens show a player's audio and subtitle tracks: which entries of its lists are real
// tracks, and the label of one. Pure functions of the records; call them on the UI thread (the
// labels go through the interface language).
namespace IzEtiketi {

// The label forms the screens use.
enum class Bicim {
    // The film player's menu: the language's display name (an unknown code in capitals), then
    // " · " and the title when the title says more than the code; the title alone without a
    // language; "İz {0}" with the id when the track has neither.
    DilAdi,
    // The live TV screen's audio notice: the language code as the stream gives it, else the
    // title, else the id.
    DilKodu,
};

// The tracks of a player's list without its pseudo-tracks "auto" and "no", in list order.
QList<MedyaIzi> gercekler(const QList<MedyaIzi> &izler);

QString etiket(const MedyaIzi &iz, Bicim bicim);

} // namespace IzEtiketi

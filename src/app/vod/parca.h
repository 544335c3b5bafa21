#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

// One playable item handed to the video player: its stream address, the two lines of the
// player's top bar and the watch-progress key ("f" + film id, "b" + episode id).
struct Parca
{
    Q_GADGET
    QML_VALUE_TYPE(parca)
    Q_PROPERTY(QString adres MEMBER adres CONSTANT)
    Q_PROPERTY(QString baslik MEMBER baslik CONSTANT)
    Q_PROPERTY(QString altBaslik MEMBER altBaslik CONSTANT)
    Q_PROPERTY(QString anahtar MEMBER anahtar CONSTANT)
public:
    QString adres;
    QString baslik;
    QString altBaslik;
    QString anahtar;

    bool operator==(const Parca &) const = default;
};

// What a detail page asks the player for: the playlist, the item to start with and its start
// position in seconds (none = from the beginning). Handed to the player page as it is.
struct OynatmaIstegi
{
    Q_GADGET
    QML_VALUE_TYPE(oynatmaIstegi)
public:
    QList<Parca> parcalar;
    int baslangic = 0;
    std::optional<qint64> konum;

    bool operator==(const OynatmaIstegi &) const = default;
};

#pragma once

// The content records shared by every screen. They are values: filled once when made and never
// changed afterwards; texts are never absent (an unknown value is the empty text). Lists of them
// are handed out as QList snapshots (implicitly shared) and replaced wholesale.

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// A category of live streams, films or series.
struct Kategori
{
    Q_GADGET
    QML_VALUE_TYPE(kategori)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString ad MEMBER ad CONSTANT)
public:
    QString id;
    QString ad;

    bool operator==(const Kategori &) const = default;
};

// A live TV channel or a radio station.
struct Kanal
{
    Q_GADGET
    QML_VALUE_TYPE(kanal)
    Q_PROPERTY(QString sid MEMBER sid CONSTANT)
    Q_PROPERTY(QString ad MEMBER ad CONSTANT)
    Q_PROPERTY(QString logo MEMBER logo CONSTANT)
    Q_PROPERTY(QString kategoriId MEMBER kategoriId CONSTANT)
    Q_PROPERTY(QString epgId MEMBER epgId CONSTANT)
    Q_PROPERTY(bool radyo MEMBER radyo CONSTANT)
public:
    QString sid;
    QString ad;
    QString logo;
    QString kategoriId;
    QString epgId;
    bool radyo = false;

    bool operator==(const Kanal &) const = default;
};

// A film or a series as listed in the catalogue.
struct Afis
{
    Q_GADGET
    QML_VALUE_TYPE(afis)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString ad MEMBER ad CONSTANT)
    Q_PROPERTY(QString resim MEMBER resim CONSTANT)
    Q_PROPERTY(QString puan MEMBER puan CONSTANT)
    Q_PROPERTY(qint64 eklenme MEMBER eklenme CONSTANT)
    Q_PROPERTY(QString kategoriId MEMBER kategoriId CONSTANT)
    Q_PROPERTY(QString uzanti MEMBER uzanti CONSTANT)
    Q_PROPERTY(bool dizi MEMBER dizi CONSTANT)
public:
    QString id;
    QString ad;
    QString resim;
    QString puan;
    qint64 eklenme = 0; // seconds since the Unix epoch, 0 when unknown
    QString kategoriId;
    QString uzanti; // empty for series
    bool dizi = false;

    bool operator==(const Afis &) const = default;
};

// Details of one film or one series.
struct Bilgi
{
    Q_GADGET
    QML_VALUE_TYPE(bilgi)
    Q_PROPERTY(QString ozet MEMBER ozet CONSTANT)
    Q_PROPERTY(QString oyuncular MEMBER oyuncular CONSTANT)
    Q_PROPERTY(QString yonetmen MEMBER yonetmen CONSTANT)
    Q_PROPERTY(QString turler MEMBER turler CONSTANT)
    Q_PROPERTY(QString yil MEMBER yil CONSTANT)
    Q_PROPERTY(QString sure MEMBER sure CONSTANT)
    Q_PROPERTY(QString puan MEMBER puan CONSTANT)
    Q_PROPERTY(QString resim MEMBER resim CONSTANT)
    Q_PROPERTY(QString arkaPlan MEMBER arkaPlan CONSTANT)
    Q_PROPERTY(QString uzanti MEMBER uzanti CONSTANT)
public:
    QString ozet;
    QString oyuncular;
    QString yonetmen;
    QString turler;
    QString yil;
    QString sure;
    QString puan;
    QString resim;
    QString arkaPlan;
    QString uzanti;

    bool operator==(const Bilgi &) const = default;
};

// One series episode.
struct Bolum
{
    Q_GADGET
    QML_VALUE_TYPE(bolum)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(int sezon MEMBER sezon CONSTANT)
    Q_PROPERTY(int no MEMBER no CONSTANT)
    Q_PROPERTY(QString ad MEMBER ad CONSTANT)
    Q_PROPERTY(QString uzanti MEMBER uzanti CONSTANT)
    Q_PROPERTY(QString sure MEMBER sure CONSTANT)
    Q_PROPERTY(QString ozet MEMBER ozet CONSTANT)
    Q_PROPERTY(QString resim MEMBER resim CONSTANT)
public:
    QString id;
    int sezon = 1;
    int no = 0;
    QString ad;
    QString uzanti;
    QString sure;
    QString ozet;
    QString resim;

    bool operator==(const Bolum &) const = default;
};

// Details of one series: its information and its seasons in ascending number order, each with
// its episodes in ascending episode number.
struct DiziBilgi
{
    Q_GADGET
    QML_VALUE_TYPE(diziBilgi)
    Q_PROPERTY(Bilgi bilgi MEMBER bilgi CONSTANT)
public:
    Bilgi bilgi;
    QMap<int, QList<Bolum>> sezonlar;

    // Season numbers, ascending.
    Q_INVOKABLE QList<int> sezonNumaralari() const { return sezonlar.keys(); }
    // The episodes of one season (empty for an unknown season).
    Q_INVOKABLE QList<Bolum> bolumler(int sezon) const { return sezonlar.value(sezon); }

    bool operator==(const DiziBilgi &) const = default;
};

// One programme-guide entry; times are local date-times.
struct Program
{
    Q_GADGET
    QML_VALUE_TYPE(program)
    Q_PROPERTY(QString ad MEMBER ad CONSTANT)
    Q_PROPERTY(QDateTime bas MEMBER bas CONSTANT)
    Q_PROPERTY(QDateTime bit MEMBER bit CONSTANT)
    Q_PROPERTY(QString aciklama MEMBER aciklama CONSTANT)
public:
    QString ad;
    QDateTime bas;
    QDateTime bit;
    QString aciklama;

    bool operator==(const Program &) const = default;
};

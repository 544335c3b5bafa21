#pragma once

// The content records shared by every screen. They are values: filled once when made and never
// changed afterwards; texts are never absent (an unknown value is the empty text). Lists of them
// are handed out as QList snapshots (implicitly shared) and replaced wholesale.

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <initializer_list>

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

// Texts packed as UTF-8, one after the other, in one buffer. Channel and poster lists hold tens of
// thousands of records; one allocation per record instead of one UTF-16 string per field keeps
// them smaller than the JSON they come from.
template <int N>
class MetinPaketi
{
public:
    MetinPaketi() = default;
    explicit MetinPaketi(std::initializer_list<QByteArrayView> parcalar)
    {
        qsizetype toplam = 0;
        for (QByteArrayView p : parcalar)
            toplam += p.size();
        _veri.reserve(toplam);
        int i = 0;
        for (QByteArrayView p : parcalar) {
            _veri.append(p);
            _son[i++] = quint32(_veri.size());
        }
    }
    QByteArrayView parca(int i) const
    {
        const quint32 bas = i == 0 ? 0 : _son[i - 1];
        return QByteArrayView(_veri.constData() + bas, qsizetype(_son[i] - bas));
    }
    QString metin(int i) const { return QString::fromUtf8(parca(i)); }
    // Heap bytes held (for memory accounting).
    qsizetype kapasite() const { return _veri.capacity(); }
    bool operator==(const MetinPaketi &) const = default;

private:
    QByteArray _veri;
    std::array<quint32, N> _son{};
};

// A live TV channel or a radio station.
class Kanal
{
    Q_GADGET
    QML_VALUE_TYPE(kanal)
    Q_PROPERTY(QString sid READ sid CONSTANT)
    Q_PROPERTY(QString ad READ ad CONSTANT)
    Q_PROPERTY(QString logo READ logo CONSTANT)
    Q_PROPERTY(QString kategoriId READ kategoriId CONSTANT)
    Q_PROPERTY(QString epgId READ epgId CONSTANT)
    Q_PROPERTY(bool radyo READ radyo CONSTANT)
    Q_PROPERTY(int arsivGun READ arsivGun CONSTANT)
public:
    // The most days of catch-up a channel is taken to keep.
    static constexpr int enFazlaArsivGunu = 14;

    Kanal() = default;
    Kanal(const QString &sid, const QString &ad, const QString &logo = {}, const QString &kategoriId = {},
          const QString &epgId = {}, bool radyo = false)
        : _m{sid.toUtf8(), ad.toUtf8(), logo.toUtf8(), kategoriId.toUtf8(), epgId.toUtf8()}
        , _radyo(radyo)
    {
    }
    // From UTF-8 texts.
    static Kanal utf8(QByteArrayView sid, QByteArrayView ad, QByteArrayView logo, QByteArrayView kategoriId,
                      QByteArrayView epgId, bool radyo, int arsivGun = 0)
    {
        Kanal k;
        k._m = MetinPaketi<5>{sid, ad, logo, kategoriId, epgId};
        k._radyo = radyo;
        k.arsivKur(arsivGun);
        return k;
    }

    QString sid() const { return _m.metin(0); }
    QString ad() const { return _m.metin(1); }
    QString logo() const { return _m.metin(2); }
    QString kategoriId() const { return _m.metin(3); }
    QString epgId() const { return _m.metin(4); }
    bool radyo() const { return _radyo; }
    // How many past days the server keeps to be watched again (catch-up); 0: none.
    int arsivGun() const { return _arsivGun; }
    void arsivKur(int gun) { _arsivGun = quint8(qBound(0, gun, enFazlaArsivGunu)); }
    // The UTF-8 forms, for comparisons without conversion.
    QByteArrayView sidBayt() const { return _m.parca(0); }
    QByteArrayView kategoriIdBayt() const { return _m.parca(3); }
    qsizetype yiginBayt() const { return _m.kapasite(); }

    bool operator==(const Kanal &) const = default;

private:
    MetinPaketi<5> _m;
    bool _radyo = false;
    quint8 _arsivGun = 0;
};

// A film or a series as listed in the catalogue.
class Afis
{
    Q_GADGET
    QML_VALUE_TYPE(afis)
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QString ad READ ad CONSTANT)
    Q_PROPERTY(QString resim READ resim CONSTANT)
    Q_PROPERTY(QString puan READ puan CONSTANT)
    Q_PROPERTY(qint64 eklenme READ eklenme CONSTANT)
    Q_PROPERTY(QString kategoriId READ kategoriId CONSTANT)
    Q_PROPERTY(QString uzanti READ uzanti CONSTANT)
    Q_PROPERTY(bool dizi READ dizi CONSTANT)
public:
    Afis() = default;
    Afis(const QString &id, const QString &ad, const QString &resim = {}, const QString &puan = {}, qint64 eklenme = 0,
         const QString &kategoriId = {}, const QString &uzanti = {}, bool dizi = false)
        : _m{id.toUtf8(), ad.toUtf8(), resim.toUtf8(), puan.toUtf8(), kategoriId.toUtf8(), uzanti.toUtf8()}
        , _eklenme(eklenme)
        , _dizi(dizi)
    {
    }
    // From UTF-8 texts.
    static Afis utf8(QByteArrayView id, QByteArrayView ad, QByteArrayView resim, QByteArrayView puan, qint64 eklenme,
                     QByteArrayView kategoriId, QByteArrayView uzanti, bool dizi)
    {
        Afis a;
        a._m = MetinPaketi<6>{id, ad, resim, puan, kategoriId, uzanti};
        a._eklenme = eklenme;
        a._dizi = dizi;
        return a;
    }

    QString id() const { return _m.metin(0); }
    QString ad() const { return _m.metin(1); }
    QString resim() const { return _m.metin(2); }
    QString puan() const { return _m.metin(3); }
    // Time added or last modified, seconds since the Unix epoch; 0 when unknown.
    qint64 eklenme() const { return _eklenme; }
    QString kategoriId() const { return _m.metin(4); }
    // Container extension of the film's stream; empty for series.
    QString uzanti() const { return _m.metin(5); }
    bool dizi() const { return _dizi; }
    QByteArrayView kategoriIdBayt() const { return _m.parca(4); }
    qsizetype yiginBayt() const { return _m.kapasite(); }

    bool operator==(const Afis &) const = default;

private:
    MetinPaketi<6> _m;
    qint64 _eklenme = 0;
    bool _dizi = false;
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
    Q_PROPERTY(int arsiv MEMBER arsiv CONSTANT)
public:
    QString ad;
    QDateTime bas;
    QDateTime bit;
    QString aciklama;
    // What the server says of watching it again: 1 kept in the archive, 0 not, -1 not said.
    int arsiv = -1;

    bool operator==(const Program &) const = default;
};

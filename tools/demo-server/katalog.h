#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QTimeZone>

#include <optional>

// The demo server's generated catalogue. Every record is a pure function of its id and the seed, so
// the same sizes give the same catalogue on every run, and lists of 100 000 elements cost nothing
// until an answer needs them. Texts are UTF-8 bytes, as they go on the wire.
//
// Live numbering: sids 1..tvSayisi are TV channels (sids 1..8 form the "Test" category), then
// sids tvSayisi+1..tvSayisi+radyoSayisi are the radio stations.

struct DemoAyari {
    int tv = 200;
    int radyo = 20;
    int film = 300;
    int dizi = 60;
    QByteArray kullanici = "demo";
    QByteArray sifre = "demo";
    // The server's zone: its guide's days and texts, its clock in the account answer and the
    // start times of catch-up addresses.
    QTimeZone bolge = QTimeZone::systemTimeZone();
};

// How a rating goes on the wire: real servers send texts, numbers and nulls.
struct Puan {
    enum Bicim { Metin, Sayi, Null } bicim = Metin;
    QByteArray deger; // "7.3", "8", "0", "" ...
};

struct Kategori {
    QByteArray id;
    QByteArray ad;
};

struct Kanal {
    int sid = 0;
    QByteArray ad;          // may carry spaces around it, as real servers send them
    QByteArray kategoriId;
    QByteArray epgId;       // empty: none
    bool epgIdNull = false; // sent as null instead of a text
    bool radyo = false;
    bool yetiskin = false;
    bool logoVar = true;
    qint64 eklenme = 0;
    int arsivGun = 0;
};

struct Film {
    int id = 0;
    QByteArray ad;
    QByteArray kategoriId;
    Puan puan;
    qint64 eklenme = 0;
    QByteArray uzanti; // "mp4" or "mkv"
    int yil = 0;
    int sureSn = 0;
    QByteArray ozet, oyuncular, yonetmen, turler;
};

struct Bolum {
    QByteArray id; // "<series id><season:2><episode:2>", unique across the catalogue
    int diziId = 0;
    int sezon = 0;
    int no = 0;
    QByteArray ad;
    QByteArray uzanti;
    int sureSn = 0;
    QByteArray ozet;
};

struct Dizi {
    int id = 0;
    QByteArray ad;
    QByteArray kategoriId;
    Puan puan;
    qint64 degisme = 0; // last_modified
    int yil = 0;
    int bolumSuresiDk = 0;
    int ilkSezon = 1;           // 0 when the series has a season 0 of specials
    QList<int> sezonBolumleri;  // episode counts of seasons ilkSezon, ilkSezon + 1, ...
    int sonSezon() const { return ilkSezon + int(sezonBolumleri.size()) - 1; }
    int bolumSayisi(int sezon) const { return sezon >= ilkSezon && sezon <= sonSezon() ? sezonBolumleri[sezon - ilkSezon] : 0; }
    QByteArray ozet, oyuncular, yonetmen, turler;
};

struct Program {
    qint64 id = 0;
    qint64 bas = 0; // seconds since the epoch
    qint64 bit = 0;
    QByteArray ad;
    QByteArray aciklama;
};

class Katalog
{
public:
    explicit Katalog(const DemoAyari &ayar);

    const DemoAyari &ayar() const { return _ayar; }
    bool kimlikDogru(QByteArrayView kullanici, QByteArrayView sifre) const;

    // Base address of the server ("http://127.0.0.1:PORT/"), known once it listens; image addresses use it.
    void setTaban(const QByteArray &taban) { _taban = taban; }
    const QByteArray &taban() const { return _taban; }

    int tvSayisi() const { return _ayar.tv; }
    int kanalSayisi() const { return _ayar.tv + _ayar.radyo; }
    bool radyoMu(int sid) const { return sid > _ayar.tv && sid <= kanalSayisi(); }

    QList<Kategori> canliKategoriler() const;
    QList<Kategori> filmKategoriler() const;
    QList<Kategori> diziKategoriler() const;

    // Records by id; nullopt for ids outside the catalogue.
    std::optional<Kanal> kanal(int sid) const;
    std::optional<Film> film(int id) const;
    std::optional<Dizi> dizi(int id) const;
    std::optional<Bolum> bolum(QByteArrayView id) const;
    QList<Bolum> bolumler(const Dizi &dizi, int sezon) const;

    // Guide of one channel for one local day, back to back from midnight to midnight; empty for
    // channels without a guide id.
    QList<Program> programlar(const Kanal &kanal, QDate gun) const;

private:
    DemoAyari _ayar;
    QByteArray _taban;
    qint64 _simdi; // the hour the catalogue's "added" times are counted back from
};

#pragma once

#include "json_yazici.h"
#include "katalog.h"

// Builds the bodies of the `player_api.php` answers from the catalogue, in the shapes real servers
// send (numbers as texts, PHP's "\/" escapes, base64 guide texts). Each can be built damaged.
class Yanitlar
{
public:
    using Bozma = JsonYazici::Bozma;

    explicit Yanitlar(const Katalog &katalog) : _k(katalog) {}

    QByteArray hesap(Bozma bozma) const;
    QByteArray canliKategoriler(Bozma bozma) const { return _kategoriler(_k.canliKategoriler(), bozma); }
    QByteArray filmKategoriler(Bozma bozma) const { return _kategoriler(_k.filmKategoriler(), bozma); }
    QByteArray diziKategoriler(Bozma bozma) const { return _kategoriler(_k.diziKategoriler(), bozma); }
    QByteArray canliKanallar(Bozma bozma) const;
    QByteArray filmler(Bozma bozma) const;
    QByteArray diziler(Bozma bozma) const;
    QByteArray filmBilgi(QByteArrayView id, Bozma bozma) const;
    QByteArray diziBilgi(QByteArrayView id, Bozma bozma) const;
    // Current and coming entries, at most `limit` of them.
    QByteArray kisaEpg(QByteArrayView sid, int limit, Bozma bozma) const;
    // Yesterday, today and tomorrow.
    QByteArray epgTablosu(QByteArrayView sid, Bozma bozma) const;

private:
    QByteArray _kategoriler(const QList<Kategori> &liste, Bozma bozma) const;
    QByteArray _epg(QByteArrayView sid, int limit, bool tablo, Bozma bozma) const;
    QByteArray _resim(const char *tur, QByteArrayView id) const;

    const Katalog &_k;
};

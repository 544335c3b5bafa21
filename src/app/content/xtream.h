#pragma once

#include "boyut_siniri.h"
#include "icerik_hatasi.h"
#include "kayitlar.h"
#include "kaynak_hesap.h"

#include <QDateTime>
#include <QList>
#include <QLoggingCategory>
#include <QPair>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <qcorotask.h>

#include <functional>
#include <memory>

Q_DECLARE_LOGGING_CATEGORY(lcIcerik)

// Construction options; production uses the defaults.
struct XtreamSecenek
{
    // Every time limit is multiplied by this (tests shorten the limits).
    double sureOlcegi = 1.0;
    // "Now" for the short guide; the system clock when empty.
    std::function<QDateTime()> saat;
    // The most bytes one answer may have (tests lower it to see a list cut off early).
    qint64 boyutSiniri = BoyutSiniri::icerik;
};

// The client of one source account's content server (player_api.php). Immutable after
// construction and cheap to copy; every operation is an independent request that may run beside
// the others. Requests run on the calling thread's network manager (the UI thread's, or that of
// another thread with an event loop), except the whole lists of streams, films and series asked
// for on the UI thread, which are read on a thread of their own; big answers are converted on a
// worker. Operations that pass errors on give a Sonuc holding the records or the IcerikHatasi
// (time-out, "HTTP <code>", unreadable answer, answer over the size limit, network failure); the
// others never fail and give empty results instead.
class Xtream
{
public:
    using Parametreler = QList<QPair<QString, QString>>;

    // The account's server address gets one "/" appended unless it already ends in "/"; nothing
    // else is changed.
    explicit Xtream(const KaynakHesap &hesap, XtreamSecenek secenek = {});
    Xtream(const QString &adres, const QString &kullanici, const QString &sifre, XtreamSecenek secenek = {});

    const QString &taban() const;
    const QString &kullanici() const;
    const QString &sifre() const;

    QCoro::Task<Sonuc<QVariantMap>> hesap() const; // user_info, or an empty map
    QCoro::Task<Sonuc<QList<Kategori>>> canliKategoriler() const;
    QCoro::Task<Sonuc<QList<Kanal>>> canliKanallar() const; // TV and radio together
    QCoro::Task<Sonuc<QList<Kategori>>> filmKategoriler() const;
    QCoro::Task<Sonuc<QList<Kategori>>> diziKategoriler() const;
    QCoro::Task<Sonuc<QList<Afis>>> filmler() const;
    QCoro::Task<Sonuc<QList<Afis>>> diziler() const;
    QCoro::Task<QList<Afis>> sonFilmler() const;           // never fails
    QCoro::Task<QList<Afis>> sonDiziler() const;           // never fails
    QCoro::Task<Sonuc<Bilgi>> filmBilgi(const QString &id) const;
    QCoro::Task<Sonuc<DiziBilgi>> diziBilgi(const QString &id) const;
    QCoro::Task<QList<Program>> kisaEpg(const QString &sid) const; // never fails
    QCoro::Task<QList<Program>> tumEpg(const QString &sid) const;  // never fails

    // Stream addresses. Credentials are inserted as they are, except characters that would change
    // the address's structure (see kimlikParcasi).
    QString yayinAdresi(const Kanal &kanal, const QString &bicim = QStringLiteral("ts")) const;
    QString filmAdresi(const QString &id, const QString &uzanti) const;
    QString bolumAdresi(const Bolum &bolum) const;

    // A user name or password as one path segment: "/", "?", "#", "%", "\", space and control
    // characters are percent-encoded, everything else stays as written.
    static QString kimlikParcasi(const QString &metin);
    // The request address for the given own parameters.
    QUrl istekAdresi(const Parametreler &parametreler) const;
    // HTML-form encoding of one value (space → "+", unreserved bytes kept, the rest %XX).
    static QByteArray formKodla(const QString &deger);

    struct Durum;

private:
    std::shared_ptr<const Durum> _d;
};

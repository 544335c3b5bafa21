#pragma once

#include "kayitlar.h"
#include "xtream.h"

#include <QDateTime>
#include <QFuture>
#include <QPromise>
#include <QObject>
#include <QSet>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class QQmlEngine;
class QJSEngine;

// The in-memory catalogue of the current source account: live categories, TV channels, radio
// stations, account information and the newest films and series, with the adult filter. Filled by
// yukle() (all lists replaced together, so readers never see two accounts mixed); the full film and
// series lists are loaded on first demand and shared by every caller. UI thread only.
class Veri : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool yuklu READ yuklu NOTIFY degisti)
    Q_PROPERTY(QList<Kategori> kategoriler READ kategoriler NOTIFY degisti)
    Q_PROPERTY(QList<Kanal> kanallar READ kanallar NOTIFY degisti)
    Q_PROPERTY(QList<Kanal> radyolar READ radyolar NOTIFY degisti)
    Q_PROPERTY(QVariantMap hesap READ hesap NOTIFY degisti)
    Q_PROPERTY(QList<Afis> filmler READ filmler NOTIFY degisti)
    Q_PROPERTY(QList<Afis> diziler READ diziler NOTIFY degisti)
public:
    // Categories and items of the film or series browser.
    struct Listeler
    {
        QList<Kategori> kategoriler;
        QList<Afis> afisler;
    };

    explicit Veri(QObject *parent = nullptr);

    // Loads the account: five requests at once; on success every list is replaced, on failure
    // (first failing request, or a login the server refuses: Tur::Giris) nothing changes. A load
    // overtaken by a newer one stores nothing.
    // Gives the error, or none when the catalogue was replaced.
    QCoro::Task<std::optional<IcerikHatasi>> yukle(KaynakHesap hesap);
    // Sends the requests of yukle(hesap) now, before anybody waits for them: the start-up knows
    // the account long before the splash asks for its catalogue. The next yukle() of the same
    // account takes these answers (whatever they are) instead of asking again; a yukle() of
    // another account drops them.
    void onYukle(KaynakHesap hesap);

    // The (categories, all films/series) of the loaded account; one shared request pair however
    // many callers wait; a failure reaches every waiting caller and the next call starts again.
    QCoro::Task<Sonuc<Listeler>> filmListesi();
    QCoro::Task<Sonuc<Listeler>> diziListesi();

    bool yuklu() const { return _istemci.has_value(); }
    // The client of the loaded account, or none before the first successful load.
    const std::optional<Xtream> &istemci() const { return _istemci; }
    const QList<Kategori> &kategoriler() const { return _kategoriler; }
    const QList<Kanal> &kanallar() const { return _kanallar; }
    const QList<Kanal> &radyolar() const { return _radyolar; }
    const QVariantMap &hesap() const { return _hesap; }
    const QList<Afis> &filmler() const { return _filmler; }
    const QList<Afis> &diziler() const { return _diziler; }

    // Adult filtering follows the adult rule (yetiskinKuraliKur) at the time of the call.
    Q_INVOKABLE QList<Kanal> gorunurKanallar() const;
    Q_INVOKABLE QList<Kategori> tvKategoriler() const;
    Q_INVOKABLE QList<Kategori> radyoKategoriler() const;
    Q_INVOKABLE QList<Kategori> suz(const QList<Kategori> &kategoriler) const;
    // Whether the channel's category has an adult name, whatever the setting.
    Q_INVOKABLE bool yetiskinKanal(const Kanal &kanal) const;
    // The TV channel (radio stations are not searched) with this sid.
    std::optional<Kanal> kanal(const QString &sid) const;
    // The account's expiry (user_info's exp_date) in local time; none when the account gives no
    // number of seconds there.
    std::optional<QDateTime> bitisZamani() const;

    // Replaces the whole catalogue at once (yukle's last step; tests fill a catalogue with it).
    // The shared full film and series lists are forgotten with it: they belong to the previous
    // load, possibly of another account, and the next call loads them anew.
    void kur(std::optional<Xtream> istemci, QList<Kategori> kategoriler, QList<Kanal> akislar, QVariantMap hesap,
             QList<Afis> filmler, QList<Afis> diziler);
    // Seam: options for the clients yukle makes.
    void secenekKur(XtreamSecenek secenek) { _secenek = std::move(secenek); }
    // Whether adult categories are shown, asked at every use (the settings' switch). Unset: hidden.
    void yetiskinKuraliKur(std::function<bool()> acik) { _yetiskin = std::move(acik); }

signals:
    // Emitted after every replacement of the catalogue.
    void degisti();

private:
    bool _yetiskinAcik() const { return _yetiskin && _yetiskin(); }

    struct Hazirlik;
    struct Istek
    {
        QFuture<Sonuc<Listeler>> sonuc;
        quint64 no = 0;
    };

    // The five answers of one load, before they are checked and stored.
    struct Getirilen
    {
        std::optional<Xtream> istemci;
        Sonuc<QList<Kategori>> kategoriler;
        Sonuc<QList<Kanal>> akislar;
        Sonuc<QVariantMap> bilgi;
        QList<Afis> filmler, diziler;
        std::optional<IcerikHatasi> ilkHata; // the first request to fail, in completion order
        // The lists made from `akislar` on the loading thread (adult categories left out), when the
        // load asked for early got every answer; `akislar` is empty then.
        std::shared_ptr<Hazirlik> hazir;
    };
    struct OnYukleme
    {
        KaynakHesap hesap;
        QFuture<Getirilen> sonuc;
    };

    static QCoro::Task<Getirilen> _getir(KaynakHesap hesap, XtreamSecenek secenek);
    // The lists a load leaves for the screens, made on a worker.
    static Hazirlik _hazirla(QList<Kanal> akislar, const QSet<QByteArray> &yasak);
    void _kur(std::optional<Xtream> istemci, QList<Kategori> kategoriler, Hazirlik h, bool yetiskin,
              QVariantMap hesap, QList<Afis> filmler, QList<Afis> diziler);
    static QCoro::Task<> _onGetir(KaynakHesap hesap, XtreamSecenek secenek, std::shared_ptr<QPromise<Getirilen>> soz);
    QCoro::Task<Sonuc<Listeler>> _paylasilan(bool dizi);
    QCoro::Task<> _listeYukle(Xtream istemci, bool dizi, quint64 no, std::shared_ptr<QPromise<Sonuc<Listeler>>> soz);
    QList<Kategori> _akisKategorileri(const QSet<QByteArray> &dolu) const;

    std::optional<Xtream> _istemci;
    QList<Kategori> _kategoriler;
    QList<Kanal> _kanallar;
    QList<Kanal> _radyolar;
    // The categories holding TV channels and radio stations.
    QSet<QByteArray> _tvKatlari, _radyoKatlari;
    // The TV channels the adult setting lets through, for the setting they were made for.
    struct Gorunur
    {
        bool yetiskin = false;
        QList<Kanal> liste;
    };
    mutable std::optional<Gorunur> _gorunur;
    QVariantMap _hesap;
    QList<Afis> _filmler;
    QList<Afis> _diziler;
    std::optional<OnYukleme> _onYukleme;
    std::optional<Istek> _filmIstegi;
    std::optional<Istek> _diziIstegi;
    quint64 _istekNo = 0;
    quint64 _nesil = 0;
    XtreamSecenek _secenek;
    std::function<bool()> _yetiskin;
};

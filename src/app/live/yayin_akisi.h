#pragma once

#include "akis_modeli.h"
#include "kayitlar.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <qcorotask.h>

#include <chrono>
#include <functional>
#include <optional>

class Epg;
class Saat;

// The live screen's programme guide: the short guide behind the information box (now, next,
// progress, refreshed when it runs out) and the guide panel's full listing by day (day chips,
// the rows of the chosen day with a highlighted one, scrolling to the current programme). Part of
// CanliEkran, which
// tells it which channel plays; results that arrive for another channel are dropped.
class YayinAkisi : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of CanliEkran")
    Q_PROPERTY(QList<Program> kisaAkis READ kisaAkis NOTIFY degisti)
    Q_PROPERTY(bool yukleniyor READ yukleniyor NOTIFY degisti)
    Q_PROPERTY(int gun READ gun NOTIFY degisti)
    Q_PROPERTY(QStringList gunEtiketleri READ gunEtiketleri NOTIFY degisti)
    // The programmes of the chosen day, and the highlighted one (-1 while there are none).
    Q_PROPERTY(AkisModeli *programlar READ programlar CONSTANT)
    Q_PROPERTY(int secili READ secili NOTIFY seciliDegisti)
    // The information box's programme line: {var, simdiSaat, simdiAd, sonrakiVar, sonrakiSaat,
    // sonrakiAd, ilerleme}.
    Q_PROPERTY(QVariantMap bilgi READ bilgi NOTIFY degisti)

public:
    // Rows of the panel's programme list, in pixels at scale 1.
    static constexpr int satirYuksekligi = 58;
    static constexpr int enFazlaGun = 5;
    static constexpr int tazelemeDakika = 10;

    // `epg`: the guide programmes come from (set later with epgKur when not known yet).
    YayinAkisi(Epg *epg, Saat &saat, QObject *parent = nullptr);
    void epgKur(Epg &epg) { _epg = &epg; }

    // A channel started playing: the short guide is emptied and fetched again; while the panel is
    // open its listing is loaded too.
    void oynuyor(const Kanal &kanal, bool panelAcik);
    // Nothing plays any more (the screen closed): late results are dropped.
    void durdu();

    // Opening the panel: the first day, the listing loaded afresh.
    void ac();
    // Loads the full listing of the playing channel; scrolls to now when it arrives.
    QCoro::Task<> _akisYukle(Kanal kanal);
    // Day starts (local midnight) with programmes, from today, at most five.
    QList<QDateTime> _akisGunleri() const;
    // The programmes of `akis` that run on the day starting at `gun` (over midnight: on both).
    QList<Program> _akisGunProgramlari(const QDateTime &gun) const;
    // "Bugün", "Yarın", then "16 Aralık Salı", translated.
    QString _gunAdi(const QDateTime &gun) const;
    // Previous (-1) or next (+1) day, not wrapping; then scrolls to now.
    Q_INVOKABLE void _akisGunDegis(int delta);
    // A day chip was chosen.
    Q_INVOKABLE void gunSec(int gun);
    // Highlights the current programme (the first day) or the first one (another day) and asks
    // the view to show the row before the current programme at the top, or the top of the list:
    // kaydirIstendi(row).
    Q_INVOKABLE void _akisSimdiyeKaydir();
    // Arrow up (-1) or down (+1) while the panel is open: the highlight moves by one programme,
    // stopping at either end.
    void _akisKaydir(int yon);
    // The row kaydirIstendi gives for the present state.
    int simdiSatiri() const;
    // The 20-second tick: redraw (highlights, progress) and, when the short guide holds at most
    // the current programme and ten whole minutes have passed since the last try, fetch it again.
    void tazele();
    void _epgTazele();

    static QDateTime _gunBasi(const QDateTime &an);
    static QStringList _gunAdlari();
    static QStringList _ayAdlari();
    static QString saatMetni(const QDateTime &an);

    const QList<Program> &kisaAkis() const { return _kisaAkis; }
    const QList<Program> &akis() const { return _akis; }
    bool yukleniyor() const { return _yukleniyor; }
    int gun() const;
    QStringList gunEtiketleri() const;
    // The rows of the chosen day as maps {saat, ad, aciklama, simdiki, bitti, ilerleme}.
    QVariantList satirlar() const;
    AkisModeli *programlar() { return &_programlar; }
    int secili() const { return _secili; }
    QVariantMap bilgi() const;

    // Seams: the wall clock ("now"; the system clock when unset) and the listing itself.
    void simdiKur(std::function<QDateTime()> simdi) { _simdi = std::move(simdi); }
    QDateTime simdi() const { return _simdi ? _simdi() : QDateTime::currentDateTime(); }
    void _akisKur(QList<Program> akis);
    void _kisaAkisKur(QList<Program> kisa);

signals:
    void degisti();
    // The programme list should show `satir` at its top (after the next frame, if on screen).
    void kaydirIstendi(int satir);
    void seciliDegisti();
    // A short-guide fetch started, and one for the playing channel arrived (tests wait on them).
    void kisaAkisIstendi();
    void kisaAkisGeldi();

private:
    QCoro::Task<> _kisaAkisGetir(Kanal kanal, bool tazeleme);
    QList<AkisSatiri> _gunSatirlari() const;
    // The model follows the listing and the clock; the highlight stays on its programme.
    void _programlariTazele();
    void _seciliKur(int satir);

    Epg *_epg;
    Saat &_saat;
    std::function<QDateTime()> _simdi;
    std::optional<Kanal> _kanal;
    quint64 _nesil = 0;
    QList<Program> _kisaAkis;
    QList<Program> _akis;
    bool _yukleniyor = false;
    int _gun = 0;
    AkisModeli _programlar;
    int _secili = -1;
    std::optional<std::chrono::milliseconds> _sonAkisSorgusu;
};

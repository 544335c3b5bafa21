#pragma once

#include "canli_modeller.h"
#include "kanal_dilimi.h"
#include "kayitlar.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class Kok;

// The live screen's two lists, the one owner of their caches: the category column and the
// channel list of the highlighted category, their models, the highlighted rows and which column
// has the focus. The lists are built from the catalogue's visible channels in the user's layout.
//
// Changes reach the view through the part's own signals, emitted by yayinla() for what changed
// since it last ran; whoever changes the public state calls it (the screen does after each step).
class CanliListeler : public QObject
{
    Q_OBJECT
    // A type QML knows without a name: only the screen makes one.
    QML_ANONYMOUS
    Q_PROPERTY(KategoriModeli *katListe READ katModeli CONSTANT)
    Q_PROPERTY(KanalModeli *kanalListe READ kanalModeli CONSTANT)
    Q_PROPERTY(int katIndeks MEMBER katIndeks NOTIFY katIndeksDegisti)
    Q_PROPERTY(int kanalIndeks MEMBER kanalIndeks NOTIFY kanalIndeksDegisti)
    Q_PROPERTY(bool katOdakta MEMBER katOdakta NOTIFY katOdaktaDegisti)
    Q_PROPERTY(QString katId READ katId NOTIFY katDegisti)
    Q_PROPERTY(QString katAdi READ katAdi NOTIFY katDegisti)
    // The grey line shown instead of rows when the channel column is empty.
    Q_PROPERTY(QString bosMetni READ bosMetni NOTIFY katDegisti)

public:
    explicit CanliListeler(QObject *parent = nullptr);

    // The services the lists read (catalogue, settings, layout); once, before the first build.
    void kur(Kok &kok);
    // Applied to the channels of "Tümü" when the list is built (the search box's filter).
    std::function<KanalDilimi(const KanalDilimi &)> tumSuzgeci;

    void kategorileriKur();
    void kanallariKur();
    // The highlighted category (index clamped); a "Favoriler" entry before the first build.
    Kategori kat() const;
    // Highlights a channel: in `tercih` when it is there, else in its own category, else in the
    // favourites. False when the channel is in none of them.
    bool konumla(const QString &sid, const std::optional<QString> &tercih = std::nullopt);
    // Position of a category in katListe / a channel in kanalListe, or -1.
    int katYeri(const QString &id) const;
    int kanalYeri(const QString &sid) const;

    // The catalogue's visible channels and categories, kept until the catalogue or the settings
    // change.
    const QList<Kanal> &gorunurKanallar();
    const QList<Kategori> &tvKategoriler();
    // A category's channels in the user's order (adult ones left out of the recent list), kept
    // until the catalogue, the settings or the layout change.
    KanalDilimi kategoriKanallari(const QString &katId);

    KategoriModeli *katModeli() { return &_katModeli; }
    KanalModeli *kanalModeli() { return &_kanalModeli; }
    const QList<Kategori> &katListe() const { return _katModeli.liste(); }
    const KanalDilimi &kanalListe() const { return _kanalModeli.liste(); }
    QString katId() const { return kat().id; }
    QString katAdi() const { return kat().ad; }
    QString bosMetni() const;

    // Emits the change signal of every property whose value differs from the last emitted one.
    void yayinla();

    int katIndeks = 0;
    int kanalIndeks = 0;
    bool katOdakta = false;

signals:
    void katIndeksDegisti();
    void kanalIndeksDegisti();
    void katOdaktaDegisti();
    // The highlighted category's id, name or empty-list line.
    void katDegisti();

private:
    void _katalogDegisti();

    Kok *_kok = nullptr;
    KategoriModeli _katModeli;
    KanalModeli _kanalModeli;
    std::optional<QList<Kanal>> _gorunur;
    std::optional<QList<Kategori>> _kategoriler;
    std::optional<QHash<QByteArray, QList<Kanal>>> _katKanallari;
    QHash<QString, KanalDilimi> _katSonuclari;
    // The category whose channels the channel model holds.
    std::optional<QString> _gosterilenKat;

    // The values last emitted.
    int _yayinKatIndeks = 0;
    int _yayinKanalIndeks = 0;
    bool _yayinKatOdakta = false;
    QString _yayinKatId;
    QString _yayinKatAdi;
    QString _yayinBosMetni;
};

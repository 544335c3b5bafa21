#pragma once

#include "canli_menu.h"
#include "kenar_kaydirma.h"
#include "saat.h"

#include <QObject>
#include <QPointF>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <qcorotask.h>

class CanliEkranIstekleri;
class CanliListeler;
class Kok;

// Editing the live screen's lists in place: move mode and dragging a channel row (the list
// scrolling near its edges), deleting and bringing back channels, favourites, resetting a
// category's order, hiding a category, and the channel and category context menus. Every change
// goes through the layout store, which saves it before it returns; the lists are then rebuilt
// through the screen, which keeps the rows on screen in place.
//
// Changes reach the view through the part's own signals, emitted by yayinla() for what changed
// since it last ran; whoever changes the public state calls it (the screen does after each step).
class CanliDuzenleme : public QObject
{
    Q_OBJECT
    // A type QML knows without a name: only the screen makes one.
    QML_ANONYMOUS
    // Up and Down move the highlighted channel; the view shows the move strip.
    Q_PROPERTY(bool tasimaModu MEMBER tasimaModu NOTIFY tasimaModuDegisti)
    Q_PROPERTY(CanliMenu *menu READ menu CONSTANT)

public:
    // `listeler` are the lists edited, `ekran` the screen that composes them; the edge scrolling
    // runs on `saat`.
    CanliDuzenleme(CanliListeler &listeler, CanliEkranIstekleri &ekran, Saat &saat, QObject *parent = nullptr);

    // The services editing uses (layout, notices, settings); once, before the first step.
    void kur(Kok &kok);
    // The end of the screen: the edge scrolling stops.
    void dur();

    // Move mode on (T, the menu); refused in "Tümü", which keeps the server's order.
    void tasimaAc();
    // In move mode: the highlighted channel one row up (-1) or down (+1), stored at once.
    void tasi(int yon);
    void tasiBitir();
    void favori();
    void sil();
    // The context menu of the highlighted channel / category, opened at `konum`.
    void kanalMenu(QPointF konum);
    void katMenu(QPointF konum);

    // A dragged channel row was dropped: its old row and the new position counted before it was
    // taken out of the list.
    Q_INVOKABLE void kanalBirakildi(int eski, int yeni);
    // A channel row is being dragged, the pointer at `y` in the channel list's viewport, which is
    // `yukseklik` high: near the top or bottom edge the list scrolls until the pointer leaves the
    // edge or the drag ends. The lists stay up meanwhile.
    Q_INVOKABLE void kanalSurukleniyor(qreal y, qreal yukseklik);
    Q_INVOKABLE void kanalSuruklemeBitti();
    bool surukleniyor() const { return _surukleniyor; }

    CanliMenu *menu() { return &_menu; }

    // Emits the change signal of every property whose value differs from the last emitted one.
    void yayinla();

    bool tasimaModu = false;

signals:
    void tasimaModuDegisti();

private:
    Kok &_kok() const { return *_kokp; }
    void _menuAc(int tur, const QString &baslik, const QVariantList &ogeler, QPointF konum);
    void _menuSecildi(const QString &deger);
    void _kanalMenuSecimi(const QString &deger);
    void _katMenuSecimi(const QString &deger);
    QCoro::Task<> _kategorileriDuzenle();

    CanliListeler &_listeler;
    CanliEkranIstekleri &_ekran;
    Kok *_kokp = nullptr;
    CanliMenu _menu;
    int _menuTuru = 0;
    // Dragging a channel row: the list scrolling near its edges, the height of its viewport.
    KenarKaydirma _kenarKaydirma;
    qreal _gorunumYuksekligi = 0;
    bool _surukleniyor = false;

    // The value last emitted.
    bool _yayinTasimaModu = false;
};

#pragma once

#include "arama_penceresi.h"
#include "kanal_aramasi.h"
#include "kanal_dilimi.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class CanliEkranIstekleri;
class CanliListeler;

// Finding channels on the live screen: in place, with the search box over "Tümü" (the lists show
// the channels its text finds), or, when "Tümü" is hidden, in the search window, which jumps to
// the chosen channel and plays it.
//
// Changes reach the view through the part's own signals, emitted by yayinla() for what changed
// since it last ran; whoever changes the public state calls it (the screen does after each step).
class CanliArama : public QObject
{
    Q_OBJECT
    // A type QML knows without a name: only the screen makes one.
    QML_ANONYMOUS
    // The search box's text as typed, and trimmed: what "Tümü" is filtered by.
    Q_PROPERTY(QString aramaMetni READ aramaMetniOku NOTIFY aramaMetniDegisti)
    Q_PROPERTY(QString sorgu READ sorguOku NOTIFY sorguDegisti)
    // The search box has the keys (set by the view as its focus changes).
    Q_PROPERTY(bool aramaOdak MEMBER aramaOdak NOTIFY aramaOdakDegisti)
    // The search window while it is open, else null.
    Q_PROPERTY(AramaPenceresi *aramaPenceresi READ aramaPenceresi NOTIFY aramaPenceresiDegisti)

public:
    // `listeler` are the lists searched, `ekran` the screen that composes them.
    CanliArama(CanliListeler &listeler, CanliEkranIstekleri &ekran, QObject *parent = nullptr);

    // Ctrl+F, the legend: the search box over "Tümü" takes the keys, or the search window opens
    // when "Tümü" is hidden.
    Q_INVOKABLE void ara();
    // The search box's text changed: the channel list shows what it finds, from the top.
    Q_INVOKABLE void sorguDegis(const QString &metin);
    // The channels of "Tümü" the search box's text finds.
    KanalDilimi suz(const KanalDilimi &tumu);
    // Folds the names of `liste` on a worker now, so that the first keystroke only compares.
    void onceden(const QList<Kanal> &liste) { _arama.onceden(liste); }

    QString aramaMetniOku() const { return aramaMetni; }
    QString sorguOku() const { return sorgu; }
    AramaPenceresi *aramaPenceresi() const { return _pencere; }

    // Emits the change signal of every property whose value differs from the last emitted one.
    void yayinla();

    QString aramaMetni;
    QString sorgu;
    bool aramaOdak = false;

signals:
    void aramaMetniDegisti();
    void sorguDegisti();
    void aramaOdakDegisti();
    void aramaPenceresiDegisti();
    // The search box takes the keys, its text selected so that typing replaces it.
    void aramaKutusuIstendi();

private:
    void _pencereAc();
    void _pencereBitti(const QVariant &secim);

    CanliListeler &_listeler;
    CanliEkranIstekleri &_ekran;
    KanalAramasi _arama;
    QPointer<AramaPenceresi> _pencere;

    // The values last emitted.
    QString _yayinAramaMetni;
    QString _yayinSorgu;
    bool _yayinAramaOdak = false;
};

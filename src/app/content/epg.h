#pragma once

#include "kayitlar.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include <qcorotask.h>

#include <functional>

class Panel;
class Veri;

// The programme guide of a channel: now/next for the information box and the full listing for
// the guide panel. The content server's guide comes first; when it has nothing current, the
// panel's guide is asked. Full listings are kept for ten minutes. Nothing here fails: no data is
// an empty list. UI thread only.
class Epg
{
public:
    explicit Epg(Veri &veri, Panel &panel);

    // The current and next programmes (normally up to 3), in start order.
    QCoro::Task<QList<Program>> kisa(Kanal kanal);
    // The full listing, sorted by start.
    QCoro::Task<QList<Program>> tum(Kanal kanal);

    // Whether at least one entry ends strictly after `simdi`.
    static bool dolu(const QList<Program> &liste, const QDateTime &simdi);

    // Records older than this are fetched again; at most this many channels before the cache is
    // emptied at the next miss.
    static constexpr int onbellekDakika = 10;
    static constexpr int onbellekSiniri = 200;
    int onbellekBoyutu() const { return int(_tum.size()); }

    // Seam: the wall clock ("now"); the system clock when unset.
    void saatKur(std::function<QDateTime()> saat) { _saat = std::move(saat); }
    QDateTime simdi() const { return _saat ? _saat() : QDateTime::currentDateTime(); }

private:
    struct _Kayit
    {
        QDateTime alinma;
        QList<Program> liste;
    };

    Veri &_veri;
    Panel &_panel;
    QHash<QString, _Kayit> _tum;
    QString _hesap; // server and user the cached listings belong to
    std::function<QDateTime()> _saat;
};

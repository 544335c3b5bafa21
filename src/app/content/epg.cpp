/*
 * Fetches a channel's programme guide from the content server through the account's Xtream client.
 * When no entry is current, it falls back to the panel's guide. kisa asks the network on every
 * call. tum keeps full listings per sid in _tum for the account named in _hesap. Ages are measured
 * with simdi(), so a clock set through saatKur also drives cache expiry.
 */
#include "epg.h"

#include "panel.h"
#include "veri.h"

#include <algorithm>

Epg::Epg(Veri &veri, Panel &panel)
    : _veri(veri)
    , _panel(panel)
{
}

bool Epg::dolu(const QList<Program> &liste, const QDateTime &simdi)
{
    // An empty list gives false.
    return std::any_of(liste.cbegin(), liste.cend(), [&](const Program &p) { return p.bit > simdi; });
}

QCoro::Task<QList<Program>> Epg::kisa(Kanal kanal)
{
    if (!_veri.istemci())
        co_return QList<Program>{};
    // The client is copied before the first suspension, so both requests of this call use the same
    // account's client.
    const Xtream istemci = *_veri.istemci();
    const QString sid = kanal.sid();
    QCoro::Task<QList<Program>> sunucuIstegi = istemci.kisaEpg(sid);
    QList<Program> sunucu = co_await sunucuIstegi;
    const QDateTime simdi = this->simdi();
    if (dolu(sunucu, simdi))
        co_return sunucu;

    const QList<Kanal> tek{kanal};
    // The panel is asked for the next 12 hours only.
    const QDateTime son = simdi.addSecs(12 * 3600);
    QCoro::Task<Panel::Akislar> panelIstegi = _panel.epg(tek, simdi, son);
    Panel::Akislar panel = co_await panelIstegi;
    const auto it = panel.constFind(sid);
    if (it != panel.constEnd())
        co_return *it;
    // With no panel entry for the sid, the server's list is returned even though nothing in it is
    // current.
    co_return sunucu;
}

QCoro::Task<QList<Program>> Epg::tum(Kanal kanal)
{
    if (!_veri.istemci())
        co_return QList<Program>{};
    const QString sid = kanal.sid();
    const Xtream &simdiki = *_veri.istemci();
    // A cached listing counts only for the account it was fetched for, keyed as server, newline,
    // user.
    const bool ayniHesap = simdiki.taban() + QLatin1Char('\n') + simdiki.kullanici() == _hesap;
    if (const auto kayit = _tum.constFind(sid); ayniHesap && kayit != _tum.constEnd()) {
        // A clock set back gives a negative age: such a record is not trusted.
        const qint64 yas = kayit->alinma.secsTo(simdi());
        // Ages are in whole minutes: 599 s is 9 and is served from the cache, while 600 s is 10
        // and is fetched again.
        if (yas >= 0 && yas / 60 < onbellekDakika)
            co_return kayit->liste;
    }

    const Xtream istemci = *_veri.istemci();
    // Another account's listings are not this one's, even under the same sid.
    const QString hesap = istemci.taban() + QLatin1Char('\n') + istemci.kullanici();
    if (hesap != _hesap) {
        _tum.clear();
        _hesap = hesap;
    }
    QCoro::Task<QList<Program>> sunucuIstegi = istemci.tumEpg(sid);
    QList<Program> liste = co_await sunucuIstegi;
    const QDateTime simdi = this->simdi();
    if (!dolu(liste, simdi)) {
        const QList<Kanal> tek{kanal};
        // The full listing falls back to a panel window from 6 hours back to 96 hours ahead.
        const QDateTime bas = simdi.addSecs(-6 * 3600), son = simdi.addSecs(96 * 3600);
        QCoro::Task<Panel::Akislar> panelIstegi = _panel.epg(tek, bas, son);
        Panel::Akislar panel = co_await panelIstegi;
        const auto it = panel.constFind(sid);
        if (it != panel.constEnd())
            liste = *it;
    }
    // The sort is stable, so entries with the same start keep the order the source gave them.
    std::stable_sort(liste.begin(), liste.end(), [](const Program &a, const Program &b) { return a.bas < b.bas; });

    // The whole cache is dropped once it holds more than 200 channels, so it holds at most 201
    // after an insert; with 201 entries, the next miss empties it and leaves only the new one.
    if (_tum.size() > onbellekSiniri)
        _tum.clear();
    // Empty listings are not cached, so the next call asks the network again.
    if (!liste.isEmpty())
        _tum.insert(sid, _Kayit{this->simdi(), liste});
    co_return liste;
}

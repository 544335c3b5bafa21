/*
 * Film detail page. _yukle fetches the film's information when a client exists; on failure the
 * page keeps the list item's data. dugmeler derives the buttons from the saved position under
 * _anahtar(). izle and _izle write the continue entry and open the player with a one-item
 * playlist. _nesil drops loads that a newer one has overtaken.
 */
#include "film_detay.h"
#include "kok.h"

#include "dil.h"
#include "iz.h"
#include "izleme.h"
#include "sure_yaz.h"
#include "veri.h"

#include "gezgin.h"

FilmDetay::FilmDetay(QObject *parent)
    : DetaySayfasi(parent)
{
}

FilmDetay::FilmDetay(Kok &kok, QObject *parent)
    : DetaySayfasi(parent)
{
    kokuKur(kok);
}

void FilmDetay::kur()
{
    DetaySayfasi::kur();
    // constFirst is valid because dugmeler always returns one or two buttons.
    connect(&kok().gezgin, &Gezgin::sayfaKapandi, this, [this] {
        Iz::yaz(QStringLiteral("film-page ") + dugmeler().constFirst().yazi);
    });
}

QCoro::Task<> FilmDetay::_yukle()
{
    // A newer call of _yukle makes this one stop after its await.
    const int n = ++_nesil;
    _yukleniyor = true;
    emit degisti();
    QPointer<FilmDetay> ben(this);
    // Without a client no request is made, and the page finishes loading at once with the list
    // item's data.
    const std::optional<Xtream> &istemci = _veri->istemci();
    if (istemci) {
        const Xtream x = *istemci;
        auto istek = x.filmBilgi(_afis.id());
        const Sonuc<Bilgi> sonuc = co_await std::move(istek);
        // The result is dropped if the page was destroyed or a newer load has started.
        if (!ben || _nesil != n)
            co_return;
        // A failure stays silent: the page shows what the list item holds.
        if (sonuc)
            _bilgi = *sonuc;
    }
    _yukleniyor = false;
    emit degisti();
    Iz::yaz(QStringLiteral("film-page ") + dugmeler().constFirst().yazi);
}

QList<FilmDetay::Dugme> FilmDetay::dugmeler() const
{
    // With no saved position there is one button, "İzle". With a position there are two: "Devam
    // et" at that time and "Baştan izle" from the start.
    const std::optional<qint64> p = kok().izleme.konum(_anahtar());
    if (!p)
        return {Dugme{dil(QStringLiteral("▶  İzle")), true, std::nullopt}};
    return {Dugme{dil(QStringLiteral("▶  Devam et  {0}"), {sureYaz(*p)}), true, p},
            Dugme{dil(QStringLiteral("↺  Baştan izle")), false, std::nullopt}};
}

QVariantList FilmDetay::dugmelerQml() const
{
    QVariantList l;
    for (const Dugme &d : dugmeler())
        l.append(QVariantMap{{QStringLiteral("yazi"), d.yazi},
                             {QStringLiteral("birincil"), d.birincil},
                             {QStringLiteral("konum"), d.konum ? double(*d.konum) : -1.0}});
    return l;
}

QString FilmDetay::uzanti() const
{
    return _bilgi && !_bilgi->uzanti.isEmpty() ? _bilgi->uzanti : _afis.uzanti();
}

OynatmaIstegi FilmDetay::istek(std::optional<qint64> konum) const
{
    OynatmaIstegi i;
    const std::optional<Xtream> &istemci = _veri->istemci();
    Parca p;
    p.adres = istemci ? istemci->filmAdresi(_afis.id(), uzanti()) : QString();
    p.baslik = _afis.ad();
    p.anahtar = _anahtar();
    i.parcalar = {p};
    i.konum = konum;
    return i;
}

void FilmDetay::izle(double konum)
{
    // Positive values are truncated to whole units; for example, 1234.7 becomes 1234.
    _izle(konum < 0 ? std::nullopt : std::optional<qint64>(qint64(konum)));
}

void FilmDetay::_izle(std::optional<qint64> konum)
{
    // The continue entry keeps the extension chosen by uzanti(), so the continue row can rebuild
    // the item later.
    kok().izleme.devamEkle(
        Izleme::filmGirdisi(_afis.id(), _afis.ad(), _afis.resim(), _afis.puan(), uzanti()));
    oynaticiAc(istek(konum));
}

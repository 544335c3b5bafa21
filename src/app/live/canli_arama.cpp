/*
 * Runs the live screen's search in two ways. When "Tümü" is among the shown categories, ara moves
 * the highlight there and gives the search box the keys, and sorguDegis refilters the list through
 * suz. Otherwise ara opens an AramaPenceresi over the visible channels, and its single answer
 * locates and plays the chosen channel. Every step the screen must take goes through the
 * CanliEkranIstekleri given at construction.
 */
#include "canli_arama.h"
#include "canli_ekran_istekleri.h"
#include "canli_listeler.h"

#include "duzen.h"
#include "iz.h"
#include "yayin.h"

CanliArama::CanliArama(CanliListeler &listeler, CanliEkranIstekleri &ekran, QObject *parent)
    : QObject(parent)
    , _listeler(listeler)
    , _ekran(ekran)
{
}

void CanliArama::yayinla()
{
    degistiyseYayinla(aramaMetni, _yayinAramaMetni, this, &CanliArama::aramaMetniDegisti);
    degistiyseYayinla(sorgu, _yayinSorgu, this, &CanliArama::sorguDegisti);
    degistiyseYayinla(aramaOdak, _yayinAramaOdak, this, &CanliArama::aramaOdakDegisti);
}

KanalDilimi CanliArama::suz(const KanalDilimi &tumu)
{
    return sorgu.isEmpty() ? tumu : _arama.suz(tumu, sorgu);
}

void CanliArama::ara()
{
    if (!_ekran.gosteriliyor())
        return;
    // katYeri gives -1 when "Tümü" is not shown, which is the case the search window serves; a
    // window already open is left as it is.
    const int tum = _listeler.katYeri(Duzen::tumId);
    if (tum < 0) {
        if (!_pencere)
            _pencereAc();
        return;
    }
    _ekran._listeUyandir();
    if (_listeler.katIndeks != tum) {
        _listeler.katIndeks = tum;
        _listeler.kanalIndeks = 0;
        _ekran._kanallariKur();
        _ekran._basaAl();
    }
    _listeler.katOdakta = false;
    aramaOdak = true;
    _ekran._degisti();
    emit aramaKutusuIstendi();
}

void CanliArama::sorguDegis(const QString &metin)
{
    _ekran._listeUyandir();
    aramaMetni = metin;
    sorgu = metin.trimmed();
    _listeler.kanalIndeks = 0;
    _ekran._kanallariKur();
    _ekran._basaAl();
    Iz::yaz(QStringLiteral("live-search ") + QString::number(_listeler.kanalListe().size()));
}

void CanliArama::_pencereAc()
{
    _pencere = new AramaPenceresi(_listeler.gorunurKanallar(), this);
    connect(_pencere, &AramaPenceresi::bitti, this, &CanliArama::_pencereBitti);
    emit aramaPenceresiDegisti();
}

void CanliArama::_pencereBitti(const QVariant &secim)
{
    if (_pencere)
        _pencere->deleteLater();
    _pencere = nullptr;
    if (!_ekran.gosteriliyor())
        return;
    emit aramaPenceresiDegisti();
    _ekran._odakla();
    // An invalid QVariant means the window was closed without a choice; focus has already gone
    // back to the screen.
    if (secim.metaType() != QMetaType::fromType<Kanal>())
        return;
    // A channel of a hidden category that is no favourite cannot be located: nothing happens.
    const bool bulundu = _listeler.konumla(secim.value<Kanal>().sid());
    _ekran._degisti();
    if (bulundu) {
        _ekran._oynat();
        _ekran._gorunurYap();
    }
}

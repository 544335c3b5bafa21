// Finding channels on the live TV screen: in place, with the search box over "Tümü", or, when
// "Tümü" is hidden, in the search window that jumps to the chosen channel.

#include "canli_ekran.h"

#include "duzen.h"
#include "iz.h"

void CanliEkran::_ara()
{
    if (!_gosteriliyor)
        return;
    const int tum = _katYeri(Duzen::tumId);
    if (tum < 0) {
        if (!_aramaPenceresi)
            _aramaPenceresiAc();
        return;
    }
    _listeUyandir();
    if (katIndeks != tum) {
        katIndeks = tum;
        kanalIndeks = 0;
        _kanallariKur();
        emit kanalListesiBasaAlindi();
    }
    katOdakta = false;
    aramaOdak = true;
    _degisti();
    emit aramaKutusuIstendi();
}

void CanliEkran::_sorguDegis(const QString &metin)
{
    _listeUyandir();
    aramaMetni = metin;
    sorgu = metin.trimmed();
    kanalIndeks = 0;
    _kanallariKur();
    emit kanalListesiBasaAlindi();
    Iz::yaz(QStringLiteral("live-search ") + QString::number(kanalListe().size()));
}

void CanliEkran::_aramaPenceresiAc()
{
    _aramaPenceresi = new AramaPenceresi(_gorunurKanallar(), this);
    connect(_aramaPenceresi, &AramaPenceresi::bitti, this, &CanliEkran::_aramaPenceresiBitti);
    emit aramaPenceresiDegisti();
}

void CanliEkran::_aramaPenceresiBitti(const QVariant &secim)
{
    if (_aramaPenceresi)
        _aramaPenceresi->deleteLater();
    _aramaPenceresi = nullptr;
    if (!_gosteriliyor)
        return;
    emit aramaPenceresiDegisti();
    emit odakIstendi();
    if (secim.metaType() != QMetaType::fromType<Kanal>())
        return;
    // A channel of a hidden category that is no favourite cannot be located: nothing happens.
    if (_konumla(secim.value<Kanal>().sid())) {
        _oynat();
        _gorunurYap();
    }
}

/*
 * Maps the pointer's position to a signed scroll speed and, while that speed is nonzero, keeps a
 * timer on the given clock running whose ticks hand the owner the speed times the elapsed seconds.
 * isaretci sets the speed and starts or stops the timer; dur clears both.
 */
#include "kenar_kaydirma.h"

#include <algorithm>

KenarKaydirma::KenarKaydirma(Saat &saat, std::function<void(qreal)> adim)
    : _saat(saat)
    , _zamanlayici(saat)
    , _adim(std::move(adim))
{
}

qreal KenarKaydirma::hiz(qreal y, qreal yukseklik)
{
    if (yukseklik <= 0)
        return 0;
    const qreal b = std::min(bant, yukseklik / 3);
    // How deep into the band, 0 at its inner side to 1 at the edge and beyond.
    const auto derinlik = [b](qreal icerde) { return std::clamp(icerde / b, qreal(0), qreal(1)); };
    if (y < b)
        return -(enYavas + (enHizli - enYavas) * derinlik(b - y));
    if (y > yukseklik - b)
        return enYavas + (enHizli - enYavas) * derinlik(y - (yukseklik - b));
    return 0;
}

void KenarKaydirma::isaretci(qreal y, qreal yukseklik)
{
    _hiz = hiz(y, yukseklik);
    if (_hiz == 0) {
        _zamanlayici.durdur();
        return;
    }
    if (!_zamanlayici.calisiyor()) {
        _sonAdim = _saat.simdi();
        _zamanlayici.baslat(aralik, [this] { _adimAt(); }, true);
    }
}

void KenarKaydirma::_adimAt()
{
    const auto simdi = _saat.simdi();
    const qreal saniye = std::chrono::duration<qreal>(simdi - _sonAdim).count();
    _sonAdim = simdi;
    _adim(_hiz * saniye);
}

void KenarKaydirma::dur()
{
    _hiz = 0;
    _zamanlayici.durdur();
}

#include "takilma_olcer.h"

#include "iz.h"

#include <QCoreApplication>

namespace {

constexpr int tikAraligi = 16;
// Gaps above this are written one by one at trace level 2.
constexpr qint64 yazilanAralik = 100;

} // namespace

TakilmaOlcer &TakilmaOlcer::_ortak()
{
    static TakilmaOlcer *tek = new TakilmaOlcer;
    return *tek;
}

TakilmaOlcer::TakilmaOlcer(QObject *parent)
    : QObject(parent)
{
    _zaman.setTimerType(Qt::PreciseTimer);
    _zaman.setInterval(tikAraligi);
    connect(&_zaman, &QTimer::timeout, this, &TakilmaOlcer::_tik);
}

void TakilmaOlcer::baslat()
{
    if (!Iz::acik())
        return;
    TakilmaOlcer &o = _ortak();
    if (o._zaman.isActive() || o._evde)
        return;
    o._sonTik = Iz::simdi();
    o._zaman.start();
}

void TakilmaOlcer::evGeldi()
{
    if (!Iz::acik())
        return;
    // Made on the UI thread, even when home comes with the window's first frame and this call,
    // from the render thread, is the first.
    QMetaObject::invokeMethod(QCoreApplication::instance(), [] { _ortak()._evYaz(); }, Qt::QueuedConnection);
}

void TakilmaOlcer::_tik()
{
    const qint64 simdi = Iz::simdi();
    const qint64 aralik = simdi - _sonTik;
    if (!_evde && aralik > _enUzun) {
        _enUzun = aralik;
        _enUzunBasi = _sonTik;
        _enUzunOlay = Iz::sonOlay();
    }
    if (Iz::duzey() >= 2 && aralik > yazilanAralik)
        Iz::olcumYaz(QStringLiteral("ui-gap %1 ms after %2").arg(aralik).arg(Iz::sonOlay()));
    _sonTik = simdi;
}

void TakilmaOlcer::_evYaz()
{
    if (_evde)
        return;
    if (_zaman.isActive()) {
        // The gap this call ends (the UI thread may have been away when home was drawn) counts too.
        _tik();
    } else {
        // Home came with the window's first frame (the catalogue was there before it): no frame
        // came before home, so no gap either.
        _enUzun = 0;
        _enUzunBasi = Iz::simdi();
        if (Iz::duzey() >= 2) {
            _sonTik = _enUzunBasi;
            _zaman.start();
        }
    }
    _evde = true;
    Iz::olcumYaz(QStringLiteral("ui-longest-gap %1 ms at %2 after %3")
                .arg(_enUzun)
                .arg(_enUzunBasi)
                .arg(_enUzunOlay.isEmpty() ? QStringLiteral("-") : _enUzunOlay));
    if (Iz::duzey() < 2)
        _zaman.stop();
}

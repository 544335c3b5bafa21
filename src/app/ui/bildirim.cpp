/*
 * Shows one notice at a time: bildir replaces the text, raises sayac and restarts the single-shot
 * timer. _kapat hides the notice on timeout or when the host is detached.
 */
#include "bildirim.h"

#include "motor_hizmeti.h"
#include <QQmlEngine>

Bildirim *Bildirim::create(QQmlEngine *motor, QJSEngine *)
{
    return MotorHizmeti::tekil<Bildirim>(motor);
}

Bildirim::Bildirim(QObject *parent)
    : QObject(parent)
{
    _zaman.setSingleShot(true);
    _zaman.setInterval(sure);
    connect(&_zaman, &QTimer::timeout, this, &Bildirim::_kapat);
}

void Bildirim::bildir(const QString &metin)
{
    if (!_evSahibi)
        return;
    _metin = metin;
    _gorunur = true;
    ++_sayac;
    _zaman.start();
    emit degisti();
}

void Bildirim::setEvSahibi(bool var)
{
    if (var == _evSahibi)
        return;
    _evSahibi = var;
    if (!var)
        _kapat();
    emit evSahibiChanged();
}

void Bildirim::_kapat()
{
    _zaman.stop();
    // degisti is emitted only when something was actually shown.
    if (!_gorunur)
        return;
    _gorunur = false;
    emit degisti();
}

#pragma once

#include <QString>

#include <qcorotask.h>

// The device identity sent with every panel request: three stable texts, made once on first
// start and kept in the key-value store under "cihaz".
class Depo;

class CihazKimligi
{
public:
    // The identity is kept in `depo`.
    explicit CihazKimligi(Depo &depo)
        : _depo(depo)
    {
    }


    QCoro::Task<> hazirla();

    QString mac() const { return _mac; }
    QString key() const { return _key; }
    QString belirtec() const { return _belirtec; }

private:
    Depo &_depo;
    QString _mac;
    QString _key;
    QString _belirtec;
};

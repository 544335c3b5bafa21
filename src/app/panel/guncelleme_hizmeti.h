#pragma once

#include <QObject>
#include <QPointer>

#include <qcorotask.h>

class DiyalogYuzeyi;
class Guncelleme;

// The update window over whatever page is on top, and the automatic check once per run. The
// shell hands it the navigator's dialog surface at start. One per process; UI thread only.
class GuncellemeHizmeti : public QObject
{
    Q_OBJECT
public:
    explicit GuncellemeHizmeti(Guncelleme &guncelleme, QObject *parent = nullptr);

    void yuzeyKur(DiyalogYuzeyi *yuzey) { _yuzey = yuzey; }

    // Shows the update window (its panel checks on its own) and completes when it is closed.
    // While one is open, a second request shows nothing.
    QCoro::Task<> guncellemePenceresi();
    // The automatic check: runs at most once per process. When the panel offers a newer version
    // and `sayfa` (the page that asked) still exists, the update window opens. Failures are
    // silent.
    QCoro::Task<> otomatikGuncellemeDenetle(QPointer<QObject> sayfa);

    bool otomatikDenetlendi() const { return _otomatikDenetlendi; }
    bool pencereAcik() const { return _pencereAcik; }

signals:
    void otomatikDenetimBitti();

private:
    Guncelleme &_guncelleme;
    DiyalogYuzeyi *_yuzey = nullptr;
    bool _otomatikDenetlendi = false;
    bool _pencereAcik = false;
};

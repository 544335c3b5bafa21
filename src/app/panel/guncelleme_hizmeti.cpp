/*
 * Shows the update window through the dialog surface and runs the automatic update check at most
 * once per process. guncellemePenceresi does nothing without a surface or while `_pencereAcik` is
 * set. otomatikGuncellemeDenetle awaits Guncelleme::denetle, opens the window through
 * guncellemePenceresi when a newer version came back, and then emits otomatikDenetimBitti.
 */
#include "guncelleme_hizmeti.h"

#include "diyalog_yuzeyi.h"
#include "guncelleme.h"
#include "iz.h"

GuncellemeHizmeti::GuncellemeHizmeti(Guncelleme &guncelleme, QObject *parent)
    : QObject(parent)
    , _guncelleme(guncelleme)
{
}

QCoro::Task<> GuncellemeHizmeti::guncellemePenceresi()
{
    if (!_yuzey || _pencereAcik)
        co_return;
    QPointer<GuncellemeHizmeti> ben(this);
    _pencereAcik = true;
    Iz::yaz(QStringLiteral("update-window"));
    const QString gorunum = QStringLiteral("GuncellemePenceresi");
    auto acilis = _yuzey->diyalog(gorunum, {});
    co_await std::move(acilis);
    // The object may be destroyed while the dialog is open, so the flag is only cleared through a
    // living `ben`.
    if (ben)
        _pencereAcik = false;
}

QCoro::Task<> GuncellemeHizmeti::otomatikGuncellemeDenetle(QPointer<QObject> sayfa)
{
    if (_otomatikDenetlendi)
        co_return;
    // Set before the check, so a failed check is not repeated in this run.
    _otomatikDenetlendi = true;
    QPointer<GuncellemeHizmeti> ben(this);
    auto denetim = _guncelleme.denetle();
    const Sonuc<std::optional<YeniSurum>> s = co_await std::move(denetim);
    if (!ben)
        co_return;
    // A check that converts to false, an empty optional (no newer version) or a vanished page
    // skips the window, but the completion signal is still sent.
    if (s && s->has_value() && sayfa) {
        auto pencere = guncellemePenceresi();
        co_await std::move(pencere);
    }
    if (ben)
        emit ben->otomatikDenetimBitti();
}

#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <qcorotask.h>

#include <optional>

// What a service below the screens may ask of the navigator: a modal dialog over whatever page is
// on top. The shell provides it (it owns the window and the page stack) and hands it down, so no
// lower layer reaches up for the navigator.
class DiyalogYuzeyi
{
public:
    virtual ~DiyalogYuzeyi() = default;

    // Opens the dialog view `gorunum` (a view of the frame named without its folder and suffix, for
    // example "MesajPenceresi") with `ozellikler` as a modal dialog and completes when it closes,
    // giving the value the view closed with. The view closes itself through its `kapi` property
    // (kapi.kapat(value)); closed any other way, the value is an invalid QVariant. nullopt when
    // there is no page to show a dialog on (nothing is shown).
    virtual QCoro::Task<std::optional<QVariant>> diyalog(QString gorunum, QVariantMap ozellikler) = 0;
};

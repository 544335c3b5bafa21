#pragma once

#include "diyalog_yuzeyi.h"

#include <QPointer>

class Gezgin;
class PencereHizmeti;

// The navigator's dialog surface for the services below the screens: a dialog view is laid over
// the whole window, above whatever page the navigator shows, until it closes itself.
class GezginDiyalog final : public DiyalogYuzeyi
{
public:
    GezginDiyalog(PencereHizmeti &pencere, const Gezgin &gezgin);

    QCoro::Task<std::optional<QVariant>> diyalog(QString gorunum, QVariantMap ozellikler) override;

private:
    QPointer<PencereHizmeti> _pencere;
    const Gezgin &_gezgin;
};

/*
 * Stores each service as a dynamic property of the engine, named "velmora.hizmet." plus its class
 * name, holding a QPointer.
 */
#include "motor_hizmeti.h"

#include <QByteArray>
#include <QLoggingCategory>
#include <QPointer>
#include <QVariant>

Q_LOGGING_CATEGORY(lcMotorHizmeti, "velmora.engine")

namespace {
QByteArray ad(const char *sinif)
{
    return QByteArrayLiteral("velmora.hizmet.") + sinif;
}
} // namespace

void MotorHizmeti::koy(QQmlEngine *motor, QObject *hizmet)
{
    motor->setProperty(ad(hizmet->metaObject()->className()), QVariant::fromValue(QPointer<QObject>(hizmet)));
}

QObject *MotorHizmeti::bul(const QQmlEngine *motor, const char *sinif)
{
    // The QPointer gives null here once the service is deleted; a null engine gives null without a
    // warning.
    QObject *h = motor ? motor->property(ad(sinif)).value<QPointer<QObject>>().data() : nullptr;
    if (motor && !h)
        qCWarning(lcMotorHizmeti) << "the engine has no" << sinif;
    return h;
}

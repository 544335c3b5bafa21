/*
 * Shows a QML view as a dialog over the window's content and suspends until it closes, answering
 * with its closing value. The view gets a DiyalogKapisi as its "kapi" property, and the coroutine
 * resumes on that object's kapandi signal, then deletes the view if it still exists. Without a
 * ready window, root object or navigator, or when the view cannot be made as a QQuickItem, the
 * answer is nullopt.
 */
#include "gezgin_diyalog.h"

#include "diyalog_kapisi.h"
#include "gezgin.h"
#include "pencere_hizmeti.h"

#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <qcorosignal.h>

#include <memory>

Q_DECLARE_LOGGING_CATEGORY(lcUygulama)

GezginDiyalog::GezginDiyalog(PencereHizmeti &pencere)
    : _pencere(&pencere)
{
}

QCoro::Task<std::optional<QVariant>> GezginDiyalog::diyalog(QString gorunum, QVariantMap ozellikler)
{
    QQuickView *v = _pencere ? _pencere->pencere() : nullptr;
    if (!v || !v->rootObject() || !Gezgin::ortak().hazir())
        co_return std::nullopt;

    QQmlComponent bilesen(v->engine(), Gezgin::sayfa(gorunum));
    auto kapi = std::make_unique<DiyalogKapisi>();
    ozellikler.insert(QStringLiteral("kapi"), QVariant::fromValue(kapi.get()));
    QObject *nesne = bilesen.isReady() ? bilesen.createWithInitialProperties(ozellikler) : nullptr;
    auto *oge = qobject_cast<QQuickItem *>(nesne);
    if (!oge) {
        qCWarning(lcUygulama).noquote() << "dialog view" << gorunum << "could not be made:" << bilesen.errorString();
        delete nesne;
        co_return std::nullopt;
    }
    // C++ ownership keeps the QML engine from collecting the item while the coroutine waits.
    QQmlEngine::setObjectOwnership(oge, QQmlEngine::CppOwnership);
    oge->setParent(v->contentItem());
    oge->setParentItem(v->contentItem());
    // Gone with the window: closed without a value.
    QObject::connect(oge, &QObject::destroyed, kapi.get(), [k = kapi.get()] { k->kapat(QVariant()); });

    QPointer<QQuickItem> acik(oge);
    const QVariant sonuc = co_await qCoro(kapi.get(), &DiyalogKapisi::kapandi);
    if (acik)
        acik->deleteLater();
    co_return sonuc;
}

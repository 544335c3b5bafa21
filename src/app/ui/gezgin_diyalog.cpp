/*
 * Lays a dialog view over the whole window and waits, as a coroutine, until the view's gate
 * (DiyalogKapisi) reports it closed. The view is made from ui/<gorunum>.qml with the gate passed
 * in as its `kapi` property, parented to the window's content item and kept in C++ ownership.
 * After the gate's kapandi signal delivers the result, the view is deleted. A nullopt result means
 * the dialog could not be shown at all.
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

GezginDiyalog::GezginDiyalog(PencereHizmeti &pencere, const Gezgin &gezgin)
    : _pencere(&pencere)
    , _gezgin(gezgin)
{
}

QCoro::Task<std::optional<QVariant>> GezginDiyalog::diyalog(QString gorunum, QVariantMap ozellikler)
{
    QQuickView *v = _pencere ? _pencere->pencere() : nullptr;
    // No window, no loaded root, or a navigator without an attached stack all give nullopt before
    // anything is made.
    if (!v || !v->rootObject() || !_gezgin.hazir())
        co_return std::nullopt;

    QQmlComponent bilesen(v->engine(), Gezgin::sayfa(QStringLiteral("ui/") + gorunum + QStringLiteral(".qml")));
    auto kapi = std::make_unique<DiyalogKapisi>();
    ozellikler.insert(QStringLiteral("kapi"), QVariant::fromValue(kapi.get()));
    // Made under the window's content before it completes, so the view knows where it stands (and
    // which item had the focus) when its own start-up runs.
    QObject *nesne = bilesen.isReady() ? bilesen.beginCreate(v->engine()->rootContext()) : nullptr;
    auto *oge = qobject_cast<QQuickItem *>(nesne);
    if (oge) {
        bilesen.setInitialProperties(oge, ozellikler);
        oge->setParent(v->contentItem());
        oge->setParentItem(v->contentItem());
    }
    if (nesne)
        bilesen.completeCreate();
    if (!oge || bilesen.isError()) {
        qCWarning(lcUygulama).noquote() << "dialog view" << gorunum << "could not be made:" << bilesen.errorString();
        delete nesne;
        co_return std::nullopt;
    }
    // C++ ownership keeps the engine's garbage collector from deleting the view while this
    // coroutine still waits on it.
    QQmlEngine::setObjectOwnership(oge, QQmlEngine::CppOwnership);
    // Gone with the window: closed without a value.
    QObject::connect(oge, &QObject::destroyed, kapi.get(), [k = kapi.get()] { k->kapat(QVariant()); });

    QPointer<QQuickItem> acik(oge);
    auto kapanma = qCoro(kapi.get(), &DiyalogKapisi::kapandi);
    // The gate lives in this frame through the unique_ptr, so it outlives the awaited signal. A
    // dialog closed without a value still gives an engaged optional holding an invalid QVariant.
    const QVariant sonuc = co_await std::move(kapanma);
    // The view may already have gone with the window; the QPointer is then null.
    if (acik)
        acik->deleteLater();
    co_return sonuc;
}

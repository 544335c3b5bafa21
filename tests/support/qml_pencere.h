#pragma once

#include "test_koku.h"
#include "ag_resim.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// A shown, active window holding one QML item of the application's module, for view tests that
// need keyboard focus, the pointer and pop-ups.
struct QmlPencere
{
    QmlPencere() { motor.addImportPath(QStringLiteral("qrc:/qt/qml")); }
    ~QmlPencere()
    {
        oge.reset();
        pencere.reset();
    }

    // Makes the item from QML text and shows it in a window of the given size; null on failure.
    QQuickItem *kur(const QByteArray &qml, QSize boyut = QSize(800, 600))
    {
        testKoku().motoraBagla(&motor);
        QQmlComponent bilesen(&motor);
        bilesen.setData(qml, QUrl());
        pencere = std::make_unique<QQuickWindow>();
        pencere->resize(boyut);
        oge.reset(qobject_cast<QQuickItem *>(bilesen.beginCreate(motor.rootContext())));
        if (!oge) {
            ADD_FAILURE() << bilesen.errorString().toStdString();
            return nullptr;
        }
        oge->setParentItem(pencere->contentItem());
        bilesen.completeCreate();
        pencere->show();
        pencere->requestActivate();
        if (!QTest::qWaitForWindowActive(pencere.get())) {
            ADD_FAILURE() << "the window did not become active";
            return nullptr;
        }
        return oge.get();
    }

    // An item by object name, among the QObject children or the visual children (the
    // delegates of a view have only a visual parent).
    QQuickItem *bul(const char *ad) const { return bul(oge.get(), QString::fromUtf8(ad)); }
    static QQuickItem *bul(QQuickItem *kok, const QString &ad)
    {
        if (auto *o = kok->findChild<QQuickItem *>(ad))
            return o;
        for (QQuickItem *c : kok->childItems()) {
            if (c->objectName() == ad)
                return c;
            if (QQuickItem *o = bul(c, ad))
                return o;
        }
        return nullptr;
    }
    QQuickItem *odaktaki() const { return pencere->activeFocusItem(); }
    void tus(int tus) { QTest::keyClick(pencere.get(), Qt::Key(tus)); }
    QPoint merkez(QQuickItem *o) const
    {
        return o->mapToScene(QPointF(o->width() / 2, o->height() / 2)).toPoint();
    }

    QQmlEngine motor;
    std::unique_ptr<QQuickWindow> pencere;
    std::unique_ptr<QQuickItem> oge;
};

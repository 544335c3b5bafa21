#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <QQuickItem>
class QQmlEngine;
class QJSEngine;

// Keyboard focus helpers for the shared controls: moving the focus with the arrow keys to the
// nearest focusable control in that direction, and scrolling a focused control into view.
class Odak : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static Odak &ortak();
    static Odak *create(QQmlEngine *, QJSEngine *);

    // Moves the focus from `kaynak` to the nearest visible, enabled, tab-focusable item in the
    // direction of the arrow key `tus` (Qt::Key_Left/Right/Up/Down). False when there is none.
    Q_INVOKABLE static bool git(QQuickItem *kaynak, int tus);

    // Scrolls every scrolling ancestor of `oge` so that it is centred (where the content allows),
    // animated over `sure` ms.
    Q_INVOKABLE static void gorunureGetir(QQuickItem *oge, int sure = 120);

private:
    explicit Odak(QObject *parent = nullptr);
};

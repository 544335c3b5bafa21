#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <QQuickItem>
class QQmlEngine;
class QJSEngine;

// Keyboard focus helpers for the shared controls: moving the focus with the arrow keys to the
// nearest focusable control in that direction, scrolling a focused control into view, and giving
// the focus back after a dialog or pop-up.
class Odak : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static Odak *create(QQmlEngine *, QJSEngine *);

    // Moves the focus from `kaynak` to the nearest visible, enabled, tab-focusable item in the
    // direction of the arrow key `tus` (Qt::Key_Left/Right/Up/Down). False when there is none.
    Q_INVOKABLE static bool git(QQuickItem *kaynak, int tus);

    // Scrolls every scrolling ancestor of `oge` so that it is centred (where the content allows),
    // animated over `sure` ms.
    Q_INVOKABLE static void gorunureGetir(QQuickItem *oge, int sure = 120);

    // The item that has the keyboard focus in the window of `oge` (null when none).
    Q_INVOKABLE static QQuickItem *odaktaki(QQuickItem *oge);
    // Gives `oge` the keyboard focus back, when it still exists and is shown in a window.
    Q_INVOKABLE static void geriVer(QQuickItem *oge);

private:
    // Made by the application's root only: QML takes the root's through create().
    friend class Kok;
    explicit Odak(QObject *parent = nullptr);
};

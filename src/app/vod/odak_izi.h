#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;
class QQuickItem;
class QQuickWindow;

// Where the keyboard focus is, in words: "kart <name>" for a poster card, "bolum <title>" for an
// episode row, "dugme <text>" for a button or tab, otherwise the item's kind. With the trace on,
// every change of a window's focus item writes "focus <words>" (the whole-window tests follow the
// focus by it).
class OdakIzi : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static OdakIzi *create(QQmlEngine *, QJSEngine *) { return new OdakIzi; }

    // The words for an item ("yok" for none).
    Q_INVOKABLE static QString tarif(QQuickItem *oge);
    // Starts following the focus of the window of `oge` (once per window; nothing without trace).
    Q_INVOKABLE void izle(QQuickItem *oge);

private:
    QPointer<QQuickWindow> _pencere;
    QString _son;
};

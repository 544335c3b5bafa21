#pragma once

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// Handed to a dialog view as its `kapi`: the view closes itself through it with the value it
// closes with (for example true for an acknowledgement); whoever opened the dialog awaits kapandi.
class DiyalogKapisi : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("handed to dialog views by the navigator")
public:
    using QObject::QObject;

    Q_INVOKABLE void kapat(const QVariant &deger)
    {
        if (_kapandi)
            return;
        _kapandi = true;
        emit kapandi(deger);
    }
    bool kapandiMi() const { return _kapandi; }

signals:
    void kapandi(const QVariant &deger);

private:
    bool _kapandi = false;
};

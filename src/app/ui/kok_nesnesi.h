#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

class Kok;

// An object of a view that stands on the application's root (screens, settings tabs). Made from
// C++, it is handed the root by its constructor (kokuKur); made by QML (`CanliEkran { id: ekran }`),
// it takes the root of the engine that made it in classBegin(), before any property is set. Either
// way kur() runs once, with kok() set, and the root outlives the object.
class KokNesnesi : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ANONYMOUS
public:
    using QObject::QObject;

    Kok &kok() const { return *_kok; }
    bool kokVar() const { return _kok != nullptr; }

    void classBegin() override;
    void componentComplete() override {}

protected:
    // Sets up what needs the root. Runs once.
    virtual void kur() {}
    // For the constructor of the most derived type made from C++: sets the root and runs kur().
    void kokuKur(Kok &kok);

private:
    Kok *_kok = nullptr;
};

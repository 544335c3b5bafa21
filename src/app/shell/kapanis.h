#pragma once

#include <QObject>

#include <qcorotask.h>

#include <functional>

class PencereHizmeti;

// The close guard: turns the native close request into an orderly shutdown, run at most once.
class Kapanis : public QObject
{
    Q_OBJECT
public:
    explicit Kapanis(PencereHizmeti &pencere, QObject *parent = nullptr);

    bool kapaniyor() const { return _kapaniyor; }

    // Handles a close request: sends the exit notice, lifts the interception, destroys the window.
    QCoro::Task<> onWindowClose();

    // The exit notice awaited before the window goes; set by the panel service. It bounds its own
    // wait and never fails. Unset: nothing is sent.
    static std::function<QCoro::Task<>()> &cikisBildirimi();

private:
    PencereHizmeti &_pencere;
    bool _kapaniyor = false;
};

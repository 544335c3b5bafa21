#pragma once

#include <QObject>

#include <qcorotask.h>

class PencereHizmeti;

// The close guard: turns the native close request into an orderly shutdown, run at most once.
class Kapanis : public QObject
{
    Q_OBJECT
public:
    explicit Kapanis(PencereHizmeti &pencere, QObject *parent = nullptr);

    bool kapaniyor() const { return _kapaniyor; }

    // Handles a close request: sends the panel exit notice (at most 2 s, never fails), lifts the
    // interception, destroys the window.
    QCoro::Task<> onWindowClose();

private:
    PencereHizmeti &_pencere;
    bool _kapaniyor = false;
};

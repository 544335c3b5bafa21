#pragma once

#include <QObject>

#include <qcorotask.h>

class Mesajlar;
class PencereHizmeti;

// The close guard: turns the native close request into an orderly shutdown, run at most once.
class Kapanis : public QObject
{
    Q_OBJECT
public:
    // `mesajlar` sends the panel exit notice.
    Kapanis(PencereHizmeti &pencere, Mesajlar &mesajlar, QObject *parent = nullptr);

    bool kapaniyor() const { return _kapaniyor; }

    // Handles a close request: sends the panel exit notice (at most 2 s, never fails), lifts the
    // interception, destroys the window.
    QCoro::Task<> onWindowClose();

private:
    PencereHizmeti &_pencere;
    Mesajlar &_mesajlar;
    bool _kapaniyor = false;
};

/*
 * Turns the window's close request into a single shutdown: the first request sends the exit
 * notice, then lifts close interception and destroys the window, and later requests return at
 * once.
 */
#include "kapanis.h"

#include "mesajlar.h"
#include "pencere_hizmeti.h"

#include <QPointer>

Kapanis::Kapanis(PencereHizmeti &pencere, Mesajlar &mesajlar, QObject *parent)
    : QObject(parent)
    , _pencere(pencere)
    , _mesajlar(mesajlar)
{
    connect(&_pencere, &PencereHizmeti::kapatmaIstendi, this, [this] { onWindowClose(); });
}

QCoro::Task<> Kapanis::onWindowClose()
{
    if (_kapaniyor)
        co_return;
    _kapaniyor = true;
    // The window may be gone once the notice completes; then it is left alone.
    QPointer<PencereHizmeti> pencere(&_pencere);
    auto cikis = _mesajlar.cikis();
    co_await std::move(cikis);
    if (!pencere)
        co_return;
    pencere->kapatmayiEngelle(false);
    pencere->yokEt();
}

#include "kapanis.h"

#include "pencere_hizmeti.h"

Kapanis::Kapanis(PencereHizmeti &pencere, QObject *parent)
    : QObject(parent)
    , _pencere(pencere)
{
    connect(&_pencere, &PencereHizmeti::kapatmaIstendi, this, [this] { onWindowClose(); });
}

QCoro::Task<> Kapanis::onWindowClose()
{
    if (_kapaniyor)
        co_return;
    _kapaniyor = true;
    // The panel's exit notice goes here once the panel client exists; it bounds its own wait.
    co_await std::suspend_never{};
    _pencere.kapatmayiEngelle(false);
    _pencere.yokEt();
}

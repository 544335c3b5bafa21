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
    if (const auto &bildirim = cikisBildirimi())
        co_await bildirim();
    _pencere.kapatmayiEngelle(false);
    _pencere.yokEt();
}

std::function<QCoro::Task<>()> &Kapanis::cikisBildirimi()
{
    static std::function<QCoro::Task<>()> bildirim;
    return bildirim;
}

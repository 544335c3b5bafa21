#include "kapanis.h"

#include "mesajlar.h"
#include "pencere_hizmeti.h"

#include <QPointer>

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
    QPointer<PencereHizmeti> pencere(&_pencere);
    auto cikis = Mesajlar::ortak().cikis();
    co_await std::move(cikis);
    if (!pencere)
        co_return;
    pencere->kapatmayiEngelle(false);
    pencere->yokEt();
}

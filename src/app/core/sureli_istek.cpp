#include "sureli_istek.h"

#include "saat_zamanlayici.h"

#include <QNetworkAccessManager>
#include <QPointer>

#include <qcoronetworkreply.h>

QNetworkAccessManager &agYoneticisi()
{
    static auto *yonetici = new QNetworkAccessManager;
    return *yonetici;
}

QCoro::Task<SureliCevap> sureliIstek(QNetworkReply *cevap, Saat &saat, std::chrono::milliseconds limit)
{
    SureliCevap sonuc;
    sonuc.cevap.reset(cevap);
    auto doldu = std::make_shared<bool>(false);
    SaatZamanlayici sinir(saat);
    sinir.baslat(limit, [r = QPointer<QNetworkReply>(cevap), doldu] {
        if (r && !r->isFinished()) {
            *doldu = true;
            r->abort();
        }
    });
    if (!cevap->isFinished()) {
        auto bekleyen = qCoro(cevap);
        QCoro::Task<bool> bitis = bekleyen.waitForFinished();
        co_await bitis;
    }
    sinir.durdur();
    sonuc.doldu = *doldu;
    co_return std::move(sonuc);
}

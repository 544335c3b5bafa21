#include "ayarlar_ac.h"

#include "dil.h"
#include "kok.h"

#include <QFuture>
#include <QPointer>
#include <QPromise>

#include <memory>

#include <qcorofuture.h>

QCoro::Task<> ayarlarAc(Kok &kok, QObject *baglam, int sekme)
{
    QPointer<QObject> ben(baglam);
    if (kok.ayar.sifreVarMi()) {
        Ayar &ayar = kok.ayar;
        auto denetim = kok.sifreKutusu.denetle(dil(QStringLiteral("Ayarlar şifresi")),
                                               [&ayar](const QString &giris) { return ayar.sifreDogruMu(giris); });
        const SifreKutusu::Denetim sonuc = co_await std::move(denetim);
        if (sonuc == SifreKutusu::Denetim::Yanlis && ben)
            kok.bildirim.bildir(dil(QStringLiteral("Şifre yanlış")));
        if (sonuc != SifreKutusu::Denetim::Dogru)
            co_return;
    }
    if (!ben)
        co_return;

    // The page is pushed above the caller; it is closed once the stack is back to this depth.
    Gezgin &gezgin = kok.gezgin;
    const int derinlik = gezgin.derinlik();
    gezgin.ac(Gezgin::Sayfa::Ayarlar, {{QStringLiteral("sekme"), sekme}});
    if (gezgin.derinlik() <= derinlik)
        co_return;
    // One completion however often the depth changes meanwhile (a rebuild of the stack changes it
    // several times in a row): a signal awaited in a loop would be resumed once per change.
    auto soz = std::make_shared<QPromise<void>>();
    soz->start();
    auto baglanti = std::make_shared<QMetaObject::Connection>();
    *baglanti = QObject::connect(&gezgin, &Gezgin::derinlikChanged, &gezgin, [&gezgin, soz, baglanti, derinlik] {
        if (gezgin.derinlik() > derinlik)
            return;
        QObject::disconnect(*baglanti);
        soz->finish();
    });
    QFuture<void> kapanis = soz->future();
    co_await kapanis;
}

#include "ayarlar_ac.h"

#include "ayar.h"
#include "bildirim.h"
#include "dil.h"
#include "gezgin.h"
#include "sifre_sor.h"

#include <QFuture>
#include <QPointer>
#include <QPromise>

#include <memory>

#include <qcorofuture.h>

namespace {
const QString ayarlarSayfasi = QStringLiteral("settings/AyarlarGorunum.qml");
}

QCoro::Task<> ayarlarAc(QObject *baglam, int sekme)
{
    QPointer<QObject> ben(baglam);
    if (Ayar::ortak().sifreVarMi()) {
        auto soru = SifreSor::sor(dil(QStringLiteral("Ayarlar şifresi")), false);
        const std::optional<QString> giris = co_await std::move(soru);
        if (!giris)
            co_return;
        if (!Ayar::ortak().sifreDogruMu(*giris)) {
            if (ben)
                bildir(dil(QStringLiteral("Şifre yanlış")));
            co_return;
        }
    }
    if (!ben)
        co_return;

    // The page is pushed above the caller; it is closed once the stack is back to this depth.
    Gezgin &gezgin = Gezgin::ortak();
    const int derinlik = gezgin.derinlik();
    gezgin.ac(Gezgin::sayfa(ayarlarSayfasi), {{QStringLiteral("sekme"), sekme}});
    if (gezgin.derinlik() <= derinlik)
        co_return;
    // One completion however often the depth changes meanwhile (a rebuild of the stack changes it
    // several times in a row): a signal awaited in a loop would be resumed once per change.
    auto soz = std::make_shared<QPromise<void>>();
    soz->start();
    auto baglanti = std::make_shared<QMetaObject::Connection>();
    *baglanti = QObject::connect(&gezgin, &Gezgin::derinlikChanged, &gezgin, [soz, baglanti, derinlik] {
        if (Gezgin::ortak().derinlik() > derinlik)
            return;
        QObject::disconnect(*baglanti);
        soz->finish();
    });
    QFuture<void> kapanis = soz->future();
    co_await kapanis;
}

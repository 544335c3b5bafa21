#include "ayarlar_ac.h"

#include "ayar.h"
#include "bildirim.h"
#include "dil.h"
#include "gezgin.h"
#include "sifre_sor.h"

#include <QPointer>

#include <qcorosignal.h>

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
    while (gezgin.derinlik() > derinlik) {
        auto degisim = qCoro(&gezgin, &Gezgin::derinlikChanged);
        co_await std::move(degisim);
    }
}

/*
 * Compares the account key stored under "hesap" with this run's key. On a difference it clears
 * watch progress, the layout and the last radio station, then stores the new key and awaits that
 * write.
 */
#include "hesap.h"

#include "ayar.h"
#include "depo.h"
#include "duzen.h"
#include "izleme.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcHesap, "velmora.account")

QCoro::Task<bool> Hesap::denetle(KaynakHesap hesap, Depo &depo, Izleme &izleme, Duzen &duzen, Ayar &ayar)
{
    static const QString hesapAnahtari = QStringLiteral("hesap");
    const QString yeni = hesap.anahtar();
    const std::optional<QString> eski = depo.oku(hesapAnahtari);
    if (eski && *eski != yeni) {
        qCInfo(lcHesap) << "the account changed: forgetting the previous account's layout and progress";
        izleme.sifirla();
        duzen.sifirla();
        ayar.sonRadyo.clear();
        ayar.kaydet();
    }
    // An unchanged key needs no write. A first run, with nothing stored, resets nothing but still
    // stores the key.
    if (eski && *eski == yeni)
        co_return true;
    auto yazma = depo.yazBekle(hesapAnahtari, yeni);
    const bool yazildi = co_await std::move(yazma);
    if (!yazildi)
        qCWarning(lcHesap) << "the account key could not be stored";
    co_return yazildi;
}

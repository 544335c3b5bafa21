/*
 * Checks the account against the key stored under "hesap". A different stored key resets watch
 * progress, layout and the last radio station, and then the new key is written and awaited. An
 * unchanged key answers true without writing; otherwise the answer is whether the write succeeded.
 */
#include "hesap.h"

#include "ayar.h"
#include "depo.h"
#include "duzen.h"
#include "izleme.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcHesap, "velmora.account")

QCoro::Task<bool> Hesap::denetle(KaynakHesap hesap)
{
    static const QString hesapAnahtari = QStringLiteral("hesap");
    Depo &depo = Depo::ortak();
    const QString yeni = hesap.anahtar();
    const std::optional<QString> eski = depo.oku(hesapAnahtari);
    // A first run, with no stored key, resets nothing.
    if (eski && *eski != yeni) {
        qCInfo(lcHesap) << "the account changed: forgetting the previous account's layout and progress";
        Izleme::ortak().sifirla();
        Duzen::ortak().sifirla();
        Ayar::ortak().sonRadyo.clear();
        Ayar::ortak().kaydet();
    }
    if (eski && *eski == yeni)
        co_return true;
    auto yazma = depo.yazBekle(hesapAnahtari, yeni);
    const bool yazildi = co_await std::move(yazma);
    if (!yazildi)
        qCWarning(lcHesap) << "the account key could not be stored";
    co_return yazildi;
}

/*
 * Runs the parental-lock tab's actions as coroutines. Each invokable starts a task and returns at
 * once, and each task first awaits _eskiDogrula, which prompts for the current password only when
 * one is stored. After every await a QPointer to the object is checked, and the task stops if the
 * tab is gone. Results go to the shared settings store and to notices, and the degisti signal
 * follows the store's own.
 */
#include "ebeveyn_ayarlari.h"
#include "kok.h"

#include "ayar.h"
#include "bildirim.h"
#include "dil.h"
#include "sifre_sor.h"

#include <QPointer>

EbeveynAyarlari::EbeveynAyarlari(QObject *parent)
    : KokNesnesi(parent)
{
}

EbeveynAyarlari::EbeveynAyarlari(Kok &kok, QObject *parent)
    : EbeveynAyarlari(parent)
{
    kokuKur(kok);
}

void EbeveynAyarlari::kur()
{
    connect(&kok().ayar, &Ayar::degisti, this, &EbeveynAyarlari::degisti);
}

bool EbeveynAyarlari::sifreVar() const
{
    return kok().ayar.sifreVarMi();
}

bool EbeveynAyarlari::yetiskin() const
{
    return kok().ayar.yetiskin;
}

QCoro::Task<bool> EbeveynAyarlari::_eskiDogrula()
{
    Ayar &ayar = kok().ayar;
    // With no stored password there is nothing to check, so the first password is set without a
    // prompt.
    if (!ayar.sifreVarMi())
        co_return true;
    QPointer<EbeveynAyarlari> ben(this);
    // The root is held in a local so the notice after the await does not go through this object;
    // it is still sent only while the tab exists.
    Kok &k = kok();
    auto denetim = k.sifreKutusu.denetle(dil(QStringLiteral("Mevcut şifre")),
                                         [&ayar](const QString &giris) { return ayar.sifreDogruMu(giris); });
    const SifreKutusu::Denetim sonuc = co_await std::move(denetim);
    if (sonuc == SifreKutusu::Denetim::Yanlis && ben)
        k.bildirim.bildir(dil(QStringLiteral("Şifre yanlış")));
    // A cancelled prompt gives false like a wrong entry, but without a notice.
    co_return sonuc == SifreKutusu::Denetim::Dogru;
}

void EbeveynAyarlari::sifreBelirle()
{
    _sifreBelirle();
}

void EbeveynAyarlari::sifreKaldir()
{
    _sifreKaldir();
}

void EbeveynAyarlari::yetiskinYaz(bool acik)
{
    _yetiskin(acik);
}

QCoro::Task<> EbeveynAyarlari::_sifreBelirle()
{
    QPointer<EbeveynAyarlari> ben(this);
    auto dogrula = _eskiDogrula();
    const bool dogru = co_await std::move(dogrula);
    if (!dogru || !ben)
        co_return;
    auto soru = kok().sifreKutusu.sor(dil(QStringLiteral("Yeni şifre (en az 4 hane)")), true);
    const std::optional<QString> yeni = co_await std::move(soru);
    if (!yeni || !ben)
        co_return;
    // The raw entry goes to the store; the prompt's second argument asks for a new password.
    kok().ayar.sifreKoy(*yeni);
    kok().bildirim.bildir(dil(QStringLiteral("Ayarlar şifresi kaydedildi")));
}

QCoro::Task<> EbeveynAyarlari::_sifreKaldir()
{
    QPointer<EbeveynAyarlari> ben(this);
    auto dogrula = _eskiDogrula();
    const bool dogru = co_await std::move(dogrula);
    if (!dogru || !ben)
        co_return;
    kok().ayar.sifreKaldir();
    kok().bildirim.bildir(dil(QStringLiteral("Ayarlar şifresi kaldırıldı")));
}

QCoro::Task<> EbeveynAyarlari::_yetiskin(bool acik)
{
    Ayar &ayar = kok().ayar;
    // Only turning the switch on while it is off asks for the password; turning it off, or
    // switching on again when already on, is written at once.
    if (acik && !ayar.yetiskin) {
        QPointer<EbeveynAyarlari> ben(this);
        auto dogrula = _eskiDogrula();
        const bool dogru = co_await std::move(dogrula);
        if (!dogru || !ben) {
            // The switch shows the stored value again.
            if (ben)
                emit degisti();
            co_return;
        }
    }
    // The store's change signal, forwarded in kur, updates the switch after the save.
    ayar.yetiskin = acik;
    ayar.kaydet();
}

/*
 * Presents account details taken from the catalogue's account record on every property read.
 * Catalogue changes and language changes both emit degisti, so QML reads the texts again.
 */
#include "hesap_ayarlari.h"
#include "kok.h"

#include "dil.h"
#include "gezgin.h"
#include "json_cevir.h"
#include "veri.h"

namespace {
// Shown for a missing user name or an unknown expiry date.
const QString yok = QStringLiteral("\u2014");
}

HesapAyarlari::HesapAyarlari(QObject *parent)
    : KokNesnesi(parent)
{
}

HesapAyarlari::HesapAyarlari(Kok &kok, QObject *parent)
    : HesapAyarlari(parent)
{
    kokuKur(kok);
}

void HesapAyarlari::kur()
{
    connect(&kok().veri, &Veri::degisti, this, &HesapAyarlari::degisti);
    connect(&Dil::ortak(), &Dil::surumChanged, this, &HesapAyarlari::degisti);
}

QString HesapAyarlari::hesapIsmi() const
{
    const QString ad = Cevir::metin(kok().veri.hesap().value(QStringLiteral("username")));
    return ad.isEmpty() ? yok : ad;
}

QString HesapAyarlari::bitisTarihi() const
{
    const std::optional<QDateTime> bitis = kok().veri.bitisZamani();
    return bitis ? bitis->date().toString(QStringLiteral("dd/MM/yyyy")) : yok;
}

QString HesapAyarlari::deneme() const
{
    // Only the exact text "1" counts as a trial; any other value or a missing field gives "Hayır".
    const bool deneme = Cevir::metin(kok().veri.hesap().value(QStringLiteral("is_trial"))) == QLatin1String("1");
    return dil(deneme ? QStringLiteral("Evet") : QStringLiteral("Hayır"));
}

QString HesapAyarlari::versiyon() const
{
#ifdef _WIN32
    const QString sistem = QStringLiteral("windows");
#else
    const QString sistem = QStringLiteral("linux");
#endif
    // The platform word is chosen at compile time; the version text comes from the build
    // definition VELMORA_VERSION.
    return sistem + QLatin1Char(' ') + QStringLiteral(VELMORA_VERSION);
}

void HesapAyarlari::hesapDegistir()
{
    // The splash opens the account form at once, filled with the account in use; a dismissed
    // form carries on with it.
    kok().hesaplar.degisimIste();
    // The change request is made before the splash page replaces the current one.
    kok().gezgin.degistir(Gezgin::Sayfa::Acilis);
}

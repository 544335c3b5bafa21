/*
 * Backs the settings page for QML. It keeps the requested tab, maps it to the tab actually shown,
 * and builds the translated tab list on each read. kur ties the language version signal to
 * sekmelerChanged, so QML reads the names again in the new language.
 */
#include "ayarlar_ekran.h"
#include "kok.h"

#include "dil.h"
#include "gezgin.h"
#include "iz.h"

#include <QVariantMap>

AyarlarEkran::AyarlarEkran(QObject *parent)
    : Ekran(parent)
{
}

AyarlarEkran::AyarlarEkran(Kok &kok, QObject *parent)
    : AyarlarEkran(parent)
{
    kokuKur(kok);
}

void AyarlarEkran::kur()
{
    connect(&Dil::ortak(), &Dil::surumChanged, this, &AyarlarEkran::sekmelerChanged);
}

int AyarlarEkran::gosterilen() const
{
    // Example: sekme 7 or -1 shows 5 (Guncelle) and 2 shows 2; Guncelle itself is reached through
    // the second branch.
    return _sekme >= Hesap && _sekme < Guncelle ? _sekme : int(Guncelle);
}

QVariantList AyarlarEkran::sekmeler() const
{
    const struct { const char *ad, *ikon; } sekmeler[] = {
        {"Hesap", "hesap"},           {"Kategoriler", "liste"}, {"Oynatıcı", "oynat"},
        {"Ebeveyn kilidi", "kilit"}, {"Genel", "ayar"},          {"Güncelle", "guncelle"},
    };
    QVariantList l;
    for (const auto &s : sekmeler)
        l.append(QVariantMap{{QStringLiteral("ad"), dil(QString::fromUtf8(s.ad))},
                             {QStringLiteral("ikon"), QString::fromUtf8(s.ikon)}});
    return l;
}

void AyarlarEkran::sekmeSec(int i)
{
    const bool degisti = i != _sekme;
    _sekme = i;
    // The trace is written even when the same tab is clicked again; only the change signal is
    // skipped then.
    Iz::yaz(QStringLiteral("settings tab %1").arg(gosterilen()));
    if (degisti)
        emit sekmeChanged();
}

bool AyarlarEkran::_tus(int tus)
{
    if (tus != Qt::Key_Escape)
        return false;
    kapat();
    return true;
}

void AyarlarEkran::kapat()
{
    kok().gezgin.geri();
}

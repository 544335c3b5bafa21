/*
 * Serves the general settings tab through the root: the settings store, the language singleton,
 * the autostart entry, the picture caches and the layout. Language-dependent texts are computed on
 * each read and refreshed by the signals connected in kur. The layout reset takes two calls in
 * order: duzenSifirla opens the confirmation, and onayCevap closes it and acts only on yes.
 */
#include "genel_ayarlari.h"
#include "kok.h"

#include "ag_resim.h"
#include "ayar.h"
#include "bildirim.h"
#include "dil.h"
#include "duzen.h"
#include "gezgin.h"

#include <QVariantMap>

GenelAyarlari::GenelAyarlari(QObject *parent)
    : KokNesnesi(parent)
    , _acilis(Ayar::acilistaMi())
{
}

GenelAyarlari::GenelAyarlari(Kok &kok, QObject *parent)
    : GenelAyarlari(parent)
{
    kokuKur(kok);
}

void GenelAyarlari::kur()
{
    connect(&kok().ayar, &Ayar::degisti, this, &GenelAyarlari::degisti);
    connect(&Dil::ortak(), &Dil::surumChanged, this, &GenelAyarlari::degisti);
    connect(&Dil::ortak(), &Dil::surumChanged, this, &GenelAyarlari::seceneklerDegisti);
}

QString GenelAyarlari::dilEtiketi() const
{
    const QString kod = Dil::ortak().kod();
    if (kod == QLatin1String("tr"))
        return QStringLiteral("Dil / Language");
    if (kod == QLatin1String("fr"))
        return QStringLiteral("Langue / Language");
    if (kod == QLatin1String("de"))
        return QStringLiteral("Sprache / Language");
    return QStringLiteral("Language");
}

QVariantList GenelAyarlari::diller() const
{
    const QString kod = Dil::ortak().kod();
    const QString cihaz = kod == QLatin1String("tr")   ? QStringLiteral("Cihaz dili")
                          : kod == QLatin1String("fr") ? QStringLiteral("Langue de l'appareil")
                          : kod == QLatin1String("de") ? QStringLiteral("Gerätesprache")
                                                       : QStringLiteral("Device language");
    const std::pair<QString, QString> secenekler[] = {
        {QString(), cihaz},
        {QStringLiteral("tr"), QStringLiteral("Türkçe")},
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
    };
    QVariantList l;
    for (const auto &[deger, ad] : secenekler)
        l.append(QVariantMap{{QStringLiteral("deger"), deger}, {QStringLiteral("ad"), ad}});
    return l;
}

QString GenelAyarlari::arayuzDili() const
{
    return kok().ayar.arayuzDili;
}

void GenelAyarlari::dilSec(const QString &kod)
{
    // An empty code is accepted and stands for the device language; any other code must be in the
    // supported list, or nothing is stored.
    if (!kod.isEmpty() && !Dil::desteklenenler().contains(kod))
        return;
    Ayar &ayar = kok().ayar;
    ayar.arayuzDili = kod;
    ayar.kaydet();
    const QString once = Dil::ortak().kod();
    Dil::ortak().kur(kod);
    // The stored choice can change while the applied code stays the same; then no page rebuild is
    // needed.
    if (Dil::ortak().kod() == once)
        return; // the save above redrew the tab
    // The stack becomes home with settings above it on tab 4 (Genel), so the user stays on this
    // tab, now in the new language.
    kok().gezgin.bastanKur({
        QVariantMap{{QStringLiteral("adres"), Gezgin::adres(Gezgin::Sayfa::Ana)}},
        QVariantMap{{QStringLiteral("adres"), Gezgin::adres(Gezgin::Sayfa::Ayarlar)},
                    {QStringLiteral("ozellikler"), QVariantMap{{QStringLiteral("sekme"), 4}}}},
    });
}

void GenelAyarlari::acilisYaz(bool acik)
{
    // The switch shows what the system reads back, not the requested value, so after a failed
    // write it shows the real state.
    const bool yazildi = Ayar::acilistaYaz(acik);
    _acilis = Ayar::acilistaMi();
    emit degisti();
    if (!yazildi)
        kok().bildirim.bildir(dil(QStringLiteral("Ayar yazılamadı")));
}

void GenelAyarlari::onbellekTemizle()
{
    kok().resimler.temizle();
    kok().bildirim.bildir(dil(QStringLiteral("Önbellek temizlendi")));
}

void GenelAyarlari::duzenSifirla()
{
    // A second request while the confirmation is open changes nothing.
    if (_onayAcik)
        return;
    _onayAcik = true;
    emit onayAcikChanged();
}

void GenelAyarlari::onayCevap(bool evet)
{
    // An answer with no confirmation open is ignored, so a repeated answer cannot reset twice.
    if (!_onayAcik)
        return;
    _onayAcik = false;
    emit onayAcikChanged();
    if (!evet)
        return;
    kok().duzen.hepsiniSifirla();
    kok().bildirim.bildir(dil(QStringLiteral("Düzen sıfırlandı")));
}

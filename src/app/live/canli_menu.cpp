/*
 * Holds the context menu's state for the view: ac fills it and opens it, and sec closes it with
 * the chosen value; both emit degisti before their own signal, so the properties are already
 * current when the signal arrives.
 */
#include "canli_menu.h"

QVariantMap CanliMenu::_menuOge(const QString &deger, const QString &etiket, const QString &ipucu)
{
    return {{QStringLiteral("deger"), deger}, {QStringLiteral("etiket"), etiket}, {QStringLiteral("ipucu"), ipucu}};
}

QStringList CanliMenu::degerler() const
{
    QStringList l;
    for (const QVariant &o : _ogeler)
        l << o.toMap().value(QStringLiteral("deger")).toString();
    return l;
}

void CanliMenu::ac(const QString &baslik, const QVariantList &ogeler, QPointF konum)
{
    _acik = true;
    _baslik = baslik;
    _ogeler = ogeler;
    _konum = konum;
    emit degisti();
    emit acildi();
}

void CanliMenu::sec(const QString &deger)
{
    // An answer with no menu open is ignored, so secildi fires at most once per ac.
    if (!_acik)
        return;
    _acik = false;
    emit degisti();
    emit secildi(deger);
}

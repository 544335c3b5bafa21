/*
 * Filters a player's track list and builds the labels the screens show for single tracks. The name
 * form lowercases the language code and looks it up in a fixed table, and otherwise shows the code
 * in capitals; the code form takes the first non-empty of code, title and id.
 */
#include "iz_etiketi.h"

#include "dil.h"

#include <QHash>

namespace {

QString dilAdiyla(const MedyaIzi &iz)
{
    // Two- and three-letter codes map to the same name; a name is translated when it is looked up,
    // not when the table is built.
    static const QHash<QString, const char *> adlar{
        {QStringLiteral("tur"), "Türkçe"},     {QStringLiteral("tr"), "Türkçe"},
        {QStringLiteral("eng"), "İngilizce"},  {QStringLiteral("en"), "İngilizce"},
        {QStringLiteral("ger"), "Almanca"},    {QStringLiteral("deu"), "Almanca"},
        {QStringLiteral("de"), "Almanca"},     {QStringLiteral("fre"), "Fransızca"},
        {QStringLiteral("fra"), "Fransızca"},  {QStringLiteral("fr"), "Fransızca"},
        {QStringLiteral("ara"), "Arapça"},     {QStringLiteral("ar"), "Arapça"},
        {QStringLiteral("rus"), "Rusça"},      {QStringLiteral("ru"), "Rusça"},
        {QStringLiteral("spa"), "İspanyolca"}, {QStringLiteral("es"), "İspanyolca"},
        {QStringLiteral("ita"), "İtalyanca"},  {QStringLiteral("it"), "İtalyanca"},
        {QStringLiteral("bul"), "Bulgarca"},   {QStringLiteral("bg"), "Bulgarca"},
    };
    const QString c = iz.dil.toLower();
    QString n;
    if (const auto it = adlar.constFind(c); it != adlar.cend())
        n = dil(QString::fromUtf8(it.value()));
    else
        n = c.toUpper();
    const QString t = iz.baslik.trimmed();
    if (n.isEmpty() && t.isEmpty())
        return dil(QStringLiteral("İz {0}"), {iz.id});
    if (n.isEmpty())
        return t;
    // The title is compared ignoring case, so a title of "ENG" on an "eng" track shows just the
    // name.
    if (!t.isEmpty() && t.toLower() != c)
        return n + QStringLiteral(" · ") + t;
    return n;
}

QString koduyla(const MedyaIzi &iz)
{
    // Only emptiness is checked here; unlike the other form, a title of spaces is returned
    // untrimmed.
    return !iz.dil.isEmpty() ? iz.dil : !iz.baslik.isEmpty() ? iz.baslik : iz.id;
}

} // namespace

QList<MedyaIzi> IzEtiketi::gercekler(const QList<MedyaIzi> &izler)
{
    QList<MedyaIzi> l;
    for (const MedyaIzi &iz : izler)
        if (iz.id != QLatin1String("auto") && iz.id != QLatin1String("no"))
            l.append(iz);
    return l;
}

QString IzEtiketi::etiket(const MedyaIzi &iz, Bicim bicim)
{
    switch (bicim) {
    case Bicim::DilAdi:
        return dilAdiyla(iz);
    case Bicim::DilKodu:
        return koduyla(iz);
    }
    // Reached only for a value outside the enumeration.
    return iz.id;
}

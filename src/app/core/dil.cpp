/*
 * Keeps the single language object, which is created on first use and never deleted, and is shared
 * by C++ callers and QML. dil() translates unless the code is Turkish, then fills placeholders;
 * kur() changes the code and raises surum, whose signal re-runs bindings on kod, surum and bos.
 */
#include "dil.h"

#include "ceviri_tablosu.h"

#include <QLocale>
#include <QQmlEngine>

Dil &Dil::ortak()
{
    static Dil *tek = new Dil;
    return *tek;
}

Dil *Dil::create(QQmlEngine *, QJSEngine *)
{
    // Marking the object as C++-owned keeps the QML engine from deleting the shared instance.
    QQmlEngine::setObjectOwnership(&ortak(), QQmlEngine::CppOwnership);
    return &ortak();
}

Dil::Dil(QObject *parent)
    : QObject(parent)
{
}

const QStringList &Dil::desteklenenler()
{
    static const QStringList diller{QStringLiteral("tr"), QStringLiteral("en"), QStringLiteral("fr"),
                                    QStringLiteral("de")};
    return diller;
}

QString Dil::dil(const QString &metin, const QVariantList &degerler) const
{
    QString sonuc = metin;
    // Turkish texts are the table's keys, so they need no lookup; a text with no row keeps its
    // source form.
    if (_kod != QLatin1String("tr")) {
        if (const Ceviri *c = ceviriBul(metin)) {
            if (_kod == QLatin1String("fr"))
                sonuc = QString::fromUtf8(c->fr);
            else if (_kod == QLatin1String("de"))
                sonuc = QString::fromUtf8(c->de);
            else
                sonuc = QString::fromUtf8(c->en);
        }
    }
    for (int i = 0; i < degerler.size(); ++i) {
        const QVariant &d = degerler.at(i);
        QString yazi;
        if (d.typeId() == QMetaType::Double || d.typeId() == QMetaType::Float)
            // Plain decimal, shortest form that reads back the same: 1.5 → "1.5", 80.0 → "80".
            yazi = QString::number(d.toDouble(), 'f', QLocale::FloatingPointShortest);
        else
            yazi = d.toString();
        // Each value replaces every copy of its placeholder; a value holding "{1}" is filled in by
        // the next round.
        sonuc.replace(QLatin1Char('{') + QString::number(i) + QLatin1Char('}'), yazi);
    }
    return sonuc;
}

void Dil::kur(const QString &kod)
{
    const QString yeni = desteklenenler().contains(kod) ? kod : sistem();
    // No signal when the code stays the same, so bindings are not produced again.
    if (yeni == _kod)
        return;
    _kod = yeni;
    ++_surum;
    emit surumChanged();
}

QString Dil::sistemden(const QString &yerelAd)
{
    const QString ad = yerelAd.toLower();
    // Prefix match on the lower-cased name: "de_DE" gives "de"; "pt_BR" matches none and falls to
    // "en".
    for (const QString &d : desteklenenler())
        if (ad.startsWith(d))
            return d;
    return QStringLiteral("en");
}

QString Dil::sistem()
{
    return sistemden(QLocale::system().name());
}

QString dil(const QString &metin, const QVariantList &degerler)
{
    return Dil::ortak().dil(metin, degerler);
}

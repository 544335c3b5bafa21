/*
 * Describes the focused item in words and logs each change to the trace. tarif checks properties
 * in a fixed order: afis, satir, yazi, then ad together with sayi. An item that has several of
 * these gets the first match. izle attaches to one window at a time and drops the connection to
 * the previous window.
 */
#include "odak_izi.h"

#include "iz.h"
#include "kayitlar.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QVariantMap>

QString OdakIzi::tarif(QQuickItem *oge)
{
    if (!oge)
        return QStringLiteral("yok");
    // Needs both a valid value and convertibility to Afis; a card whose afis is unset falls
    // through to the later checks.
    if (const QVariant a = oge->property("afis"); a.isValid() && a.canConvert<Afis>())
        return QStringLiteral("kart ") + qvariant_cast<Afis>(a).ad().trimmed();
    if (const QVariant s = oge->property("satir"); s.isValid())
        return QStringLiteral("bolum ") + s.toMap().value(QStringLiteral("baslik")).toString();
    if (const QVariant y = oge->property("yazi"); y.isValid())
        return QStringLiteral("dugme ") + y.toString();
    if (const QVariant ad = oge->property("ad"); ad.isValid() && oge->property("sayi").isValid())
        return QStringLiteral("kategori ") + ad.toString();
    // Falls back to the object name, and to the C++ class name when the object name is empty.
    const QString ad = oge->objectName();
    return ad.isEmpty() ? QString::fromLatin1(oge->metaObject()->className()) : ad;
}

void OdakIzi::izle(QQuickItem *oge)
{
    QQuickWindow *p = oge ? oge->window() : nullptr;
    // The trace is checked only here: if it is off at the call, nothing is connected even if it is
    // turned on later.
    if (!Iz::acik() || !p || p == _pencere)
        return;
    if (_pencere)
        disconnect(_pencere, nullptr, this, nullptr);
    _pencere = p;
    connect(p, &QQuickWindow::activeFocusItemChanged, this, [this] {
        const QString t = tarif(_pencere ? _pencere->activeFocusItem() : nullptr);
        // Two consecutive items with the same words write only one line.
        if (t == _son)
            return;
        _son = t;
        Iz::yaz(QStringLiteral("focus ") + t);
    });
}

#pragma once

#include "kok_nesnesi.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The general tab: interface language, start with the system, clearing the image cache and
// resetting the whole list layout (after a confirmation).
class GenelAyarlari : public KokNesnesi
{
    Q_OBJECT
    QML_ELEMENT
    // "Dil / Language", … by the current language; not translated through the table.
    Q_PROPERTY(QString dilEtiketi READ dilEtiketi NOTIFY degisti)
    // Language chips [{deger, ad}]: the device language (""), tr, en, fr, de. They change with
    // the language only; the choice is `arayuzDili`.
    Q_PROPERTY(QVariantList diller READ diller NOTIFY seceneklerDegisti)
    // The stored interface language, "" for the device's.
    Q_PROPERTY(QString arayuzDili READ arayuzDili NOTIFY degisti)
    // Whether the system starts the program, as read back from the system.
    Q_PROPERTY(bool acilis READ acilis NOTIFY degisti)
    // The layout-reset confirmation is shown.
    Q_PROPERTY(bool onayAcik READ onayAcik NOTIFY onayAcikChanged)
public:
    // Made by QML: the root comes from the engine (see KokNesnesi).
    explicit GenelAyarlari(QObject *parent = nullptr);
    // Made from C++ with the root.
    explicit GenelAyarlari(Kok &kok, QObject *parent = nullptr);

    QString dilEtiketi() const;
    QVariantList diller() const;
    QString arayuzDili() const;
    bool acilis() const { return _acilis; }
    bool onayAcik() const { return _onayAcik; }

    // Stores the language and applies it. When the interface language really changed, every page
    // is rebuilt in it: the home screen alone, with the settings on "Genel" above it (no
    // password prompt, no transition).
    Q_INVOKABLE void dilSec(const QString &kod);
    // Writes the autostart entry, shows what the system then holds, "Ayar yazılamadı" on failure.
    Q_INVOKABLE void acilisYaz(bool acik);
    // Empties the picture caches, memory and disk ("Önbellek temizlendi"): every picture is
    // downloaded again. No store is touched.
    Q_INVOKABLE void onbellekTemizle();
    // "Düzeni sıfırla" asks first; only "Evet" resets (favourites, orders, hidden and removed
    // channels; the recently watched list stays).
    Q_INVOKABLE void duzenSifirla();
    Q_INVOKABLE void onayCevap(bool evet);

signals:
    void degisti();
    void seceneklerDegisti();
    void onayAcikChanged();

protected:
    void kur() override;

private:
    bool _acilis = false;
    bool _onayAcik = false;
};

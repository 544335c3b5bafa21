#pragma once

#include "kok_nesnesi.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The account tab: membership information from the catalogue's account record, the program's
// version, and the way to another source account through the splash's account form.
class HesapAyarlari : public KokNesnesi
{
    Q_OBJECT
    QML_ELEMENT
    // The account's user name; "—" when absent.
    Q_PROPERTY(QString hesapIsmi READ hesapIsmi NOTIFY degisti)
    // The account's expiry date as dd/MM/yyyy; "—" when unknown.
    Q_PROPERTY(QString bitisTarihi READ bitisTarihi NOTIFY degisti)
    // "Evet" for a trial subscription (is_trial "1"), otherwise "Hayır"; translated.
    Q_PROPERTY(QString deneme READ deneme NOTIFY degisti)
    // The platform and version, for example "windows 1.8.0".
    Q_PROPERTY(QString versiyon READ versiyon CONSTANT)
public:
    // Made by QML: the root comes from the engine (see KokNesnesi).
    explicit HesapAyarlari(QObject *parent = nullptr);
    // Made from C++ with the root.
    explicit HesapAyarlari(Kok &kok, QObject *parent = nullptr);

    QString hesapIsmi() const;
    QString bitisTarihi() const;
    QString deneme() const;
    QString versiyon() const;

    // Goes back to the splash with its account form open, filled with the account in use. A new
    // account is checked (another account forgets the layout and watch progress) and its
    // catalogue loaded; a dismissed form carries on with the account in use.
    Q_INVOKABLE void hesapDegistir();

signals:
    void degisti();

protected:
    void kur() override;
};

#pragma once

#include "kayitlar.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The search window of the live TV screen, used when "Tümü" is hidden: a text field and up to 50
// matching channels of the catalogue (plain lower-casing, the text as typed). It answers once,
// through `bitti`, with the chosen channel or with nothing.
class AramaPenceresi : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the live TV screen")
    Q_PROPERTY(QString sorgu READ sorgu NOTIFY degisti)
    // Kanal values.
    Q_PROPERTY(QVariantList sonuclar READ sonuclarDegeri NOTIFY degisti)
public:
    static constexpr qsizetype enFazla = 50;

    explicit AramaPenceresi(QList<Kanal> kanallar, QObject *parent = nullptr);

    QString sorgu() const { return _sorgu; }
    const QList<Kanal> &sonuclar() const { return _sonuclar; }
    QVariantList sonuclarDegeri() const;

    // The field's text changed.
    Q_INVOKABLE void metinDegis(const QString &metin);
    // Enter in the field: the first result, when there is one.
    Q_INVOKABLE void gonder();
    // A result row was tapped.
    Q_INVOKABLE void sec(int indeks);
    // Closed without a choice.
    Q_INVOKABLE void kapat();
    bool bittiMi() const { return _bitti; }

signals:
    void degisti();
    // The answer: a Kanal, or an invalid QVariant.
    void bitti(const QVariant &kanal);

private:
    void _bitir(const QVariant &kanal);

    QList<Kanal> _kanallar;
    QString _sorgu;
    QList<Kanal> _sonuclar;
    bool _bitti = false;
};

#pragma once

#include "kanal_aramasi.h"
#include "kayitlar.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The search window of the live TV screen, used when "Tümü" is hidden: a text field and up to 50
// matching channels of the catalogue (plain lower-casing, the text as typed). Up and Down in the
// field move a highlight through the results; every change of the text puts it back on the first
// one, so Enter right after typing takes the first result. It answers once, through `bitti`, with
// the chosen channel or with nothing.
class AramaPenceresi : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the live TV screen")
    Q_PROPERTY(QString sorgu READ sorgu NOTIFY degisti)
    // Kanal values.
    Q_PROPERTY(QVariantList sonuclar READ sonuclarDegeri NOTIFY degisti)
    // The highlighted result, -1 when there is none.
    Q_PROPERTY(int secili READ secili NOTIFY seciliDegisti)
public:
    static constexpr qsizetype enFazla = 50;

    explicit AramaPenceresi(QList<Kanal> kanallar, QObject *parent = nullptr);

    QString sorgu() const { return _sorgu; }
    const QList<Kanal> &sonuclar() const { return _sonuclar; }
    QVariantList sonuclarDegeri() const;

    // The field's text changed.
    Q_INVOKABLE void metinDegis(const QString &metin);
    int secili() const { return _secili; }

    // Up (-1) or Down (+1) in the field: the highlight moves one result, stopping at either end.
    Q_INVOKABLE void secimTasi(int yon);
    // Enter in the field: the highlighted result, when there is one.
    Q_INVOKABLE void gonder();
    // A result row was tapped.
    Q_INVOKABLE void sec(int indeks);
    // Closed without a choice.
    Q_INVOKABLE void kapat();
    bool bittiMi() const { return _bitti; }

signals:
    void degisti();
    void seciliDegisti();
    // The answer: a Kanal, or an invalid QVariant.
    void bitti(const QVariant &kanal);

private:
    void _bitir(const QVariant &kanal);

    PencereAramasi _arama;
    QString _sorgu;
    QList<Kanal> _sonuclar;
    int _secili = -1;
    bool _bitti = false;
};

#pragma once

#include "kok_nesnesi.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The player tab: live stream format, picture fit, buffer level and hardware decoding. A choice
// is stored and saved at once and applies to the next player opened.
class OynaticiAyarlari : public KokNesnesi
{
    Q_OBJECT
    QML_ELEMENT
    // Chips as [{deger, ad}], `ad` translated ("HLS (m3u8)" is shown as it is). They change with
    // the language only: the choice is apart (`bicim`, `oran`, `tampon`), so choosing a chip
    // leaves the chips, and the one with the focus, in place.
    Q_PROPERTY(QVariantList bicimler READ bicimler NOTIFY seceneklerDegisti)
    Q_PROPERTY(QVariantList oranlar READ oranlar NOTIFY seceneklerDegisti)
    Q_PROPERTY(QVariantList tamponlar READ tamponlar NOTIFY seceneklerDegisti)
    // The stored choices; a stored buffer that is none of the four levels matches no chip.
    Q_PROPERTY(QString bicim READ bicim NOTIFY degisti)
    Q_PROPERTY(QString oran READ oran NOTIFY degisti)
    Q_PROPERTY(int tampon READ tampon NOTIFY degisti)
    Q_PROPERTY(bool donanim READ donanim NOTIFY degisti)
public:
    // Made by QML: the root comes from the engine (see KokNesnesi).
    explicit OynaticiAyarlari(QObject *parent = nullptr);
    // Made from C++ with the root.
    explicit OynaticiAyarlari(Kok &kok, QObject *parent = nullptr);

    QVariantList bicimler() const;
    QVariantList oranlar() const;
    QVariantList tamponlar() const;
    QString bicim() const;
    QString oran() const;
    int tampon() const;
    bool donanim() const;

    // Values that are not offered are ignored.
    Q_INVOKABLE void bicimSec(const QString &bicim);
    Q_INVOKABLE void oranSec(const QString &oran);
    Q_INVOKABLE void tamponSec(int mib);
    Q_INVOKABLE void donanimYaz(bool acik);

signals:
    void degisti();
    void seceneklerDegisti();

protected:
    void kur() override;
};

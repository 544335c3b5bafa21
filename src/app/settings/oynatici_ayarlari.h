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
    // Chips as [{deger, ad, secili}], `ad` translated ("HLS (m3u8)" is shown as it is).
    Q_PROPERTY(QVariantList bicimler READ bicimler NOTIFY degisti)
    Q_PROPERTY(QVariantList oranlar READ oranlar NOTIFY degisti)
    Q_PROPERTY(QVariantList tamponlar READ tamponlar NOTIFY degisti)
    Q_PROPERTY(bool donanim READ donanim NOTIFY degisti)
public:
    // Made by QML: the root comes from the engine (see KokNesnesi).
    explicit OynaticiAyarlari(QObject *parent = nullptr);
    // Made from C++ with the root.
    explicit OynaticiAyarlari(Kok &kok, QObject *parent = nullptr);

    QVariantList bicimler() const;
    QVariantList oranlar() const;
    // A stored buffer that is none of the four levels selects no chip.
    QVariantList tamponlar() const;
    bool donanim() const;

    // Values that are not offered are ignored.
    Q_INVOKABLE void bicimSec(const QString &bicim);
    Q_INVOKABLE void oranSec(const QString &oran);
    Q_INVOKABLE void tamponSec(int mib);
    Q_INVOKABLE void donanimYaz(bool acik);

signals:
    void degisti();

protected:
    void kur() override;
};

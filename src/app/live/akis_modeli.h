#pragma once

#include "yerinde_model.h"

#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One row of the guide panel's programme list.
struct AkisSatiri
{
    QString anahtar; // the programme's start and title: unique within a day's listing
    QString saat;
    QString ad;
    QString aciklama;
    bool simdiki = false;
    bool bitti = false;
    double ilerleme = 0;

    bool operator==(const AkisSatiri &) const = default;
};

// The guide panel's programmes of the chosen day. Rebuilt at every clock tick and every arrival,
// it changes in place: the running programme's progress is one changed row, and the view keeps
// its scroll position and its highlighted row.
class AkisModeli : public YerindeListeModeli
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of the live screen's guide")
    Q_PROPERTY(int sayi READ rowCount NOTIFY sayiDegisti)
public:
    enum Rol { SaatRol = Qt::UserRole + 1, AdRol, AciklamaRol, SimdikiRol, BittiRol, IlerlemeRol };
    using YerindeListeModeli::YerindeListeModeli;

    void guncelle(QList<AkisSatiri> satirlar);
    const QList<AkisSatiri> &satirlar() const { return _satirlar; }

    QVariant data(const QModelIndex &indeks, int rol) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void sayiDegisti();

protected:
    int satirSayisi() const override { return int(_satirlar.size()); }

private:
    QList<AkisSatiri> _satirlar;
    const QList<AkisSatiri> *_eski = nullptr;
};

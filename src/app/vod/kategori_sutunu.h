#pragma once

#include "yerinde_model.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The browser's category column: rows {id, ad, sayi, devam} top to bottom, changed in place when
// the column is built again (a continue row appearing, counts, a new language), so that the rows
// and the focused one stay. The selection is not part of a row: the view reads it from the screen.
class KategoriSutunu : public YerindeListeModeli
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The browser makes its category column")
public:
    enum Rol { KimlikRol = Qt::UserRole + 1, AdRol, SayiRol, DevamRol };

    explicit KategoriSutunu(QObject *parent = nullptr);

    // Makes the rows these; false when nothing changed.
    bool guncelle(const QVariantList &satirlar);
    const QVariantList &satirlar() const { return _satirlar; }
    // The row of a category id, -1 when none.
    Q_INVOKABLE int sira(const QString &id) const;

    QVariant data(const QModelIndex &i, int rol) const override;
    QHash<int, QByteArray> roleNames() const override;

protected:
    int satirSayisi() const override { return int(_satirlar.size()); }

private:
    static QList<QString> kimlikler(const QVariantList &satirlar);

    QVariantList _satirlar;
    // The old rows while guncelle() changes them.
    const QVariantList *_eski = nullptr;
};

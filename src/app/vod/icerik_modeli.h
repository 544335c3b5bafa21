#pragma once

#include "icerik_listesi.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

// The browser's grid as a model, so that the grid builds only the cells it shows.
class IcerikModeli : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The browser makes its grid model")
public:
    enum Rol { AfisRol = Qt::UserRole + 1, IlerlemeRol, EtiketRol };

    explicit IcerikModeli(QObject *parent = nullptr);

    void kur(IcerikListesi liste);
    const IcerikListesi &liste() const { return _liste; }

    int rowCount(const QModelIndex &ust = {}) const override;
    QVariant data(const QModelIndex &i, int rol) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    IcerikListesi _liste;
};

#pragma once

#include <QAbstractListModel>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The episode rows of the series page's selected season, one row per place in the list: a row
// whose episode or values change (another season, progress after playing) is changed where it
// stands and the list only grows or shrinks at its end, so that the rows, the focused one and the
// scroll offset stay when another season is chosen or the player closes.
class BolumModeli : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The series page makes its episode list")
public:
    enum Rol { SatirRol = Qt::UserRole + 1 };

    explicit BolumModeli(QObject *parent = nullptr);

    // The rows become these ({ad, baslik, sure, ozet, resim, ilerleme, izlendi} each).
    void guncelle(const QVariantList &satirlar);
    const QVariantList &satirlar() const { return _satirlar; }

    int rowCount(const QModelIndex &ust = {}) const override;
    QVariant data(const QModelIndex &i, int rol) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QVariantList _satirlar;
};

#pragma once

#include "icerik_listesi.h"
#include "yerinde_model.h"

#include <QtQml/qqmlregistration.h>

// The browser's grid as a model, so that the grid builds only the cells it shows. A list of other
// content (another category, a search) replaces the rows (kur); the same list built again
// (back from a detail page: progress, the continue list's order) changes the rows in place
// (guncelle), so that the cells, the focused card and the scroll position stay.
class IcerikModeli : public YerindeListeModeli
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The browser makes its grid model")
public:
    enum Rol { AfisRol = Qt::UserRole + 1, IlerlemeRol, EtiketRol };

    explicit IcerikModeli(QObject *parent = nullptr);

    void kur(IcerikListesi liste);
    void guncelle(IcerikListesi liste);
    const IcerikListesi &liste() const { return _liste; }
    // The row of an entry's key (see anahtar), -1 when none.
    int sira(const QString &anahtar) const;
    // The key of the entry at `i`: its item's id, unique within the list (a repeated id gets its
    // repetition count after it).
    QString anahtar(int i) const;

    QVariant data(const QModelIndex &i, int rol) const override;
    QHash<int, QByteArray> roleNames() const override;

protected:
    int satirSayisi() const override { return int(_liste.size()); }

private:
    static QList<QString> anahtarlar(const IcerikListesi &liste);

    IcerikListesi _liste;
    // The old list while guncelle() changes the rows.
    const IcerikListesi *_eski = nullptr;
    QList<QString> _anahtarlar;
};

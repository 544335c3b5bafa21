#pragma once

#include "yerinde_model.h"

#include <QList>
#include <QString>

// The rows of the categories tab. A rebuild of the same categories changes the rows in place: a
// moved category is a row move, a shown or hidden one a changed row, so the view keeps its
// scroll position and the row that has the focus. A list of other categories is a reset.
class KategoriSatirlari : public YerindeListeModeli
{
    Q_OBJECT
public:
    struct Satir
    {
        QString kimlik;
        // "✓   3. Spor", "✕   4. Haber   — gizli"
        QString etiket;
        bool gizli = false;
        // Whether ▲ / ▼ can move the row.
        bool yukari = false;
        bool asagi = false;
        bool operator==(const Satir &) const = default;
    };
    enum Rol { Kimlik = Qt::UserRole + 1, Etiket, Gizli, Yukari, Asagi };

    using YerindeListeModeli::YerindeListeModeli;

    QVariant data(const QModelIndex &i, int rol) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<Satir> &satirlar() const { return _satirlar; }
    // Turns the rows into `yeni`, in place where both hold the same categories.
    void guncelle(QList<Satir> yeni);

protected:
    int satirSayisi() const override { return int(_satirlar.size()); }

private:
    QList<Satir> _satirlar;
    // The rows before the change under way; null outside one.
    const QList<Satir> *_eski = nullptr;
};

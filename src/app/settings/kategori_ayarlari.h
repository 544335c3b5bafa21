#pragma once

#include "kategori_satirlari.h"
#include "kok_nesnesi.h"

#include <QAbstractItemModel>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The categories tab: the live TV category list as the user arranged it, hidden ones included,
// with Favoriler, Tümü and (while something was watched) Son İzlenenler. A row is shown or hidden
// by a click, moved by ▲ ▼ or by dragging its handle; "Sıfırla" returns to the server's order
// with every category shown. Every change is stored in the layout at once; the tab keeps nothing.
class KategoriAyarlari : public KokNesnesi
{
    Q_OBJECT
    QML_ELEMENT
    // The rows (roles kimlik, etiket, gizli, yukari, asagi; see KategoriSatirlari), changed in
    // place whenever the layout, the catalogue or the language changes.
    Q_PROPERTY(QAbstractItemModel *satirlar READ satirModeli CONSTANT)
public:
    // Made by QML: the root comes from the engine (see KokNesnesi).
    explicit KategoriAyarlari(QObject *parent = nullptr);
    // Made from C++ with the root.
    explicit KategoriAyarlari(Kok &kok, QObject *parent = nullptr);

    QAbstractItemModel *satirModeli() { return &_satirlar; }
    const QList<KategoriSatirlari::Satir> &satirlar() const { return _satirlar.satirlar(); }

    // A click on a row: shows or hides it; Favoriler cannot be hidden ("Favoriler gizlenemez").
    Q_INVOKABLE void degis(int sira);
    // ▲ (-1) or ▼ (+1) on the row at `sira`; nothing past either end.
    Q_INVOKABLE void tasi(int sira, int adim);
    // A row dragged from `eski` and dropped at the gap `yeni`, counted before the row is taken out
    // (0 = above the first row, the row count = below the last).
    Q_INVOKABLE void surukle(int eski, int yeni);
    Q_INVOKABLE void sifirla();

protected:
    void kur() override;

private:
    void _yenile();

    KategoriSatirlari _satirlar{this};
};

#pragma once

#include <QAbstractListModel>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace YerindeDegisim {

// The steps that turn a list keyed `eski` into one keyed `yeni`, in order, each on the list as the
// steps before it left it: remove `adet` rows from `yer`; move the row at `yer` so that it ends
// up at `hedef`; insert `adet` rows at `yer`, taken from `yeni` from `kaynak` on.
struct Adim
{
    enum Tur { Sil, Tasi, Ekle } tur;
    int yer;
    int adet;
    int hedef;  // Tasi
    int kaynak; // Ekle
};

// The steps (none when the keys are the same), or nothing when the lists share less than half
// their rows or the moves would cost more than `sinir` row visits (then a reset is cheaper). Keys
// must be unique within each list.
std::optional<QList<Adim>> adimlar(const QList<QString> &eski, const QList<QString> &yeni,
                                   qint64 sinir = 4'000'000);
std::optional<QList<Adim>> adimlar(const QList<QByteArrayView> &eski, const QList<QByteArrayView> &yeni,
                                   qint64 sinir = 4'000'000);

} // namespace YerindeDegisim

// A list model whose rows change in place: a rebuilt list reaches the views as the rows removed,
// moved, inserted and changed, not as a reset, so a view keeps its scroll position, its current
// row and the item that has the keyboard focus.
//
// A subclass keeps its rows in a list of its own and, to replace them, keeps the old list alive,
// puts the new one in place and calls satirlariDegistir() with both lists' keys. While that runs
// the rows are half old, half new: data() reads each row where satirKaynagi() says. The row count
// is the base's; the subclass gives the count of its current list as satirSayisi().
class YerindeListeModeli : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &ust = {}) const final;

protected:
    // Where row `satir` reads its values: the old list or the new one, at `yer`. Outside a change
    // every row reads the current list at its own index.
    struct SatirKaynagi
    {
        bool eski;
        int yer;
    };
    SatirKaynagi satirKaynagi(int satir) const;

    // The number of rows of the current list.
    virtual int satirSayisi() const = 0;

    // Turns the rows keyed `eski` into rows keyed `yeni`: the rows whose key is gone are removed,
    // the fewest rows are moved, the new ones inserted; then the rows whose key stayed but for
    // which `ayni(eskiYer, yeniYer)` is false are reported changed. Keys are unique within each
    // list. A reset instead when the lists share less than half their rows, or when moving row by
    // row would cost too much.
    void satirlariDegistir(const QList<QString> &eski, const QList<QString> &yeni,
                           const std::function<bool(int eskiYer, int yeniYer)> &ayni);
    // The same with keys that are views into the rows themselves (no copies made).
    void satirlariDegistir(const QList<QByteArrayView> &eski, const QList<QByteArrayView> &yeni,
                           const std::function<bool(int eskiYer, int yeniYer)> &ayni);

private:
    void _uygula(int eskiSayi, const std::optional<QList<YerindeDegisim::Adim>> &adimlar,
                 const std::function<bool(int, int)> &ayni);

    // The rows while a change runs; empty otherwise.
    QList<SatirKaynagi> _satirlar;
    bool _degisiyor = false;
};

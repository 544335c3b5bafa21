#include "yerinde_model.h"

#include <QHash>

#include <algorithm>
#include <vector>

namespace YerindeDegisim {

namespace {

// A run of keys inside a list.
template <class K>
struct AnahtarDilimi
{
    const K *bas;
    qsizetype boy;
    AnahtarDilimi(const K *b, qsizetype n)
        : bas(b)
        , boy(n)
    {
    }
    qsizetype size() const { return boy; }
    const K &operator[](qsizetype i) const { return bas[i]; }
};

// Which of `dizi` form its longest strictly rising run (not necessarily adjacent): those rows stay
// where they are and every other one is moved.
std::vector<bool> enUzunArtan(const QList<int> &dizi)
{
    const int n = int(dizi.size());
    std::vector<int> sonlar;       // sonlar[k]: position of the smallest last value of a run of k + 1
    std::vector<int> onceki(n, -1); // the position before each in its run
    for (int i = 0; i < n; ++i) {
        const auto yer = std::lower_bound(sonlar.begin(), sonlar.end(), dizi[i],
                                          [&](int p, int deger) { return dizi[p] < deger; });
        if (yer != sonlar.begin())
            onceki[i] = *(yer - 1);
        if (yer == sonlar.end())
            sonlar.push_back(i);
        else
            *yer = i;
    }
    std::vector<bool> tutulan(n, false);
    for (int p = sonlar.empty() ? -1 : sonlar.back(); p >= 0; p = onceki[p])
        tutulan[p] = true;
    return tutulan;
}

} // namespace

// The steps for the parts of the lists between a shared start and a shared end: `eski` and `yeni`
// without them, `bas` rows after the list's start. `toplam` is the size of the larger whole list.
template <class K>
std::optional<QList<Adim>> ortaAdimlari(AnahtarDilimi<K> eski, AnahtarDilimi<K> yeni, int bas, int toplam, qint64 sinir)
{
    const int m = int(eski.size());
    const int n = int(yeni.size());

    QHash<K, int> yeniYeri;
    yeniYeri.reserve(n);
    for (int i = 0; i < n; ++i)
        yeniYeri.insert(yeni[i], i);

    // Each old row's place in the new list, -1 when it is gone.
    QList<int> hedef(m);
    int ortak = 0;
    for (int i = 0; i < m; ++i) {
        hedef[i] = yeniYeri.value(eski[i], -1);
        ortak += hedef[i] >= 0;
    }
    // Compared over the whole lists: a long shared start and end count as shared rows.
    if (2 * qint64(ortak + toplam - std::max(m, n)) < toplam)
        return std::nullopt;

    QList<Adim> sonuc;
    for (int i = m - 1; i >= 0;) {
        if (hedef[i] >= 0) {
            --i;
            continue;
        }
        const int son = i;
        while (i >= 0 && hedef[i] < 0)
            --i;
        sonuc.append({Adim::Sil, bas + i + 1, son - i, 0, 0});
    }

    // The rows left, by their place in the new list.
    QList<int> satirlar;
    satirlar.reserve(n);
    for (const int h : hedef)
        if (h >= 0)
            satirlar.append(h);
    const std::vector<bool> tutulan = enUzunArtan(satirlar);
    std::vector<bool> var(n, false), yerinde(n, false);
    for (int i = 0; i < satirlar.size(); ++i) {
        var[satirlar[i]] = true;
        yerinde[satirlar[i]] = tutulan[i];
    }

    // In the new order, each row that must move or come in goes right after the row before it in
    // the new list (or first): rows placed so stay next to each other, and the rows that stayed
    // are already in order, so the list ends up in the new order.
    qint64 maliyet = 0;
    for (int i = 0; i < n;) {
        if (yerinde[i]) {
            ++i;
            continue;
        }
        const int sonra = i == 0 ? 0 : int(satirlar.indexOf(i - 1)) + 1;
        maliyet += satirlar.size();
        if (!var[i]) {
            int j = i;
            while (j < n && !var[j])
                ++j;
            sonuc.append({Adim::Ekle, bas + sonra, j - i, 0, bas + i});
            for (int k = i; k < j; ++k)
                satirlar.insert(sonra + (k - i), k);
            maliyet += satirlar.size();
            i = j;
        } else {
            const int yer = int(satirlar.indexOf(i));
            maliyet += satirlar.size();
            const int varis = yer < sonra ? sonra - 1 : sonra;
            if (yer != varis) {
                sonuc.append({Adim::Tasi, bas + yer, 1, bas + varis, 0});
                satirlar.move(yer, varis);
            }
            ++i;
        }
        if (maliyet > sinir)
            return std::nullopt;
    }
    return sonuc;
}

template <class K>
std::optional<QList<Adim>> adimlariBul(const QList<K> &eski, const QList<K> &yeni, qint64 sinir)
{
    const qsizetype m = eski.size();
    const qsizetype n = yeni.size();
    if (m == 0 || n == 0)
        return std::nullopt;
    // An edit touches a few rows: what comes before and after them is passed over by comparing
    // keys in order, without hashing the whole lists.
    qsizetype bas = 0;
    while (bas < m && bas < n && eski[bas] == yeni[bas])
        ++bas;
    qsizetype son = 0;
    while (son < m - bas && son < n - bas && eski[m - 1 - son] == yeni[n - 1 - son])
        ++son;
    if (bas + son == m && bas + son == n)
        return QList<Adim>{};
    return ortaAdimlari(AnahtarDilimi<K>(eski.constData() + bas, m - bas - son),
                        AnahtarDilimi<K>(yeni.constData() + bas, n - bas - son), int(bas), int(std::max(m, n)), sinir);
}

std::optional<QList<Adim>> adimlar(const QList<QString> &eski, const QList<QString> &yeni, qint64 sinir)
{
    return adimlariBul(eski, yeni, sinir);
}

std::optional<QList<Adim>> adimlar(const QList<QByteArrayView> &eski, const QList<QByteArrayView> &yeni, qint64 sinir)
{
    return adimlariBul(eski, yeni, sinir);
}

} // namespace YerindeDegisim

int YerindeListeModeli::rowCount(const QModelIndex &ust) const
{
    if (ust.isValid())
        return 0;
    return _degisiyor ? int(_satirlar.size()) : satirSayisi();
}

YerindeListeModeli::SatirKaynagi YerindeListeModeli::satirKaynagi(int satir) const
{
    return _degisiyor ? _satirlar[satir] : SatirKaynagi{false, satir};
}

void YerindeListeModeli::satirlariDegistir(const QList<QString> &eski, const QList<QString> &yeni,
                                            const std::function<bool(int, int)> &ayni)
{
    _uygula(int(eski.size()), YerindeDegisim::adimlar(eski, yeni), ayni);
}

void YerindeListeModeli::satirlariDegistir(const QList<QByteArrayView> &eski, const QList<QByteArrayView> &yeni,
                                            const std::function<bool(int, int)> &ayni)
{
    _uygula(int(eski.size()), YerindeDegisim::adimlar(eski, yeni), ayni);
}

void YerindeListeModeli::_uygula(int eskiSayi, const std::optional<QList<YerindeDegisim::Adim>> &adimlar,
                                 const std::function<bool(int, int)> &ayni)
{
    _satirlar.clear();
    for (int i = 0; i < eskiSayi; ++i)
        _satirlar.append({true, i});
    _degisiyor = true;

    if (!adimlar) {
        beginResetModel();
        _degisiyor = false;
        _satirlar.clear();
        endResetModel();
        return;
    }

    using YerindeDegisim::Adim;
    for (const Adim &a : *adimlar) {
        switch (a.tur) {
        case Adim::Sil:
            beginRemoveRows({}, a.yer, a.yer + a.adet - 1);
            _satirlar.remove(a.yer, a.adet);
            endRemoveRows();
            break;
        case Adim::Tasi:
            // Qt names the row before which the moved row goes, counted before the move.
            beginMoveRows({}, a.yer, a.yer, {}, a.hedef > a.yer ? a.hedef + 1 : a.hedef);
            _satirlar.move(a.yer, a.hedef);
            endMoveRows();
            break;
        case Adim::Ekle:
            beginInsertRows({}, a.yer, a.yer + a.adet - 1);
            for (int k = 0; k < a.adet; ++k)
                _satirlar.insert(a.yer + k, {false, a.kaynak + k});
            endInsertRows();
            break;
        }
    }

    const QList<SatirKaynagi> son = std::exchange(_satirlar, {});
    _degisiyor = false;
    int bas = -1;
    for (int r = 0; r <= son.size(); ++r) {
        const bool degisti = r < son.size() && son[r].eski && !ayni(son[r].yer, r);
        if (degisti && bas < 0) {
            bas = r;
        } else if (!degisti && bas >= 0) {
            emit dataChanged(index(bas), index(r - 1));
            bas = -1;
        }
    }
}

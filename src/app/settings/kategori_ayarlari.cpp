/*
 * Turns the layout's view of the live TV categories into rows for the categories tab and passes
 * each edit to the layout. The list is recomputed from the catalogue and the layout on every
 * action, so a row index from QML refers to the current arrangement. The model is refreshed only
 * through the layout, catalogue and language signals connected in kur.
 */
#include "kategori_ayarlari.h"
#include "kok.h"

#include "bildirim.h"
#include "dil.h"
#include "duzen.h"
#include "veri.h"


namespace {

// The tab's list, built anew for every use.
QList<Kategori> liste(const Kok &kok)
{
    return kok.izdusum.kategoriler(kok.veri.tvKategoriler(), true);
}

} // namespace

KategoriAyarlari::KategoriAyarlari(QObject *parent)
    : KokNesnesi(parent)
{
}

KategoriAyarlari::KategoriAyarlari(Kok &kok, QObject *parent)
    : KategoriAyarlari(parent)
{
    kokuKur(kok);
}

void KategoriAyarlari::kur()
{
    connect(&kok().duzen, &Duzen::degisti, this, &KategoriAyarlari::_yenile);
    connect(&kok().veri, &Veri::degisti, this, &KategoriAyarlari::_yenile);
    connect(&Dil::ortak(), &Dil::surumChanged, this, &KategoriAyarlari::_yenile);
    // Filled once here so the tab has rows before any signal arrives.
    _yenile();
}

void KategoriAyarlari::_yenile()
{
    const Duzen &duzen = kok().duzen;
    const QList<Kategori> l = liste(kok());
    QList<KategoriSatirlari::Satir> satirlar;
    satirlar.reserve(l.size());
    for (qsizetype i = 0; i < l.size(); ++i) {
        const bool gizli = duzen.katGizliMi(l[i].id);
        // Example: a hidden third row named News reads "✕   3. News   — gizli".
        QString etiket = (gizli ? QStringLiteral("\u2715") : QStringLiteral("\u2713")) + QStringLiteral("   ")
                         + QString::number(i + 1) + QStringLiteral(". ") + l[i].ad;
        if (gizli)
            etiket += dil(QStringLiteral("   — gizli"));
        // The first row cannot move up and the last cannot move down, which sets the ▲ ▼ flags.
        satirlar.append({l[i].id, etiket, gizli, i > 0, i < l.size() - 1});
    }
    _satirlar.guncelle(std::move(satirlar));
}

void KategoriAyarlari::degis(int sira)
{
    const QList<Kategori> l = liste(kok());
    // An index from a stale view that is out of range is ignored.
    if (sira < 0 || sira >= l.size())
        return;
    if (l[sira].id == Duzen::favId) {
        kok().bildirim.bildir(dil(QStringLiteral("Favoriler gizlenemez")));
        return;
    }
    kok().duzen.katGizleDegis(l[sira].id);
}

void KategoriAyarlari::tasi(int sira, int adim)
{
    kok().duzen.katTasi(liste(kok()), sira, qsizetype(sira) + adim);
}

void KategoriAyarlari::surukle(int eski, int yeni)
{
    const QList<Kategori> l = liste(kok());
    // The gap is clamped to 0..row count; example: row 1 dropped at gap 4 gives target 3, and row
    // 3 dropped at gap 0 gives 0.
    yeni = std::clamp(yeni, 0, int(l.size()));
    // The layout counts the target after the row is taken out.
    kok().duzen.katTasi(l, eski, eski < yeni ? yeni - 1 : yeni);
}

void KategoriAyarlari::sifirla()
{
    kok().duzen.katSifirla();
    kok().bildirim.bildir(dil(QStringLiteral("Sıfırlandı")));
}

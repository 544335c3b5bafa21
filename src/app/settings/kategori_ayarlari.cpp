#include "kategori_ayarlari.h"

#include "bildirim.h"
#include "dil.h"
#include "duzen.h"
#include "veri.h"

#include <QVariantMap>

namespace {

// The tab's list, built anew for every use.
QList<Kategori> liste()
{
    return Duzen::ortak().kategoriler(Veri::ortak().tvKategoriler(), true);
}

} // namespace

KategoriAyarlari::KategoriAyarlari(QObject *parent)
    : QObject(parent)
{
    connect(&Duzen::ortak(), &Duzen::degisti, this, &KategoriAyarlari::degisti);
    connect(&Veri::ortak(), &Veri::degisti, this, &KategoriAyarlari::degisti);
    connect(&Dil::ortak(), &Dil::surumChanged, this, &KategoriAyarlari::degisti);
}

QVariantList KategoriAyarlari::satirlar() const
{
    const Duzen &duzen = Duzen::ortak();
    const QList<Kategori> l = liste();
    QVariantList satirlar;
    satirlar.reserve(l.size());
    for (qsizetype i = 0; i < l.size(); ++i) {
        const bool gizli = duzen.katGizliMi(l[i].id);
        QString etiket = (gizli ? QStringLiteral("\u2715") : QStringLiteral("\u2713")) + QStringLiteral("   ")
                         + QString::number(i + 1) + QStringLiteral(". ") + l[i].ad;
        if (gizli)
            etiket += dil(QStringLiteral("   — gizli"));
        satirlar.append(QVariantMap{{QStringLiteral("id"), l[i].id},
                                    {QStringLiteral("etiket"), etiket},
                                    {QStringLiteral("gizli"), gizli},
                                    {QStringLiteral("yukari"), i > 0},
                                    {QStringLiteral("asagi"), i < l.size() - 1}});
    }
    return satirlar;
}

void KategoriAyarlari::degis(int sira)
{
    const QList<Kategori> l = liste();
    if (sira < 0 || sira >= l.size())
        return;
    if (l[sira].id == Duzen::favId) {
        bildir(dil(QStringLiteral("Favoriler gizlenemez")));
        return;
    }
    Duzen::ortak().katGizleDegis(l[sira].id);
}

void KategoriAyarlari::tasi(int sira, int adim)
{
    Duzen::ortak().katTasi(liste(), sira, qsizetype(sira) + adim);
}

void KategoriAyarlari::surukle(int eski, int yeni)
{
    const QList<Kategori> l = liste();
    yeni = std::clamp(yeni, 0, int(l.size()));
    // The layout counts the target after the row is taken out.
    Duzen::ortak().katTasi(l, eski, eski < yeni ? yeni - 1 : yeni);
}

void KategoriAyarlari::sifirla()
{
    Duzen::ortak().katSifirla();
    bildir(dil(QStringLiteral("Sıfırlandı")));
}

/*
 * Backs the player tab. Each option list is a fixed table of values and labels, turned into chips
 * on demand, while the getters and setters go straight to the root's stored settings. A setter
 * stores and saves only a value found in its table. Once kur has run, any settings change re-emits
 * degisti, and a language change re-emits seceneklerDegisti so the chip labels are rebuilt.
 */
#include "oynatici_ayarlari.h"
#include "kok.h"

#include "ayar.h"
#include "dil.h"

#include <QVariantMap>

namespace {

// When cevir is false the label is kept as written instead of being passed through dil.
struct Secenek
{
    QVariant deger;
    const char *ad;
    bool cevir = true;
};

const Secenek bicimSecenekleri[] = {{QStringLiteral("ts"), "MPEG-TS (önerilen)"},
                                    {QStringLiteral("m3u8"), "HLS (m3u8)", false}};
const Secenek oranSecenekleri[] = {{QStringLiteral("sigdir"), "Sığdır (oranı koru)"},
                                   {QStringLiteral("doldur"), "Doldur (kırp)"},
                                   {QStringLiteral("uzat"), "Ekrana yay"}};
const Secenek tamponSecenekleri[] = {{16, "Düşük"}, {32, "Normal"}, {64, "Yüksek"}, {128, "Çok yüksek"}};

// Builds the chips in table order and translates the labels on each call, so the chips follow the
// current language.
template <size_t N>
QVariantList cipler(const Secenek (&secenekler)[N])
{
    QVariantList l;
    for (const Secenek &s : secenekler) {
        const QString ad = QString::fromUtf8(s.ad);
        l.append(QVariantMap{{QStringLiteral("deger"), s.deger}, {QStringLiteral("ad"), s.cevir ? dil(ad) : ad}});
    }
    return l;
}

// Compares by QVariant equality, so tamponSec matches an int against the int levels in the table.
template <size_t N>
bool sunuluyor(const Secenek (&secenekler)[N], const QVariant &deger)
{
    for (const Secenek &s : secenekler)
        if (s.deger == deger)
            return true;
    return false;
}

} // namespace

OynaticiAyarlari::OynaticiAyarlari(QObject *parent)
    : KokNesnesi(parent)
{
}

OynaticiAyarlari::OynaticiAyarlari(Kok &kok, QObject *parent)
    : OynaticiAyarlari(parent)
{
    kokuKur(kok);
}

void OynaticiAyarlari::kur()
{
    connect(&kok().ayar, &Ayar::degisti, this, &OynaticiAyarlari::degisti);
    connect(&Dil::ortak(), &Dil::surumChanged, this, &OynaticiAyarlari::seceneklerDegisti);
}

QVariantList OynaticiAyarlari::bicimler() const
{
    return cipler(bicimSecenekleri);
}

QVariantList OynaticiAyarlari::oranlar() const
{
    return cipler(oranSecenekleri);
}

QVariantList OynaticiAyarlari::tamponlar() const
{
    return cipler(tamponSecenekleri);
}

QString OynaticiAyarlari::bicim() const
{
    return kok().ayar.bicim;
}

QString OynaticiAyarlari::oran() const
{
    return kok().ayar.oran;
}

int OynaticiAyarlari::tampon() const
{
    return kok().ayar.tampon;
}

bool OynaticiAyarlari::donanim() const
{
    return kok().ayar.donanim;
}

void OynaticiAyarlari::bicimSec(const QString &bicim)
{
    if (!sunuluyor(bicimSecenekleri, bicim))
        return;
    kok().ayar.bicim = bicim;
    kok().ayar.kaydet();
}

void OynaticiAyarlari::oranSec(const QString &oran)
{
    if (!sunuluyor(oranSecenekleri, oran))
        return;
    kok().ayar.oran = oran;
    kok().ayar.kaydet();
}

void OynaticiAyarlari::tamponSec(int mib)
{
    if (!sunuluyor(tamponSecenekleri, mib))
        return;
    kok().ayar.tampon = mib;
    kok().ayar.kaydet();
}

// Any bool is stored and saved, since there is no table to check it against.
void OynaticiAyarlari::donanimYaz(bool acik)
{
    kok().ayar.donanim = acik;
    kok().ayar.kaydet();
}

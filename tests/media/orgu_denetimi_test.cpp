#include "elle_saat.h"
#include "medya_ortak.h"
#include "orgu_denetimi.h"

#include <qcorotask.h>

using namespace std::chrono_literals;

using OrguTesti = MedyaTesti;

namespace {

// Moves the watch's clock one step at a time, giving libmpv real time to decode and answer.
void adimla(ElleSaat &saat, const QCoro::Task<> &izleme)
{
    for (int i = 0; i < 8 && !izleme.isReady(); ++i) {
        saat.ilerlet(1200ms);
        bekle([&] { return izleme.isReady(); }, 400);
    }
}

QString deinterlace(Oynatici &o)
{
    return QCoro::waitFor(o.ozellikOku(QStringLiteral("deinterlace"))).value_or(QStringLiteral("?"));
}

} // namespace

TEST_F(OrguTesti, OrguluYayindaDeinterlaceAcilirDuzYayindaKapaliKalir)
{
    const std::pair<int, const char *> durumlar[] = {{4, "yes"}, {7, "no"}};
    for (const auto &[sid, beklenen] : durumlar) {
        SCOPED_TRACE(sid);
        Oynatici o(sessizAyar());
        // A stale "yes" from an earlier stream is switched off by the new watch.
        ASSERT_TRUE(QCoro::waitFor(o.ozellikYaz(QStringLiteral("deinterlace"), QStringLiteral("yes"))));
        ASSERT_TRUE(QCoro::waitFor(canliAc(o, canli(sid, QStringLiteral(".ts")))));
        ElleSaat saat;
        OrguDenetimi orgu(&o, saat);
        auto izleme = orgu.basla();
        adimla(saat, izleme);
        EXPECT_TRUE(izleme.isReady()) << "the watch decides within eight checks";
        EXPECT_EQ(deinterlace(o), QString::fromLatin1(beklenen));
    }
}

TEST_F(OrguTesti, YeniIzlemeVeBirakEskiIzlemeyiSonrakiKontroldeDurdurur)
{
    Oynatici o(sessizAyar());
    ElleSaat saat;
    OrguDenetimi orgu(&o, saat);

    auto ilk = orgu.basla();
    auto ikinci = orgu.basla();
    EXPECT_EQ(orgu.nesil(), 2);
    EXPECT_FALSE(ilk.isReady());
    saat.ilerlet(1200ms);
    EXPECT_TRUE(ilk.isReady()) << "superseded: stops at its next check";
    // The second one read the frame information (nothing playing) and waits again.
    EXPECT_TRUE(bekle([&] { return saat.bekleyenSayisi() == 1; }, 3000));
    EXPECT_FALSE(ikinci.isReady());

    orgu.birak();
    saat.ilerlet(1200ms);
    EXPECT_TRUE(ikinci.isReady());
    EXPECT_EQ(saat.bekleyenSayisi(), 0);
}

TEST_F(OrguTesti, OynaticiGidinceIzlemeSessizceBiter)
{
    auto *o = new Oynatici(sessizAyar());
    ElleSaat saat;
    OrguDenetimi orgu(o, saat);
    auto izleme = orgu.basla();
    delete o;
    saat.ilerlet(1200ms);
    EXPECT_TRUE(izleme.isReady());
}

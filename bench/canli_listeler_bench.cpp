// The live TV screen's lists over a large account: 100 000 channels in 2 000 categories, a few
// of them adult-named (so the visible channels are a filtered copy), some channels removed and a
// few categories in a stored order. Measures a key press between ordinary categories, entering
// "Tümü" (first time after a layout change, and again), rebuilding the category column, and an
// edit of "Tümü" that changes its rows in place.
#include "ayar.h"
#include "canli_ekran.h"
#include "canli_katalog.h"
#include "duzen.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

using canli_katalog::kanalSayisi;
using canli_katalog::kategoriSayisi;

// The account, a few adult-named categories, and a layout: some channels removed, 40 categories
// in a stored order, 30 favourites.
void katalogKur()
{
    static bool kuruldu = false;
    if (kuruldu)
        return;
    kuruldu = true;
    canli_katalog::kur({.ad = [](int i) { return QStringLiteral("Kanal %1 HD").arg(i); },
                        .yetiskin = [](int k) { return k % 400 == 7; }});
    Duzen &d = canli_katalog::kok().duzen;
    for (int i = 1; i <= kanalSayisi; i += 97)
        d.kanalSil(QString::number((i - 1) % kategoriSayisi + 1), QString::number(i));
    for (int k = 1; k <= 40; ++k) {
        QStringList sira;
        for (int i = 49; i >= 0; --i)
            sira << QString::number(i * kategoriSayisi + k);
        d.siraYaz(QString::number(k), sira);
    }
    for (int i = 1; i <= 30; ++i)
        d.favoriDegis(QString::number(i * 311));
}

// Arrow down in the category column, over ordinary categories only.
void BM_KategoriGecisi(benchmark::State &state)
{
    katalogKur();
    CanliEkran e(canli_katalog::kok());
    e._kategorileriKur();
    e.katOdakta = true;
    const int ilk = e._katYeri(QStringLiteral("1"));
    e.katIndeks = ilk;
    for (auto _ : state) {
        if (e.katIndeks + 1 >= e.katListe().size())
            e.katIndeks = ilk;
        e._tus(Qt::Key_Down);
        benchmark::DoNotOptimize(e.kanalListe().size());
    }
}
BENCHMARK(BM_KategoriGecisi)->Unit(benchmark::kMicrosecond);

// From an ordinary category into "Tümü": the first time after a layout change (`soguk`), and
// again with the layout's kept result.
void BM_TumuneGiris(benchmark::State &state)
{
    katalogKur();
    const bool soguk = state.range(0);
    CanliEkran e(canli_katalog::kok());
    e._kategorileriKur();
    const int tum = e._katYeri(Duzen::tumId);
    const int siradan = e._katYeri(QStringLiteral("5"));
    for (auto _ : state) {
        state.PauseTiming();
        e.katIndeks = siradan;
        e._kanallariKur();
        if (soguk)
            canli_katalog::kok().duzen.favoriDegis(QStringLiteral("1")); // any change of the layout
        state.ResumeTiming();
        e.katIndeks = tum;
        e.kanalIndeks = 0;
        e._kanallariKur();
        benchmark::DoNotOptimize(e.kanalListe().size());
    }
    state.counters["kanal"] = double(e.kanalListe().size());
}
BENCHMARK(BM_TumuneGiris)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// Rebuilding the category column (and the channel column of the highlighted category).
void BM_KategorileriKur(benchmark::State &state)
{
    katalogKur();
    CanliEkran e(canli_katalog::kok());
    e._kategorileriKur();
    e.katIndeks = e._katYeri(QStringLiteral("5"));
    for (auto _ : state) {
        e._kategorileriKur();
        benchmark::DoNotOptimize(e.katListe().size());
    }
}
BENCHMARK(BM_KategorileriKur)->Unit(benchmark::kMicrosecond);

// An edit of the shown list: F3 on a channel of "Tümü" (every visible channel), whose rows then
// change in place (the keys of both lists compared) instead of a reset.
void BM_TumdeFavori(benchmark::State &state)
{
    katalogKur();
    CanliEkran e(canli_katalog::kok());
    e._kategorileriKur();
    e.katIndeks = e._katYeri(Duzen::tumId);
    e.kanalIndeks = 0;
    e._kanallariKur();
    e.kanalIndeks = 5000;
    for (auto _ : state) {
        e._tus(Qt::Key_F3);
        benchmark::DoNotOptimize(e.kanalListe().size());
    }
    state.counters["kanal"] = double(e.kanalListe().size());
}
BENCHMARK(BM_TumdeFavori)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The in-place search of the live TV screen over a large account: 100 000 channels in "Tümü".
// One iteration is one keystroke in the search box: the new text applied, the channel column
// filtered and rebuilt. The channel column holds positions into the kept list of "Tümü", and the
// names are folded once per catalogue snapshot, not per keystroke. Measured separately: the first
// keystroke after a layout change (which builds "Tümü" again but folds nothing), and the first
// keystroke on a freshly opened screen (which folds every name once).
#include "canli_ekran.h"
#include "canli_katalog.h"
#include "duzen.h"

#include <QGuiApplication>

#include <memory>

#include <benchmark/benchmark.h>

namespace {

void katalogKur()
{
    static const char *const adlar[] = {"TRT Haber", "Habertürk", "ŞİŞLİ TV", "İSTANBUL TV", "Kanal D", "Show TV",
                                        "ÇAĞRI FM TV", "Spor Haber", "Belgesel Dünyası", "Çocuk Kanalı", "Müzik Türk",
                                        "Sinema Aile"};
    canli_katalog::kur({.ad = [](int i) {
        return QStringLiteral("%1 %2 HD").arg(QString::fromUtf8(adlar[i % std::size(adlar)])).arg(i);
    }});
}

// Typing a word letter by letter and deleting it again; range(0) picks the word. A broad one
// ("a": nearly every channel stays, the worst case for the rebuilt column) and a narrow one.
void BM_AramaTusu(benchmark::State &state)
{
    katalogKur();
    const QString kelime = state.range(0) == 0 ? QStringLiteral("a") : QStringLiteral("sisli tv 4242");
    QStringList tuslar;
    for (qsizetype n = 1; n <= kelime.size(); ++n)
        tuslar << kelime.left(n);
    for (qsizetype n = kelime.size() - 1; n >= 1; --n)
        tuslar << kelime.left(n);
    CanliEkran e(canli_katalog::kok());
    e._kategorileriKur();
    e.katIndeks = e._katYeri(Duzen::tumId);
    e._sorguDegis(tuslar.first());
    qsizetype i = 0;
    qsizetype bulunan = 0;
    for (auto _ : state) {
        e._sorguDegis(tuslar[i++ % tuslar.size()]);
        bulunan += e.kanalListe().size();
        benchmark::DoNotOptimize(e.kanalListe().size());
    }
    state.counters["bulunan/tus"] = double(bulunan) / double(state.iterations());
    state.SetLabel(kelime.toStdString());
}
BENCHMARK(BM_AramaTusu)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The first keystroke after a change of the layout (range(0) 0): "Tümü" is built again, its names
// are already folded. The first keystroke on a freshly opened screen (1): every name is folded.
void BM_AramaIlkTus(benchmark::State &state)
{
    katalogKur();
    const bool yeniEkran = state.range(0);
    std::unique_ptr<CanliEkran> e;
    for (auto _ : state) {
        state.PauseTiming();
        if (!e || yeniEkran) {
            e.reset();
            e = std::make_unique<CanliEkran>(canli_katalog::kok());
            e->_kategorileriKur();
            e->katIndeks = e->_katYeri(Duzen::tumId);
            e->_kanallariKur();
        }
        canli_katalog::kok().duzen.favoriDegis(QStringLiteral("1")); // any change of the layout
        state.ResumeTiming();
        e->_sorguDegis(QStringLiteral("haber"));
        benchmark::DoNotOptimize(e->kanalListe().size());
    }
}
BENCHMARK(BM_AramaIlkTus)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

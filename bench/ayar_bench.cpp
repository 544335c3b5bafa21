// The settings password check runs while a prompt is open; it should stay well under 100 ms.
#include "ayar.h"

#include <benchmark/benchmark.h>

namespace {

void BM_SifreDogruMu(benchmark::State &state)
{
    Ayar ayar;
    ayar.sifreKoy(QStringLiteral("12345678")); // no store attached: nothing is written
    for (auto _ : state)
        benchmark::DoNotOptimize(ayar.sifreDogruMu(QStringLiteral("12345679")));
}
BENCHMARK(BM_SifreDogruMu)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

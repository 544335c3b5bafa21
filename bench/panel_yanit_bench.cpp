// Reading panel answers with tens of thousands of members, as a hostile or broken panel may send
// them (the reading runs on the UI thread at every poll): the message poll answer with 40 000
// members beside its message list, and a guide answer with 40 000 channels. Each beside the
// former reading, nlohmann's own ordered parser, which looks every member's name up among those
// before it while parsing. Reports the median time of both for the message answer.
#include "bench_ortak.h"
#include "json_yardim.h"
#include "mesaj_yaniti.h"
#include "olcum_satiri.h"
#include "panel.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int uyeSayisi = 40'000;

const QByteArray &mesajYaniti()
{
    static const QByteArray govde = [] {
        QByteArray g = R"({"durum":"ok","mesajlar":[{"id":1,"baslik":"Duyuru","metin":"Bakım gece 03:00'te"}])";
        for (int i = 0; i < uyeSayisi; ++i)
            g += ",\"alan" + QByteArray::number(i) + "\":\"deger " + QByteArray::number(i) + '"';
        return g + '}';
    }();
    return govde;
}

const QByteArray &epgYaniti()
{
    static const QByteArray govde = [] {
        QByteArray g = R"({"programlar":{)";
        for (int i = 0; i < uyeSayisi; ++i) {
            if (i)
                g += ',';
            g += '"' + QByteArray::number(i + 1) + R"(":[{"t":"Haber","b":1765900800,"s":1765902600}])";
        }
        return g + "}}";
    }();
    return govde;
}

// The former reading: the ordered document straight from nlohmann's parser.
JsonYardim::Json eskiAyristir(const QByteArray &govde)
{
    const std::string_view metin = JsonYardim::bomsuz(std::string_view(govde.constData(), size_t(govde.size())));
    return JsonYardim::Json::parse(metin.begin(), metin.end(), nullptr, false);
}

void BM_MesajYaniti_40binUye(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(MesajYaniti::oku(mesajYaniti()));
    state.SetBytesProcessed(state.iterations() * mesajYaniti().size());
}

void BM_MesajYaniti_40binUye_eskiAyristirici(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(eskiAyristir(mesajYaniti()));
    state.SetBytesProcessed(state.iterations() * mesajYaniti().size());
}

void BM_PanelEpg_40binKanal(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Panel::epgOku(epgYaniti()));
    state.SetBytesProcessed(state.iterations() * epgYaniti().size());
}

void BM_PanelEpg_40binKanal_eskiAyristirici(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(eskiAyristir(epgYaniti()));
    state.SetBytesProcessed(state.iterations() * epgYaniti().size());
}

double ortancaMs(int kez, const std::function<void()> &is)
{
    std::vector<double> sureler;
    for (int i = 0; i < kez; ++i) {
        QElapsedTimer t;
        t.start();
        is();
        sureler.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    return ortanca(sureler);
}

} // namespace

BENCHMARK(BM_MesajYaniti_40binUye)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MesajYaniti_40binUye_eskiAyristirici)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PanelEpg_40binKanal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PanelEpg_40binKanal_eskiAyristirici)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The same document from both readings, or the comparison means nothing.
    if (JsonYardim::ayristir(mesajYaniti()) != eskiAyristir(mesajYaniti())
        || JsonYardim::ayristir(epgYaniti()) != eskiAyristir(epgYaniti())
        || MesajYaniti::oku(mesajYaniti()).mesajlar.size() != 1 || Panel::epgOku(epgYaniti())->size() != uyeSayisi) {
        std::fprintf(stderr, "the two readings disagree\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const double bizim = ortancaMs(9, [] { benchmark::DoNotOptimize(MesajYaniti::oku(mesajYaniti())); });
    const double eski = ortancaMs(3, [] { benchmark::DoNotOptimize(eskiAyristir(mesajYaniti())); });
    olcumSatiri("panel-40k-members", bizim, eski, "ms", "ours<=100ms",
                QStringLiteral("bytes=%1").arg(mesajYaniti().size()));
    return 0;
}

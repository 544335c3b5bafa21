// The in-place search of the live TV screen over a large account: 100 000 channels in "Tümü".
// One iteration is one keystroke in the search box: the new text applied, the channel column
// filtered and rebuilt. Names are folded once for the list, not per keystroke; the first
// keystroke after a layout change, which folds them again, is measured separately.
#include "canli_ekran.h"
#include "duzen.h"
#include "veri.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

constexpr int kanalSayisi = 100000;
constexpr int kategoriSayisi = 2000;

void katalogKur()
{
    static bool kuruldu = false;
    if (kuruldu)
        return;
    kuruldu = true;
    static const char *const adlar[] = {"TRT Haber", "Habertürk", "ŞİŞLİ TV", "İSTANBUL TV", "Kanal D", "Show TV",
                                        "ÇAĞRI FM TV", "Spor Haber", "Belgesel Dünyası", "Çocuk Kanalı", "Müzik Türk",
                                        "Sinema Aile"};
    QList<Kategori> kategoriler;
    for (int k = 1; k <= kategoriSayisi; ++k)
        kategoriler.append({QString::number(k), QStringLiteral("Kategori %1").arg(k)});
    QList<Kanal> kanallar;
    kanallar.reserve(kanalSayisi);
    for (int i = 1; i <= kanalSayisi; ++i)
        kanallar.append(Kanal(QString::number(i),
                              QStringLiteral("%1 %2 HD").arg(QString::fromUtf8(adlar[i % std::size(adlar)])).arg(i),
                              QStringLiteral("http://logo.example/%1.png").arg(i),
                              QString::number((i - 1) % kategoriSayisi + 1)));
    Veri::ortak().kur(std::nullopt, kategoriler, kanallar, {}, {}, {});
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
    CanliEkran e;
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

// The first keystroke after a change of the layout: "Tümü" is built again and its names folded.
void BM_AramaIlkTus(benchmark::State &state)
{
    katalogKur();
    CanliEkran e;
    e._kategorileriKur();
    e.katIndeks = e._katYeri(Duzen::tumId);
    for (auto _ : state) {
        state.PauseTiming();
        Duzen::ortak().favoriDegis(QStringLiteral("1")); // any change of the layout
        state.ResumeTiming();
        e._sorguDegis(QStringLiteral("haber"));
        benchmark::DoNotOptimize(e.kanalListe().size());
    }
}
BENCHMARK(BM_AramaIlkTus)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// DuzenIzdusumu::kanalDilimi runs on every category change of the live screen, over the whole catalogue.
#include "duzen.h"
#include "duzen_izdusumu.h"
#include "kayitlar.h"

#include <QList>
#include <QString>

#include <benchmark/benchmark.h>

namespace {

constexpr int kanalSayisi = 50000;
constexpr int kategoriSayisi = 250; // 200 channels each

QString kategorisi(int i)
{
    return QString::number(i / (kanalSayisi / kategoriSayisi) + 1);
}

// The catalogue's own records, as the content client builds them.
QList<Kanal> katalog()
{
    QList<Kanal> l;
    l.reserve(kanalSayisi);
    for (int i = 0; i < kanalSayisi; ++i) {
        const QString sid = QString::number(100000 + i * 7);
        l.append(Kanal(sid, QStringLiteral("TR: Kanal %1 HD").arg(i), QStringLiteral("http://logo.example/%1.png").arg(sid),
                       kategorisi(i), sid + QStringLiteral(".tr")));
    }
    return l;
}

// A few thousand removed ids spread over the categories and Tümü, a few hidden categories, and a
// stored order for every tenth category. No store is attached, so the changes write nothing.
void duzenle(Duzen &d, const QList<Kanal> &l)
{
    for (int i = 0; i < kanalSayisi; i += 17)
        d.kanalSil(l[i].kategoriId(), l[i].sid());
    for (int i = 5; i < kanalSayisi; i += 29)
        d.kanalSil(Duzen::tumId, l[i].sid());
    for (int k = 3; k <= kategoriSayisi; k += 40)
        d.katGizleDegis(QString::number(k));
    for (int k = 1; k <= kategoriSayisi; k += 10) {
        QStringList sira;
        for (const Kanal &c : l)
            if (c.kategoriId() == QString::number(k))
                sira.prepend(c.sid());
        sira.append(QStringLiteral("999999999")); // vanished from the server
        d.siraYaz(QString::number(k), sira);
    }
}

// Calls kanalDilimi() (what the live screen asks) on every iteration; with argument 0 the kept lists are dropped first by a
// change that leaves the measured list as it is, so each call computes (the first call after a
// layout change); with 1 it is a repeated call.
void olc(benchmark::State &state, Duzen &d, const QString &katId, const QList<Kanal> &liste)
{
    const bool onbellekli = state.range(0);
    const QString yok = QStringLiteral("yok");
    const DuzenIzdusumu izdusum(d);
    for (auto _ : state) {
        if (!onbellekli) {
            state.PauseTiming();
            d.siraSifirla(yok);
            state.ResumeTiming();
        }
        KanalDilimi sonuc = izdusum.kanalDilimi(katId, liste);
        benchmark::DoNotOptimize(sonuc);
    }
}

void BM_KanallarTumu(benchmark::State &state)
{
    const QList<Kanal> l = katalog();
    Duzen d;
    duzenle(d, l);
    olc(state, d, Duzen::tumId, l);
}
BENCHMARK(BM_KanallarTumu)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_KanallarSiraliKategori(benchmark::State &state)
{
    const QList<Kanal> l = katalog();
    Duzen d;
    duzenle(d, l);
    olc(state, d, QStringLiteral("121"), l);
}
BENCHMARK(BM_KanallarSiraliKategori)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One category holding every channel, all of them in a stored order: the worst case for sorting.
void BM_KanallarTekBuyukKategori(benchmark::State &state)
{
    QList<Kanal> l;
    l.reserve(kanalSayisi);
    for (const Kanal &c : katalog())
        l.append(Kanal(c.sid(), c.ad(), c.logo(), QStringLiteral("1"), c.epgId()));
    Duzen d;
    QStringList sira;
    for (const Kanal &c : l)
        sira.prepend(c.sid());
    d.siraYaz(QStringLiteral("1"), sira);
    for (int i = 0; i < kanalSayisi; i += 17)
        d.kanalSil(QStringLiteral("1"), l[i].sid());
    olc(state, d, QStringLiteral("1"), l);
}
BENCHMARK(BM_KanallarTekBuyukKategori)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_KanallarFavoriler(benchmark::State &state)
{
    const QList<Kanal> l = katalog();
    Duzen d;
    for (int i = 0; i < kanalSayisi; i += 250)
        d.favoriDegis(l[i].sid());
    olc(state, d, Duzen::favId, l);
}
BENCHMARK(BM_KanallarFavoriler)->Arg(0)->Unit(benchmark::kMillisecond);

// Reference: copying every record once, the least any filtered list of all channels costs.
void BM_KopyaTabani(benchmark::State &state)
{
    const QList<Kanal> l = katalog();
    for (auto _ : state) {
        QList<Kanal> sonuc;
        sonuc.reserve(l.size());
        for (const Kanal &k : l)
            sonuc.push_back(k);
        benchmark::DoNotOptimize(sonuc);
    }
}
BENCHMARK(BM_KopyaTabani)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

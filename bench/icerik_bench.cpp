// The film browser on a catalogue of 200 000 films: every keystroke of the search filters the
// whole list by folded name and resets the grid's model, and the grid then reads its first page
// of cells. The target is one frame (16 ms) per keystroke. Also: building the search index (once
// per load, on a worker) and choosing a category.
#include "arama_dizini.h"
#include "icerik_listesi.h"
#include "icerik_modeli.h"

#include <QList>
#include <QRandomGenerator>
#include <QString>

#include <benchmark/benchmark.h>

#include <array>

namespace {

constexpr int filmSayisi = 200000;
// The grid's first page: 7 columns × 5 rows of cards at 1920 px, three roles each.
constexpr int ilkSayfa = 35;

const QList<Afis> &filmler()
{
    static const QList<Afis> l = [] {
        const std::array<const char *, 16> sifat = {"Sessiz", "Kayıp", "Son", "KIRMIZI", "Uzak", "Gizli", "Karanlık",
                                                    "Beyaz", "Yalnız", "Kırık", "Derin", "Soğuk", "Altın",
                                                    "VAHŞİ", "Eski", "Mavi"};
        const std::array<const char *, 16> isim = {"Gece", "Şehir", "Yaz", "Oda", "Liman", "Rüya", "Yol", "Sır",
                                                   "Ev", "Nehir", "Dağ", "Mektup", "Sokak", "Köprü", "Ada", "Çöl"};
        QRandomGenerator z(1234);
        QList<Afis> l;
        l.reserve(filmSayisi);
        for (int i = 0; i < filmSayisi; ++i) {
            const QString ad = QString::fromUtf8(sifat[z.bounded(16)]) + u' ' + QString::fromUtf8(isim[z.bounded(16)])
                               + u' ' + QString::number(1950 + z.bounded(75)) + QStringLiteral(" (Director's Cut ")
                               + QString::number(i) + u')';
            l.append(Afis(QString::number(i + 1), ad, QStringLiteral("http://img.example/p/%1.jpg").arg(i),
                          QStringLiteral("7.1"), 1700000000 + i, QString::number(20 + i % 40), QStringLiteral("mkv")));
        }
        return l;
    }();
    return l;
}

const AramaDizini &dizin()
{
    static const AramaDizini d(filmler());
    return d;
}

void ilkSayfayiOku(const IcerikModeli &m)
{
    const int n = qMin(ilkSayfa, m.rowCount());
    for (int i = 0; i < n; ++i) {
        const QModelIndex x = m.index(i);
        benchmark::DoNotOptimize(m.data(x, IcerikModeli::AfisRol));
        benchmark::DoNotOptimize(m.data(x, IcerikModeli::IlerlemeRol));
        benchmark::DoNotOptimize(m.data(x, IcerikModeli::EtiketRol));
    }
}

// One keystroke: the text typed so far is searched, the grid reset, its first page read. The
// argument is the length of the text typed ("kayıp şehir" one letter at a time).
void Tus(benchmark::State &state)
{
    const QString yazi = QStringLiteral("kayıp şehir").left(int(state.range(0)));
    const QList<Afis> &l = filmler();
    const AramaDizini &d = dizin();
    IcerikModeli m;
    qsizetype bulunan = 0;
    for (auto _ : state) {
        m.kur(IcerikListesi(l, d.ara(yazi)));
        ilkSayfayiOku(m);
        bulunan = m.rowCount();
    }
    state.counters["matches"] = double(bulunan);
}
BENCHMARK(Tus)->DenseRange(1, 11)->Unit(benchmark::kMillisecond);

// A category chosen in the column: the items of one category out of 200 000.
void Kategori(benchmark::State &state)
{
    const QList<Afis> &l = filmler();
    const QByteArray id = QByteArrayLiteral("37");
    IcerikModeli m;
    for (auto _ : state) {
        std::vector<qint32> sira;
        for (qint32 i = 0; i < qint32(l.size()); ++i)
            if (l.at(i).kategoriIdBayt() == id)
                sira.push_back(i);
        m.kur(IcerikListesi(l, std::move(sira)));
        ilkSayfayiOku(m);
    }
    state.counters["matches"] = double(m.rowCount());
}
BENCHMARK(Kategori)->Unit(benchmark::kMillisecond);

// "Tümü": the whole list without copying.
void Tumu(benchmark::State &state)
{
    IcerikModeli m;
    for (auto _ : state) {
        m.kur(IcerikListesi(filmler()));
        ilkSayfayiOku(m);
    }
}
BENCHMARK(Tumu)->Unit(benchmark::kMicrosecond);

// Once per load, off the UI thread: every name folded into the search index.
void DiziniKur(benchmark::State &state)
{
    const QList<Afis> &l = filmler();
    for (auto _ : state) {
        AramaDizini d(l);
        benchmark::DoNotOptimize(d.size());
    }
}
BENCHMARK(DiziniKur)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();

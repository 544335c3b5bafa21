// Duzen::kanallar runs on every category change of the live screen, over the whole catalogue.
#include "duzen.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <benchmark/benchmark.h>

#include <array>

namespace {

// A channel record with its texts as separate strings (five references to copy).
struct Kanal
{
    QString sid, ad, logo, kategoriId, epgId;
    bool radyo = false;
};

// The catalogue's own shape: the texts packed as UTF-8 in one buffer (one reference to copy).
class PaketliKanal
{
public:
    explicit PaketliKanal(const Kanal &k)
    {
        int i = 0;
        for (const QString *s : {&k.sid, &k.ad, &k.logo, &k.kategoriId, &k.epgId}) {
            _veri += s->toUtf8();
            _son[i++] = quint32(_veri.size());
        }
    }
    QByteArrayView sidBayt() const { return parca(0); }
    QByteArrayView kategoriIdBayt() const { return parca(3); }
    QString sid() const { return QString::fromUtf8(parca(0)); }
    QString kategoriId() const { return QString::fromUtf8(parca(3)); }

private:
    QByteArrayView parca(int i) const
    {
        const quint32 bas = i == 0 ? 0 : _son[i - 1];
        return QByteArrayView(_veri.constData() + bas, qsizetype(_son[i] - bas));
    }
    QByteArray _veri;
    std::array<quint32, 5> _son{};
    bool _radyo = false;
};

QList<PaketliKanal> paketle(const QList<Kanal> &l)
{
    QList<PaketliKanal> p;
    p.reserve(l.size());
    for (const Kanal &k : l)
        p.append(PaketliKanal(k));
    return p;
}

constexpr int kanalSayisi = 50000;
constexpr int kategoriSayisi = 250; // 200 channels each

QList<Kanal> katalog()
{
    QList<Kanal> l;
    l.reserve(kanalSayisi);
    for (int i = 0; i < kanalSayisi; ++i) {
        const QString sid = QString::number(100000 + i * 7);
        l.append({sid, QStringLiteral("TR: Kanal %1 HD").arg(i), QStringLiteral("http://logo.example/%1.png").arg(sid),
                  QString::number(i / (kanalSayisi / kategoriSayisi) + 1), sid + QStringLiteral(".tr"), false});
    }
    return l;
}

// A few thousand removed ids spread over the categories and Tümü, a few hidden categories, and a
// stored order for every tenth category.
void duzenle(Duzen &d, const QList<Kanal> &l)
{
    for (int i = 0; i < kanalSayisi; i += 17)
        d.gizli[l[i].kategoriId].ekle(l[i].sid);
    for (int i = 5; i < kanalSayisi; i += 29)
        d.gizli[Duzen::tumId].ekle(l[i].sid);
    for (int k = 3; k <= kategoriSayisi; k += 40)
        d.katGizli.ekle(QString::number(k));
    for (int k = 1; k <= kategoriSayisi; k += 10) {
        QStringList sira;
        for (const Kanal &c : l)
            if (c.kategoriId == QString::number(k))
                sira.prepend(c.sid);
        sira.append(QStringLiteral("999999999")); // vanished from the server
        d.sira.yaz(QString::number(k), sira);
    }
}

// Calls kanallar() on every iteration; with argument 0 the kept lists are dropped first, so each
// call computes (the first call after a layout change), with 1 it is a repeated call.
template <class L>
void olc(benchmark::State &state, Duzen &d, const QString &katId, const L &liste)
{
    const bool onbellekli = state.range(0);
    for (auto _ : state) {
        if (!onbellekli)
            d.kaydet(); // no store attached: only drops the kept lists
        L sonuc = d.kanallar(katId, liste);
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

void BM_KanallarTumuPaketli(benchmark::State &state)
{
    const QList<Kanal> l = katalog();
    Duzen d;
    duzenle(d, l);
    olc(state, d, Duzen::tumId, paketle(l));
}
BENCHMARK(BM_KanallarTumuPaketli)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_KanallarSiraliKategori(benchmark::State &state)
{
    const QList<Kanal> l = katalog();
    Duzen d;
    duzenle(d, l);
    olc(state, d, QStringLiteral("121"), l);
}
BENCHMARK(BM_KanallarSiraliKategori)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_KanallarSiraliKategoriPaketli(benchmark::State &state)
{
    const QList<Kanal> l = katalog();
    Duzen d;
    duzenle(d, l);
    olc(state, d, QStringLiteral("121"), paketle(l));
}
BENCHMARK(BM_KanallarSiraliKategoriPaketli)->Arg(0)->Unit(benchmark::kMillisecond);

// One category holding every channel, all of them in a stored order: the worst case for sorting.
void BM_KanallarTekBuyukKategori(benchmark::State &state)
{
    QList<Kanal> l = katalog();
    for (Kanal &c : l)
        c.kategoriId = QStringLiteral("1");
    Duzen d;
    QStringList sira;
    for (const Kanal &c : l)
        sira.prepend(c.sid);
    d.sira.yaz(QStringLiteral("1"), sira);
    for (int i = 0; i < kanalSayisi; i += 17)
        d.gizli[QStringLiteral("1")].ekle(l[i].sid);
    olc(state, d, QStringLiteral("1"), l);
}
BENCHMARK(BM_KanallarTekBuyukKategori)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_KanallarFavoriler(benchmark::State &state)
{
    const QList<Kanal> l = katalog();
    Duzen d;
    for (int i = 0; i < kanalSayisi; i += 250)
        d.fav.append(l[i].sid);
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

// Converting the two biggest content-server answers (get_live_streams, get_vod_streams, 100 000
// elements each) into records: the client's simdjson conversion (the whole body parsed, as small
// answers are, and a slice of elements at a time, as big ones are) beside the same conversion
// written with QJsonDocument. Reports MB/s of JSON text and the heap held by the finished
// records next to the size of the text.
#include "json_cevir.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cmath>

namespace {

constexpr int adet = 100'000;

// Minified with escaped slashes, as PHP's json_encode writes them; names with Turkish letters
// here and there, like real catalogues.
const QByteArray &canliJson()
{
    static const QByteArray json = [] {
        QByteArray j = "[";
        for (int i = 1; i <= adet; ++i) {
            const QByteArray n = QByteArray::number(i);
            if (i > 1)
                j += ',';
            j += R"({"num":)" + n + R"(,"name":")" + (i % 7 == 0 ? "TR: Çocuk Kanalı " : "UK: Sports Channel ") + n
                + (i % 3 ? " HD" : " FHD (1080p)") + R"(","stream_type":")" + (i % 20 == 0 ? "radio_streams" : "live")
                + R"(","stream_id":)" + n + R"(,"stream_icon":"http:\/\/logo.example-cdn.com\/kanallar\/)" + n
                + R"(.png","epg_channel_id":)" + (i % 5 == 0 ? QByteArray("null") : "\"kanal" + n + ".uk\"")
                + R"(,"added":")" + QByteArray::number(1500000000 + i) + R"(","category_id":")"
                + QByteArray::number(i % 250 + 1) + R"(","custom_sid":"","tv_archive":0,"direct_source":"","tv_archive_duration":0})";
        }
        return j + "]";
    }();
    return json;
}

const QByteArray &filmJson()
{
    static const QByteArray json = [] {
        QByteArray j = "[";
        for (int i = 1; i <= adet; ++i) {
            const QByteArray n = QByteArray::number(i);
            if (i > 1)
                j += ',';
            j += R"({"num":)" + n + R"(,"name":")" + (i % 4 == 0 ? "Gölgelerin Şehri " : "The Long Road Home ") + n
                + R"j( (2019)","stream_type":"movie","stream_id":)j" + n
                + R"(,"stream_icon":"https:\/\/image.tmdb.org\/t\/p\/w600_and_h900_bestv2\/)" + n
                + R"(aB3dE6gH9jK.jpg","rating":)" + (i % 3 == 0 ? QByteArray("7.5") : "\"6." + QByteArray::number(i % 10) + '"')
                + R"(,"rating_5based":3.4,"added":")" + QByteArray::number(1500000000 + i) + R"(","category_id":")"
                + QByteArray::number(i % 120 + 1) + R"(","container_extension":")" + (i % 2 ? "mp4" : "mkv")
                + R"(","custom_sid":"","direct_source":""})";
        }
        return j + "]";
    }();
    return json;
}

// The value rule over QJsonValue.
QString metin(const QJsonValue &v)
{
    switch (v.type()) {
    case QJsonValue::String:
        return v.toString();
    case QJsonValue::Double: {
        const double d = v.toDouble();
        if (d == std::floor(d) && std::abs(d) < 9e15)
            return QString::number(qint64(d));
        return QString::number(d, 'g', 17);
    }
    case QJsonValue::Bool:
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        return {};
    }
}

QList<Kanal> kanallarQJson(const QByteArray &json)
{
    const QJsonDocument d = QJsonDocument::fromJson(json);
    QList<Kanal> l;
    if (!d.isArray())
        return l;
    const QJsonArray a = d.array();
    l.reserve(a.size());
    for (const QJsonValue &v : a) {
        if (!v.isObject())
            continue;
        const QJsonObject o = v.toObject();
        l.append(Kanal(metin(o.value(QLatin1String("stream_id"))), metin(o.value(QLatin1String("name"))).trimmed(),
                       metin(o.value(QLatin1String("stream_icon"))), metin(o.value(QLatin1String("category_id"))),
                       metin(o.value(QLatin1String("epg_channel_id"))),
                       o.value(QLatin1String("stream_type")).toString() == QLatin1String("radio_streams")));
    }
    return l;
}

QList<Afis> filmlerQJson(const QByteArray &json)
{
    const QJsonDocument d = QJsonDocument::fromJson(json);
    QList<Afis> l;
    if (!d.isArray())
        return l;
    const QJsonArray a = d.array();
    l.reserve(a.size());
    for (const QJsonValue &v : a) {
        if (!v.isObject())
            continue;
        const QJsonObject o = v.toObject();
        l.append(Afis(metin(o.value(QLatin1String("stream_id"))), metin(o.value(QLatin1String("name"))).trimmed(),
                      metin(o.value(QLatin1String("stream_icon"))), Cevir::puan(metin(o.value(QLatin1String("rating")))),
                      Cevir::tamsayi(metin(o.value(QLatin1String("added"))), 0),
                      metin(o.value(QLatin1String("category_id"))), metin(o.value(QLatin1String("container_extension"))),
                      false));
    }
    return l;
}

// As the client does it: the worker thread's own parser, reused from one answer to the next.
QList<Kanal> kanallarSimd(const QByteArray &json)
{
    return Cevir::kanallar(Cevir::ayristir(Cevir::isParcacigiAyristirici(), json));
}

QList<Afis> filmlerSimd(const QByteArray &json)
{
    return Cevir::filmler(Cevir::ayristir(Cevir::isParcacigiAyristirici(), json));
}

// As the client reads big answers: a slice of elements at a time.
QList<Kanal> kanallarDilimli(const QByteArray &json)
{
    return Cevir::Dilimli::kanallar(json);
}

QList<Afis> filmlerDilimli(const QByteArray &json)
{
    return Cevir::Dilimli::filmler(json);
}

// A parser made for the one answer, for comparison.
QList<Kanal> kanallarYeniAyristirici(const QByteArray &json)
{
    simdjson::dom::parser p;
    return Cevir::kanallar(Cevir::ayristir(p, json));
}

// Heap held by the records a conversion leaves behind (glibc's count of allocated bytes, taken
// after the parser is gone), and the sum of the records' own sizes as a cross-check.
template <typename Liste, typename F>
void bellekSay(benchmark::State &state, const QByteArray &json, F cevir)
{
    const size_t once = mallinfo2().uordblks;
    Liste l = cevir(json);
    const size_t sonra = mallinfo2().uordblks;
    qsizetype toplam = l.capacity() * qsizetype(sizeof(typename Liste::value_type));
    for (const auto &k : l)
        toplam += k.yiginBayt() + 16; // + the QArrayData header
    state.counters["kayit_sayisi"] = double(l.size());
    state.counters["json_MB"] = double(json.size()) / 1e6;
    state.counters["kayit_MB"] = double(sonra - once) / 1e6;
    state.counters["kayit_toplam_MB"] = double(toplam) / 1e6;
    state.counters["kayit_json_orani"] = double(sonra - once) / double(json.size());
}

template <typename Liste>
void calistir(benchmark::State &state, const QByteArray &json, Liste (*cevir)(const QByteArray &))
{
    for (auto _ : state) {
        Liste l = cevir(json);
        benchmark::DoNotOptimize(l.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * json.size());
    bellekSay<Liste>(state, json, cevir);
}

// Parsing alone, to tell parsing from record building.
void BM_CanliKanallar_yalnizAyristirma(benchmark::State &state)
{
    for (auto _ : state) {
        simdjson::dom::parser p;
        benchmark::DoNotOptimize(Cevir::ayristir(p, canliJson()));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * canliJson().size());
}

// The same with a parser made anew for every answer (its buffers allocated and touched each time).
void BM_CanliKanallar_yeniAyristirici(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(kanallarYeniAyristirici(canliJson()).size());
    state.SetBytesProcessed(int64_t(state.iterations()) * canliJson().size());
}

void BM_CanliKanallar_simdjson(benchmark::State &state) { calistir(state, canliJson(), &kanallarSimd); }
void BM_CanliKanallar_dilimli(benchmark::State &state) { calistir(state, canliJson(), &kanallarDilimli); }
void BM_CanliKanallar_QJsonDocument(benchmark::State &state) { calistir(state, canliJson(), &kanallarQJson); }
void BM_Filmler_simdjson(benchmark::State &state) { calistir(state, filmJson(), &filmlerSimd); }
void BM_Filmler_dilimli(benchmark::State &state) { calistir(state, filmJson(), &filmlerDilimli); }
void BM_Filmler_QJsonDocument(benchmark::State &state) { calistir(state, filmJson(), &filmlerQJson); }

} // namespace

BENCHMARK(BM_CanliKanallar_yalnizAyristirma)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CanliKanallar_yeniAyristirici)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CanliKanallar_simdjson)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CanliKanallar_dilimli)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CanliKanallar_QJsonDocument)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Filmler_simdjson)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Filmler_dilimli)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Filmler_QJsonDocument)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Same results from every conversion, or the comparison means nothing.
    const QList<Kanal> kanallar = kanallarSimd(canliJson());
    const QList<Afis> filmler = filmlerSimd(filmJson());
    if (kanallar != kanallarQJson(canliJson()) || kanallar != kanallarDilimli(canliJson())
        || filmler != filmlerQJson(filmJson()) || filmler != filmlerDilimli(filmJson())) {
        std::fprintf(stderr, "the two conversions disagree\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

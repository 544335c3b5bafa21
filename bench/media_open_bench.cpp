// Channel change: time from opening a local live MPEG-TS channel to its first decoded frame, through
// the player object opened the way the live TV screen opens a channel, and through a bare libmpv
// handle with default options, on the same address in the same run, opens alternating. Target:
// the player at most half the bare handle's time.
//
// The demo server encodes each channel once and hands every client the stream from its latest key
// frame, as a head-end does, so the figures are the player's and libmpv's, not the encoder's. How
// much of the stream a client finds waiting depends on when it joins within the group of pictures
// (one second here): each pair of opens starts at the same point after a key frame, the points
// spread evenly over the group, so both sides meet the same conditions and the mean stands for a
// viewer who changes channel at any moment. A watching client of the bench's own sees the key frames
// arrive.
//
//   media_open_bench [benchmark flags]
//   media_open_bench --secenek NAME=VALUE ...   the player's open with these options instead of
//                                               the live screen's (to choose them by measurement)
//   VELMORA_BENCH_DEMO_SERVER=PATH              another demo server program
#include "bench_ortak.h"
#include "olcum_satiri.h"
#include "oynatici.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTcpSocket>
#include <QUrl>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <mpv/client.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

QString kanalAdresi;
std::optional<Oynatici::Secenekler> denenenSecenekler;
std::vector<double> oynaticiSureleri, ciplakSureleri;

// A client of the channel that notes when each key frame arrives (a packet starting a picture's
// PES with the random access flag of the adaptation field set).
class KareIzleyici
{
public:
    bool baglan(const QString &adres)
    {
        const QUrl u(adres);
        _s.connectToHost(u.host(), quint16(u.port()));
        if (!_s.waitForConnected(5000))
            return false;
        _s.write("GET " + u.path().toUtf8() + " HTTP/1.1\r\nHost: " + u.host().toUtf8() + "\r\n\r\n");
        QObject::connect(&_s, &QTcpSocket::readyRead, [this] { _oku(); });
        _saat.start();
        return true;
    }
    // Reads what came while nobody looked (its key frames get late times; they only count as past).
    void bosalt() { _s.waitForReadyRead(0); }
    qint64 sonKare() const { return _sonKare; }
    // Milliseconds between the last two key frames.
    qint64 aralik() const { return _aralik; }
    qint64 simdi() const { return _saat.elapsed(); }

private:
    void _oku()
    {
        _tampon += _s.readAll();
        if (!_govdede) {
            const qsizetype son = _tampon.indexOf("\r\n\r\n");
            if (son < 0)
                return;
            _tampon.remove(0, son + 4);
            _govdede = true;
        }
        qsizetype i = 0;
        for (; i + 188 <= _tampon.size(); i += 188) {
            const auto *p = reinterpret_cast<const uchar *>(_tampon.constData() + i);
            if (p[0] != 0x47 || !(p[1] & 0x40))
                continue;
            const int afc = (p[3] >> 4) & 3;
            if (!(afc & 1))
                continue;
            const int yuk = (afc & 2) ? 5 + p[4] : 4;
            const bool rastgele = (afc & 2) && p[4] > 0 && (p[5] & 0x40);
            if (yuk + 4 <= 188 && rastgele && p[yuk] == 0 && p[yuk + 1] == 0 && p[yuk + 2] == 1 && (p[yuk + 3] & 0xf0) == 0xe0) {
                const qint64 t = _saat.elapsed();
                if (_sonKare >= 0)
                    _aralik = t - _sonKare;
                _sonKare = t;
            }
        }
        _tampon.remove(0, i);
    }

    QTcpSocket _s;
    QByteArray _tampon;
    bool _govdede = false;
    QElapsedTimer _saat;
    qint64 _sonKare = -1;
    qint64 _aralik = 0;
};

KareIzleyici izleyici;

// Sleeps in the event loop (a spinning wait would take a core from libmpv on small machines).
bool bekle(const std::function<bool()> &kosul, int ms)
{
    QElapsedTimer t;
    t.start();
    QTimer tik;
    tik.start(5);
    while (!kosul() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return kosul();
}

// One open through the player object; seconds to the first decoded frame, or a negative value.
double oynaticiIleAc()
{
    OynaticiAyar ayar;
    ayar.vo = QStringLiteral("null");
    ayar.ao = QStringLiteral("null");
    Oynatici o(ayar);
    QElapsedTimer t;
    t.start();
    auto acilis = o.ac(kanalAdresi, Oynatici::varsayilanBasliklar(), std::nullopt,
                       denenenSecenekler.value_or(Oynatici::canliAcilis()));
    // Buffering ends with the first frame on its way out (libmpv's playback restart).
    const bool basladi = bekle([&] { return o.oynuyor() && !o.tamponlaniyor(); }, 15000);
    return basladi ? t.nsecsElapsed() / 1e9 : -1;
}

// The same through a bare handle with libmpv's default options (no devices).
double ciplakAc()
{
    const QByteArray adres = kanalAdresi.toUtf8();
    mpv_handle *h = mpv_create();
    mpv_set_option_string(h, "vo", "null");
    mpv_set_option_string(h, "ao", "null");
    mpv_initialize(h);
    QElapsedTimer t;
    t.start();
    const char *komut[] = {"loadfile", adres.constData(), nullptr};
    mpv_command_async(h, 0, komut);
    bool basladi = false;
    while (!basladi && t.elapsed() < 15000)
        basladi = mpv_wait_event(h, 1)->event_id == MPV_EVENT_PLAYBACK_RESTART;
    const double sn = t.nsecsElapsed() / 1e9;
    mpv_terminate_destroy(h);
    return basladi ? sn : -1;
}

double ortalama(const std::vector<double> &v)
{
    double t = 0;
    for (double x : v)
        t += x;
    return v.empty() ? 0 : t / double(v.size());
}

std::string yuk()
{
    std::ifstream f("/proc/loadavg");
    std::string a, b, c;
    f >> a >> b >> c;
    return a + ' ' + b + ' ' + c;
}

// Waits for the next key frame, then `oran` of a group of pictures more.
bool evreyeKadarBekle(double oran)
{
    izleyici.bosalt();
    const qint64 once = izleyici.sonKare();
    if (!bekle([&] { return izleyici.sonKare() != once && izleyici.aralik() > 0; }, 5000))
        return false;
    const qint64 hedef = izleyici.sonKare() + qint64(oran * double(izleyici.aralik()));
    bekle([&] { return izleyici.simdi() >= hedef; }, 5000);
    return true;
}

// Pairs of opens, alternating which goes first, so that load on the machine hits both alike, each
// at the pair's own point of the group of pictures. The iteration time is the player's; the
// counters give both means and their ratio.
void KanalDegisimi(benchmark::State &durum)
{
    // Not counted: the channel's encoder starts on the server, libraries and caches warm up.
    if (ciplakAc() < 0 || oynaticiIleAc() < 0) {
        durum.SkipWithError("the channel did not start");
        return;
    }
    const int adet = int(durum.max_iterations);
    int n = 0;
    for (auto _ : durum) {
        // Points spread evenly over the group, visited out of order.
        const double evre = (double((n * 7) % adet) + 0.5) / adet;
        double a = -1, b = -1;
        if (n % 2 == 0) {
            if (evreyeKadarBekle(evre))
                b = ciplakAc();
            if (evreyeKadarBekle(evre))
                a = oynaticiIleAc();
        } else {
            if (evreyeKadarBekle(evre))
                a = oynaticiIleAc();
            if (evreyeKadarBekle(evre))
                b = ciplakAc();
        }
        if (a < 0 || b < 0) {
            durum.SkipWithError("the channel did not start");
            break;
        }
        durum.SetIterationTime(a);
        oynaticiSureleri.push_back(a * 1000);
        ciplakSureleri.push_back(b * 1000);
        ++n;
    }
    if (n > 0) {
        durum.counters["oynatici_ms"] = ortalama(oynaticiSureleri);
        durum.counters["ciplak_mpv_ms"] = ortalama(ciplakSureleri);
        durum.counters["oran"] = ortalama(oynaticiSureleri) / ortalama(ciplakSureleri);
    }
}

void ozetYaz()
{
    if (oynaticiSureleri.empty() || ciplakSureleri.empty())
        return;
    const auto [oa, ou] = std::minmax_element(oynaticiSureleri.begin(), oynaticiSureleri.end());
    const auto [ca, cu] = std::minmax_element(ciplakSureleri.begin(), ciplakSureleri.end());
    const double o = ortalama(oynaticiSureleri), c = ortalama(ciplakSureleri);
    std::printf("channel change (open to first frame, mean of %zu joins spread over the GOP): ours %.0f ms (median %.0f, "
                "%.0f-%.0f) / bare libmpv %.0f ms (median %.0f, %.0f-%.0f) / ratio %.2f / target <= 0.50 / load %s\n",
                oynaticiSureleri.size(), o, ortanca(oynaticiSureleri), *oa, *ou, c, ortanca(ciplakSureleri), *ca, *cu,
                o / c, yuk().c_str());
    olcumSatiri("channel-change", o, c, "ms", "ratio<=0.5",
                QStringLiteral("median=%1ms base-median=%2ms spread=%3..%4ms base-spread=%5..%6ms runs=%7")
                    .arg(qRound(ortanca(oynaticiSureleri)))
                    .arg(qRound(ortanca(ciplakSureleri)))
                    .arg(qRound(*oa))
                    .arg(qRound(*ou))
                    .arg(qRound(*ca))
                    .arg(qRound(*cu))
                    .arg(oynaticiSureleri.size()));
}

} // namespace

BENCHMARK(KanalDegisimi)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication uygulama(argc, argv);
    std::setlocale(LC_NUMERIC, "C");

    // Our own flags out of the way of Google Benchmark's.
    std::vector<char *> kalan;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--secenek") == 0 && i + 1 < argc) {
            const QString s = QString::fromLocal8Bit(argv[++i]);
            if (!denenenSecenekler)
                denenenSecenekler.emplace();
            if (s.contains(u'='))
                denenenSecenekler->append({s.section(u'=', 0, 0), s.section(u'=', 1)});
            continue;
        }
        kalan.push_back(argv[i]);
    }
    int kalanSayisi = int(kalan.size());

    QString program = qEnvironmentVariable("VELMORA_BENCH_DEMO_SERVER");
    if (program.isEmpty())
        program = QStringLiteral(VELMORA_DEMO_SERVER);
    QProcess sunucu;
    sunucu.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    sunucu.start(program, {QStringLiteral("--port"), QStringLiteral("0")});
    if (!sunucu.waitForStarted(10000) || !sunucu.waitForReadyRead(30000)) {
        std::fprintf(stderr, "the demo server did not start\n");
        return 1;
    }
    const QStringList satir = QString::fromUtf8(sunucu.readLine()).trimmed().split(u' ');
    if (satir.size() != 3)
        return 1;
    kanalAdresi = satir[0] + QStringLiteral("live/%1/%2/7.ts").arg(satir[1], satir[2]);
    if (!izleyici.baglan(kanalAdresi)) {
        std::fprintf(stderr, "the channel could not be watched\n");
        return 1;
    }

    benchmark::Initialize(&kalanSayisi, kalan.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ozetYaz();

    sunucu.terminate();
    sunucu.waitForFinished(3000);
    return 0;
}

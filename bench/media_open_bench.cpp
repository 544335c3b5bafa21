// Time from opening a local live MPEG-TS channel to its first shown frame: through the player
// object, and through a bare libmpv handle with default options on the same address in the same
// run. The player's own work (option set-up, event pump, open bookkeeping) should cost at most
// 10 % over the bare handle.
#include "oynatici.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <mpv/client.h>

#include <clocale>
#include <functional>
#include <cstdio>

namespace {

QString kanalAdresi;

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

// One open through the player object; seconds to the first shown frame, or a negative value.
double oynaticiIleAc()
{
    OynaticiAyar ayar;
    ayar.vo = QStringLiteral("null");
    ayar.ao = QStringLiteral("null");
    Oynatici o(ayar);
    QElapsedTimer t;
    t.start();
    auto acilis = o.ac(kanalAdresi);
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

// Pairs of opens, alternating which goes first, so that load on the machine hits both alike.
// The iteration time is the player's; the counters give both averages and their ratio.
void IlkKare(benchmark::State &durum)
{
    double oynatici = 0, ciplak = 0;
    int n = 0;
    for (auto _ : durum) {
        double a, b;
        if (n % 2 == 0) {
            b = ciplakAc();
            a = oynaticiIleAc();
        } else {
            a = oynaticiIleAc();
            b = ciplakAc();
        }
        if (a < 0 || b < 0) {
            durum.SkipWithError("the channel did not start");
            break;
        }
        durum.SetIterationTime(a);
        oynatici += a;
        ciplak += b;
        ++n;
    }
    if (n > 0) {
        durum.counters["oynatici_ms"] = oynatici / n * 1000;
        durum.counters["ciplak_mpv_ms"] = ciplak / n * 1000;
        durum.counters["oran"] = oynatici / ciplak;
    }
}

} // namespace

BENCHMARK(IlkKare)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication uygulama(argc, argv);
    std::setlocale(LC_NUMERIC, "C");

    QProcess sunucu;
    sunucu.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    sunucu.start(QStringLiteral(VELMORA_DEMO_SERVER), {QStringLiteral("--port"), QStringLiteral("0")});
    if (!sunucu.waitForStarted(10000) || !sunucu.waitForReadyRead(30000)) {
        std::fprintf(stderr, "the demo server did not start\n");
        return 1;
    }
    const QStringList satir = QString::fromUtf8(sunucu.readLine()).trimmed().split(u' ');
    if (satir.size() != 3)
        return 1;
    kanalAdresi = satir[0] + QStringLiteral("live/%1/%2/7.ts").arg(satir[1], satir[2]);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    sunucu.terminate();
    sunucu.waitForFinished(3000);
    return 0;
}

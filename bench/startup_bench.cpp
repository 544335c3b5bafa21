// Start-up time: from process start to the first frame on which the home screen is fully shown
// (cross-fade ended, strips filled), against the demo server with 20 000 live channels; and, as
// the floor, a bare Qt Quick window showing one rectangle (yalin_pencere, linked against Qt Quick
// only). The runs alternate, player then bare window, so a change in the machine's load falls on
// both sides alike. Target: the player's median <= 2 x the bare window's median.
//
// Both programs print "velmora-trace: <ms> home-frame" at that frame (VELMORA_STARTUP_TRACE=1);
// the player's other trace lines give the per-phase breakdown printed at the end (median time
// since the start of main, over the runs).
#include "bench_ortak.h"
#include "olcum_satiri.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int ciftSayisi = 9;

struct Sunucu
{
    QProcess surec;
    QStringList hesap;
    Sunucu()
    {
        surec.start(QStringLiteral(VELMORA_DEMO_SERVER), {QStringLiteral("--port"), QStringLiteral("0"),
                                                         QStringLiteral("--live"), QStringLiteral("20000")});
        surec.waitForStarted(10000);
        while (!surec.canReadLine() && surec.waitForReadyRead(30000)) {
        }
        const QStringList p = QString::fromUtf8(surec.readLine()).trimmed().split(QLatin1Char(' '));
        if (p.size() == 3)
            hesap = {QStringLiteral("--server"), p[0], QStringLiteral("--username"), p[1], QStringLiteral("--password"), p[2]};
    }
    ~Sunucu()
    {
        surec.terminate();
        surec.waitForFinished(3000);
    }
};

struct Calisma
{
    double ms = -1;       // process start to the "home-frame" line, as seen here
    double izMs = -1;     // the same frame on the program's own trace clock (from main)
    QMap<QString, double> olaylar; // trace event -> ms on the program's clock
};

// Starts `program` and waits for its "home-frame" trace line.
Calisma calistir(const QString &program, const QStringList &argumanlar, const QString &ev)
{
    QProcess p;
    p.setProcessEnvironment(ilkKullanimOrtami(ev));
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.setStandardErrorFile(QProcess::nullDevice());
    Calisma c;
    QElapsedTimer t;
    t.start();
    p.start(program, argumanlar);
    if (!p.waitForStarted(10000))
        return c;
    static const QRegularExpression satirBicimi(QStringLiteral("^velmora-trace: (\\d+) (.*)$"));
    static const QRegularExpression sayi(QStringLiteral("\\d+"));
    bool bitti = false;
    while (!bitti && t.elapsed() < 60000 && (p.state() == QProcess::Running || p.bytesAvailable())) {
        if (!p.canReadLine()) {
            p.waitForReadyRead(100);
            continue;
        }
        const QString satir = QString::fromUtf8(p.readLine()).trimmed();
        const auto m = satirBicimi.match(satir);
        if (!m.hasMatch())
            continue;
        const double ms = m.captured(1).toDouble();
        QString olay = m.captured(2);
        olay.replace(sayi, QStringLiteral("#"));
        if (!c.olaylar.contains(olay))
            c.olaylar.insert(olay, ms);
        if (olay == QLatin1String("home-frame")) {
            c.ms = double(t.nsecsElapsed()) / 1e6;
            c.izMs = ms;
            bitti = true;
        }
    }
    p.kill();
    p.waitForFinished(5000);
    return c;
}

struct Taraf
{
    std::vector<double> ms;
    double ortanca() const { return ::ortanca(ms); }
    double enAz() const { return ms.empty() ? 0 : *std::min_element(ms.begin(), ms.end()); }
    double enCok() const { return ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end()); }
};

Taraf oyuncu, yalin;
std::vector<Calisma> oyuncuCalismalari;

void BM_BaslangicIlkEvKaresi(benchmark::State &durum)
{
    static Sunucu sunucu;
    if (sunucu.hesap.isEmpty()) {
        durum.SkipWithError("demo server did not start");
        return;
    }
    QTemporaryDir ev, yalinEv;
    const QString oyuncuProgrami = QStringLiteral(VELMORA_PLAYER);
    const QString yalinProgram = QStringLiteral(VELMORA_YALIN_PENCERE);
    // Warm-up pair: file caches, the player's store created and the account stored.
    calistir(oyuncuProgrami, sunucu.hesap, ev.path());
    calistir(yalinProgram, {}, yalinEv.path());
    for (auto _ : durum) {
        const Calisma o = calistir(oyuncuProgrami, sunucu.hesap, ev.path());
        const Calisma y = calistir(yalinProgram, {}, yalinEv.path());
        if (o.ms < 0 || y.ms < 0) {
            durum.SkipWithError(o.ms < 0 ? "the player showed no home frame within 60 s"
                                         : "the bare window showed no frame within 60 s");
            return;
        }
        durum.SetIterationTime(o.ms / 1000.0);
        oyuncu.ms.push_back(o.ms);
        yalin.ms.push_back(y.ms);
        oyuncuCalismalari.push_back(o);
    }
    durum.counters["player_ms"] = oyuncu.ortanca();
    durum.counters["bare_ms"] = yalin.ortanca();
    durum.counters["ratio"] = yalin.ortanca() > 0 ? oyuncu.ortanca() / yalin.ortanca() : 0;
}

BENCHMARK(BM_BaslangicIlkEvKaresi)->UseManualTime()->Iterations(ciftSayisi)->Unit(benchmark::kMillisecond);

void dokumYaz()
{
    // Events in the order of their median time; the time before main is what the process start
    // (loading the program and its libraries) took before the trace clock began.
    std::vector<std::pair<double, QString>> sirali;
    QMap<QString, std::vector<double>> zamanlar;
    std::vector<double> maindenOnce;
    for (const Calisma &c : oyuncuCalismalari) {
        for (auto it = c.olaylar.cbegin(); it != c.olaylar.cend(); ++it)
            zamanlar[it.key()].push_back(it.value());
        maindenOnce.push_back(c.ms - c.izMs);
    }
    for (auto it = zamanlar.cbegin(); it != zamanlar.cend(); ++it)
        sirali.emplace_back(ortanca(it.value()), it.key());
    std::sort(sirali.begin(), sirali.end());
    std::printf("\nplayer start-up, median over %zu runs (ms since main; event)\n", oyuncuCalismalari.size());
    std::printf("  %7.0f  before main (process start, dynamic loading)\n", ortanca(maindenOnce));
    double once = 0;
    for (const auto &[ms, olay] : sirali) {
        std::printf("  %7.0f  +%-6.0f %s\n", ms, ms - once, olay.toUtf8().constData());
        once = ms;
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (oyuncu.ms.empty() || yalin.ms.empty())
        return 0;
    dokumYaz();
    std::printf("\nstart-up to the home screen, %zu alternating pairs:\n", oyuncu.ms.size());
    std::printf("  player       median %6.0f ms  spread %6.0f ms (%.0f..%.0f)\n", oyuncu.ortanca(),
                oyuncu.enCok() - oyuncu.enAz(), oyuncu.enAz(), oyuncu.enCok());
    std::printf("  bare window  median %6.0f ms  spread %6.0f ms (%.0f..%.0f)\n", yalin.ortanca(),
                yalin.enCok() - yalin.enAz(), yalin.enAz(), yalin.enCok());
    std::printf("  ratio %.2f (target <= 2)\n", oyuncu.ortanca() / yalin.ortanca());
    olcumSatiri("startup", oyuncu.ortanca(), yalin.ortanca(), "ms", "ratio<=2",
                QStringLiteral("spread=%1..%2ms base_spread=%3..%4ms runs=%5")
                    .arg(oyuncu.enAz(), 0, 'f', 0).arg(oyuncu.enCok(), 0, 'f', 0)
                    .arg(yalin.enAz(), 0, 'f', 0).arg(yalin.enCok(), 0, 'f', 0)
                    .arg(oyuncu.ms.size()));
    return 0;
}

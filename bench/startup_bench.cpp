// Start-up time: from process start to the first frame of the home screen, against the demo
// server with 20 000 live channels; and, for scale, a bare Qt Quick window showing one rectangle.
// The player reports its first home frame through VELMORA_STARTUP_TRACE. Target ratio: <= 2.
//
//   startup_bench                 both, then the ratio
//   startup_bench --yalin         (internal) the bare window
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

namespace {

int yalinPencere(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QQuickView v;
    v.setColor(Qt::black);
    v.setResizeMode(QQuickView::SizeRootObjectToView);
    QQmlComponent bilesen(v.engine());
    bilesen.setData("import QtQuick\nRectangle { color: \"#7B6CFF\" }", QUrl());
    v.setContent(QUrl(), &bilesen, bilesen.create());
    v.resize(1280, 760);
    QObject::connect(&v, &QQuickWindow::frameSwapped, &v, [] {
        std::printf("velmora-trace: 0 home-frame\n");
        std::fflush(stdout);
    }, Qt::SingleShotConnection);
    v.show();
    return app.exec();
}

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

// Milliseconds from starting `program` to its "home-frame" trace line; negative on failure.
double olc(const QString &program, const QStringList &argumanlar, const QString &ev)
{
    QProcess p;
    QProcessEnvironment o = QProcessEnvironment::systemEnvironment();
    o.insert(QStringLiteral("VELMORA_STARTUP_TRACE"), QStringLiteral("1"));
    o.insert(QStringLiteral("HOME"), ev);
    o.insert(QStringLiteral("XDG_DATA_HOME"), ev + QStringLiteral("/data"));
    o.insert(QStringLiteral("XDG_CONFIG_HOME"), ev + QStringLiteral("/config"));
    o.insert(QStringLiteral("XDG_CACHE_HOME"), ev + QStringLiteral("/cache"));
    p.setProcessEnvironment(o);
    QElapsedTimer t;
    t.start();
    p.start(program, argumanlar);
    QByteArray cikti;
    double sonuc = -1;
    while (p.waitForReadyRead(60000) || p.state() == QProcess::Running) {
        cikti += p.readAllStandardOutput();
        if (cikti.contains("home-frame")) {
            sonuc = double(t.nsecsElapsed()) / 1e6;
            break;
        }
        if (t.elapsed() > 60000)
            break;
    }
    p.kill();
    p.waitForFinished(5000);
    return sonuc;
}

double oyuncuOrtalama = 0, yalinOrtalama = 0;

void olcum(benchmark::State &durum, bool oyuncu, double &ortalama)
{
    static Sunucu sunucu;
    QTemporaryDir ev;
    if (oyuncu && sunucu.hesap.isEmpty()) {
        durum.SkipWithError("demo server did not start");
        return;
    }
    const QString program = oyuncu ? QStringLiteral(VELMORA_PLAYER) : QCoreApplication::applicationFilePath();
    const QStringList argumanlar = oyuncu ? sunucu.hesap : QStringList{QStringLiteral("--yalin")};
    olc(program, argumanlar, ev.path()); // warm-up: file caches, the store's first creation
    double toplam = 0;
    int adet = 0;
    for (auto _ : durum) {
        const double ms = olc(program, argumanlar, ev.path());
        if (ms < 0) {
            durum.SkipWithError("no first frame within 60 s");
            return;
        }
        durum.SetIterationTime(ms / 1000.0);
        toplam += ms;
        ++adet;
    }
    ortalama = adet ? toplam / adet : 0;
    durum.counters["ms"] = ortalama;
}

void BM_OyuncuIlkKare(benchmark::State &durum) { olcum(durum, true, oyuncuOrtalama); }
void BM_YalinPencereIlkKare(benchmark::State &durum) { olcum(durum, false, yalinOrtalama); }

BENCHMARK(BM_OyuncuIlkKare)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YalinPencereIlkKare)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--yalin") == 0)
            return yalinPencere(argc, argv);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (oyuncuOrtalama > 0 && yalinOrtalama > 0)
        std::printf("startup ratio player / bare window: %.2f (target <= 2)\n", oyuncuOrtalama / yalinOrtalama);
    return 0;
}

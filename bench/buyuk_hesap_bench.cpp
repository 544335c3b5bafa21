// A huge account: the demo server with 500 000 live channels, 200 000 films and 50 000 series.
// The player starts on it and reaches the home screen; measured against the size of the server's
// answers (the six lists the catalogue reads): the player's peak resident memory up to home
// (target <= 2.5 x the answers) and its resident memory eight seconds after home (<= 1.2 x), and the
// time to home. Also the UI thread's longest stall from the first frame to home, from the start-up
// trace (target <= 100 ms). Run once: the load alone takes tens of seconds.
#include "bench_ortak.h"
#include "olcum_satiri.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrlQuery>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>

namespace {

// kB of a /proc/PID/status line ("VmHWM", "VmRSS"); -1 when the process is gone.
double kB(qint64 pid, const QByteArray &alan)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &satir : f.readAll().split('\n'))
        if (satir.startsWith(alan + ':'))
            return satir.mid(alan.size() + 1).trimmed().split(' ').value(0).toDouble();
    return -1;
}

// Bytes of one answer of the server.
qint64 yanitBoyutu(QNetworkAccessManager &ag, const QString &taban, const QString &kullanici, const QString &sifre,
                   const QString &eylem)
{
    QUrl adres(taban + QStringLiteral("player_api.php"));
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("username"), kullanici);
    q.addQueryItem(QStringLiteral("password"), sifre);
    q.addQueryItem(QStringLiteral("action"), eylem);
    adres.setQuery(q);
    QNetworkReply *r = ag.get(QNetworkRequest(adres));
    QEventLoop dongu;
    QObject::connect(r, &QNetworkReply::finished, &dongu, &QEventLoop::quit);
    dongu.exec();
    const qint64 n = r->readAll().size();
    r->deleteLater();
    return n;
}

// The trace line "ui-longest-gap <ms> ms at <ms since start> after <event>": the longest stretch
// the UI thread spent away from its event loop between the first frame and home.
struct Takilma
{
    double ms = 0;
    qint64 bas = 0;
    QString olay;
};
std::optional<Takilma> enUzunTakilma(const QByteArray &cikti)
{
    static const QRegularExpression satir(QStringLiteral(" ui-longest-gap (\\d+) ms at (\\d+) after (\\S+)"));
    const QRegularExpressionMatch m = satir.match(QString::fromUtf8(cikti));
    if (!m.hasMatch())
        return std::nullopt;
    return Takilma{m.captured(1).toDouble(), m.captured(2).toLongLong(), m.captured(3)};
}

void BM_BuyukHesap(benchmark::State &state)
{
    QProcess sunucu;
    sunucu.start(QStringLiteral(VELMORA_DEMO_SERVER),
                 {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--live"), QStringLiteral("500000"),
                  QStringLiteral("--films"), QStringLiteral("200000"), QStringLiteral("--series"),
                  QStringLiteral("50000")});
    sunucu.waitForStarted(10000);
    while (!sunucu.canReadLine() && sunucu.waitForReadyRead(60000)) {
    }
    const QStringList hesap = QString::fromUtf8(sunucu.readLine()).trimmed().split(QLatin1Char(' '));
    if (hesap.size() != 3) {
        state.SkipWithError("the demo server did not start");
        return;
    }
    QNetworkAccessManager ag;
    double yanitlar = 0;
    for (const char *eylem : {"get_live_categories", "get_live_streams", "get_vod_categories", "get_vod_streams",
                              "get_series_categories", "get_series"})
        yanitlar += double(yanitBoyutu(ag, hesap[0], hesap[1], hesap[2], QString::fromLatin1(eylem)));
    const double yanitMB = yanitlar / (1024.0 * 1024.0);

    for (auto _ : state) {
        QTemporaryDir ev;
        QProcess p;
        p.setProcessEnvironment(ilkKullanimOrtami(ev.path()));
        p.setStandardErrorFile(QProcess::nullDevice());
        QElapsedTimer t;
        t.start();
        p.start(QStringLiteral(VELMORA_PLAYER), {QStringLiteral("--server"), hesap[0], QStringLiteral("--username"),
                                                 hesap[1], QStringLiteral("--password"), hesap[2]});
        p.waitForStarted(10000);
        QByteArray cikti;
        double evMs = -1;
        while (evMs < 0 && t.elapsed() < 300000 && p.state() == QProcess::Running) {
            p.waitForReadyRead(200);
            cikti += p.readAllStandardOutput();
            if (cikti.contains(" home-frame"))
                evMs = double(t.elapsed());
        }
        if (evMs < 0) {
            state.SkipWithError("the player did not reach the home screen");
            break;
        }
        const double tepeMB = kB(p.processId(), "VmHWM") / 1024.0;
        // The UI thread's longest stall from the first frame to home comes on the line after
        // home-frame; it is read while the eight seconds pass.
        QElapsedTimer sonra;
        sonra.start();
        while (sonra.elapsed() < 8000 && p.state() == QProcess::Running) {
            p.waitForReadyRead(int(std::max<qint64>(1, 8000 - sonra.elapsed())));
            cikti += p.readAllStandardOutput();
        }
        const double sonraMB = kB(p.processId(), "VmRSS") / 1024.0;
        const std::optional<Takilma> takilma = enUzunTakilma(cikti);
        p.terminate();
        p.waitForFinished(10000);

        state.counters["answers_MB"] = yanitMB;
        state.counters["home_ms"] = evMs;
        state.counters["peak_MB"] = tepeMB;
        state.counters["after_MB"] = sonraMB;
        olcumSatiri("huge-peak-memory", tepeMB, yanitMB, "MB", "ratio<=2.5",
                    QStringLiteral("home=%1s").arg(evMs / 1000.0, 0, 'f', 1));
        olcumSatiri("huge-resident-memory", sonraMB, yanitMB, "MB", "ratio<=1.2");
        if (takilma) {
            state.counters["ui_stall_ms"] = takilma->ms;
            olcumSatiri("huge-ui-stall", takilma->ms, 0, "ms", "ours<=100ms",
                        QStringLiteral("at=%1ms after=%2").arg(takilma->bas).arg(takilma->olay));
        }
    }
    sunucu.terminate();
    sunucu.waitForFinished(5000);
}
BENCHMARK(BM_BuyukHesap)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication uygulama(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

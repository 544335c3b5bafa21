// CPU while playing: the player's process playing a live channel in its window, full view, against
// a bare libmpv handle with default options playing the same stream into a window of its own of the
// same size, one after the other in the same run on a private X display. Each plays 20 s after it
// settled; the figure is the process's CPU time over those 20 s (utime + stime of /proc/PID/stat,
// every thread). Target: the player at most 1.2 times the bare handle.
//
//   playback_cpu_bench [--tur N] [benchmark flags]   N pairs (default 1), alternating which goes first
//   playback_cpu_bench --ciplak URL W H              (internal) the bare handle
//   VELMORA_BENCH_PLAYER=PATH                        another player program (an earlier build)
//
// Sound goes to libmpv's null output on both sides (decoded and mixed, not played): a machine
// without a sound device would otherwise drop the sound on one side only.
#include "bench_ortak.h"
#include "olcum_satiri.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>
#include <mpv/client.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

constexpr int olcumSaniyesi = 20;
constexpr int oturmaMs = 6000; // after the picture started: the information box gone, caches warm
constexpr int kanal = 7;       // a moving test picture with sound

int ciplakOynat(const char *adres, const char *genislik, const char *yukseklik)
{
    std::setlocale(LC_NUMERIC, "C");
    mpv_handle *h = mpv_create();
    if (!h)
        return 1;
    const std::string boyut = std::string(genislik) + 'x' + yukseklik + "+0+0";
    mpv_set_option_string(h, "ao", "null");
    mpv_set_option_string(h, "geometry", boyut.c_str());
    mpv_set_option_string(h, "title", "bare libmpv");
    if (mpv_initialize(h) < 0)
        return 1;
    const char *komut[] = {"loadfile", adres, nullptr};
    mpv_command(h, komut);
    for (;;) {
        mpv_event *e = mpv_wait_event(h, -1);
        if (e->event_id == MPV_EVENT_PLAYBACK_RESTART) {
            std::printf("playing\n");
            std::fflush(stdout);
        } else if (e->event_id == MPV_EVENT_SHUTDOWN || e->event_id == MPV_EVENT_END_FILE) {
            break;
        }
    }
    mpv_terminate_destroy(h);
    return 0;
}

void olunceBitir(QProcess &p)
{
    p.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

void bitir(QProcess &p)
{
    if (p.state() == QProcess::NotRunning)
        return;
    p.terminate();
    if (!p.waitForFinished(3000)) {
        p.kill();
        p.waitForFinished(3000);
    }
}

// Seconds of CPU the process has used so far, its threads included; negative when it is gone.
double islemciSuresi(qint64 pid)
{
    std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
    std::string satir;
    if (!std::getline(f, satir))
        return -1;
    // Fields after the command name, which is in parentheses and may hold spaces.
    std::istringstream alanlar(satir.substr(satir.rfind(')') + 2));
    std::vector<std::string> a;
    for (std::string s; alanlar >> s;)
        a.push_back(s);
    if (a.size() < 13)
        return -1;
    // utime and stime, fields 14 and 15 of the line.
    return double(std::stoll(a[11]) + std::stoll(a[12])) / double(sysconf(_SC_CLK_TCK));
}

std::string yuk()
{
    std::ifstream f("/proc/loadavg");
    std::string a, b, c;
    f >> a >> b >> c;
    return a + ' ' + b + ' ' + c;
}

// A private X display with a window manager, the demo server, and the programs under test.
class Oturum
{
public:
    bool kur()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) {
            hata = "Xvfb and xdotool are needed (scripts/setup installs them)";
            return false;
        }
        olunceBitir(_x);
        _x.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                          QStringLiteral("0"), QStringLiteral("1920x1200x24"), QStringLiteral("-nolisten"),
                                          QStringLiteral("tcp")});
        if (!_x.waitForStarted(5000) || !_x.waitForReadyRead(10000)) {
            hata = "Xvfb did not start";
            return false;
        }
        _ekran = QStringLiteral(":") + QString::fromLatin1(_x.readAllStandardOutput()).trimmed();
        if (!QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty()) {
            olunceBitir(_wm);
            _wm.setProcessEnvironment(ortam());
            _wm.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
            _wm.waitForStarted(5000);
            QThread::msleep(400);
        }
        olunceBitir(_sunucu);
        _sunucu.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        _sunucu.start(QStringLiteral(VELMORA_DEMO_SERVER), {QStringLiteral("--port"), QStringLiteral("0")});
        if (!_sunucu.waitForStarted(10000)) {
            hata = "the demo server did not start";
            return false;
        }
        while (!_sunucu.canReadLine() && _sunucu.waitForReadyRead(30000)) {
        }
        _hesap = QString::fromUtf8(_sunucu.readLine()).trimmed().split(u' ');
        if (_hesap.size() != 3) {
            hata = "the demo server did not start";
            return false;
        }
        return true;
    }
    ~Oturum()
    {
        bitir(_sunucu);
        bitir(_wm);
        bitir(_x);
    }

    QString adres() const { return _hesap[0] + QStringLiteral("live/%1/%2/%3.ts").arg(_hesap[1], _hesap[2]).arg(kanal); }

    // `ev`: the home folder, a new one for every run of the player so each starts as on first use.
    QProcessEnvironment ortam(const QTemporaryDir *ev = nullptr) const
    {
        if (!ev)
            ev = &_ev;
        QProcessEnvironment o = ilkKullanimOrtami(ev->path());
        o.insert(QStringLiteral("DISPLAY"), _ekran);
        o.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        // No sound device: players given as VELMORA_BENCH_PLAYER that predate the `--ao` option
        // read this instead.
        o.insert(QStringLiteral("VELMORA_AO"), QStringLiteral("null"));
        // The demo server stands for the panel too.
        QString panel = _hesap.value(0);
        if (panel.endsWith(u'/'))
            panel.chop(1);
        o.insert(QStringLiteral("ORLIX_PANEL"), panel);
        o.remove(QStringLiteral("QT_QPA_PLATFORMTHEME"));
        return o;
    }

    QString calistir(const QString &program, const QStringList &argumanlar) const
    {
        QProcess p;
        p.setProcessEnvironment(ortam());
        p.start(program, argumanlar);
        p.waitForFinished(15000);
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }

    // Waits until the program's standard output holds `metin`.
    static bool ciktiBekle(QProcess &p, QByteArray &cikti, const QByteArray &metin, int ms)
    {
        QElapsedTimer t;
        t.start();
        while (!cikti.contains(metin)) {
            if (t.elapsed() > ms || p.state() == QProcess::NotRunning)
                return false;
            p.waitForReadyRead(100);
            cikti += p.readAllStandardOutput();
        }
        return true;
    }

    // CPU seconds of `p` over the measuring window, after it settled; a screenshot at its end.
    double olc(QProcess &p, const QString &goruntuAdi)
    {
        QThread::msleep(oturmaMs);
        const double bas = islemciSuresi(p.processId());
        QThread::sleep(olcumSaniyesi);
        const double son = islemciSuresi(p.processId());
        const QString klasor = QStringLiteral(VELMORA_BUILD_DIR "/screenshots");
        QDir().mkpath(klasor);
        calistir(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                            klasor + u'/' + goruntuAdi + QStringLiteral(".png")});
        return bas < 0 || son < 0 ? -1 : son - bas;
    }

    // The player: home, the channel list (plays channel 1), channel up to channel 7, full view.
    double oynatici()
    {
        QTemporaryDir ev;
        QProcess p;
        olunceBitir(p);
        p.setProcessEnvironment(ortam(&ev));
        QString program = qEnvironmentVariable("VELMORA_BENCH_PLAYER");
        if (program.isEmpty())
            program = QStringLiteral(VELMORA_PLAYER);
        p.start(program, {QStringLiteral("--server"), _hesap[0], QStringLiteral("--username"), _hesap[1],
                          QStringLiteral("--password"), _hesap[2], QStringLiteral("--ao"), QStringLiteral("null")});
        QByteArray cikti;
        if (!ciktiBekle(p, cikti, "home-frame", 60000)) {
            hata = "the player did not reach its home screen";
            return -1;
        }
        QThread::msleep(1500);
        const QString pencere = calistir(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                                   QStringLiteral("--name"), QStringLiteral("^Velmora Player$")})
                                    .section(u'\n', 0, 0);
        calistir(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), pencere});
        calistir(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
        if (!ciktiBekle(p, cikti, "live-playing 1", 60000)) {
            hata = "the player did not start playing";
            return -1;
        }
        QStringList tuslar{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("300")};
        for (int i = 1; i < kanal; ++i)
            tuslar << QStringLiteral("Next");
        tuslar << QStringLiteral("f");
        calistir(QStringLiteral("xdotool"), tuslar);
        // The pointer leaves the window, as when watching: the control bar goes.
        calistir(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("1919"), QStringLiteral("1199")});
        // The size of the window the bare handle gets.
        const QString geo = calistir(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), pencere});
        for (const QString &satir : geo.split(u'\n')) {
            if (satir.startsWith(QLatin1String("WIDTH=")))
                _genislik = satir.mid(6).toInt();
            if (satir.startsWith(QLatin1String("HEIGHT=")))
                _yukseklik = satir.mid(7).toInt();
        }
        const double sn = olc(p, QStringLiteral("bench-cpu-oynatici"));
        bitir(p);
        return sn;
    }

    double ciplak()
    {
        QProcess p;
        olunceBitir(p);
        p.setProcessEnvironment(ortam());
        p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--ciplak"), adres(), QString::number(_genislik),
                                                          QString::number(_yukseklik)});
        QByteArray cikti;
        if (!ciktiBekle(p, cikti, "playing", 30000)) {
            hata = "the bare handle did not start playing";
            return -1;
        }
        const double sn = olc(p, QStringLiteral("bench-cpu-ciplak"));
        bitir(p);
        return sn;
    }

    std::string hata;
    int _genislik = 1280, _yukseklik = 760;

private:
    QTemporaryDir _ev;
    QProcess _x, _wm, _sunucu;
    QString _ekran;
    QStringList _hesap;
};

int turSayisi = 1;
std::vector<double> oynaticiCpu, ciplakCpu;
int olculenGenislik = 0, olculenYukseklik = 0;

void OynarkenIslemci(benchmark::State &durum)
{
    Oturum oturum;
    if (!oturum.kur()) {
        durum.SkipWithError(oturum.hata.c_str());
        return;
    }
    int n = 0;
    for (auto _ : durum) {
        for (int i = 0; i < turSayisi; ++i) {
            double a, b;
            // The player goes first in even pairs; it also finds the window size for the bare one.
            if (i % 2 == 0 || n == 0) {
                a = oturum.oynatici();
                b = a < 0 ? -1 : oturum.ciplak();
            } else {
                b = oturum.ciplak();
                a = b < 0 ? -1 : oturum.oynatici();
            }
            if (a < 0 || b < 0) {
                durum.SkipWithError(oturum.hata.empty() ? "no CPU figure" : oturum.hata.c_str());
                return;
            }
            oynaticiCpu.push_back(a);
            ciplakCpu.push_back(b);
            ++n;
        }
        durum.SetIterationTime(oynaticiCpu.back());
    }
    olculenGenislik = oturum._genislik;
    olculenYukseklik = oturum._yukseklik;
    double a = 0, b = 0;
    for (double x : oynaticiCpu)
        a += x;
    for (double x : ciplakCpu)
        b += x;
    durum.counters["oynatici_cpu_s"] = a / n;
    durum.counters["ciplak_cpu_s"] = b / n;
    durum.counters["oran"] = a / b;
}

void ozetYaz()
{
    if (oynaticiCpu.empty())
        return;
    double a = 0, b = 0;
    for (double x : oynaticiCpu)
        a += x;
    for (double x : ciplakCpu)
        b += x;
    const double n = double(oynaticiCpu.size());
    std::printf("playback CPU (%d s of channel %d, %dx%d window, %zu pair(s)): ours %.2f s (%.0f %% of a core) / bare "
                "libmpv %.2f s (%.0f %%) / ratio %.2f / target <= 1.20 / load %s\n",
                olcumSaniyesi, kanal, olculenGenislik, olculenYukseklik, oynaticiCpu.size(), a / n,
                a / n / olcumSaniyesi * 100, b / n, b / n / olcumSaniyesi * 100, a / b, yuk().c_str());
    olcumSatiri("cpu-playing", a / n, b / n, "s-cpu", "ratio<=1.2",
                QStringLiteral("seconds=%1 window=%2x%3 pairs=%4")
                    .arg(olcumSaniyesi)
                    .arg(olculenGenislik)
                    .arg(olculenYukseklik)
                    .arg(oynaticiCpu.size()));
}

} // namespace

BENCHMARK(OynarkenIslemci)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

int main(int argc, char **argv)
{
    if (argc == 5 && std::strcmp(argv[1], "--ciplak") == 0)
        return ciplakOynat(argv[2], argv[3], argv[4]);
    QCoreApplication uygulama(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    std::vector<char *> kalan;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--tur") == 0 && i + 1 < argc) {
            turSayisi = std::max(1, std::atoi(argv[++i]));
            continue;
        }
        kalan.push_back(argv[i]);
    }
    int kalanSayisi = int(kalan.size());
    benchmark::Initialize(&kalanSayisi, kalan.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ozetYaz();
    return 0;
}

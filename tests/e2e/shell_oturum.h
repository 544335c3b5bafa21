#pragma once

// A whole-window session for the shell's tests: a private X display (Xvfb) with a window manager,
// isolated home and data folders, and the real VelmoraPlayer program on it, its panel service the
// demo server's (or, without one, an address on this machine where nothing answers).

#include "demo_panel.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <memory>

#include <signal.h>
#include <sys/prctl.h>

class ShellOturum
{
public:
    ShellOturum()
    {
        // The runtime folder (the player's single-copy socket) lies in the session's home too, so
        // a player ended by a signal leaves nothing behind; it must be the user's alone.
        QDir(_ev.path()).mkpath(QStringLiteral("run"));
        QFile::setPermissions(_ev.filePath(QStringLiteral("run")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
            return;
        _x = std::make_unique<QProcess>();
        olunceBitir(*_x);
        _x->start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                           QStringLiteral("0"), QStringLiteral("1600x900x24"),
                                           QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!_x->waitForStarted(5000) || !_x->waitForReadyRead(10000))
            return;
        _ekran = QStringLiteral(":") + QString::fromLatin1(_x->readAllStandardOutput()).trimmed();
        if (!QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty()) {
            _wm = std::make_unique<QProcess>();
            olunceBitir(*_wm);
            _wm->setProcessEnvironment(ortam());
            _wm->start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
            _wm->waitForStarted(5000);
            QThread::msleep(400);
        }
    }
    ~ShellOturum()
    {
        bitir(_oynatici);
        bitir(_wm);
        bitir(_x);
    }

    bool hazir() const { return !_ekran.isEmpty(); }
    bool pencereYoneticisiVar() const { return bool(_wm); }
    QString ekran() const { return _ekran; }
    // The player's data folder (its store file lives here).
    QString veriKlasoru() const { return _ev.filePath(QStringLiteral("data/Velmora/VelmoraPlayer")); }

    QProcessEnvironment ortam() const
    {
        QProcessEnvironment o = QProcessEnvironment::systemEnvironment();
        o.insert(QStringLiteral("DISPLAY"), _ekran);
        o.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        o.insert(QStringLiteral("HOME"), _ev.path());
        o.insert(QStringLiteral("XDG_DATA_HOME"), _ev.filePath(QStringLiteral("data")));
        o.insert(QStringLiteral("XDG_CONFIG_HOME"), _ev.filePath(QStringLiteral("config")));
        o.insert(QStringLiteral("XDG_CACHE_HOME"), _ev.filePath(QStringLiteral("cache")));
        o.insert(QStringLiteral("XDG_RUNTIME_DIR"), _ev.filePath(QStringLiteral("run")));
        o.insert(QStringLiteral("LANG"), QStringLiteral("tr_TR.UTF-8"));
        o.insert(QStringLiteral("VELMORA_STARTUP_TRACE"), QStringLiteral("1"));
        o.insert(QStringLiteral("ORLIX_PANEL"), _panel);
        o.remove(QStringLiteral("QT_QPA_PLATFORMTHEME"));
        return o;
    }

    // The panel base address the player is started with.
    void panelKur(const QString &taban) { _panel = taban; }
    // Every player started from now on plays without a sound device.
    void sessizBaslat() { _ekArgumanlar = {QStringLiteral("--ao"), QStringLiteral("null")}; }

    // Starts the player on the demo server's account, with the demo server's panel.
    void sunucuylaBaslat(const DemoSunucu &sunucu, const QStringList &ekArgumanlar = {})
    {
        panelKur(DemoPanel::taban(sunucu));
        baslat(QStringList{QStringLiteral("--server"), sunucu.adres(), QStringLiteral("--username"), sunucu.kullanici(),
                           QStringLiteral("--password"), sunucu.sifre()}
               + ekArgumanlar);
    }

    // Starts the player; its trace lines are collected.
    void baslat(const QStringList &argumanlar)
    {
        // A program started again has a window of its own.
        _pencere.clear();
        _iz.clear();
        _oynatici = std::make_unique<QProcess>();
        olunceBitir(*_oynatici);
        _oynatici->setProcessEnvironment(ortam());
        _oynatici->setProcessChannelMode(QProcess::SeparateChannels);
        _oynatici->start(QStringLiteral(VELMORA_PLAYER), argumanlar + _ekArgumanlar);
        _oynatici->waitForStarted(10000);
    }
    QProcess &oynatici() { return *_oynatici; }

    // Waits until a trace line contains `metin`; true when it came.
    bool izBekle(const QString &metin, int ms = 40000) { return izBekle(metin, 1, ms); }
    // Waits until `metin` has appeared `kez` times in the trace.
    bool izBekle(const QString &metin, int kez, int ms)
    {
        QElapsedTimer t;
        t.start();
        while (_iz.count(metin) < kez) {
            if (t.elapsed() > ms || _oynatici->state() == QProcess::NotRunning)
                return _iz.count(metin) >= kez;
            _oynatici->waitForReadyRead(100);
            _iz += QString::fromUtf8(_oynatici->readAllStandardOutput());
        }
        return true;
    }
    // The trace so far, with what the player has written since the last look (polled: this thread
    // runs no event loop that would read it in).
    QString iz()
    {
        _oynatici->waitForReadyRead(0);
        _iz += QString::fromUtf8(_oynatici->readAllStandardOutput());
        return _iz;
    }

    // Waits for the program to end; its exit code, or -1 when it did not end in time or crashed.
    int cikisBekle(int ms = 10000)
    {
        if (!_oynatici->waitForFinished(ms))
            return -1;
        return _oynatici->exitStatus() == QProcess::NormalExit ? _oynatici->exitCode() : -1;
    }

    // Runs a tool on the private display; its standard output.
    QString calistir(const QString &program, const QStringList &argumanlar)
    {
        QProcess p;
        p.setProcessEnvironment(ortam());
        p.start(program, argumanlar);
        p.waitForFinished(15000);
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }
    QString xdotool(const QStringList &a) { return calistir(QStringLiteral("xdotool"), a); }

    // The player's window id (waits until it is mapped).
    QString pencere()
    {
        if (_pencere.isEmpty()) {
            for (int i = 0; i < 100 && _pencere.isEmpty(); ++i) {
                _pencere = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                    QStringLiteral("^Velmora Player$")})
                               .section(QLatin1Char('\n'), 0, 0);
                if (_pencere.isEmpty())
                    QThread::msleep(100);
            }
        }
        return _pencere;
    }
    QRect geometri()
    {
        const QString cikti = xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), pencere()});
        QRect r;
        for (const QString &satir : cikti.split(QLatin1Char('\n'))) {
            const int v = satir.section(QLatin1Char('='), 1).toInt();
            if (satir.startsWith(QLatin1String("X="))) r.moveLeft(v);
            if (satir.startsWith(QLatin1String("Y="))) r.moveTop(v);
            if (satir.startsWith(QLatin1String("WIDTH="))) r.setWidth(v);
            if (satir.startsWith(QLatin1String("HEIGHT="))) r.setHeight(v);
        }
        return r;
    }
    // The window manager's view of the window state (_NET_WM_STATE).
    QString durum() { return calistir(QStringLiteral("xprop"), {QStringLiteral("-id"), pencere(), QStringLiteral("_NET_WM_STATE")}); }
    bool tamMi() { return durum().contains(QLatin1String("_NET_WM_STATE_FULLSCREEN")); }
    bool buyukMu() { return durum().contains(QLatin1String("_NET_WM_STATE_MAXIMIZED_VERT")); }

    // Waits until `kosul` holds (checked every 100 ms).
    template <class K>
    static bool bekle(K kosul, int ms = 20000)
    {
        QElapsedTimer t;
        t.start();
        while (!kosul()) {
            if (t.elapsed() > ms)
                return false;
            QThread::msleep(100);
        }
        return true;
    }

    // A screenshot of the whole display, also saved under build/screenshots/ when named.
    QImage goruntu(const QString &ad = {})
    {
        const QString yol = ad.isEmpty() ? _ev.filePath(QStringLiteral("anlik.png"))
                                         : QStringLiteral(VELMORA_BUILD_DIR "/screenshots/") + ad + QStringLiteral(".png");
        QDir().mkpath(QStringLiteral(VELMORA_BUILD_DIR "/screenshots"));
        calistir(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), yol});
        return QImage(yol);
    }

    // Screenshots the display until the picture holds still over three shots (animations over,
    // pictures in) and differs from `onceki` when one is given (the screen changed); saves it
    // under build/screenshots/ as `ad` when named. A null image when that did not happen within `ms`.
    QImage durgunGoruntu(const QString &ad, const QImage &onceki = {}, int ms = 30000)
    {
        QElapsedTimer t;
        t.start();
        QImage son;
        int ayni = 0;
        while (t.elapsed() < ms) {
            const QImage yeni = goruntu();
            ayni = !yeni.isNull() && yeni == son && yeni != onceki ? ayni + 1 : 0;
            if (ayni == 2) {
                if (!ad.isEmpty()) {
                    QDir().mkpath(QStringLiteral(VELMORA_BUILD_DIR "/screenshots"));
                    yeni.save(QStringLiteral(VELMORA_BUILD_DIR "/screenshots/") + ad + QStringLiteral(".png"));
                }
                return yeni;
            }
            son = yeni;
            QThread::msleep(150);
        }
        return {};
    }

    // Starts the program on the demo server and waits until its home screen is shown and holds
    // still (its cross-fade over), ready for keys.
    bool anaEkranaGel(const DemoSunucu &sunucu)
    {
        sunucuylaBaslat(sunucu);
        return izBekle(QStringLiteral("home-frame")) && durulsun();
    }

    // Waits until the display holds still (a page's animations over, its pictures in) before the
    // next key; false when it kept changing for `ms`.
    bool durulsun(int ms = 20000) { return !durgunGoruntu({}, {}, ms).isNull(); }

    // Keys go through the X test extension to the focused window, as from a keyboard.
    void tus(const QStringList &adlar)
    {
        xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), pencere()});
        xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("30")} + adlar);
    }
    void tikla(QPoint p, int dugme = 1, int kez = 1)
    {
        xdotool({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())});
        QThread::msleep(100);
        xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(kez), QStringLiteral("--delay"),
                 QStringLiteral("80"), QString::number(dugme)});
    }

private:
    // A process of the session ends with the test program, even when CTest kills it at its time
    // limit, so no X server or player is left behind.
    static void olunceBitir(QProcess &p)
    {
        p.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    }
    static void bitir(std::unique_ptr<QProcess> &p)
    {
        if (!p || p->state() == QProcess::NotRunning)
            return;
        p->terminate();
        if (!p->waitForFinished(3000)) {
            p->kill();
            p->waitForFinished(3000);
        }
    }

    QTemporaryDir _ev;
    std::unique_ptr<QProcess> _x, _wm, _oynatici;
    QString _ekran, _pencere, _iz;
    QString _panel = QStringLiteral("http://127.0.0.1:9");
    QStringList _ekArgumanlar;
};

/*
 * Starts the demo server as a child process and reads its first output line, "address user
 * password", into the getters. The destructor stops the server.
 */
#include "demo_sunucu.h"

#include <QDeadlineTimer>

#include <signal.h>
#include <sys/prctl.h>

DemoSunucu::DemoSunucu(const QStringList &argumanlar)
    : _surec(std::make_unique<QProcess>())
{
    _surec->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The server (and the ffmpeg it runs) ends with the test program, even one killed at its
    // time limit.
    _surec->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // Port 0 lets the server pick a free port, which it reports in that line.
    _surec->start(QStringLiteral(VELMORA_DEMO_SERVER), QStringList{QStringLiteral("--port"), QStringLiteral("0")} + argumanlar);
    if (!_surec->waitForStarted(10000))
        return;
    QDeadlineTimer son(30000);
    // Waits up to 30 s in total for one whole line.
    while (!_surec->canReadLine() && !son.hasExpired())
        _surec->waitForReadyRead(int(son.remainingTime()));
    const QStringList parca = QString::fromUtf8(_surec->readLine()).trimmed().split(QLatin1Char(' '));
    // A line of any other shape leaves the address empty, which calisiyor() reports as not
    // running.
    if (parca.size() == 3) {
        _adres = parca[0];
        _kullanici = parca[1];
        _sifre = parca[2];
    }
}

DemoSunucu::~DemoSunucu()
{
    if (_surec->state() != QProcess::NotRunning) {
        _surec->terminate();
        // Gives the server 3 s to end gracefully before killing it.
        if (!_surec->waitForFinished(3000))
            _surec->kill();
        _surec->waitForFinished(3000);
    }
}

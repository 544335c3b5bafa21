#include "arka_plan.h"

#include <QDir>
#include <QMutex>

#include <cerrno>
#include <utility>

#if defined(Q_OS_LINUX)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace {

// Nice 10: such a thread gets about a tenth of a core the UI thread also wants, and the UI
// thread, woken, runs before it.
constexpr int arkaPlanNice = 10;
// While lowering is put off, a thread that asks is put one step below the program's own
// priority instead (nice 1 for a program started normally): nearly full speed, and a mark that
// every thread it starts inherits (the network manager's own thread, started by the catalogue's
// thread, never asks itself). Lowering then takes every thread of the process so marked, and no
// other: a program started at nice 1 keeps its UI thread there.
QBasicMutex kilit;
bool erteleniyor = false;

#if defined(Q_OS_LINUX)
int ertelenmisNice = 1;

using IsKimligi = id_t;

void niceYap(IsKimligi kim, int nice)
{
    // The nice value is a per-thread attribute on Linux: the thread's id, not the process's.
    if (::getpriority(PRIO_PROCESS, kim) < nice)
        ::setpriority(PRIO_PROCESS, kim, nice);
}

IsKimligi buIs()
{
    return static_cast<IsKimligi>(::syscall(SYS_gettid));
}

void isaretlileriDusur()
{
    const QStringList isler = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &ad : isler) {
        bool sayi = false;
        const auto kim = static_cast<IsKimligi>(ad.toUInt(&sayi));
        errno = 0;
        if (sayi && ::getpriority(PRIO_PROCESS, kim) == ertelenmisNice && errno == 0)
            ::setpriority(PRIO_PROCESS, kim, arkaPlanNice);
    }
}
#endif

} // namespace

void ArkaPlan::oncelikDusur()
{
    thread_local bool istedi = false;
    if (istedi)
        return;
    istedi = true;
#if defined(Q_OS_LINUX)
    QMutexLocker k(&kilit);
    niceYap(buIs(), erteleniyor ? ertelenmisNice : arkaPlanNice);
#endif
}

void ArkaPlan::dusurmeyiErtele()
{
    QMutexLocker k(&kilit);
#if defined(Q_OS_LINUX)
    errno = 0;
    const int taban = ::getpriority(PRIO_PROCESS, buIs());
    if (errno != 0 || taban + 1 >= arkaPlanNice)
        return;
    ertelenmisNice = taban + 1;
#endif
    erteleniyor = true;
}

void ArkaPlan::ertelenenleriDusur()
{
    QMutexLocker k(&kilit);
    if (!std::exchange(erteleniyor, false))
        return;
#if defined(Q_OS_LINUX)
    // Twice: a thread being started by a marked one while the first pass ran may have been missed.
    isaretlileriDusur();
    isaretlileriDusur();
#endif
}

QThreadPool &ArkaPlan::havuz()
{
    // Like the global pool, it waits for its running work when the program ends.
    static QThreadPool h;
    return h;
}

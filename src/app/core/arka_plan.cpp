#include "arka_plan.h"

#if defined(Q_OS_LINUX)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace {

// Nice 10: such a thread gets about a tenth of a core the UI thread also wants, and the UI
// thread, woken, runs before it.
constexpr int arkaPlanNice = 10;

} // namespace

void ArkaPlan::oncelikDusur()
{
    thread_local bool dusuk = false;
    if (dusuk)
        return;
    dusuk = true;
#if defined(Q_OS_LINUX)
    // The nice value is a per-thread attribute on Linux: this thread's id, not the process's.
    const auto tid = static_cast<id_t>(::syscall(SYS_gettid));
    const int simdiki = ::getpriority(PRIO_PROCESS, tid);
    if (simdiki < arkaPlanNice)
        ::setpriority(PRIO_PROCESS, tid, arkaPlanNice);
#endif
}

QThreadPool &ArkaPlan::havuz()
{
    // Like the global pool, it waits for its running work when the program ends.
    static QThreadPool h;
    return h;
}

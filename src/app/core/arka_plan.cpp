#include "arka_plan.h"

#include <QMutex>

#include <algorithm>
#include <vector>

#if defined(Q_OS_LINUX)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace {

// Nice 10: such a thread gets about a tenth of a core the UI thread also wants, and the UI
// thread, woken, runs before it.
constexpr int arkaPlanNice = 10;

#if defined(Q_OS_LINUX)
using IsKimligi = id_t;

void dusur(IsKimligi kim)
{
    // The nice value is a per-thread attribute on Linux: the thread's id, not the process's.
    if (::getpriority(PRIO_PROCESS, kim) < arkaPlanNice)
        ::setpriority(PRIO_PROCESS, kim, arkaPlanNice);
}

IsKimligi buIs()
{
    return static_cast<IsKimligi>(::syscall(SYS_gettid));
}
#else
using IsKimligi = int;
void dusur(IsKimligi) {}
IsKimligi buIs()
{
    return 0;
}
#endif

// While lowering is put off, the threads that asked for it wait here to be lowered together.
struct Erteleme
{
    QBasicMutex kilit;
    bool suruyor = false;
    std::vector<IsKimligi> bekleyenler;
};

Erteleme &erteleme()
{
    // Never freed: threads of the pool may end after static objects are gone.
    static auto *e = new Erteleme;
    return *e;
}

// One per thread. A thread that ends while still waiting leaves the list, so its id, which the
// system may hand to a new thread, is never lowered in its name.
struct IsKaydi
{
    bool istedi = false;
    bool bekliyor = false;
    IsKimligi kim{};

    ~IsKaydi()
    {
        if (!bekliyor)
            return;
        Erteleme &e = erteleme();
        QMutexLocker kilit(&e.kilit);
        std::erase(e.bekleyenler, kim);
    }
};

thread_local IsKaydi kayit;

} // namespace

void ArkaPlan::oncelikDusur()
{
    if (kayit.istedi)
        return;
    kayit.istedi = true;
    kayit.kim = buIs();
    Erteleme &e = erteleme();
    QMutexLocker kilit(&e.kilit);
    if (e.suruyor) {
        e.bekleyenler.push_back(kayit.kim);
        kayit.bekliyor = true;
        return;
    }
    dusur(kayit.kim);
}

void ArkaPlan::dusurmeyiErtele()
{
    Erteleme &e = erteleme();
    QMutexLocker kilit(&e.kilit);
    e.suruyor = true;
}

void ArkaPlan::ertelenenleriDusur()
{
    Erteleme &e = erteleme();
    QMutexLocker kilit(&e.kilit);
    e.suruyor = false;
    for (const IsKimligi kim : e.bekleyenler)
        dusur(kim);
    e.bekleyenler.clear();
}

QThreadPool &ArkaPlan::havuz()
{
    // Like the global pool, it waits for its running work when the program ends.
    static QThreadPool h;
    return h;
}

// Background work on big lists runs below the UI thread's priority, and only there: lowering a
// thread's nice value must not lower the whole program's (the UI thread would then lose the very
// contest it is meant to win).
#include "arka_plan.h"

#include <QThread>

#include <gtest/gtest.h>

#if defined(Q_OS_LINUX)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

int buIsParcacigininNicei()
{
    return ::getpriority(PRIO_PROCESS, static_cast<id_t>(::syscall(SYS_gettid)));
}

TEST(ArkaPlan, IsDusukOncelikteCalisirCagiranDegismez)
{
    const int once = buIsParcacigininNicei();
    // Several tasks at once, so that more than one of the pool's threads runs one.
    QList<QFuture<std::pair<int, Qt::HANDLE>>> isler;
    for (int i = 0; i < 8; ++i)
        isler.append(ArkaPlan::calistir([] {
            QThread::msleep(20);
            return std::pair{buIsParcacigininNicei(), QThread::currentThreadId()};
        }));
    for (auto &is : isler) {
        const auto [nice, kim] = is.result();
        EXPECT_GT(nice, once);
        EXPECT_NE(kim, QThread::currentThreadId());
    }
    EXPECT_EQ(buIsParcacigininNicei(), once);
    // The id of the program's first thread is the process id.
    EXPECT_EQ(::getpriority(PRIO_PROCESS, static_cast<id_t>(::getpid())), once) << "the program's first thread was lowered";
}

} // namespace
#endif

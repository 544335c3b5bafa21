// Background work on big lists runs below the UI thread's priority, and only there: lowering a
// thread's nice value must not lower the whole program's (the UI thread would then lose the very
// contest it is meant to win).
#include "arka_plan.h"

#include <QThread>

#include <gtest/gtest.h>

#include <future>
#include <thread>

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

// Start-up puts the lowering off until the window's first frame: a thread that asks meanwhile
// keeps its priority and is lowered, while still running, when the first frame comes; one that asks
// afterwards is lowered at once.
TEST(ArkaPlan, ErtelenenDusurmeIlkKareyeKadarBekler)
{
    const int once = buIsParcacigininNicei();
    ArkaPlan::dusurmeyiErtele();

    std::promise<void> dusuruldu;
    std::promise<int> ertelenmisNice;
    int sonrakiNice = 0;
    std::thread uzun([&] {
        ArkaPlan::oncelikDusur();
        ertelenmisNice.set_value(buIsParcacigininNicei());
        dusuruldu.get_future().wait();
        sonrakiNice = buIsParcacigininNicei();
    });
    // Asks and ends before the first frame: it leaves the waiting list as it ends.
    std::thread kisa([] { ArkaPlan::oncelikDusur(); });
    kisa.join();

    EXPECT_EQ(ertelenmisNice.get_future().get(), once);
    ArkaPlan::ertelenenleriDusur();
    dusuruldu.set_value();
    uzun.join();
    EXPECT_GT(sonrakiNice, once);

    int yeniNice = once;
    std::thread yeni([&] {
        ArkaPlan::oncelikDusur();
        yeniNice = buIsParcacigininNicei();
    });
    yeni.join();
    EXPECT_GT(yeniNice, once);
    EXPECT_EQ(buIsParcacigininNicei(), once);
}

} // namespace
#endif

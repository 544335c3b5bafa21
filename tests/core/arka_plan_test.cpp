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
// keeps nearly its priority, and is lowered while still running when the first frame comes,
// together with the threads it started (a network manager's own thread never asks); a thread
// that asks afterwards is lowered at once, and the asking thread's neighbours are left alone.
TEST(ArkaPlan, ErtelenenDusurmeIlkKareyeKadarBekler)
{
    const int once = buIsParcacigininNicei();
    ArkaPlan::dusurmeyiErtele();

    std::promise<void> dusuruldu;
    std::shared_future<void> dusurulduBekle = dusuruldu.get_future().share();
    std::promise<int> ertelenmisNice;
    int sonrakiNice = 0;
    int cocukSonrakiNice = 0;
    std::thread uzun([&] {
        ArkaPlan::oncelikDusur();
        // Started by the waiting thread, without asking for anything itself.
        std::thread cocuk([&] {
            dusurulduBekle.wait();
            cocukSonrakiNice = buIsParcacigininNicei();
        });
        ertelenmisNice.set_value(buIsParcacigininNicei());
        dusurulduBekle.wait();
        sonrakiNice = buIsParcacigininNicei();
        cocuk.join();
    });
    int komsuNice = 0;
    std::thread komsu([&] {
        dusurulduBekle.wait();
        komsuNice = buIsParcacigininNicei();
    });

    const int ertelenmis = ertelenmisNice.get_future().get();
    ArkaPlan::ertelenenleriDusur();
    dusuruldu.set_value();
    uzun.join();
    komsu.join();
    EXPECT_GT(sonrakiNice, ertelenmis) << "the waiting thread was not lowered at the first frame";
    EXPECT_EQ(cocukSonrakiNice, sonrakiNice) << "a thread the waiting one started was not lowered with it";
    EXPECT_EQ(komsuNice, once);

    int yeniNice = once;
    std::thread yeni([&] {
        ArkaPlan::oncelikDusur();
        yeniNice = buIsParcacigininNicei();
    });
    yeni.join();
    EXPECT_EQ(yeniNice, sonrakiNice);
    EXPECT_EQ(buIsParcacigininNicei(), once);
}

// A program started below normal priority (nice 1) marks its waiting threads one step lower still:
// its own threads, at the mark's old value, are not taken for waiting ones at the first frame.
TEST(ArkaPlan, ErtelenenDusurmePrograminKendiOnceliginiAyirir)
{
    int kendi = -1;
    int bekleyen = -1;
    std::thread program([&] {
        ::setpriority(PRIO_PROCESS, static_cast<id_t>(::syscall(SYS_gettid)), 1);
        ArkaPlan::dusurmeyiErtele();
        std::thread isteyen([&] {
            ArkaPlan::oncelikDusur();
            ArkaPlan::ertelenenleriDusur();
            bekleyen = buIsParcacigininNicei();
        });
        isteyen.join();
        kendi = buIsParcacigininNicei();
    });
    program.join();
    EXPECT_EQ(kendi, 1) << "the program's own thread was lowered at the first frame";
    EXPECT_GT(bekleyen, 2) << "the waiting thread was not lowered";
}

} // namespace
#endif

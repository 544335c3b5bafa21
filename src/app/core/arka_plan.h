#pragma once

#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <qcorofuture.h>
#include <qcorotask.h>

#include <functional>
#include <utility>

// Work on a big account's lists (reading the answers, parsing them, splitting and indexing the
// records) runs below the UI thread's priority. On two cores the UI thread would otherwise share
// them with up to three such threads and wait its turn at every step of the splash and of a
// screen opening.
namespace ArkaPlan {

// Lowers the calling thread's priority for the rest of its life (on Linux its nice value, which an
// unprivileged thread cannot raise again); nothing where that is not available.
void oncelikDusur();

// Until `ertelenenleriDusur`, a thread asking to be lowered keeps nearly its full priority; it is
// lowered then, with every other that asked meanwhile and every thread those started. At start-up
// nothing is drawn yet, so there is no frame to keep smooth: the start-up catalogue races the
// window, and home can be the window's first frame on a busy machine too. From the first frame on,
// the frames come first.
void dusurmeyiErtele();
void ertelenenleriDusur();

// The threads that work at the lowered priority.
QThreadPool &havuz();

// Runs f(args...) on one of those threads, like QtConcurrent::run.
template <typename F, typename... A>
auto calistir(F f, A... args)
{
    return QtConcurrent::run(&havuz(), [f = std::move(f), ... args = std::move(args)]() mutable {
        oncelikDusur();
        return std::invoke(std::move(f), std::move(args)...);
    });
}

// The result of `f` once it is there, taken out of the future, not copied: a copy left in its
// store would share the records, and be freed record by record wherever the future goes last.
template <typename T>
QCoro::Task<T> sonucuAl(QFuture<T> f)
{
    auto bekleyen = qCoro(f);
    auto bitis = bekleyen.waitForFinished();
    co_await std::move(bitis);
    co_return f.takeResult();
}

} // namespace ArkaPlan

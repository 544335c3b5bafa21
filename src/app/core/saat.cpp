/*
 * Provides the process's real clock: milliseconds since it was built, and waits through QCoro's
 * timer sleep.
 */
#include "saat.h"

#include <QElapsedTimer>

#include <qcorotimer.h>

namespace {
class GercekSaat final : public Saat
{
public:
    GercekSaat() { _baslangic.start(); }
    std::chrono::milliseconds simdi() const override { return std::chrono::milliseconds(_baslangic.elapsed()); }
    QCoro::Task<> bekle(std::chrono::milliseconds sure) override
    {
        auto uyku = QCoro::sleepFor(sure);
        co_await std::move(uyku);
    }

private:
    QElapsedTimer _baslangic;
};
} // namespace

Saat &Saat::gercek()
{
    // One instance, built on the first call, so simdi() counts from that call.
    static GercekSaat saat;
    return saat;
}

#pragma once

#include "saat.h"

#include <coroutine>
#include <vector>

// A clock moved by hand: waits end only when a test calls ilerlet(), in the order of their ends.
class ElleSaat final : public Saat
{
public:
    std::chrono::milliseconds simdi() const override { return _simdi; }
    QCoro::Task<> bekle(std::chrono::milliseconds sure) override;

    // Moves time forward, ending every wait that falls inside, each at its own moment.
    void ilerlet(std::chrono::milliseconds sure);
    int bekleyenSayisi() const { return int(_bekleyenler.size()); }

private:
    struct Bekleyen
    {
        std::chrono::milliseconds bitis;
        std::coroutine_handle<> devam;
    };
    struct Bekle
    {
        ElleSaat *saat;
        std::chrono::milliseconds bitis;
        bool await_ready() const noexcept { return bitis <= saat->_simdi; }
        void await_suspend(std::coroutine_handle<> h) { saat->_bekleyenler.push_back({bitis, h}); }
        void await_resume() const noexcept {}
    };

    std::chrono::milliseconds _simdi{0};
    std::vector<Bekleyen> _bekleyenler;
};

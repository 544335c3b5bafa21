// Every settings test process keeps its per-user folders (the process-wide store, the autostart
// entry) in a home folder of its own, so runs in parallel with other test programs never meet.
#include <QByteArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

class EvKlasoru : public ::testing::Environment
{
public:
    void SetUp() override
    {
        _ev = std::make_unique<QTemporaryDir>();
        _eski = qgetenv("HOME");
        qputenv("HOME", _ev->path().toUtf8());
    }
    void TearDown() override
    {
        qputenv("HOME", _eski);
        _ev.reset();
    }

private:
    std::unique_ptr<QTemporaryDir> _ev;
    QByteArray _eski;
};

[[maybe_unused]] ::testing::Environment *const ev = ::testing::AddGlobalTestEnvironment(new EvKlasoru);

} // namespace

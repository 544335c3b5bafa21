#include "test_koku.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTemporaryDir>

#include <memory>

namespace {
struct TestKoku
{
    QTemporaryDir klasor;
    std::unique_ptr<Kok> kok;
};
std::unique_ptr<TestKoku> &etkin()
{
    static std::unique_ptr<TestKoku> k;
    return k;
}
} // namespace

Kok &testKoku()
{
    std::unique_ptr<TestKoku> &k = etkin();
    if (!k) {
        k = std::make_unique<TestKoku>();
        k->kok = std::make_unique<Kok>(k->klasor.filePath(QStringLiteral("depo.db")));
    }
    return *k->kok;
}

void testKokunuBitir()
{
    std::unique_ptr<TestKoku> &k = etkin();
    if (!k)
        return;
    // Objects the test's views and screens left for later deletion go before the services they use.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    k.reset();
}

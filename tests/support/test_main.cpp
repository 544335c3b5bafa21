// Every test program runs inside a Qt application object, so the real event loop, network stack
// and timers are used. Screen-less tests use the offscreen platform.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "test_koku.h"

#include <gtest/gtest.h>

#include <clocale>

namespace {
// Every test's root ends with the test.
class KokBitirici : public ::testing::EmptyTestEventListener
{
    void OnTestEnd(const ::testing::TestInfo &) override { testKokunuBitir(); }
};
} // namespace

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Keep tests away from the user's own data folders, and from each other's: CTest runs every
    // test in its own process, two at a time, so each process gets its own home (store file,
    // picture cache, settings) that goes away with it.
    // The demo server's generated film stays in the real cache: making it takes seconds.
    if (qEnvironmentVariableIsEmpty("VELMORA_DEMO_CACHE"))
        qputenv("VELMORA_DEMO_CACHE",
                QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
                                  + QStringLiteral("/velmora-demo-server")));
    QTemporaryDir ev(QDir::tempPath() + QStringLiteral("/velmora-test-XXXXXX"));
    if (ev.isValid()) {
        qputenv("HOME", QFile::encodeName(ev.path()));
        for (const char *ad : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
            qunsetenv(ad);
    }
    QStandardPaths::setTestModeEnabled(true);
    // And from the user's credential store: only the private session bus and keyring that
    // scripts/test starts (it sets VELMORA_TEST_ANAHTARLIK) may be used. Elsewhere the session bus
    // points nowhere, for this program and the players it starts; credential writes then fail.
    if (!qEnvironmentVariableIsSet("VELMORA_TEST_ANAHTARLIK"))
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/velmora-test-bus");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("VelmoraTests"));
    QGuiApplication::setApplicationName(QStringLiteral("VelmoraTests"));
    std::setlocale(LC_NUMERIC, "C");
    ::testing::UnitTest::GetInstance()->listeners().Append(new KokBitirici);
    return RUN_ALL_TESTS();
}

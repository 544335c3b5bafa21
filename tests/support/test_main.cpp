// Every test program runs inside a Qt application object, so the real event loop, network stack
// and timers are used. Screen-less tests use the offscreen platform.
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <clocale>

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Keep tests away from the user's own data folders.
    QStandardPaths::setTestModeEnabled(true);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("VelmoraTests"));
    QGuiApplication::setApplicationName(QStringLiteral("VelmoraTests"));
    std::setlocale(LC_NUMERIC, "C");
    return RUN_ALL_TESTS();
}

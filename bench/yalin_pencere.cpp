// The floor start-up_bench measures the player against: a bare Qt Quick window (the same graphics
// API and size as the player's window) showing one rectangle, linked against Qt Quick only, that
// prints the trace line of its first frame the way the player prints its home frame.
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickView>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <cstdio>

int main(int argc, char **argv)
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication app(argc, argv);
    QQuickView v;
    v.setColor(Qt::black);
    v.setResizeMode(QQuickView::SizeRootObjectToView);
    QQmlComponent bilesen(v.engine());
    bilesen.setData("import QtQuick\nRectangle { color: \"#7B6CFF\" }", QUrl());
    v.setContent(QUrl(), &bilesen, bilesen.create());
    v.resize(1280, 760);
    QObject::connect(&v, &QQuickWindow::frameSwapped, &v, [] {
        std::printf("velmora-trace: 0 home-frame\n");
        std::fflush(stdout);
    }, Qt::SingleShotConnection);
    v.show();
    return app.exec();
}

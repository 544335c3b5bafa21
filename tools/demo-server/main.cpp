// velmora-demo-server: a local content server for the demo and the tests (loopback only).
#include <QCoreApplication>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QJsonObject>
#include <QHostAddress>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QHttpServer sunucu;
    sunucu.route(QStringLiteral("/player_api.php"), [](const QHttpServerRequest &) {
        return QHttpServerResponse(QJsonObject{{QStringLiteral("user_info"), QJsonObject{{QStringLiteral("auth"), 1}}}});
    });
    const quint16 port = sunucu.listen(QHostAddress::LocalHost, 0);
    QTextStream(stdout) << "http://127.0.0.1:" << port << "/ demo demo" << Qt::endl;
    return app.exec();
}

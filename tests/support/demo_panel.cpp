/*
 * Drives the demo server's control routes from tests with blocking HTTP calls. Each helper builds
 * a URL under the server's base address and passes it to calistir. calistir runs a coroutine
 * request on one shared network manager until the reply finishes and returns the raw body. Status
 * codes are never checked; callers read meaning from the body alone.
 */
#include "demo_panel.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <qcorotask.h>
#include <qcoronetworkreply.h>

#include <memory>

namespace {

QNetworkAccessManager &ag()
{
    static auto *yonetici = new QNetworkAccessManager; // outlives the application object
    return *yonetici;
}

// Sends a POST when there is a body and a GET otherwise. The reply is owned here and deleted when
// the coroutine ends, after its body has been read.
QCoro::Task<QByteArray> istek(QUrl adres, std::optional<QByteArray> govde)
{
    QNetworkRequest r(adres);
    r.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/octet-stream"));
    std::unique_ptr<QNetworkReply> cevap(govde ? ag().post(r, *govde) : ag().get(r));
    auto bekleyen = qCoro(cevap.get());
    QCoro::Task<bool> bitis = bekleyen.waitForFinished();
    co_await bitis;
    co_return cevap->readAll();
}

// QCoro::waitFor runs an event loop until the task completes, so the caller blocks while Qt events
// keep flowing.
QByteArray calistir(const QString &adres, std::optional<QByteArray> govde = std::nullopt)
{
    return QCoro::waitFor(istek(QUrl(adres), std::move(govde)));
}

} // namespace

namespace DemoPanel {

QString taban(const DemoSunucu &sunucu, const QString &onek)
{
    QString t = sunucu.adres();
    // Drops the slash that adres() ends with, so the prefix joins with exactly one slash.
    if (t.endsWith(QLatin1Char('/')))
        t.chop(1);
    return onek.isEmpty() ? t : t + QLatin1Char('/') + onek;
}

void yanitKur(const DemoSunucu &sunucu, const QString &eylem, const QByteArray &govde)
{
    // An empty body is sent as clear=1 on a GET, not as an empty POST.
    if (govde.isEmpty())
        calistir(sunucu.adres() + QStringLiteral("_demo/panel/answer?clear=1&action=") + eylem);
    else
        calistir(sunucu.adres() + QStringLiteral("_demo/panel/answer?action=") + eylem, govde);
}

QJsonArray alinan(const DemoSunucu &sunucu, const QString &eylem)
{
    // A reply that is not a JSON array yields an empty array.
    return QJsonDocument::fromJson(calistir(sunucu.adres() + QStringLiteral("_demo/panel/received?action=") + eylem)).array();
}

void sifirla(const DemoSunucu &sunucu)
{
    calistir(sunucu.adres() + QStringLiteral("_demo/panel/reset"));
    calistir(sunucu.adres() + QStringLiteral("_demo/fault?clear=1"));
}

void ariza(const DemoSunucu &sunucu, const QString &eylem, const QString &tur, int deger)
{
    // The two-string arg fills %1 and %2 and leaves %3 for the integer, giving for example
    // action=epg&kind=status&value=500.
    calistir(sunucu.adres() + QStringLiteral("_demo/fault?action=%1&kind=%2&value=%3").arg(eylem, tur).arg(deger));
}

QByteArray getir(const DemoSunucu &sunucu, const QString &yol)
{
    return calistir(sunucu.adres() + yol);
}

SonsuzCevap sonsuzCevap(const DemoSunucu &sunucu)
{
    const QJsonObject o = QJsonDocument::fromJson(getir(sunucu, QStringLiteral("_demo/endless-stats"))).object();
    // JSON numbers arrive as double, so the byte count is read as one and then cast.
    return {o.value(QStringLiteral("answers")).toInt(), qint64(o.value(QStringLiteral("sent")).toDouble()),
            o.value(QStringLiteral("open")).toBool()};
}

SonsuzCevap sonsuzCevapBitince(const DemoSunucu &sunucu)
{
    SonsuzCevap c = sonsuzCevap(sunucu);
    // Polls the stats for up to 20000 ms until the connection is reported closed. On timeout, the
    // last reading is returned with acik still true.
    QTest::qWaitFor([&] { return !(c = sonsuzCevap(sunucu)).acik; }, 20000);
    return c;
}

} // namespace DemoPanel

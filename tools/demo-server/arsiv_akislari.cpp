/*
 * Serves catch-up playback on an HTTP server. ArsivSunucusu registers the path form, the PHP form,
 * a clip route and two test-control routes, which share a set of switched-off forms and a request
 * counter. Both catch-up forms lead into _istek, which checks the credentials, channel, archive
 * window and duration. It then either writes an HLS playlist that points at
 * /timeshift-clip/HOUR.ts or serves that clip. Clips are made on first use per hour and kept in a
 * 24-slot array; AralikliYanit::yanitla delivers them with Range support. ArsivAkislari only owns
 * the implementation and forwards kaydet.
 */
#include "arsiv_akislari.h"

#include "akis_kaynaklari.h"
#include "aralikli_yanit.h"
#include "katalog.h"

#include <QDateTime>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QHttpServerResponse>
#include <QPointer>
#include <QSet>
#include <QTcpSocket>
#include <QUrlQuery>

#include <array>
#include <memory>
#include <optional>

class ArsivSunucusu : public QObject
{
public:
    explicit ArsivSunucusu(const Katalog &katalog)
        : _katalog(katalog)
    {
    }

    void kaydet(QHttpServer &sunucu)
    {
        sunucu.route(QStringLiteral("/timeshift/<arg>/<arg>/<arg>/<arg>/<arg>"),
                     [this](const QString &k, const QString &s, const QString &dakika, const QString &bas,
                            const QString &dosya, const QHttpServerRequest &istek, QHttpServerResponder &&yanitci) {
                         // For example, "42.m3u8" gives nokta 2, uzanti "m3u8" and stream id "42";
                         // a name without a dot has an empty extension and gets a 404.
                         const qsizetype nokta = dosya.lastIndexOf(u'.');
                         const QString uzanti = nokta < 0 ? QString() : dosya.mid(nokta + 1);
                         // A switched-off path form and an unknown extension are still counted by
                         // _say, so the test counter sees them.
                         if (_kapali.contains(QStringLiteral("path")) || (uzanti != u"ts" && uzanti != u"m3u8")) {
                             _say(istek);
                             AralikliYanit::bos(yanitci.socket(), 404);
                             return;
                         }
                         // The route puts minutes before the start, but _istek takes the start
                         // first and the minutes after it.
                         _istek(istek, yanitci.socket(), k, s, dosya.left(nokta), bas, dakika, uzanti == u"m3u8");
                     });
        sunucu.route(QStringLiteral("/streaming/timeshift.php"),
                     [this](const QHttpServerRequest &istek, QHttpServerResponder &&yanitci) {
                         const QUrlQuery q(istek.url());
                         const auto al = [&q](const char *ad) { return q.queryItemValue(QLatin1String(ad), QUrl::FullyDecoded); };
                         if (_kapali.contains(QStringLiteral("php"))) {
                             _say(istek);
                             AralikliYanit::bos(yanitci.socket(), 404);
                             return;
                         }
                         // The PHP form always passes liste as false, so it serves the clip itself
                         // and never a playlist.
                         _istek(istek, yanitci.socket(), al("username"), al("password"), al("stream"), al("start"),
                                al("duration"), false);
                     });
        sunucu.route(QStringLiteral("/timeshift-clip/<arg>"),
                     [this](const QString &dosya, const QHttpServerRequest &istek, QHttpServerResponder &&yanitci) {
                         bool tamam = false;
                         // "7.ts" gives 7, and a bare "7" also parses; "24.ts" or "x.ts" gets a
                         // 404. Clip requests are never counted.
                         const int saat = QString(dosya).remove(QStringLiteral(".ts")).toInt(&tamam);
                         if (!tamam || saat < 0 || saat > 23)
                             return AralikliYanit::bos(yanitci.socket(), 404);
                         _klip(saat, istek.value("Range"), yanitci.socket());
                     });
        sunucu.route(QStringLiteral("/_demo/timeshift"), [this](const QHttpServerRequest &istek) {
            const QUrlQuery q(istek.url());
            // clear runs first, so "?clear=1&off=php" leaves only php switched off.
            if (q.hasQueryItem(QStringLiteral("clear")))
                _kapali.clear();
            if (q.hasQueryItem(QStringLiteral("off")))
                _kapali.insert(q.queryItemValue(QStringLiteral("off")));
            if (q.hasQueryItem(QStringLiteral("on")))
                _kapali.remove(q.queryItemValue(QStringLiteral("on")));
            return QHttpServerResponse(QByteArray("ok\n"));
        });
        sunucu.route(QStringLiteral("/_demo/timeshift-requests"), [this] {
            // For example, "3 /streaming/timeshift.php" after three counted requests; the path is
            // kept without its query.
            return QHttpServerResponse(QByteArray::number(_sayi) + ' ' + _son + '\n');
        });
    }

private:
    void _say(const QHttpServerRequest &istek)
    {
        ++_sayi;
        _son = istek.url().path(QUrl::FullyEncoded).toUtf8();
    }

    void _istek(const QHttpServerRequest &istek, QTcpSocket *soket, const QString &kullanici, const QString &sifre,
                const QString &sidMetni, const QString &basMetni, const QString &dakikaMetni, bool liste)
    {
        if (!soket)
            return;
        _say(istek);
        // Credentials are checked before anything else, so wrong ones answer 403 even for an
        // unknown channel.
        if (!_katalog.kimlikDogru(kullanici.toUtf8(), sifre.toUtf8()))
            return AralikliYanit::bos(soket, 403);
        bool sidTamam = false, dakikaTamam = false;
        const int sid = sidMetni.toInt(&sidTamam);
        const int dakika = dakikaMetni.toInt(&dakikaTamam);
        const std::optional<Kanal> kanal = sidTamam ? _katalog.kanal(sid) : std::nullopt;
        // The start is parsed without a zone and placed in the configured zone before it is
        // compared with the epoch clock.
        QDateTime bas = QDateTime::fromString(basMetni, QStringLiteral("yyyy-MM-dd:HH-mm"));
        if (!kanal || kanal->arsivGun <= 0 || !dakikaTamam || dakika <= 0 || !bas.isValid())
            return AralikliYanit::bos(soket, 404);
        bas.setTimeZone(_katalog.ayar().bolge);
        const qint64 simdi = QDateTime::currentSecsSinceEpoch();
        const qint64 basSn = bas.toSecsSinceEpoch();
        // The start must have passed and be no older than arsivGun days; arsivGun 3, for example,
        // rejects starts more than 259200 s back. The duration is only checked to be positive.
        if (basSn >= simdi || basSn < simdi - qint64(kanal->arsivGun) * 24 * 3600)
            return AralikliYanit::bos(soket, 404);
        // The hour is taken in the configured zone and picks one of the 24 clips.
        const int saat = bas.time().hour();
        if (liste) {
            if (_kapali.contains(QStringLiteral("m3u8")))
                return AralikliYanit::bos(soket, 404);
            // The playlist holds one segment of filmSuresi seconds, and its clip URL carries no
            // credentials.
            const QByteArray govde = "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:"
                                     + QByteArray::number(AkisKaynaklari::filmSuresi)
                                     + "\n#EXT-X-PLAYLIST-TYPE:VOD\n#EXTINF:"
                                     + QByteArray::number(AkisKaynaklari::filmSuresi) + ".0,\n/timeshift-clip/"
                                     + QByteArray::number(saat) + ".ts\n#EXT-X-ENDLIST\n";
            soket->write(AralikliYanit::durumSatiri(200) + "Content-Type: application/vnd.apple.mpegurl\r\nContent-Length: "
                         + QByteArray::number(govde.size()) + "\r\nConnection: close\r\n\r\n" + govde);
            soket->disconnectFromHost();
            return;
        }
        _klip(saat, istek.value("Range"), soket);
    }

    void _klip(int saat, const QByteArray &aralik, QTcpSocket *soket)
    {
        if (!soket)
            return;
        // The index is always 0–23: the clip route bounds it and QTime hours cannot exceed it.
        // Each clip is made once and kept.
        std::unique_ptr<ArsivKlibi> &klip = _klipler[size_t(saat)];
        if (!klip)
            klip = std::make_unique<ArsivKlibi>(saat);
        // The Range header is captured by value, and the QPointer stops a write to a socket
        // deleted before the data is handed over.
        QPointer<QTcpSocket> s(soket);
        klip->iste(soket, [s, aralik](const QByteArray &veri) {
            if (s)
                AralikliYanit::yanitla(s, veri, aralik, "video/mp2t");
        });
    }

    const Katalog &_katalog;
    std::array<std::unique_ptr<ArsivKlibi>, 24> _klipler;
    // Holds the names of the switched-off forms: "path", "php" and "m3u8". Any other name is
    // stored but has no effect.
    QSet<QString> _kapali;
    // Counts catch-up requests through _say, including the ones that answer 404, but not clip or
    // test routes.
    int _sayi = 0;
    QByteArray _son;
};

ArsivAkislari::ArsivAkislari(const Katalog &katalog)
    : _d(std::make_unique<ArsivSunucusu>(katalog))
{
}

ArsivAkislari::~ArsivAkislari() = default;

void ArsivAkislari::kaydet(QHttpServer &sunucu)
{
    _d->kaydet(sunucu);
}

/*
 * Serves the live, movie and series stream addresses, live HLS playlists and segments, and test
 * routes that count requests, echo headers and set faults, all through the AkisSunucusu that
 * Akislar owns. Each stream request is counted and its headers are kept. Its faults come from
 * stored entries and query values; the answer, optionally delayed, then checks status, credentials
 * and the id. Live TS clients share one CanliYayin per sid. An m3u8 request starts one ffmpeg per
 * sid writing into a temporary folder, whose segments /hls serves. A 5-second timer closes HLS
 * channels idle for over 20 seconds.
 */
#include "streams.h"

#include "akis_kaynaklari.h"
#include "aralikli_yanit.h"
#include "canli_yayin.h"
#include "katalog.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QHttpServerResponse>
#include <QJsonObject>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrlQuery>

#include <optional>

namespace {

// One stored fault, as given to /_demo/stream-fault. kalan is how many more requests it applies
// to; an entry reaching 0 stays in the list but is skipped.
struct Ariza
{
    QByteArray tur; // stall, drop, status, delay
    int deger = 0;
    int kalan = -1; // -1: until cleared
};

// The faults in force for one request. -1 in durma or kesme means none, a later ekle of the same
// kind replaces the earlier value, and unknown kinds are ignored.
struct Arizalar
{
    int durma = -1;   // seconds
    int kesme = -1;   // seconds
    int durum = 200;
    int gecikme = 0;  // ms

    void ekle(const QByteArray &tur, int deger)
    {
        if (tur == "stall")
            durma = deger;
        else if (tur == "drop")
            kesme = deger;
        else if (tur == "status")
            durum = deger;
        else if (tur == "delay")
            gecikme = deger;
    }
};

// A live HLS window of one channel, made while someone asks for it.
struct HlsKanal
{
    // Owned here and deleted in _hlsKapat; null while no encoder runs for the channel.
    QProcess *surec = nullptr;
    QString klasor;
    // Milliseconds since the epoch of the last playlist or segment request; _bosHlsKapat compares
    // it with now.
    qint64 sonIstek = 0;
};

// Parses a whole decimal number. Empty or partly numeric text such as "12a" gives nullopt rather
// than 12.
std::optional<int> sayi(const QString &metin)
{
    bool tamam = false;
    const int n = metin.toInt(&tamam);
    return tamam ? std::optional<int>(n) : std::nullopt;
}

} // namespace

class AkisSunucusu : public QObject
{
public:
    explicit AkisSunucusu(const Katalog &katalog)
        : _katalog(katalog)
    {
        _temizleyici.setInterval(5000);
        connect(&_temizleyici, &QTimer::timeout, this, &AkisSunucusu::_bosHlsKapat);
        _temizleyici.start();
    }

    // Kills every running HLS ffmpeg and deletes its folder.
    ~AkisSunucusu() override
    {
        for (HlsKanal &k : _hls)
            _hlsKapat(k);
    }

    void kaydet(QHttpServer &sunucu)
    {
        sunucu.route(QStringLiteral("/live/<arg>/<arg>/<arg>"),
                     [this](const QString &k, const QString &s, const QString &dosya, const QHttpServerRequest &istek,
                            QHttpServerResponder &&yanitci) { _istek(Tur::Canli, k, s, dosya, istek, yanitci.socket()); });
        sunucu.route(QStringLiteral("/movie/<arg>/<arg>/<arg>"),
                     [this](const QString &k, const QString &s, const QString &dosya, const QHttpServerRequest &istek,
                            QHttpServerResponder &&yanitci) { _istek(Tur::Film, k, s, dosya, istek, yanitci.socket()); });
        sunucu.route(QStringLiteral("/series/<arg>/<arg>/<arg>"),
                     [this](const QString &k, const QString &s, const QString &dosya, const QHttpServerRequest &istek,
                            QHttpServerResponder &&yanitci) { _istek(Tur::Bolum, k, s, dosya, istek, yanitci.socket()); });
        sunucu.route(QStringLiteral("/hls/<arg>/<arg>"),
                     [this](const QString &sid, const QString &dosya, const QHttpServerRequest &, QHttpServerResponder &&yanitci) {
                         _parca(sid, dosya, yanitci.socket());
                     });
        sunucu.route(QStringLiteral("/_demo/stream-requests"), [this] {
            return QHttpServerResponse(QByteArray::number(_istekSayisi) + '\n');
        });
        // The request headers of the last stream request, as {"name": "value"} (names in lower case).
        sunucu.route(QStringLiteral("/_demo/stream-headers"), [this](const QHttpServerRequest &) {
            QJsonObject o;
            for (const auto &[ad, deger] : _sonBasliklar)
                o.insert(QString::fromLatin1(ad.toLower()), QString::fromUtf8(deger));
            return QHttpServerResponse(o);
        });
        sunucu.route(QStringLiteral("/_demo/stream-fault"), [this](const QHttpServerRequest &istek) {
            const QUrlQuery q = istek.query();
            // clear removes every stored fault, counted or not. Query-value faults belong to
            // single requests and are not affected.
            if (q.hasQueryItem(QStringLiteral("clear"))) {
                _arizalar.clear();
                return QHttpServerResponse(QByteArray("ok\n"));
            }
            const QByteArray tur = q.queryItemValue(QStringLiteral("kind")).toLatin1();
            const auto deger = sayi(q.queryItemValue(QStringLiteral("value")));
            // A kind outside the four, or a value that is not a whole number, answers 400 and
            // stores nothing. A missing or non-numeric count stores -1, which applies until
            // cleared.
            if (!QByteArrayList{"stall", "drop", "status", "delay"}.contains(tur) || !deger)
                return QHttpServerResponse(QHttpServerResponder::StatusCode::BadRequest);
            const auto kalan = sayi(q.queryItemValue(QStringLiteral("count")));
            _arizalar.append(Ariza{tur, *deger, kalan.value_or(-1)});
            return QHttpServerResponse(QByteArray("ok\n"));
        });
    }

private:
    QList<QPair<QByteArray, QByteArray>> _sonBasliklar;
    enum class Tur { Canli, Film, Bolum };

    // Stored faults apply first, in the order added, and each counted one is used up by this
    // request; query values then override them. Example: stored status=500 with count 2 answers
    // 500 to the next two requests. If one of them carries ?status=404, it answers 404 and still
    // uses a count.
    Arizalar _arizaTopla(const QHttpServerRequest &istek)
    {
        Arizalar a;
        for (Ariza &g : _arizalar) {
            if (g.kalan == 0)
                continue;
            a.ekle(g.tur, g.deger);
            if (g.kalan > 0)
                --g.kalan;
        }
        const QUrlQuery q = istek.query();
        for (const char *tur : {"stall", "drop", "status", "delay"})
            if (const auto d = sayi(q.queryItemValue(QLatin1String(tur))))
                a.ekle(tur, *d);
        return a;
    }

    void _istek(Tur tur, const QString &kullanici, const QString &sifre, const QString &dosya,
                const QHttpServerRequest &istek, QTcpSocket *soket)
    {
        if (!soket)
            return;
        ++_istekSayisi;
        // Kept even when the answer later fails, so /_demo/stream-headers shows what was sent to
        // any stream address.
        _sonBasliklar = istek.headers();
        // Gathered on arrival, not after the delay, so counted faults are used up in the order
        // requests came.
        const Arizalar ariza = _arizaTopla(istek);
        const QByteArray aralik = istek.value("Range");
        QPointer<QTcpSocket> s(soket);
        // Everything is captured by value so the call can run later from a timer. The QPointer
        // turns a socket deleted meanwhile into a silent return.
        auto yanitla = [this, s, tur, kullanici, sifre, dosya, aralik, ariza] {
            if (!s || s->state() != QAbstractSocket::ConnectedState)
                return;
            // A status fault wins over everything, even wrong credentials or an unknown id.
            if (ariza.durum != 200)
                return AralikliYanit::bos(s, ariza.durum);
            if (!_katalog.kimlikDogru(kullanici.toUtf8(), sifre.toUtf8()))
                return AralikliYanit::bos(s, 403);
            // Splits at the last dot: "12.ts" gives ad "12" and uzanti "ts". A name without a dot
            // has an empty extension.
            const int nokta = dosya.lastIndexOf(u'.');
            const QString ad = nokta < 0 ? dosya : dosya.left(nokta);
            const QString uzanti = nokta < 0 ? QString() : dosya.mid(nokta + 1);
            if (tur == Tur::Canli) {
                const auto sid = sayi(ad);
                if (!sid || !_katalog.kanal(*sid))
                    return AralikliYanit::bos(s, 404);
                const bool radyo = _katalog.radyoMu(*sid);
                if (uzanti == QLatin1String("m3u8"))
                    return _hlsListe(*sid, radyo, s);
                // Any extension other than m3u8, including none, gets the shared MPEG-TS stream.
                // Stall and drop are passed on to this client of the encoder.
                _yayin(*sid, radyo)->izleyiciEkle(s, CanliAriza{ariza.durma, ariza.kesme});
                return;
            }
            // Films need a numeric id the catalogue knows; episodes are looked up by their text
            // id.
            const bool var = tur == Tur::Film ? (sayi(ad) && _katalog.film(*sayi(ad)).has_value())
                                              : _katalog.bolum(ad.toUtf8()).has_value();
            if (!var)
                return AralikliYanit::bos(s, 404);
            _film.iste(s, [s, aralik, ariza](const QByteArray &veri) {
                if (!s)
                    return;
                // When both drop and stall are set, drop is used.
                const auto kesinti = ariza.kesme >= 0   ? AralikliYanit::Kesinti::Kesme
                                     : ariza.durma >= 0 ? AralikliYanit::Kesinti::Durma
                                                        : AralikliYanit::Kesinti::Yok;
                AralikliYanit::yanitla(s, veri, aralik, "video/mp4", kesinti);
            });
        };
        // The delay postpones every kind of answer, status faults included.
        if (ariza.gecikme > 0)
            QTimer::singleShot(ariza.gecikme, this, yanitla);
        else
            yanitla();
    }

    // The channel's shared encoder, started for its first client.
    CanliYayin *_yayin(int sid, bool radyo)
    {
        // A reference into the hash, so assigning to it stores the new encoder. A deleted encoder
        // reads as null and a finished one is replaced, so the next client starts a fresh encode.
        QPointer<CanliYayin> &y = _yayinlar[sid];
        if (!y || y->bitti())
            y = new CanliYayin(sid, radyo, this);
        return y;
    }

    void _hlsListe(int sid, bool radyo, QPointer<QTcpSocket> s)
    {
        // operator[] creates the entry on the first playlist request, with no process yet.
        HlsKanal &k = _hls[sid];
        k.sonIstek = QDateTime::currentMSecsSinceEpoch();
        if (!k.surec) {
            k.klasor = _gecici.path() + QStringLiteral("/hls-%1").arg(sid);
            // Removes anything left in the folder by an earlier process, so an old index.m3u8 is
            // not served before the new ffmpeg writes.
            QDir(k.klasor).removeRecursively();
            QDir().mkpath(k.klasor);
            k.surec = AkisKaynaklari::surec(this);
            k.surec->setStandardErrorFile(QProcess::nullDevice());
            k.surec->setStandardOutputFile(QProcess::nullDevice());
            k.surec->start(AkisKaynaklari::ffmpeg(), AkisKaynaklari::canliHls(sid, radyo, k.klasor));
        }
        _hlsBekle(sid, s, 0);
    }

    // The first playlist appears once ffmpeg wrote its first segments.
    void _hlsBekle(int sid, QPointer<QTcpSocket> s, int deneme)
    {
        if (!s)
            return;
        QFile dosya(_hls.value(sid).klasor + QStringLiteral("/index.m3u8"));
        // Polls every 100 ms; after 150 misses, about 15 seconds, the answer is 503.
        if (!dosya.open(QIODevice::ReadOnly)) {
            if (deneme >= 150)
                return AralikliYanit::bos(s, 503);
            QTimer::singleShot(100, this, [this, sid, s, deneme] { _hlsBekle(sid, s, deneme + 1); });
            return;
        }
        QByteArray liste;
        // Segment lines become absolute /hls/SID/ addresses, tag lines pass unchanged and blank
        // lines are dropped. For example, s3.ts for sid 7 becomes /hls/7/s3.ts.
        for (const QByteArray &satir : dosya.readAll().split('\n')) {
            if (!satir.isEmpty() && !satir.startsWith('#'))
                liste += "/hls/" + QByteArray::number(sid) + '/' + satir.trimmed() + '\n';
            else if (!satir.isEmpty())
                liste += satir + '\n';
        }
        s->write(AralikliYanit::durumSatiri(200) + "Content-Type: application/vnd.apple.mpegurl\r\nCache-Control: no-cache\r\nContent-Length: "
                 + QByteArray::number(liste.size()) + "\r\nConnection: close\r\n\r\n" + liste);
        s->disconnectFromHost();
    }

    void _parca(const QString &sidMetni, const QString &dosya, QTcpSocket *soket)
    {
        if (!soket)
            return;
        const auto sid = sayi(sidMetni);
        // Only names like s12.ts are read from the channel folder. The channel must already exist
        // from a playlist request.
        static const QRegularExpression ad(QStringLiteral("^s\\d+\\.ts$"));
        if (!sid || !_hls.contains(*sid) || !ad.match(dosya).hasMatch())
            return AralikliYanit::bos(soket, 404);
        HlsKanal &k = _hls[*sid];
        // Segment requests also keep the channel from being closed as idle.
        k.sonIstek = QDateTime::currentMSecsSinceEpoch();
        QFile f(k.klasor + u'/' + dosya);
        if (!f.open(QIODevice::ReadOnly))
            return AralikliYanit::bos(soket, 404);
        const QByteArray veri = f.readAll();
        soket->write(AralikliYanit::durumSatiri(200) + "Content-Type: video/mp2t\r\nContent-Length: " + QByteArray::number(veri.size())
                     + "\r\nConnection: close\r\n\r\n" + veri);
        soket->disconnectFromHost();
    }

    void _hlsKapat(HlsKanal &k)
    {
        if (k.surec) {
            // kill, then up to 2 seconds for the process to end before the QProcess is deleted.
            k.surec->kill();
            k.surec->waitForFinished(2000);
            delete k.surec;
            k.surec = nullptr;
        }
        if (!k.klasor.isEmpty())
            QDir(k.klasor).removeRecursively();
    }

    void _bosHlsKapat()
    {
        const qint64 simdi = QDateTime::currentMSecsSinceEpoch();
        for (auto it = _hls.begin(); it != _hls.end();) {
            // Example: after a last request at 0 s, the ticks at 5, 10, 15 and 20 s keep the
            // channel. It closes at the 25 s tick, the first more than 20000 ms later.
            if (simdi - it->sonIstek > 20000) {
                _hlsKapat(*it);
                // erase returns the next iterator, so the loop stays valid while removing.
                it = _hls.erase(it);
            } else {
                ++it;
            }
        }
    }

    const Katalog &_katalog;
    QList<Ariza> _arizalar;
    qint64 _istekSayisi = 0; // requests of /live, /movie and /series so far
    FilmDeposu _film;
    QTemporaryDir _gecici;
    QHash<int, HlsKanal> _hls;
    QHash<int, QPointer<CanliYayin>> _yayinlar;
    QTimer _temizleyici;
};

Akislar::Akislar(const Katalog &katalog)
    : _d(std::make_unique<AkisSunucusu>(katalog))
{
}

Akislar::~Akislar() = default;

void Akislar::kaydet(QHttpServer &sunucu)
{
    _d->kaydet(sunucu);
}

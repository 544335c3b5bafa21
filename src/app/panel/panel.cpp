/*
 * Builds and sends the panel's form-encoded POST requests and reads its programme-guide answers.
 * tabanlar() picks the base addresses in this order: the test override, then ORLIX_PANEL if
 * kabulEdilir accepts it, then the compiled default. gonder() encodes the fields, waits for TLS
 * preparation, posts under a time and size limit, and turns the reply into a PanelYaniti. epg()
 * adds the channel list and time window to the identity fields from form(), tries each base in
 * turn, and returns the first body that epgOku can read. zaman() converts loosely typed JSON
 * timestamps for the guide entries.
 */
#include "panel.h"

#include "boyut_siniri.h"
#include "cihaz_kimligi.h"
#include "json_yardim.h"
#include "saat.h"
#include "sureli_istek.h"
#include "tls_hazirligi.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <nlohmann/json.hpp>

// With QtInfoMsg as the default threshold, the qCDebug lines of this category stay silent unless
// logging rules enable them.
Q_LOGGING_CATEGORY(lcPanel, "velmora.panel", QtInfoMsg)

#ifndef VELMORA_PANEL_TABANI
#define VELMORA_PANEL_TABANI "https://panel.velmora.tv"
#endif

namespace {

using Json = nlohmann::ordered_json;
using JsonYardim::metin;
using JsonYardim::uye;
using namespace std::chrono_literals;

// Encodes in the application/x-www-form-urlencoded style: UTF-8 percent-encoding with the space
// kept out, then turned into '+'. For example, "a b&c" becomes "a+b%26c".
QByteArray formKodla(const QString &deger)
{
    QByteArray b = deger.toUtf8().toPercentEncoding(" ");
    b.replace(' ', '+');
    return b;
}

// Seconds since the epoch: a number (a fraction dropped) or a text holding an integer; 0 otherwise.
QDateTime zaman(const Json &j)
{
    qint64 s = 0;
    // An unsigned value above INT64_MAX is clamped to it, which the range check below then turns
    // into 0.
    if (j.is_number_integer())
        s = j.is_number_unsigned() ? qint64(std::min<std::uint64_t>(j.get<std::uint64_t>(), INT64_MAX)) : j.get<qint64>();
    else if (j.is_number_float()) {
        const double d = j.get<double>();
        // The bounds keep the cast from overflowing. A fraction is cut toward zero, so 12.9 gives
        // 12 and -1.5 gives -1.
        s = (d > -9.2e18 && d < 9.2e18) ? qint64(d) : 0;
    } else if (j.is_string()) {
        bool tamam = false;
        // Surrounding spaces are allowed, so " 42 " gives 42. Any other text, "12.5" included,
        // fails and gives 0.
        s = QString::fromStdString(j.get<std::string>()).trimmed().toLongLong(&tamam);
        if (!tamam)
            s = 0;
    }
    // Beyond what QDateTime holds sensibly: the epoch, as for an unreadable value.
    if (s < -62135596800LL || s > 253402300799LL)
        s = 0;
    return QDateTime::fromSecsSinceEpoch(s);
}

} // namespace

bool Panel::kabulEdilir(const QString &taban)
{
    const QUrl adres(taban, QUrl::StrictMode);
    if (!adres.isValid() || adres.host().isEmpty())
        return false;
    const QString sema = adres.scheme().toLower();
    if (sema == QLatin1String("https"))
        return true;
    if (sema != QLatin1String("http"))
        return false;
    // Plain HTTP can be read and changed by anyone on the way; only this machine's own loopback
    // is safe from that (a local demo or test panel).
    const QString ana = adres.host().toLower();
    // Only the exact name "localhost" passes by name. Every other host must parse as a literal IP
    // address.
    if (ana == QLatin1String("localhost"))
        return true;
    const QHostAddress ip(ana);
    return !ip.isNull() && ip.isLoopback();
}

QStringList Panel::tabanlar() const
{
    // The test override wins even when it is an empty list, in which case no request is made at
    // all.
    if (_tabanlar)
        return *_tabanlar;
    const QString ortam = qEnvironmentVariable("ORLIX_PANEL");
    if (ortam.isEmpty())
        return {varsayilanTaban()};
    if (kabulEdilir(ortam))
        return {ortam};
    // Said once per value: the list is asked for at every request.
    static QString bildirilen;
    if (bildirilen != ortam) {
        bildirilen = ortam;
        // User info, path and query are stripped, so credentials or tokens placed in the variable
        // do not reach the log.
        qCWarning(lcPanel).noquote() << "ORLIX_PANEL refused (only https, or http to this machine's loopback):"
                                     << QUrl(ortam).adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery).toString()
                                     << "- the default panel is used";
    }
    return {varsayilanTaban()};
}

QString Panel::varsayilanTaban()
{
    return QStringLiteral(VELMORA_PANEL_TABANI);
}

QByteArray Panel::ua()
{
    return QByteArrayLiteral("VelmoraMasaustu/" VELMORA_VERSION " (windows)");
}

Panel::Alanlar Panel::form() const
{
    // Without an identity the same three field names are still sent, with empty values.
    if (!_kimlik)
        return {{QStringLiteral("mac"), {}}, {QStringLiteral("key"), {}}, {QStringLiteral("belirtec"), {}}};
    const CihazKimligi &k = *_kimlik;
    return {{QStringLiteral("mac"), k.mac()}, {QStringLiteral("key"), k.key()}, {QStringLiteral("belirtec"), k.belirtec()}};
}

Saat &Panel::saat() const
{
    return _saat ? *_saat : Saat::gercek();
}

QCoro::Task<PanelYaniti> Panel::gonder(QString taban, QString yol, Alanlar alanlar, std::chrono::milliseconds limit) const
{
    // The address is plain string concatenation of base and path.
    QNetworkRequest istek(QUrl(taban + yol));
    istek.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    istek.setRawHeader("User-Agent", ua());
    QByteArray govde;
    // Fields are joined in list order with '&'; repeated names are all sent.
    for (const auto &[ad, deger] : alanlar) {
        if (!govde.isEmpty())
            govde += '&';
        govde += formKodla(ad) + '=' + formKodla(deger);
    }

    auto tls = tlsHazirla(istek.url());
    co_await std::move(tls);
    // The timer runs on the clock seam, so tests can drive the limit without real waiting.
    auto istekTamam = sureliIstek(agYoneticisi().post(istek, govde), saat(), limit, BoyutSiniri::panel);
    const SureliCevap sonuc = co_await std::move(istekTamam);
    QNetworkReply *cevap = sonuc.cevap.get();

    PanelYaniti y;
    // The default PanelYaniti goes back unchanged: ag false, durum 0, empty body.
    if (sonuc.asildi) {
        // Nothing of an answer past the size limit is kept, whatever its status.
        qCInfo(lcPanel) << "panel answer" << yol << "over the size limit of" << BoyutSiniri::panel << "bytes: given up at"
                        << sonuc.alinan;
        co_return y;
    }
    // The status is 0 when no HTTP response arrived at all.
    y.durum = cevap->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // An HTTP status is an answer even when it is an error; no status, or a 200 whose body broke
    // off (or ran past the limit), is a failure of the network.
    y.ag = y.durum != 0 && !(y.durum == 200 && cevap->error() != QNetworkReply::NoError);
    if (y.ag)
        y.govde = cevap->readAll();
    else
        qCDebug(lcPanel) << "panel request" << yol << "failed:" << cevap->error();
    co_return y;
}

std::optional<Panel::Akislar> Panel::epgOku(const QByteArray &govde)
{
    const Json kok = JsonYardim::ayristir(govde);
    // nullopt makes epg() move on to the next base.
    if (kok.is_discarded())
        return std::nullopt;
    Akislar sonuc;
    const Json &programlar = uye(kok, "programlar");
    // A readable answer without a programlar object is still a result: epg() returns it and stops
    // asking further bases.
    if (!programlar.is_object())
        return sonuc;
    for (const auto &[sid, dizi] : programlar.items()) {
        // Entries that are not arrays, and below them elements that are not objects, are skipped
        // without notice.
        if (!dizi.is_array())
            continue;
        QList<Program> liste;
        for (const Json &e : dizi) {
            if (!e.is_object())
                continue;
            Program p;
            p.ad = metin(e, "t");
            p.aciklama = metin(e, "a");
            p.bas = zaman(uye(e, "b"));
            p.bit = zaman(uye(e, "s"));
            liste.append(std::move(p));
        }
        sonuc.insert(QString::fromStdString(sid), std::move(liste));
    }
    return sonuc;
}

QCoro::Task<Panel::Akislar> Panel::epg(QList<Kanal> kanallar, QDateTime bas, QDateTime son) const
{
    // An empty channel list returns at once, without any request.
    if (kanallar.isEmpty())
        co_return Akislar{};
    Json dizi = Json::array();
    // Only the first 60 channels are sent; the rest get no guide.
    for (qsizetype i = 0; i < kanallar.size() && i < 60; ++i) {
        const Kanal &k = kanallar[i];
        dizi.push_back(Json{{"sid", k.sid().toStdString()}, {"epg_id", k.epgId().toStdString()}, {"ad", k.ad().toStdString()}});
    }
    Alanlar alanlar = form();
    alanlar.append({QStringLiteral("kanallar"), JsonYardim::yazi(dizi)});
    alanlar.append({QStringLiteral("bas"), QString::number(bas.toSecsSinceEpoch())});
    alanlar.append({QStringLiteral("son"), QString::number(son.toSecsSinceEpoch())});

    const QString yol = QStringLiteral("/api/v1/epg");
    // The limit applies to each base, so the whole call can take 12 s times the number of bases.
    const std::chrono::milliseconds sinir = 12s;
    const QStringList tabanList = tabanlar();
    for (const QString &taban : tabanList) {
        QCoro::Task<PanelYaniti> istek = gonder(taban, yol, alanlar, sinir);
        PanelYaniti y = co_await istek;
        // A network failure or any non-200 status moves on to the next base.
        if (!y.ag || y.durum != 200)
            continue;
        std::optional<Akislar> a = epgOku(y.govde);
        if (a)
            co_return std::move(*a);
    }
    // Every base failed or gave an unreadable body.
    co_return Akislar{};
}

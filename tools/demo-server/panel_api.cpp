/*
 * Implements the panel service on a shared QHttpServer: kaydet registers the /api/v1 actions, the
 * installer downloads and the loopback control routes. Every panel request goes through _istek,
 * which records it with _kayit under its action. It then lets yanit::gonder apply that action's
 * faults around the answer built by _yanit. _yanit prefers an answer a test has set, then falls
 * back to the built-in ones for messages, read receipts, the guide and the version offer.
 * _verilecek, _alinan and _mesajListesi persist across requests.
 */
#include "panel_api.h"

#include "arizali_yanit.h"
#include "form.h"
#include "kurulum.h"

#include <QDateTime>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using yanit::yaz;

QJsonValue metin(const QByteArray &b)
{
    return QJsonValue(QString::fromUtf8(b));
}

// Programme titles of the panel's own guide, by the half hour they start at.
const char *const basliklar[] = {"Panel Haberleri", "Gece Sineması", "Belgesel Kuşağı", "Spor Özetleri",
                                 "Müzik Saati", "Çocuk Kuşağı", "Yemek Atölyesi", "Gezi Rehberi"};

} // namespace

PanelApi::PanelApi(Arizalar &arizalar)
    : _arizalar(arizalar)
{
}

void PanelApi::mesajEkle(const QByteArray &baslik, const QByteArray &metin)
{
    // Ids count up from 1, in the order the messages are added.
    _mesajListesi.append({int(_mesajListesi.size()) + 1, baslik, metin});
}

void PanelApi::kaydet(QHttpServer &sunucu)
{
    // Kept for yanit::gonder, which every /api/v1 answer goes through.
    _sunucu = &sunucu;
    // The action is the endpoint name alone, "epg" for /api/v1/epg.
    sunucu.route(QStringLiteral("/api/v1/<arg>"), [this](const QString &uc, const QHttpServerRequest &istek,
                                                         QHttpServerResponder &&yanitci) {
        _istek(uc.toUtf8(), istek, std::move(yanitci));
    });
    sunucu.route(QStringLiteral("/<arg>/api/v1/<arg>"), [this](const QString &onek, const QString &uc,
                                                               const QHttpServerRequest &istek,
                                                               QHttpServerResponder &&yanitci) {
        // With a prefix the action becomes "yedek/epg": records and faults are kept under that,
        // while _yanit still answers by the last segment.
        _istek(onek.toUtf8() + '/' + uc.toUtf8(), istek, std::move(yanitci));
    });

    const auto indir = [this](const QHttpServerRequest &istek, QHttpServerResponder &&yanitci) {
        _kayit("indir", istek);
        // The faults for "indir" come from the shared list, and Kurulum answers on the socket
        // directly instead of through the responder.
        Kurulum::yanitla(yanitci.socket(), _arizalar.uygula("indir"));
    };
    sunucu.route(QStringLiteral("/indir/<arg>"), [indir](const QString &, const QHttpServerRequest &istek,
                                                         QHttpServerResponder &&yanitci) { indir(istek, std::move(yanitci)); });
    // Encoded separators in a name reach the router decoded: "a%2Fb" has two segments, "..%2F..%2Fx" three.
    sunucu.route(QStringLiteral("/indir/<arg>/<arg>"),
                 [indir](const QString &, const QString &, const QHttpServerRequest &istek, QHttpServerResponder &&yanitci) {
                     indir(istek, std::move(yanitci));
                 });
    sunucu.route(QStringLiteral("/indir/<arg>/<arg>/<arg>"),
                 [indir](const QString &, const QString &, const QString &, const QHttpServerRequest &istek,
                         QHttpServerResponder &&yanitci) { indir(istek, std::move(yanitci)); });

    sunucu.route(QStringLiteral("/_demo/panel/answer"), [this](const QHttpServerRequest &istek, QHttpServerResponder &&yanitci) {
        const auto alanlar = form::alanlar(istek.url());
        const QByteArray eylem = alanlar.value("action");
        // Answers are stored under the action as given, but _yanit looks them up by last segment,
        // so an answer set for "epg" also serves "/yedek/api/v1/epg".
        if (alanlar.contains("clear"))
            _verilecek.remove(eylem);
        else
            _verilecek.insert(eylem, istek.body());
        yaz(yanitci, "{\"ok\":true}");
    });
    sunucu.route(QStringLiteral("/_demo/panel/received"), [this](const QHttpServerRequest &istek, QHttpServerResponder &&yanitci) {
        const QByteArray eylem = form::alanlar(istek.url()).value("action");
        yaz(yanitci, QJsonDocument(_alinan.value(eylem)).toJson(QJsonDocument::Compact));
    });
    sunucu.route(QStringLiteral("/_demo/panel/reset"), [this](const QHttpServerRequest &, QHttpServerResponder &&yanitci) {
        // Only test answers and records are forgotten; messages, the version and the fault list
        // stay.
        _verilecek.clear();
        _alinan.clear();
        yaz(yanitci, "{\"ok\":true}");
    });
}

// The form fields of the body and of the query (the body's win), the method, user agent, content
// type and path.
void PanelApi::_kayit(const QByteArray &eylem, const QHttpServerRequest &istek)
{
    // Body fields are parsed first, and query fields only fill in names the body lacks: body
    // "id=2" with query "id=5&x=1" records id 2 and x 1.
    auto alanlar = form::alanlar(istek.body());
    const auto sorgu = form::alanlar(istek.url());
    for (auto it = sorgu.cbegin(); it != sorgu.cend(); ++it)
        if (!alanlar.contains(it.key()))
            alanlar.insert(it.key(), it.value());
    QJsonObject kayit;
    for (auto it = alanlar.cbegin(); it != alanlar.cend(); ++it)
        kayit.insert(QString::fromUtf8(it.key()), metin(it.value()));
    const auto yontem = istek.method();
    kayit.insert(QStringLiteral("_yontem"), yontem == QHttpServerRequest::Method::Post ? "POST"
                                            : yontem == QHttpServerRequest::Method::Get ? "GET" : "other");
    kayit.insert(QStringLiteral("_ua"), metin(istek.value("User-Agent")));
    kayit.insert(QStringLiteral("_tur"), metin(istek.value("Content-Type")));
    kayit.insert(QStringLiteral("_yol"), istek.url().path(QUrl::FullyEncoded));
    _alinan[eylem].append(kayit);
}

void PanelApi::_istek(const QByteArray &eylem, const QHttpServerRequest &istek, QHttpServerResponder &&yanitci)
{
    // The answer sees only body fields, not the query, unlike the record.
    const auto alanlar = form::alanlar(istek.body());
    _kayit(eylem, istek);

    // Takes the text after the last '/': "yedek/epg" gives "epg"; without a '/', lastIndexOf gives
    // -1 and the whole action is kept.
    const QByteArray uc = eylem.mid(eylem.lastIndexOf('/') + 1);
    // The answer lambda captures uc and alanlar by reference, so it is valid only while _istek
    // runs.
    yanit::gonder(_sunucu, std::move(yanitci), yanit::Etki::topla(_arizalar.uygula(eylem)),
                  [&] { return _yanit(uc, alanlar); },
                  "<br />\n<b>Warning</b>:  Undefined index: mac in /var/www/panel/api.php on line 7<br />\n",
                  {"application/json", R"({"durum":"ok","mesajlar":[)", R"({"id":1,"baslik":"Sonsuz","metin":"yanıt bitmiyor"},)"});
}

QByteArray PanelApi::_yanit(const QByteArray &uc, const QHash<QByteArray, QByteArray> &alanlar)
{
    // A test-set answer overrides everything, including a read receipt's removal of a message.
    if (const auto it = _verilecek.constFind(uc); it != _verilecek.constEnd())
        return *it;
    if (uc == "mesajlar")
        return _mesajlar();
    if (uc == "mesaj-okundu") {
        // A missing or unreadable id reads as 0, which matches no message, since ids start at 1.
        const int id = alanlar.value("id").toInt();
        _mesajListesi.removeIf([id](const Mesaj &m) { return m.id == id; });
        return "{\"durum\":\"ok\"}";
    }
    if (uc == "epg")
        return _epg(alanlar);
    if (uc == "surum-platform")
        return Kurulum::surumYaniti(_surum);
    // Any other action, cikis among them, gets a plain ok.
    return "{\"durum\":\"ok\"}";
}

QByteArray PanelApi::_mesajlar() const
{
    QJsonArray liste;
    for (const Mesaj &m : _mesajListesi)
        liste.append(QJsonObject{{"id", m.id}, {"baslik", metin(m.baslik)}, {"metin", metin(m.metin)}});
    return QJsonDocument(QJsonObject{{"durum", "ok"}, {"mesajlar", liste}}).toJson(QJsonDocument::Compact);
}

QByteArray PanelApi::_epg(const QHash<QByteArray, QByteArray> &alanlar)
{
    const qint64 bas = alanlar.value("bas").toLongLong(), son = alanlar.value("son").toLongLong();
    // kanallar is JSON text: an array of objects whose "sid" is a string. Text that does not parse
    // gives an empty array, and so no channels.
    const QJsonArray kanallar = QJsonDocument::fromJson(alanlar.value("kanallar")).array();
    QJsonObject programlar;
    constexpr qint64 yarimSaat = 1800;
    for (const QJsonValue &k : kanallar) {
        const QString sid = k.toObject().value(QStringLiteral("sid")).toString();
        // Skips channels whose sid is not a multiple of 10, and skips every channel when the
        // period is empty, reversed or longer than 14 days.
        if (sid.toInt() % 10 != 0 || son <= bas || son - bas > 14 * 86400)
            continue;
        QJsonArray liste;
        // Starts at the half hour at or before bas: bas=3700 and son=7300 give starts at 3600,
        // 5400 and 7200, and the last one may run past son.
        for (qint64 t = bas - bas % yarimSaat; t < son; t += yarimSaat) {
            // The title cycles through the eight basliklar by half-hour number: t=3600 is half
            // hour 2, "Belgesel Kuşağı".
            const QString ad = QString::fromUtf8(basliklar[(t / yarimSaat) % std::size(basliklar)]);
            // "b" goes out as a number, while "s", the end, goes out as text.
            liste.append(QJsonObject{{"t", ad},
                                     {"b", t},
                                     {"s", QString::number(t + yarimSaat)},
                                     {"a", QStringLiteral("%1 (kanal %2)").arg(ad, sid)}});
        }
        // Keyed by the sid text, so a channel listed twice is built twice and the later entry
        // replaces the earlier one.
        programlar.insert(sid, liste);
    }
    return QJsonDocument(QJsonObject{{"programlar", programlar}}).toJson(QJsonDocument::Compact);
}

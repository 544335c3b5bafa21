/*
 * Answers player_api.php requests and lets the loopback control routes plan faults and read
 * counters. Each API request is counted under its action, and the planned faults for that action
 * are merged into one effect. The body then comes from Yanitlar after a credential check, and
 * undamaged list answers are cached per action. Fault kinds that damage JSON are mapped onto
 * Yanitlar::Bozma. kaydet must run first, because it stores the server pointer later handed to
 * yanit::gonder.
 */
#include "icerik_api.h"

#include "arizali_yanit.h"
#include "form.h"

#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>

namespace {

using yanit::Durum;
using yanit::yaz;

// Only the kinds listed here have a Bozma counterpart. Any other kind gives Yok, so the body is
// written plainly.
Yanitlar::Bozma bozmaTuru(Ariza::Tur tur)
{
    switch (tur) {
    case Ariza::GecersizUtf8: return Yanitlar::Bozma::GecersizUtf8;
    case Ariza::YanlisTur: return Yanitlar::Bozma::YanlisTur;
    case Ariza::Bos: return Yanitlar::Bozma::Bos;
    case Ariza::NesneDisi: return Yanitlar::Bozma::NesneDisi;
    case Ariza::ListeDegil: return Yanitlar::Bozma::ListeDegil;
    default: return Yanitlar::Bozma::Yok;
    }
}

} // namespace

IcerikApi::IcerikApi(const Katalog &katalog)
    : _katalog(katalog)
    , _yanitlar(katalog)
{
}

void IcerikApi::kaydet(QHttpServer &sunucu)
{
    // Stored for yanit::gonder, which receives it with every answer.
    _sunucu = &sunucu;
    sunucu.route(QStringLiteral("/player_api.php"), [this](const QHttpServerRequest &istek, QHttpServerResponder &&yanitci) {
        _istek(istek, std::move(yanitci));
    });
    sunucu.route(QStringLiteral("/_demo/fault"), [this](const QHttpServerRequest &istek, QHttpServerResponder &&yanitci) {
        _arizaDenetimi(istek, std::move(yanitci));
    });
    sunucu.route(QStringLiteral("/_demo/requests"), [this](const QHttpServerRequest &istek, QHttpServerResponder &&yanitci) {
        _sayacDenetimi(istek, std::move(yanitci));
    });
}

void IcerikApi::_istek(const QHttpServerRequest &istek, QHttpServerResponder &&yanitci)
{
    const auto alanlar = form::alanlar(istek.url());
    QByteArray eylem = alanlar.value("action");
    // A request with no action, or an empty one, is counted and answered as the account query.
    if (eylem.isEmpty())
        eylem = "account";
    // Counted before faults and the credential check, so failed logins and faulted requests also
    // show up in /_demo/requests.
    ++_sayaclar[eylem];

    // The planned faults for this action are applied and merged into one effect. When the effect's
    // bozma is set, it picks how the body is damaged, and the body itself is handed over as a
    // callable rather than a value.
    const yanit::Etki etki = yanit::Etki::topla(_arizalar.uygula(eylem));
    const Yanitlar::Bozma bozma = etki.bozma ? bozmaTuru(*etki.bozma) : Yanitlar::Bozma::Yok;
    // invalid-json: a PHP warning printed ahead of the JSON, as broken servers do.
    yanit::gonder(_sunucu, std::move(yanitci), etki, [&] { return _govde(eylem, alanlar, bozma); },
                  "<br />\n<b>Warning</b>:  Undefined index: stream_id in /home/xtreamcodes/player_api.php on line 42<br />\n",
                  {"application/json", "[",
                   R"({"num":1,"name":"Sonsuz liste","stream_type":"live","stream_id":"1","category_id":"1"},)"});
}

QByteArray IcerikApi::_liste(const QByteArray &eylem, QByteArray (Yanitlar::*uret)(Yanitlar::Bozma) const,
                             Yanitlar::Bozma bozma)
{
    // Damaged answers are rebuilt every time and never stored, so a cached list is always the
    // plain form.
    if (bozma != Yanitlar::Bozma::Yok)
        return (_yanitlar.*uret)(bozma);
    auto it = _onbellek.find(eylem);
    if (it == _onbellek.end())
        it = _onbellek.insert(eylem, (_yanitlar.*uret)(bozma));
    return *it;
}

QByteArray IcerikApi::_govde(const QByteArray &eylem, const QHash<QByteArray, QByteArray> &alanlar, Yanitlar::Bozma bozma)
{
    // A missing username or password compares as an empty byte array. A wrong login gets auth 0
    // for the account action and an empty list for everything else.
    if (!_katalog.kimlikDogru(alanlar.value("username"), alanlar.value("password")))
        return eylem == "account" ? QByteArrayLiteral("{\"user_info\":{\"auth\":0}}") : QByteArrayLiteral("[]");

    if (eylem == "account")
        return _yanitlar.hesap(bozma);
    if (eylem == "get_live_categories")
        return _liste(eylem, &Yanitlar::canliKategoriler, bozma);
    if (eylem == "get_live_streams")
        return _liste(eylem, &Yanitlar::canliKanallar, bozma);
    if (eylem == "get_vod_categories")
        return _liste(eylem, &Yanitlar::filmKategoriler, bozma);
    if (eylem == "get_vod_streams")
        return _liste(eylem, &Yanitlar::filmler, bozma);
    if (eylem == "get_series_categories")
        return _liste(eylem, &Yanitlar::diziKategoriler, bozma);
    if (eylem == "get_series")
        return _liste(eylem, &Yanitlar::diziler, bozma);
    if (eylem == "get_vod_info")
        return _yanitlar.filmBilgi(alanlar.value("vod_id"), bozma);
    if (eylem == "get_series_info")
        return _yanitlar.diziBilgi(alanlar.value("series_id"), bozma);
    if (eylem == "get_short_epg") {
        bool tamam = false;
        int limit = alanlar.value("limit").toInt(&tamam);
        // A missing, non-numeric, zero or negative limit falls back to 4, so "limit=abc" and
        // "limit=-2" both give 4.
        if (!tamam || limit <= 0)
            limit = 4;
        return _yanitlar.kisaEpg(alanlar.value("stream_id"), limit, bozma);
    }
    // Some servers know the full table only under this name.
    if (eylem == "get_simple_data_table" || eylem == "get_simple_date_table")
        return _yanitlar.epgTablosu(alanlar.value("stream_id"), bozma);
    // Unknown actions get an empty list rather than an error.
    return QByteArrayLiteral("[]");
}

void IcerikApi::_arizaDenetimi(const QHttpServerRequest &istek, QHttpServerResponder &&yanitci)
{
    const auto alanlar = form::alanlar(istek.url());
    const QByteArray eylem = alanlar.value("action");
    // clear works with or without an action, and the action, possibly empty, is passed to
    // Arizalar::temizle as it is.
    if (alanlar.contains("clear")) {
        _arizalar.temizle(eylem);
        yaz(yanitci, "{\"ok\":true}");
        return;
    }
    const auto tur = Ariza::turAdi(alanlar.value("kind"));
    bool degerTamam = true, sayiTamam = true;
    Ariza a;
    a.eylem = eylem;
    // value defaults to 0 and count to -1 when absent. When present, each must parse as an
    // integer.
    a.deger = alanlar.contains("value") ? alanlar.value("value").toInt(&degerTamam) : 0;
    a.kalan = alanlar.contains("count") ? alanlar.value("count").toInt(&sayiTamam) : -1;
    // count must be -1 or at least 1: count=0 and count=-2 are rejected, while count=3 is kept. An
    // unknown kind gives no Ariza::Tur from turAdi and is rejected as well.
    if (eylem.isEmpty() || !tur || !degerTamam || !sayiTamam || a.kalan == 0 || a.kalan < -1) {
        yanitci.write(QByteArrayLiteral("{\"error\":\"action, kind, value or count is not valid\"}"),
                      QByteArrayLiteral("application/json"), Durum::BadRequest);
        return;
    }
    a.tur = *tur;
    _arizalar.ekle(a);
    yaz(yanitci, "{\"ok\":true}");
}

void IcerikApi::_sayacDenetimi(const QHttpServerRequest &istek, QHttpServerResponder &&yanitci)
{
    const auto alanlar = form::alanlar(istek.url());
    if (alanlar.contains("action")) {
        // A never-seen action reads as 0. No default of "account" is applied here, so an empty
        // action reads the counter under the empty key, which _istek never fills.
        yaz(yanitci, QByteArray::number(_sayaclar.value(alanlar.value("action"))));
        return;
    }
    // Writes every counter into one plain JSON object, with keys in QHash iteration order.
    JsonYazici j;
    j.nesne();
    for (auto it = _sayaclar.cbegin(); it != _sayaclar.cend(); ++it)
        j.tamsayi(it.key(), it.value());
    j.bitir();
    yaz(yanitci, std::move(j).sonuc());
}

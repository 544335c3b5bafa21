#pragma once

#include "arizalar.h"

#include <QByteArray>
#include <QHash>
#include <QJsonArray>
#include <QList>

#include <optional>

class QHttpServer;
class QHttpServerRequest;
class QHttpServerResponder;

// The panel service beside the content server: POST /api/v1/mesajlar, /api/v1/mesaj-okundu,
// /api/v1/cikis and /api/v1/epg, also under one path prefix ("/yedek/api/v1/epg") so one server
// can stand for several panel bases. Every request is recorded (its form fields and user agent)
// and counted under its action: the endpoint's last segment, after "PREFIX/" when prefixed. The
// content side's faults apply to these actions too.
//
// Loopback control routes:
//   POST /_demo/panel/answer?action=A      the body is the answer of action A from now on
//   GET  /_demo/panel/answer?action=A&clear=1   back to the built-in answer
//   GET  /_demo/panel/received?action=A    what A received so far: a JSON list of objects
//   GET  /_demo/panel/reset                forget answers and records
//
// GET /indir/NAME serves the installer (kurulum.h), recorded under the action "indir".
//
// Built-in answers: surum-platform offers the version given at start (kurulum.h); mesajlar lists the messages given on the command line that have not been
// read (a read receipt removes one); epg serves half-hour programmes for the channels the content
// server has no guide for (sid % 10 == 0) over the period asked.
class PanelApi
{
public:
    explicit PanelApi(Arizalar &arizalar);

    void kaydet(QHttpServer &sunucu);
    // The version surum-platform offers ("1.8.0", the installed one, unless --update says else).
    void surumKur(const QByteArray &surum) { _surum = surum; }
    // A message of the built-in answer; ids count from 1.
    void mesajEkle(const QByteArray &baslik, const QByteArray &metin);

private:
    struct Mesaj
    {
        int id;
        QByteArray baslik, metin;
    };

    void _kayit(const QByteArray &eylem, const QHttpServerRequest &istek);
    void _istek(const QByteArray &eylem, const QHttpServerRequest &istek, QHttpServerResponder &&yanitci);
    QByteArray _yanit(const QByteArray &uc, const QHash<QByteArray, QByteArray> &alanlar);
    QByteArray _mesajlar() const;
    static QByteArray _epg(const QHash<QByteArray, QByteArray> &alanlar);

    Arizalar &_arizalar;
    QHttpServer *_sunucu = nullptr;
    QList<Mesaj> _mesajListesi;
    QByteArray _surum = "1.8.0";
    QHash<QByteArray, QByteArray> _verilecek; // action → answer set by a test
    QHash<QByteArray, QJsonArray> _alinan;    // action → received requests
};

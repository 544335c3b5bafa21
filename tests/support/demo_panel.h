#pragma once

// The demo server's panel side from a test: its base address, the answers it gives, what it
// received, and the planned faults of its actions (shared with the content side).
#include "demo_sunucu.h"

#include <QByteArray>
#include <QJsonArray>
#include <QString>

namespace DemoPanel {

// "http://127.0.0.1:PORT" (a panel base has no trailing "/"), with an optional path prefix that
// makes the same server stand for another base ("…/yedek").
QString taban(const DemoSunucu &sunucu, const QString &onek = {});
// The answer of an action ("mesajlar", "epg", …) from now on; an empty body restores the default.
void yanitKur(const DemoSunucu &sunucu, const QString &eylem, const QByteArray &govde);
// What an action ("mesajlar", "yedek/epg", …) received so far: one object per request with the
// form fields, "_ua", "_tur" (content type) and "_yontem".
QJsonArray alinan(const DemoSunucu &sunucu, const QString &eylem);
// Forgets answers, records and faults.
void sifirla(const DemoSunucu &sunucu);
// A planned fault for an action: kind "status", "delay", "invalid-json", "truncate" …
void ariza(const DemoSunucu &sunucu, const QString &eylem, const QString &tur, int deger = 0);
// A GET to a content-side control or counter route ("_demo/requests?action=…").
QByteArray getir(const DemoSunucu &sunucu, const QString &yol);

// The server's last endless answer (fault kind "endless", /_demo/endless/…): how many there were,
// the body bytes it handed to the connection (what the client received plus what the
// connection's buffers held) and whether the client still holds the connection.
struct SonsuzCevap
{
    int cevaplar = 0;
    qint64 gonderilen = 0;
    bool acik = false;
};
SonsuzCevap sonsuzCevap(const DemoSunucu &sunucu);
// The same once the client has let the last endless answer go (at most 20 s later).
SonsuzCevap sonsuzCevapBitince(const DemoSunucu &sunucu);

} // namespace DemoPanel

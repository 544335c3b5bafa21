#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// Faults the server plays on purpose, per action, so tests can make it fail and then recover.
struct Ariza {
    enum Tur {
        Durum,        // "status": answer with HTTP status `deger`
        Gecikme,      // "delay": answer after `deger` ms
        Kesik,        // "truncate": a 200 answer cut in the middle
        GecersizJson, // "invalid-json"
        GecersizUtf8, // "invalid-utf8"
        YanlisTur,    // "wrong-types"
        Bos,          // "nulls"
        NesneDisi,    // "non-objects"
        ListeDegil,   // "not-list"
        UzunlukYok,   // "no-length": a download without Content-Length
        Durma,        // "stall": a download stops halfway on an open connection
        Sonsuz,       // "endless": a 200 answer that never ends; with `deger` MB announced, only its header
        Damla,        // "trickle": a download that never ends (filler after the body)
    };

    QByteArray eylem; // an action, "account" for the bare request, "*" for all
    Tur tur = Durum;
    int deger = 0;
    int kalan = -1; // requests left to apply to; -1 until cleared

    static std::optional<Tur> turAdi(QByteArrayView ad);
    // "action:kind[:value[:count]]"
    static std::optional<Ariza> cozumle(const QString &tanim);
};

class Arizalar
{
public:
    // A fault of the same action and kind replaces the earlier one.
    void ekle(const Ariza &ariza);
    // Clears the faults of one action, or all of them when `eylem` is empty.
    void temizle(QByteArrayView eylem = {});
    // The faults that apply to one request of `eylem`; their counts go down by one.
    QList<Ariza> uygula(QByteArrayView eylem);

private:
    QList<Ariza> _liste;
};

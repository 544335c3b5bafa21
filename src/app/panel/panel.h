#pragma once

#include "kayitlar.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QLoggingCategory>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

#include <qcorotask.h>

#include <chrono>
#include <optional>

class CihazKimligi;
class Saat;

Q_DECLARE_LOGGING_CATEGORY(lcPanel)

// The answer of one panel request. `ag` is false when nothing usable came back (network failure,
// time limit, refused connection, an answer over the panel's size limit); then `durum` is 0.
struct PanelYaniti
{
    bool ag = false;
    int durum = 0;
    QByteArray govde;
};

// The client of the maker's panel service: its base addresses, the user agents, the device
// identity form, the POST every panel request uses, and the panel's programme guide. Every
// failure is silent: callers get an empty answer and carry on. UI thread only.
class Panel
{
public:
    using Alanlar = QList<QPair<QString, QString>>;
    using Akislar = QMap<QString, QList<Program>>;

    // `kimlik`: the device identity sent with every request (none: empty fields).
    explicit Panel(const CihazKimligi *kimlik = nullptr)
        : _kimlik(kimlik)
    {
    }

    // ORLIX_PANEL when set, not empty and acceptable (kabulEdilir; used as given), otherwise the
    // built-in default base.
    QStringList tabanlar() const;
    // A base address the panel may be reached at: https, or plain http to a loopback address
    // (127.0.0.0/8, ::1, "localhost"). Anything else (plain http elsewhere, another scheme, no
    // host) is refused.
    static bool kabulEdilir(const QString &taban);
    // The base compiled in (the VELMORA_PANEL_TABANI build setting, an HTTPS origin).
    static QString varsayilanTaban();

    // "VelmoraMasaustu/1.8.0 (windows)": product token, application version and platform word.
    static QByteArray ua();

    // mac, key, belirtec from the device identity, read afresh for every request.
    Alanlar form() const;

    // POSTs `alanlar` form-encoded to `taban` + `yol` with the panel user agent; abandoned after
    // `limit` (measured on the clock seam), or as soon as the answer is known to be longer than
    // BoyutSiniri::panel. Never fails.
    QCoro::Task<PanelYaniti> gonder(QString taban, QString yol, Alanlar alanlar, std::chrono::milliseconds limit) const;

    // The panel's guide for the first 60 channels over [bas, son], as sid → programmes. The bases
    // are tried in order; an empty map means no data. Never fails.
    QCoro::Task<Akislar> epg(QList<Kanal> kanallar, QDateTime bas, QDateTime son) const;

    // Reads a panel guide answer: nullopt when the body is not UTF-8 JSON (the next base is
    // asked), an empty map when it is JSON without a `programlar` object.
    static std::optional<Akislar> epgOku(const QByteArray &govde);

    // Seams for tests: the clock the time limits are measured on (the real one when unset) and
    // a list of bases that replaces tabanlar() (unset: none).
    void saatKur(Saat *saat) { _saat = saat; }
    Saat &saat() const;
    void tabanlarKur(std::optional<QStringList> tabanlar) { _tabanlar = std::move(tabanlar); }

private:
    const CihazKimligi *_kimlik = nullptr;
    Saat *_saat = nullptr;
    std::optional<QStringList> _tabanlar;
};

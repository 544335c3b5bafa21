#pragma once

#include "kaynak_hesap.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class Kok;
class PencereHizmeti;
class QLocalServer;
class QLocalSocket;

// One running player per user and data folder: two copies on the same stores would overwrite each
// other's writes. The first copy listens on a local socket named after the user and the data folder;
// a later start hands its request to it and ends. The request is the account of its arguments
// (already parsed, the password with it) or none: the other options shape a process at its start
// and mean nothing to a running one.
//
// The socket is private to the user (QLocalServer::UserAccessOption; on Unix it also lies in the
// user's own runtime folder), so the password never reaches another user, and nothing of the
// request is logged. UI thread only.
class TekKopya : public QObject
{
    Q_OBJECT
public:
    // The socket's name for the user running this process and the data folder `veriKlasoru`.
    static QString ad(const QString &veriKlasoru);

    // `ad` as given by ad() (tests use folders of their own).
    explicit TekKopya(QString ad, QObject *parent = nullptr);
    ~TekKopya() override;

    enum class Sonuc {
        Ilk,        // no other copy: this one listens from now on and runs
        Devredildi, // a running copy took the request: this one ends (exit code 0)
        Cevapsiz,   // a copy is there but did not take the request in time: this one ends too
    };
    // Decides whether this copy runs: hands `hesap` to a running copy, or, when nobody answers,
    // removes a stale socket left by a copy that ended without closing it and listens itself.
    // Starts made at the same moment decide one after the other (a lock file beside the socket).
    // Blocks for at most `cevapMs` waiting for a running copy's answer; runs before the event loop.
    Sonuc baslat(const std::optional<KaynakHesap> &hesap, int cevapMs = 10000);

    // The requests of later starts go to `isleyici` (on the UI thread, after the later start has been
    // answered). Requests are read only by the event loop: set it before the loop runs.
    void isleyiciKur(std::function<void(const std::optional<KaynakHesap> &)> isleyici)
    {
        _isleyici = std::move(isleyici);
    }

    // Whether this copy listens (baslat answered Ilk and the socket could be made).
    bool dinliyor() const;

    // Asked before a request goes out with the connected socket's native handle: whether the copy
    // found is the user's own; when not, nothing is sent and baslat answers Cevapsiz. Set where
    // another user can take the socket's name first (Windows pipe names are one namespace for the
    // machine); on Unix the socket lies in the user's own folder.
    std::function<bool(qintptr)> sahipDenetimi;

    // What the running copy does with a later start's request: brings its window to the front
    // (un-minimised, raised, activated) and, for an account other than the one in use, makes it the
    // account in use and starts over at the splash, which checks it as it checks an account given at
    // start (nothing of the previous account is forgotten before the server accepts the new one).
    static void isle(Kok &kok, PencereHizmeti *pencere, const std::optional<KaynakHesap> &hesap);

private:
    enum class Gonderim { Alindi, Kimse, Cevapsiz };
    Gonderim _gonder(const std::optional<KaynakHesap> &hesap, int cevapMs);
    void _baglandi();
    void _oku(QLocalSocket *soket);

    QString _ad;
    QLocalServer *_sunucu = nullptr;
    std::function<void(const std::optional<KaynakHesap> &)> _isleyici;
};

#pragma once

#include "kaynak_hesap.h"

#include <QStringList>

#include <qcorotask.h>

#include <optional>
#include <utility>

class Depo;
class QIODevice;

// Where the source account comes from: the program's arguments, else the account stored on this
// device (server and user name in the key-value store under "kaynak", the password in the
// system's credential store), else the splash's form. It keeps the account this run works with.
class HesapKaynagi
{
public:
    // The account is stored in `depo`.
    explicit HesapKaynagi(Depo &depo)
        : _depo(depo)
    {
    }

    // The account this run works with once known; the start-up sets it from the arguments, the
    // splash from the store or the form, and forgets it when the server refuses it.
    const std::optional<KaynakHesap> &oturum() const { return _oturum; }
    void oturumKur(std::optional<KaynakHesap> hesap) { _oturum = std::move(hesap); }

    // The user asked to change the account (the settings): the splash's next attempt opens the
    // form filled with the account in use. degisimAl() answers once whether one was asked.
    void degisimIste() { _degisim = true; }
    bool degisimAl() { return std::exchange(_degisim, false); }

    // An account from the program arguments: --server, --username and --password (also as
    // --name=value), or one playlist link ".../get.php?username=...&password=...". So that the
    // password need not stand in the process list, "--password -" reads it as the first line of
    // `girdi` (standard input when none is given) and "--password-file FILE" as the first line of
    // FILE. A "user:password@" part of an address gives the user name and password when the
    // arguments name none, and is never kept in the server address.
    static std::optional<KaynakHesap> argumanlardan(const QStringList &argumanlar, QIODevice *girdi = nullptr);

    // The stored server address and user name (the password left empty); nothing when none is
    // stored.
    std::optional<KaynakHesap> kayitliBilgi() const;

    // The stored account with its password from the credential store; nothing when any part is
    // missing or the credential store does not answer.
    QCoro::Task<std::optional<KaynakHesap>> kayitli() const;

    // Stores the account. Answers false when the credential store could not keep the password (the
    // password is then not stored anywhere).
    QCoro::Task<bool> kaydet(KaynakHesap hesap);

    // The address as entered in a form: trimmed, "http://" added when it has no scheme.
    static QString adresDuzelt(const QString &adres);

private:
    Depo &_depo;
    std::optional<KaynakHesap> _oturum;
    bool _degisim = false;
};

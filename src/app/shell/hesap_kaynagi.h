#pragma once

#include "kaynak_hesap.h"

#include <QStringList>

#include <qcorotask.h>

#include <optional>

// Where the source account comes from: the program's arguments, else the account stored on this
// device (server and user name in the key-value store under "kaynak", the password in the
// system's credential store), else the splash's form. It keeps the account this run works with.
class HesapKaynagi
{
public:
    static HesapKaynagi &ortak();

    // The account this run works with once known; the start-up sets it from the arguments, the
    // splash from the store or the form, and forgets it when the server refuses it.
    const std::optional<KaynakHesap> &oturum() const { return _oturum; }
    void oturumKur(std::optional<KaynakHesap> hesap) { _oturum = std::move(hesap); }

    // An account from the program arguments: --server, --username and --password (also as
    // --name=value), or one playlist link ".../get.php?username=...&password=...".
    static std::optional<KaynakHesap> argumanlardan(const QStringList &argumanlar);

    // The stored server address and user name (the password left empty); nothing when none is
    // stored.
    static std::optional<KaynakHesap> kayitliBilgi();

    // The stored account with its password from the credential store; nothing when any part is
    // missing or the credential store does not answer.
    static QCoro::Task<std::optional<KaynakHesap>> kayitli();

    // Stores the account. Answers false when the credential store could not keep the password (the
    // password is then not stored anywhere).
    static QCoro::Task<bool> kaydet(KaynakHesap hesap);

    // The address as entered in a form: trimmed, "http://" added when it has no scheme.
    static QString adresDuzelt(const QString &adres);

private:
    std::optional<KaynakHesap> _oturum;
};

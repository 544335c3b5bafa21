#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <qcorotask.h>

#include <optional>

// The account check: the stored key "hesap" (normalised server address + "|" + user name) tells
// whether the source account changed since the last run; a change forgets the previous account's
// layout, watch progress and last radio station.
namespace Hesap {

// "HTTPS://Host:8080/" and "host:8080" give the same key; the user name keeps its case.
QString anahtar(const QVariantMap &hesap);

// Compares with the stored key, resets on a change, stores the new key and waits for the write.
QCoro::Task<> denetle(QVariantMap hesap);

} // namespace Hesap

// Where the source account comes from: the command line, else the stored account (server and user
// name in the key-value store under "kaynak", the password in the system's credential store).
namespace KaynakHesap {

// An account from the program arguments: --server, --username and --password (also as
// --name=value), or one playlist link ".../get.php?username=...&password=...".
std::optional<QVariantMap> argumanlardan(const QStringList &argumanlar);

// The stored server address and user name (without the password); nothing when none is stored.
std::optional<QVariantMap> kayitliBilgi();

// The stored account with its password from the credential store; nothing when any part is
// missing or the credential store does not answer.
QCoro::Task<std::optional<QVariantMap>> kayitli();

// Stores the account. Answers false when the credential store could not keep the password (the
// password is then not stored anywhere).
QCoro::Task<bool> kaydet(QVariantMap hesap);

// The address as entered in a form: trimmed, "http://" added when it has no scheme.
QString adresDuzelt(const QString &adres);

} // namespace KaynakHesap

#pragma once

#include <QString>

// The source account: a content server's base address, a user name and a password. It travels as
// this one value from the account provider through the splash to the catalogue and the client.
struct KaynakHesap
{
    QString sunucu;    // base address as entered, e.g. "http://host:8080/"
    QString kullanici;
    QString sifre;

    // The account-change key: the server address trimmed, lower-cased, without "http://" or
    // "https://" and without trailing "/", then "|" and the trimmed user name (its case kept).
    // "HTTPS://Host:8080/" and "host:8080" give the same key; the password takes no part.
    QString anahtar() const;

    bool operator==(const KaynakHesap &) const = default;
};

/*
 * Builds the source account from program arguments, or reads and stores it split between the
 * key-value store and the system credential store. The key-value store keeps the server and user
 * name as compact JSON under "kaynak"; the credential store keeps the password under the account's
 * key. Arguments are scanned left to right, so a later one overwrites an earlier one, and a
 * get.php link sets server, user and password together. Keychain jobs are not auto-deleted, so the
 * coroutine can read their result after finished and then release them with deleteLater.
 */
#include "hesap_kaynagi.h"

#include "depo.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QUrl>
#include <QUrlQuery>

#include <qt6keychain/keychain.h>
#include <qcorosignal.h>

Q_LOGGING_CATEGORY(lcHesapKaynagi, "velmora.account")

namespace {

const QString kaynakAnahtari = QStringLiteral("kaynak");
const QString anahtarlikServisi = QStringLiteral("VelmoraPlayer");

// The first line of a password source, without its line end.
std::optional<QString> ilkSatir(QIODevice &kaynak)
{
    // A device that is already open is read as it is. A closed one is opened read-only, and if
    // that fails the result is nothing rather than an empty password.
    if (!kaynak.isOpen() && !kaynak.open(QIODevice::ReadOnly))
        return std::nullopt;
    // At most 64 KiB are read; the loop strips any mix of trailing CR and LF, so "pw\r\n" gives
    // "pw".
    QByteArray satir = kaynak.readLine(64 * 1024);
    while (satir.endsWith('\n') || satir.endsWith('\r'))
        satir.chop(1);
    return QString::fromUtf8(satir);
}

// A query read as a form: "+" is a space, "%2B" a plus.
QUrlQuery formSorgusu(const QUrl &url)
{
    // The query is taken fully encoded, so a literal plus stays "+" and an encoded one stays
    // "%2B". Replacing "+" with "%20" before decoding turns "a+b" into "a b", while "%2B" still
    // decodes to "+".
    QString sorgu = url.query(QUrl::FullyEncoded);
    sorgu.replace(QLatin1Char('+'), QLatin1String("%20"));
    return QUrlQuery(sorgu);
}

} // namespace

std::optional<KaynakHesap> HesapKaynagi::argumanlardan(const QStringList &argumanlar, QIODevice *girdi)
{
    QString sunucu, kullanici, sifre, sifreDosyasi;
    // The user name and password of a "user:password@" part, used when no other names them.
    QString adresKullanici, adresSifre;
    // Remembers the user info of the last address seen and strips it from the URL, so it never
    // reaches the server address.
    const auto kimligiAyir = [&](QUrl &url) {
        if (url.userInfo().isEmpty())
            return;
        adresKullanici = url.userName(QUrl::FullyDecoded);
        adresSifre = url.password(QUrl::FullyDecoded);
        url.setUserInfo({});
    };
    for (int i = 0; i < argumanlar.size(); ++i) {
        const QString &a = argumanlar.at(i);
        const auto deger = [&](const QString &ad, QString &hedef) {
            // The spaced form consumes the next argument by advancing i. A final "--server" with
            // nothing after it matches nothing and falls through to the link check.
            if (a == ad && i + 1 < argumanlar.size()) {
                hedef = argumanlar.at(++i);
                return true;
            }
            if (a.startsWith(ad + QLatin1Char('='))) {
                hedef = a.mid(ad.size() + 1);
                return true;
            }
            return false;
        };
        if (deger(QStringLiteral("--server"), sunucu) || deger(QStringLiteral("--username"), kullanici)
            || deger(QStringLiteral("--password"), sifre) || deger(QStringLiteral("--password-file"), sifreDosyasi))
            continue;
        // A playlist link: the server is everything before "get.php".
        QUrl url(a);
        if (url.isValid() && url.scheme().startsWith(QLatin1String("http"))
            && url.path().endsWith(QLatin1String("/get.php"))) {
            const QUrlQuery sorgu = formSorgusu(url);
            kimligiAyir(url);
            sunucu = url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveFilename).toString();
            kullanici = sorgu.queryItemValue(QStringLiteral("username"), QUrl::FullyDecoded);
            sifre = sorgu.queryItemValue(QStringLiteral("password"), QUrl::FullyDecoded);
        }
    }
    if (!sunucu.isEmpty()) {
        // The server is normalised first, so a bare "user:pw@host" gets a scheme and parses with
        // an authority.
        QUrl url(adresDuzelt(sunucu));
        if (url.isValid() && !url.userInfo().isEmpty()) {
            kimligiAyir(url);
            sunucu = url.toString();
        }
    }
    // Address credentials only fill gaps: a blank user name, or a password when neither --password
    // nor --password-file gave one.
    if (kullanici.trimmed().isEmpty())
        kullanici = adresKullanici;
    if (sifre.isEmpty() && sifreDosyasi.isEmpty())
        sifre = adresSifre;

    std::optional<QString> okunan;
    // A password file wins over "-". An unreadable file leaves the password empty instead of
    // rejecting the account.
    if (!sifreDosyasi.isEmpty()) {
        QFile dosya(sifreDosyasi);
        okunan = ilkSatir(dosya);
        if (!okunan)
            qCWarning(lcHesapKaynagi) << "the password file could not be read:" << dosya.errorString();
        sifre = okunan.value_or(QString());
    } else if (sifre == QLatin1String("-")) {
        QFile standart;
        if (!girdi && standart.open(stdin, QIODevice::ReadOnly))
            girdi = &standart;
        okunan = girdi ? ilkSatir(*girdi) : std::nullopt;
        if (!okunan)
            qCWarning(lcHesapKaynagi) << "no password on standard input";
        sifre = okunan.value_or(QString());
    }

    // Only the server and user name are required; an empty password still makes an account.
    if (sunucu.trimmed().isEmpty() || kullanici.trimmed().isEmpty())
        return std::nullopt;
    return KaynakHesap{adresDuzelt(sunucu), kullanici.trimmed(), sifre};
}

QString HesapKaynagi::adresDuzelt(const QString &adres)
{
    QString a = adres.trimmed();
    if (!a.isEmpty() && !a.contains(QLatin1String("://")))
        a.prepend(QStringLiteral("http://"));
    return a;
}

std::optional<KaynakHesap> HesapKaynagi::kayitliBilgi() const
{
    const std::optional<QString> kayit = _depo.oku(kaynakAnahtari);
    if (!kayit)
        return std::nullopt;
    // Malformed JSON yields an empty object, so a damaged record counts as none stored.
    const QJsonObject o = QJsonDocument::fromJson(kayit->toUtf8()).object();
    const QString sunucu = o.value(QStringLiteral("domain")).toString();
    const QString kullanici = o.value(QStringLiteral("username")).toString();
    if (sunucu.isEmpty() || kullanici.isEmpty())
        return std::nullopt;
    return KaynakHesap{sunucu, kullanici, {}};
}

QCoro::Task<std::optional<KaynakHesap>> HesapKaynagi::kayitli() const
{
    std::optional<KaynakHesap> hesap = kayitliBilgi();
    if (!hesap)
        co_return std::nullopt;
    auto *is = new QKeychain::ReadPasswordJob(anahtarlikServisi);
    is->setAutoDelete(false);
    is->setInsecureFallback(false);
    is->setKey(hesap->anahtar());
    is->start();
    auto bitti = qCoro(is, &QKeychain::Job::finished);
    co_await std::move(bitti);
    const bool tamam = is->error() == QKeychain::NoError;
    if (!tamam)
        qCInfo(lcHesapKaynagi) << "no stored password:" << is->errorString();
    const QString sifre = is->textData();
    is->deleteLater();
    if (!tamam)
        co_return std::nullopt;
    hesap->sifre = sifre;
    co_return hesap;
}

QCoro::Task<bool> HesapKaynagi::kaydet(KaynakHesap hesap)
{
    auto *is = new QKeychain::WritePasswordJob(anahtarlikServisi);
    is->setAutoDelete(false);
    is->setInsecureFallback(false);
    is->setKey(hesap.anahtar());
    is->setTextData(hesap.sifre);
    is->start();
    auto bitti = qCoro(is, &QKeychain::Job::finished);
    co_await std::move(bitti);
    const bool tamam = is->error() == QKeychain::NoError;
    if (!tamam)
        qCWarning(lcHesapKaynagi) << "the credential store did not keep the password:" << is->errorString();
    is->deleteLater();
    // Server and user name are stored in any case, so the form can offer them next time.
    const QJsonObject o{{QStringLiteral("domain"), hesap.sunucu}, {QStringLiteral("username"), hesap.kullanici}};
    // The server and user name are written even when the password was not kept, and the store's
    // bosalt() is awaited before answering.
    _depo.yaz(kaynakAnahtari, QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)));
    auto bosalma = _depo.bosalt();
    co_await std::move(bosalma);
    co_return tamam;
}

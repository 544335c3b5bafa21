#include "hesap_kaynagi.h"

#include "depo.h"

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

} // namespace

std::optional<KaynakHesap> HesapKaynagi::argumanlardan(const QStringList &argumanlar)
{
    QString sunucu, kullanici, sifre;
    for (int i = 0; i < argumanlar.size(); ++i) {
        const QString &a = argumanlar.at(i);
        const auto deger = [&](const QString &ad, QString &hedef) {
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
            || deger(QStringLiteral("--password"), sifre))
            continue;
        // A playlist link: the server is everything before "get.php".
        const QUrl url(a);
        if (url.isValid() && url.scheme().startsWith(QLatin1String("http"))
            && url.path().endsWith(QLatin1String("/get.php"))) {
            const QUrlQuery sorgu(url);
            QUrl taban = url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveFilename);
            sunucu = taban.toString();
            kullanici = sorgu.queryItemValue(QStringLiteral("username"), QUrl::FullyDecoded);
            sifre = sorgu.queryItemValue(QStringLiteral("password"), QUrl::FullyDecoded);
        }
    }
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
    _depo.yaz(kaynakAnahtari, QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)));
    auto bosalma = _depo.bosalt();
    co_await std::move(bosalma);
    co_return tamam;
}

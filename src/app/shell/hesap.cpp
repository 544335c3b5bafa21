#include "hesap.h"

#include "ayar.h"
#include "depo.h"
#include "duzen.h"
#include "izleme.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

#include <qt6keychain/keychain.h>
#include <qcorosignal.h>

Q_LOGGING_CATEGORY(lcHesap, "velmora.account")

namespace {

const QString hesapAnahtari = QStringLiteral("hesap");
const QString kaynakAnahtari = QStringLiteral("kaynak");
const QString anahtarlikServisi = QStringLiteral("VelmoraPlayer");

QString metin(const QVariantMap &m, const char *ad)
{
    return m.value(QString::fromLatin1(ad)).toString();
}

} // namespace

QString Hesap::anahtar(const QVariantMap &hesap)
{
    static const QRegularExpression sema(QStringLiteral("^https?://"));
    QString alan = metin(hesap, "domain").trimmed().toLower();
    alan.remove(sema);
    while (alan.endsWith(QLatin1Char('/')))
        alan.chop(1);
    return alan + QLatin1Char('|') + metin(hesap, "username").trimmed();
}

QCoro::Task<> Hesap::denetle(QVariantMap hesap)
{
    Depo &depo = Depo::ortak();
    const QString yeni = anahtar(hesap);
    const std::optional<QString> eski = depo.oku(hesapAnahtari);
    if (eski && *eski != yeni) {
        qCInfo(lcHesap) << "the account changed: forgetting the previous account's layout and progress";
        Izleme::ortak().sifirla();
        Duzen::ortak().sifirla();
        Ayar::ortak().sonRadyo.clear();
        Ayar::ortak().kaydet();
    }
    if (!eski || *eski != yeni) {
        depo.yaz(hesapAnahtari, yeni);
        co_await depo.bosalt();
    }
}

std::optional<QVariantMap> KaynakHesap::argumanlardan(const QStringList &argumanlar)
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
    return QVariantMap{{QStringLiteral("domain"), adresDuzelt(sunucu)},
                       {QStringLiteral("username"), kullanici.trimmed()},
                       {QStringLiteral("password"), sifre}};
}

QString KaynakHesap::adresDuzelt(const QString &adres)
{
    QString a = adres.trimmed();
    if (!a.isEmpty() && !a.contains(QLatin1String("://")))
        a.prepend(QStringLiteral("http://"));
    return a;
}

std::optional<QVariantMap> KaynakHesap::kayitliBilgi()
{
    const std::optional<QString> kayit = Depo::ortak().oku(kaynakAnahtari);
    if (!kayit)
        return std::nullopt;
    const QJsonObject o = QJsonDocument::fromJson(kayit->toUtf8()).object();
    const QString sunucu = o.value(QStringLiteral("domain")).toString();
    const QString kullanici = o.value(QStringLiteral("username")).toString();
    if (sunucu.isEmpty() || kullanici.isEmpty())
        return std::nullopt;
    return QVariantMap{{QStringLiteral("domain"), sunucu}, {QStringLiteral("username"), kullanici}};
}

QCoro::Task<std::optional<QVariantMap>> KaynakHesap::kayitli()
{
    std::optional<QVariantMap> hesap = kayitliBilgi();
    if (!hesap)
        co_return std::nullopt;
    auto *is = new QKeychain::ReadPasswordJob(anahtarlikServisi);
    is->setAutoDelete(false);
    is->setInsecureFallback(false);
    is->setKey(Hesap::anahtar(*hesap));
    is->start();
    co_await qCoro(is, &QKeychain::Job::finished);
    const bool tamam = is->error() == QKeychain::NoError;
    if (!tamam)
        qCInfo(lcHesap) << "no stored password:" << is->errorString();
    const QString sifre = is->textData();
    is->deleteLater();
    if (!tamam)
        co_return std::nullopt;
    hesap->insert(QStringLiteral("password"), sifre);
    co_return hesap;
}

QCoro::Task<bool> KaynakHesap::kaydet(QVariantMap hesap)
{
    auto *is = new QKeychain::WritePasswordJob(anahtarlikServisi);
    is->setAutoDelete(false);
    is->setInsecureFallback(false);
    is->setKey(Hesap::anahtar(hesap));
    is->setTextData(metin(hesap, "password"));
    is->start();
    co_await qCoro(is, &QKeychain::Job::finished);
    const bool tamam = is->error() == QKeychain::NoError;
    if (!tamam)
        qCWarning(lcHesap) << "the credential store did not keep the password:" << is->errorString();
    is->deleteLater();
    // Server and user name are stored in any case, so the form can offer them next time.
    const QJsonObject o{{QStringLiteral("domain"), metin(hesap, "domain")},
                        {QStringLiteral("username"), metin(hesap, "username")}};
    Depo::ortak().yaz(kaynakAnahtari, QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)));
    co_await Depo::ortak().bosalt();
    co_return tamam;
}

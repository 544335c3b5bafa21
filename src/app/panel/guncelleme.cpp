#include "guncelleme.h"

#include "dil.h"
#include "kurulum_dosyasi.h"
#include "json_yardim.h"
#include "panel.h"
#include "saat.h"
#include "sureli_istek.h"
#include "tls_hazirligi.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>

#include <qcoronetworkreply.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <memory>

Q_LOGGING_CATEGORY(lcGuncelleme, "velmora.update", QtInfoMsg)

namespace {

using Json = nlohmann::ordered_json;
using JsonYardim::metin;
using JsonYardim::uye;
using namespace std::chrono_literals;

const QString kuruluSurum = QStringLiteral(VELMORA_VERSION);
const QString bozukDosya = QStringLiteral("İndirilen dosya bozuk (SHA-256 tutmadı)");
const QString zamanAsimi = QStringLiteral("Sunucu zamanında yanıt vermedi");
const QString baglanilamadi = QStringLiteral("Sunucuya bağlanılamadı ({0})");
const QString yazilamadi = QStringLiteral("Cihazdaki kayıt yazılamadı");
const QString cokBuyuk = QStringLiteral("Güncelleme dosyası izin verilen boyutu aşıyor ({0} MB)");
#ifdef Q_OS_WIN
const QString imzaGecersiz = QStringLiteral("Güncelleme dosyasının imzası doğrulanamadı");
#endif
const QStringList kurulumArgumanlari{QStringLiteral("/SILENT"), QStringLiteral("/SUPPRESSMSGBOXES"),
                                     QStringLiteral("/NORESTART"), QStringLiteral("/CLOSEAPPLICATIONS")};
// The download's user agent has no platform part.
constexpr char indirmeAjani[] = "VelmoraMasaustu/" VELMORA_VERSION;
constexpr std::chrono::milliseconds denetimSiniri = 15s;
constexpr std::chrono::milliseconds durmaSiniri = 60s;
#ifndef VELMORA_INDIRME_SINIRI_MB
#define VELMORA_INDIRME_SINIRI_MB 500
#endif
#ifndef VELMORA_YAYINCI
#define VELMORA_YAYINCI "Velmora"
#endif
constexpr qint64 mib = 1024 * 1024;

// The size error, naming the limit in whole MiB (rounded up, at least 1).
IcerikHatasi boyutHatasi(qint64 sinir)
{
    return IcerikHatasi(IcerikHatasi::Tur::Bozuk, cokBuyuk, {std::max<qint64>(1, (sinir + mib - 1) / mib)});
}

// Whether `ad` names an ordinary file on Windows: no forbidden character, no trailing dot or
// space (Windows drops them, so the name would not be the one checked), and no device name
// before the first dot ("CON", "nul.txt", "COM1 .exe").
bool windowsAdi(const QString &ad)
{
    if (ad.isEmpty() || ad.size() > 120 || ad == QLatin1String(".") || ad == QLatin1String(".."))
        return false;
    for (const QChar c : ad) {
        if (c.unicode() < 0x20 || QStringView(u"<>:\"/\\|?*").contains(c))
            return false;
    }
    if (ad.endsWith(QLatin1Char('.')) || ad.endsWith(QLatin1Char(' ')))
        return false;
    QString kok = ad.left(ad.indexOf(QLatin1Char('.')));
    while (kok.endsWith(QLatin1Char(' ')))
        kok.chop(1);
    kok = kok.toUpper();
    static const QSet<QString> aygitlar{QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                                        QStringLiteral("NUL"), QStringLiteral("CONIN$"), QStringLiteral("CONOUT$")};
    if (aygitlar.contains(kok))
        return false;
    // COM0–COM9 and LPT0–LPT9, also with the superscript digits Windows counts as ports.
    if (kok.size() == 4 && (kok.startsWith(QLatin1String("COM")) || kok.startsWith(QLatin1String("LPT")))
        && ((kok[3] >= QLatin1Char('0') && kok[3] <= QLatin1Char('9')) || QStringView(u"\u00b9\u00b2\u00b3").contains(kok[3])))
        return false;
    return true;
}

QString agHatasiAdi(QNetworkReply::NetworkError hata)
{
    const char *ad = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(hata);
    return ad ? QString::fromLatin1(ad) : QString::number(int(hata));
}

// A whole number, or a text holding one; anything else (a fraction, a negative size) is 0.
qint64 boyut(const Json &j)
{
    qint64 n = 0;
    if (j.is_number_unsigned())
        n = qint64(std::min<std::uint64_t>(j.get<std::uint64_t>(), std::uint64_t(INT64_MAX)));
    else if (j.is_number_integer())
        n = j.get<qint64>();
    else if (j.is_string()) {
        bool tamam = false;
        n = QString::fromStdString(j.get<std::string>()).trimmed().toLongLong(&tamam);
        if (!tamam)
            n = 0;
    }
    return std::max<qint64>(n, 0);
}

struct GetCevabi
{
    int durum = 0;
    QNetworkReply::NetworkError hata = QNetworkReply::NoError;
    bool doldu = false;
    QByteArray govde;
};

// One GET with a user agent under a time limit on the clock seam.
QCoro::Task<GetCevabi> getir(Saat &saat, QUrl adres, QByteArray ajan, std::chrono::milliseconds limit)
{
    QNetworkRequest istek(adres);
    istek.setRawHeader("User-Agent", ajan);
    auto tls = tlsHazirla(adres);
    co_await std::move(tls);
    auto istekTamam = sureliIstek(agYoneticisi().get(istek), saat, limit);
    const SureliCevap sonuc = co_await std::move(istekTamam);
    QNetworkReply *cevap = sonuc.cevap.get();

    GetCevabi c;
    c.doldu = sonuc.doldu;
    c.durum = cevap->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    c.hata = cevap->error();
    if (!c.doldu && c.durum == 200 && c.hata == QNetworkReply::NoError)
        c.govde = cevap->readAll();
    co_return c;
}

// What one download has so far; shared with the reply's handlers.
struct Indirme
{
    std::unique_ptr<KurulumDosyasi> dosya;
    QCryptographicHash ozet{QCryptographicHash::Sha256};
    qint64 alinan = 0;
    qint64 toplam = 0;
    bool acildi = false;
    bool doldu = false;
    bool bitti = false;
    std::chrono::milliseconds sonParca{0}; // when the last piece came (or the request went out)
    std::optional<IcerikHatasi> hata;
};

// Ends the download once nothing has come for the stall limit. One wait at a time, however many
// pieces arrive; it ends by itself after the download.
QCoro::Task<> durmaBekcisi(Saat &saat, std::weak_ptr<Indirme> w, QPointer<QNetworkReply> r)
{
    for (;;) {
        std::chrono::milliseconds kalan{0};
        {
            const auto d = w.lock();
            if (!d || d->bitti)
                co_return;
            kalan = d->sonParca + durmaSiniri - saat.simdi();
            if (kalan <= std::chrono::milliseconds(0)) {
                d->doldu = true;
                if (r)
                    r->abort();
                co_return;
            }
        }
        auto bekleme = saat.bekle(kalan);
        co_await std::move(bekleme);
    }
}

} // namespace

Guncelleme::Guncelleme(Panel &panel, QObject *parent)
    : QObject(parent)
    , _panel(panel)
{
}

Guncelleme::~Guncelleme() = default;

Saat &Guncelleme::_saatim() const
{
    return _saat ? *_saat : _panel.saat();
}

QString Guncelleme::geciciKlasor() const
{
    return _geciciKlasor.isEmpty() ? QDir::tempPath() : _geciciKlasor;
}

qint64 Guncelleme::varsayilanSinir()
{
    return qint64(VELMORA_INDIRME_SINIRI_MB) * mib;
}

QString Guncelleme::yayinci()
{
    return QStringLiteral(VELMORA_YAYINCI);
}

QString Guncelleme::indirilen() const
{
    return _indirilen ? _indirilen->yol() : QString();
}

int Guncelleme::karsilastir(const QString &surum)
{
    static const QRegularExpression ayrac(QStringLiteral("[.+-]"));
    const QStringList a = surum.split(ayrac), b = kuruluSurum.split(ayrac);
    const auto sayi = [](const QStringList &l, int i) -> qint64 {
        if (i >= l.size())
            return 0;
        bool tamam = false;
        const qint64 n = l.at(i).toLongLong(&tamam);
        return tamam ? n : 0;
    };
    for (int i = 0; i < 4; ++i) {
        const qint64 x = sayi(a, i), y = sayi(b, i);
        if (x != y)
            return x > y ? 1 : -1;
    }
    return 0;
}

QString Guncelleme::dosyaAdi(const QUrl &adres)
{
    // The segment is cut from the encoded path, then decoded: an encoded separator stays inside
    // the name, where the checks see it.
    const QString yol = adres.path(QUrl::FullyEncoded);
    const QString ad = QUrl::fromPercentEncoding(yol.mid(yol.lastIndexOf(QLatin1Char('/')) + 1).toUtf8());
    return windowsAdi(ad) ? ad : QString::fromLatin1(yedekAd);
}

QCoro::Task<Sonuc<std::optional<YeniSurum>>> Guncelleme::denetle()
{
    const QStringList tabanlar = _panel.tabanlar();
    const QString yol = QStringLiteral("/api/v1/surum-platform?platform=windows");
    QString sonHata;
    for (const QString &taban : tabanlar) {
        auto istek = getir(_saatim(), QUrl(taban + yol), Panel::ua(), denetimSiniri);
        const GetCevabi c = co_await std::move(istek);
        if (c.doldu) {
            sonHata = QStringLiteral("zaman aşımı");
            continue;
        }
        if (c.durum != 0 && c.durum != 200) {
            sonHata = QStringLiteral("HTTP ") + QString::number(c.durum);
            continue;
        }
        if (c.hata != QNetworkReply::NoError || c.durum == 0) {
            sonHata = agHatasiAdi(c.hata);
            continue;
        }
        const Json kok = JsonYardim::ayristir(c.govde);
        if (!kok.is_object()) {
            sonHata = QStringLiteral("yanıt");
            continue;
        }
        if (metin(kok, "durum") != QLatin1String("ok"))
            co_return std::optional<YeniSurum>();
        const QString surum = metin(kok, "surum");
        if (surum.isEmpty() || karsilastir(surum) <= 0)
            co_return std::optional<YeniSurum>();

        YeniSurum y;
        y.surumMetni = surum;
        y.url = metin(kok, "url");
        // A path on the panel is fetched from the base that answered.
        if (!y.url.startsWith(QLatin1String("http")))
            y.url = taban + (y.url.startsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + y.url;
        y.dosyaBoyutu = boyut(uye(kok, "boyut"));
        y.sha256 = metin(kok, "sha256");
        qCInfo(lcGuncelleme).noquote() << "newer version offered:" << y.surumMetni;
        co_return std::optional<YeniSurum>(std::move(y));
    }
    qCInfo(lcGuncelleme).noquote() << "version check failed:" << sonHata;
    co_return IcerikHatasi(IcerikHatasi::Tur::Ag, QStringLiteral("Güncelleme sunucusuna ulaşılamadı ({0})"), {sonHata});
}

QCoro::Task<Sonuc<QString>> Guncelleme::indir(YeniSurum surum, Ilerleme ilerleme)
{
    QPointer<Guncelleme> ben(this);
    const auto bitti = [ben](bool tamam) {
        if (ben)
            emit ben->indirmeBitti(tamam);
    };

    const QUrl adres(surum.url);
    const QString scheme = adres.scheme().toLower();
    if (!adres.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        bitti(false);
        co_return IcerikHatasi(IcerikHatasi::Tur::Ag, baglanilamadi, {agHatasiAdi(QNetworkReply::ProtocolUnknownError)});
    }
    const qint64 sinir = surum.dosyaBoyutu > 0 ? surum.dosyaBoyutu : _sinir > 0 ? _sinir : varsayilanSinir();

    // A new download lets the previous one go (its folder is removed).
    _indirilen.reset();
    _indirilenOzet.clear();
    auto d = std::make_shared<Indirme>();
    d->dosya = KurulumDosyasi::olustur(geciciKlasor(), dosyaAdi(adres));
    if (!d->dosya) {
        qCWarning(lcGuncelleme).noquote() << "cannot make the download's folder or file under" << geciciKlasor();
        bitti(false);
        co_return IcerikHatasi(IcerikHatasi::Tur::Bozuk, yazilamadi);
    }
    const QString yol = d->dosya->yol();

    // Its own manager, so the connection goes away with it in every case.
    std::unique_ptr<QNetworkAccessManager, void (*)(QNetworkAccessManager *)> yonetici(
        new QNetworkAccessManager, [](QNetworkAccessManager *m) { m->deleteLater(); });
    QNetworkRequest istek(adres);
    istek.setRawHeader("User-Agent", indirmeAjani);
    // The bytes as served: the digest is of the file, not of a decompressed body.
    istek.setRawHeader("Accept-Encoding", "identity");
    QNetworkReply *cevap = yonetici->get(istek);
    // What arrives is written out at once; the reply keeps no more than this in memory.
    cevap->setReadBufferSize(1024 * 1024);
    Saat &saat = _saatim();
    d->sonParca = saat.simdi();

    const QPointer<QNetworkReply> r(cevap);
    const auto durdur = [r] {
        if (r)
            QMetaObject::invokeMethod(r, &QNetworkReply::abort, Qt::QueuedConnection);
    };
    const auto parca = [d, r, durdur, ilerleme, &saat, beklenen = surum.dosyaBoyutu, sinir] {
        if (!r || d->hata || d->doldu)
            return;
        if (!d->acildi) {
            const int durum = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            if (durum != 200) {
                d->hata = IcerikHatasi(IcerikHatasi::Tur::Http, QStringLiteral("HTTP ") + QString::number(durum));
                return durdur();
            }
            const QVariant uzunluk = r->header(QNetworkRequest::ContentLengthHeader);
            const qint64 bildirilen = uzunluk.isValid() ? uzunluk.toLongLong() : 0;
            // A body announced beyond the limit is not fetched at all.
            if (bildirilen > sinir) {
                d->hata = boyutHatasi(sinir);
                return durdur();
            }
            d->toplam = bildirilen > 0 ? bildirilen : beklenen;
            d->acildi = true;
        }
        const QByteArray veri = r->readAll();
        if (veri.isEmpty())
            return;
        // Past the limit nothing more is written: a body that keeps coming cannot fill the disk.
        if (d->alinan + veri.size() > sinir) {
            d->hata = boyutHatasi(sinir);
            return durdur();
        }
        if (!d->dosya->yaz(veri)) {
            d->hata = IcerikHatasi(IcerikHatasi::Tur::Bozuk, yazilamadi);
            return durdur();
        }
        d->ozet.addData(veri);
        d->alinan += veri.size();
        d->sonParca = saat.simdi();
        if (d->toplam > 0 && ilerleme)
            ilerleme(std::min(1.0, double(d->alinan) / double(d->toplam)));
    };
    durmaBekcisi(saat, d, r);
    QObject::connect(cevap, &QNetworkReply::readyRead, cevap, parca);
    if (!cevap->isFinished()) {
        auto bekleyen = qCoro(cevap);
        QCoro::Task<bool> bitis = bekleyen.waitForFinished();
        co_await bitis;
    }
    d->bitti = true;
    if (!d->hata && !d->doldu && cevap->error() == QNetworkReply::NoError)
        parca();
    QObject::disconnect(cevap, nullptr, nullptr, nullptr);
    const int durum = cevap->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError hata = cevap->error();
    cevap->deleteLater();
    yonetici.reset();
    // From here the download's file belongs to this call alone; leaving it without handing it
    // over removes it with its folder.
    std::unique_ptr<KurulumDosyasi> dosya = std::move(d->dosya);

    std::optional<IcerikHatasi> son = d->hata;
    if (d->doldu)
        son = IcerikHatasi(IcerikHatasi::Tur::ZamanAsimi, zamanAsimi);
    else if (!son && durum != 0 && durum != 200)
        son = IcerikHatasi(IcerikHatasi::Tur::Http, QStringLiteral("HTTP ") + QString::number(durum));
    else if (!son && hata != QNetworkReply::NoError)
        son = IcerikHatasi(IcerikHatasi::Tur::Ag, baglanilamadi, {agHatasiAdi(hata)});
    if (son) {
        dosya.reset();
        qCInfo(lcGuncelleme).noquote() << "download failed, nothing kept:" << son->kaynak() << son->degerler();
        bitti(false);
        co_return *son;
    }

    // An empty body is a file all the same: it fails the digest unless that is the digest of nothing.
    const QByteArray ozet = d->ozet.result().toHex();
    if (surum.sha256.isEmpty() || ozet != surum.sha256.trimmed().toLower().toLatin1()) {
        dosya.reset();
        qCWarning(lcGuncelleme) << "downloaded installer does not match its digest; removed";
        bitti(false);
        co_return IcerikHatasi(IcerikHatasi::Tur::Bozuk, bozukDosya);
    }
    if (!ben || !dosya->tut()) {
        dosya.reset();
        qCWarning(lcGuncelleme) << "downloaded installer could not be held open; removed";
        bitti(false);
        co_return IcerikHatasi(IcerikHatasi::Tur::Bozuk, yazilamadi);
    }
    ben->_indirilen = std::move(dosya);
    ben->_indirilenOzet = ozet;
    qCInfo(lcGuncelleme).noquote() << "installer downloaded:" << d->alinan << "bytes";
    bitti(true);
    co_return yol;
}

QString Guncelleme::kur(const QString &dosya)
{
    // Only the file of the last download, still held since it was verified.
    if (!_indirilen || QFileInfo(dosya).absoluteFilePath() != QFileInfo(_indirilen->yol()).absoluteFilePath())
        return dil(bozukDosya);
    // Read again through the held handle: these are the bytes that start.
    if (_indirilen->ozet() != _indirilenOzet) {
        qCWarning(lcGuncelleme) << "installer changed since its check; removed";
        _indirilen.reset();
        return dil(bozukDosya);
    }
#ifdef Q_OS_WIN
    if (const QString imza = _indirilen->imzaHatasi(yayinci()); !imza.isEmpty()) {
        qCWarning(lcGuncelleme).noquote() << "installer signature refused:" << imza;
        _indirilen.reset();
        return dil(imzaGecersiz);
    }
#endif
    const QString hata = _indirilen->baslat(kurulumArgumanlari);
    if (!hata.isEmpty()) {
        qCWarning(lcGuncelleme).noquote() << "installer did not start:" << hata;
        _indirilen.reset();
        return hata;
    }
    _indirilen.reset();
    qCInfo(lcGuncelleme) << "installer started - the application ends";
    // The store's writes still on their way are finished first (bounded); nothing else is
    // cleaned up and no exit notice goes out: the installer closes and replaces this program.
    if (_kapanis)
        _kapanis();
    if (_bitis) {
        _bitis(0);
        return {};
    }
    std::fflush(nullptr);
    std::_Exit(0);
}

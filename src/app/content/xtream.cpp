#include "xtream.h"

#include "adres_gizle.h"
#include "arka_plan.h"
#include "json_cevir.h"
#include "kullanici_ajani.h"
#include "saat.h"
#include "sureli_istek.h"

#include <QCoreApplication>
#include <QMetaEnum>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPromise>
#include <QThread>
#include <QThreadStorage>

#include <qcorofuture.h>
#include <qcoronetworkreply.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>

Q_LOGGING_CATEGORY(lcIcerik, "velmora.content", QtInfoMsg)

struct Xtream::Durum
{
    QString taban, kullanici, sifre;
    XtreamSecenek secenek;

    int sure(int ms) const { return std::max(1, int(ms * secenek.sureOlcegi)); }
    QDateTime simdi() const { return secenek.saat ? secenek.saat() : QDateTime::currentDateTime(); }
};

namespace {

using Durum = Xtream::Durum;
using DurumPtr = std::shared_ptr<const Durum>;

bool uygulamaIsParcacigi()
{
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

// The UI thread's shared manager where requests are started, and one for each other thread that
// starts requests (the catalogue asked for at start on a thread of its own, the list reader),
// deleted when it ends.
QNetworkAccessManager &ag()
{
    if (uygulamaIsParcacigi())
        return agYoneticisi();
    static QThreadStorage<QNetworkAccessManager *> isParcacigininki;
    if (!isParcacigininki.hasLocalData())
        isParcacigininki.setLocalData(new QNetworkAccessManager);
    return *isParcacigininki.localData();
}

QUrl istekAdresiOlustur(const Durum &d, const Xtream::Parametreler &parametreler)
{
    QByteArray sorgu = "username=" + Xtream::formKodla(d.kullanici) + "&password=" + Xtream::formKodla(d.sifre);
    for (const auto &[ad, deger] : parametreler)
        sorgu += '&' + Xtream::formKodla(ad) + '=' + Xtream::formKodla(deger);
    return QUrl(d.taban + QStringLiteral("player_api.php?") + QString::fromLatin1(sorgu));
}

QString agHatasiAdi(QNetworkReply::NetworkError hata)
{
    const QMetaEnum m = QMetaEnum::fromType<QNetworkReply::NetworkError>();
    const char *ad = m.valueToKey(hata);
    return ad ? QString::fromLatin1(ad) : QString::number(int(hata));
}

// A reply's body, read as it arrives into one buffer with the parser's padding allocated behind
// it: the reply holds no more than what came since the last read, and the largest answer is parsed
// where it lies. (Read in one go when the reply ends, a 150 MB list held the UI thread over a second
// and stood in memory twice.)
class GovdeToplayici
{
public:
    // `sinir`: the most bytes the body may have (the request's size limit stops it before more).
    explicit GovdeToplayici(qint64 sinir)
        : _sinir(sinir)
    {
    }
    void oku(QIODevice &cevap)
    {
        const qint64 gelen = cevap.bytesAvailable();
        if (gelen <= 0)
            return;
        const qsizetype once = _govde.size();
        const qsizetype gereken = once + gelen + qsizetype(simdjson::SIMDJSON_PADDING);
        // Doubling: a big buffer grows in place (realloc), and an announced length is not trusted;
        // never beyond what the size limit lets in.
        const qsizetype enCok = qsizetype(std::min<qint64>(_sinir, std::numeric_limits<qsizetype>::max() / 2))
                                + qsizetype(simdjson::SIMDJSON_PADDING);
        if (gereken > _govde.capacity())
            _govde.reserve(std::max(gereken, std::min(2 * _govde.capacity(), enCok)));
        _govde.resize(once + gelen);
        const qint64 okunan = std::max<qint64>(cevap.read(_govde.data() + once, gelen), 0);
        _govde.resize(once + okunan);
    }
    QByteArray bitir()
    {
        _govde.reserve(_govde.size() + qsizetype(simdjson::SIMDJSON_PADDING));
        std::memset(_govde.data() + _govde.size(), 0, simdjson::SIMDJSON_PADDING);
        return std::exchange(_govde, QByteArray());
    }

private:
    qint64 _sinir;
    QByteArray _govde;
};

// The request procedure: GET with the user agent under a whole-request time limit; the body of a
// 200 answer, an IcerikHatasi otherwise.
QCoro::Task<Sonuc<QByteArray>> getir(DurumPtr d, Xtream::Parametreler parametreler, int limitMs)
{
    const QUrl adres = istekAdresiOlustur(*d, parametreler);
    QNetworkRequest istek(adres);
    istek.setRawHeader("User-Agent", kullaniciAjani);
    qCDebug(lcIcerik).noquote() << "GET" << adresiGizle(QString::fromUtf8(adres.toEncoded()));

    const qint64 sinir = d->secenek.boyutSiniri;
    const auto govde = std::make_shared<GovdeToplayici>(sinir);
    auto istekTamam = sureliIstek(ag().get(istek), Saat::gercek(), std::chrono::milliseconds(d->sure(limitMs)), sinir,
                                  [govde](QNetworkReply &r) { govde->oku(r); });
    const SureliCevap sonuc = co_await std::move(istekTamam);
    QNetworkReply *cevap = sonuc.cevap.get();

    if (sonuc.asildi) {
        qCWarning(lcIcerik) << "answer over the size limit of" << sinir << "bytes, given up at" << sonuc.alinan;
        constexpr qint64 mb = 1024 * 1024;
        co_return IcerikHatasi(IcerikHatasi::Tur::Bozuk, QStringLiteral("Sunucunun yanıtı çok büyük (en çok {0} MB)"),
                               {QString::number((sinir + mb - 1) / mb)});
    }
    if (sonuc.doldu)
        co_return IcerikHatasi(IcerikHatasi::Tur::ZamanAsimi, QStringLiteral("Sunucu zamanında yanıt vermedi"));
    const int durum = cevap->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (durum != 0 && durum != 200)
        co_return IcerikHatasi(IcerikHatasi::Tur::Http, QStringLiteral("HTTP ") + QString::number(durum));
    if (cevap->error() != QNetworkReply::NoError) {
        // errorString() names the address, which carries the password: only the code is kept.
        qCWarning(lcIcerik).noquote() << "request failed:" << agHatasiAdi(cevap->error());
        co_return IcerikHatasi(IcerikHatasi::Tur::Ag, QStringLiteral("Sunucuya bağlanılamadı ({0})"),
                               {agHatasiAdi(cevap->error())});
    }
    govde->oku(*cevap);
    co_return govde->bitir();
}

// How an answer becomes records: from its parsed body; list answers also straight from the body,
// a slice of elements at a time, which the big ones take.
template <typename T>
struct Cevirici
{
    std::function<T(Cevir::Eleman)> belgeden;
    std::function<T(const QByteArray &)> dilimlerle = {};
};

// Answers from this size on are big (the full lists of big accounts): a worker's kept parser would
// hold buffers several times the largest body it ever read for the rest of the run. A big list is
// read a slice at a time; any other big answer gets a parser of its own that goes with it.
constexpr qsizetype buyukGovde = 4 * 1024 * 1024;

// Parses and converts a body on a worker; the records come back to the calling thread.
template <typename T>
QFuture<Sonuc<T>> arkada(QByteArray govde, Cevirici<T> cevirici)
{
    return ArkaPlan::calistir([govde = std::move(govde), cevirici = std::move(cevirici)]() mutable -> Sonuc<T> {
        try {
            if (govde.size() < buyukGovde)
                return cevirici.belgeden(Cevir::ayristir(Cevir::isParcacigiAyristirici(), govde));
            if (cevirici.dilimlerle)
                return cevirici.dilimlerle(govde);
            // One at a time, and the body let go once parsed (the document holds copies of its texts).
            static QMutex birer;
            QMutexLocker sira(&birer);
            simdjson::dom::parser kendi;
            const Cevir::Eleman kok = Cevir::ayristir(kendi, govde);
            govde = QByteArray();
            return cevirici.belgeden(kok);
        } catch (const IcerikHatasi &h) {
            return h;
        }
    });
}

// The request on the calling thread: fetched through its network manager, converted on a worker.
template <typename T>
QCoro::Task<Sonuc<T>> burada(DurumPtr d, Xtream::Parametreler parametreler, int limitMs, Cevirici<T> cevirici)
{
    auto getirme = getir(d, parametreler, limitMs);
    Sonuc<QByteArray> govde = co_await std::move(getirme);
    if (!govde)
        co_return govde.hata();
    const QFuture<Sonuc<T>> is = arkada<T>(std::move(govde).deger(), std::move(cevirici));
    co_return co_await is;
}

// The thread whole lists asked for on the UI thread are read on, with a network manager of its
// own. Read there, a 100 MB film list arriving in 64 kB pieces held the UI thread for a third of a
// second and more: each piece is copied out of the reply and the growing buffer moved, page by
// fresh page. Started on first use; it ends with the application object.
QObject &listeOkuyucu()
{
    static QThread *is = nullptr;
    static QObject *baglam = [] {
        is = new QThread;
        is->setObjectName(QStringLiteral("velmora-lists"));
        QObject::connect(is, &QThread::started, [] { ArkaPlan::oncelikDusur(); });
        auto *b = new QObject;
        b->moveToThread(is);
        QObject::connect(is, &QThread::finished, b, &QObject::deleteLater);
        is->start();
        qAddPostRoutine([] {
            is->quit();
            is->wait();
        });
        return b;
    }();
    return *baglam;
}

template <typename T>
QCoro::Task<> okuyucudaGetir(DurumPtr d, Xtream::Parametreler parametreler, int limitMs, Cevirici<T> cevirici,
                             std::shared_ptr<QPromise<Sonuc<T>>> soz)
{
    auto is = burada<T>(std::move(d), std::move(parametreler), limitMs, std::move(cevirici));
    Sonuc<T> s = co_await std::move(is);
    soz->addResult(std::move(s));
    soz->finish();
}

// The request on the list reader's thread; the records come back to the calling thread.
template <typename T>
QCoro::Task<Sonuc<T>> okuyucuda(DurumPtr d, Xtream::Parametreler parametreler, int limitMs, Cevirici<T> cevirici)
{
    auto soz = std::make_shared<QPromise<Sonuc<T>>>();
    soz->start();
    QFuture<Sonuc<T>> sonuc = soz->future();
    QMetaObject::invokeMethod(
        &listeOkuyucu(),
        [d = std::move(d), parametreler = std::move(parametreler), limitMs, cevirici = std::move(cevirici), soz] {
            okuyucudaGetir<T>(d, parametreler, limitMs, cevirici, soz);
        },
        Qt::QueuedConnection);
    auto alma = ArkaPlan::sonucuAl(std::move(sonuc));
    co_return co_await std::move(alma);
}

// Whole lists (those read in slices) asked for on the UI thread go to the list reader; any other
// request, or one made on another thread, runs where it is asked for.
template <typename T>
QCoro::Task<Sonuc<T>> istek(DurumPtr d, Xtream::Parametreler parametreler, int limitMs, Cevirici<T> cevirici)
{
    if (cevirici.dilimlerle && uygulamaIsParcacigi())
        return okuyucuda<T>(std::move(d), std::move(parametreler), limitMs, std::move(cevirici));
    return burada<T>(std::move(d), std::move(parametreler), limitMs, std::move(cevirici));
}

Xtream::Parametreler eylem(const char *ad)
{
    return {{QStringLiteral("action"), QString::fromLatin1(ad)}};
}

QCoro::Task<QList<Afis>> afisler(DurumPtr d, const char *ad, bool dizi)
{
    const Xtream::Parametreler p = eylem(ad);
    Cevirici<QList<Afis>> cevirici{[dizi](Cevir::Eleman e) { return Cevir::sonAfisler(e, dizi); },
                                   [dizi](const QByteArray &g) { return Cevir::Dilimli::sonAfisler(g, dizi); }};
    auto is = istek<QList<Afis>>(d, p, 60000, std::move(cevirici));
    Sonuc<QList<Afis>> s = co_await std::move(is);
    if (!s)
        qCInfo(lcIcerik) << ad << "gave no newest list:" << s.hata().what();
    co_return s ? std::move(s).deger() : QList<Afis>{};
}

QCoro::Task<QList<Program>> epgListesi(DurumPtr d, QString eylemAdi, QString sid, int limitMs)
{
    Xtream::Parametreler p{{QStringLiteral("action"), eylemAdi}, {QStringLiteral("stream_id"), sid}};
    if (eylemAdi == QLatin1String("get_short_epg"))
        p.append({QStringLiteral("limit"), QStringLiteral("3")});
    const QDateTime simdi = d->simdi();
    Cevirici<QList<Program>> cevirici{[simdi](Cevir::Eleman e) { return Cevir::epg(e, simdi); }};
    auto is = istek<QList<Program>>(d, p, limitMs, std::move(cevirici));
    Sonuc<QList<Program>> s = co_await std::move(is);
    if (!s)
        qCInfo(lcIcerik) << eylemAdi << "gave no guide:" << s.hata().what();
    co_return s ? std::move(s).deger() : QList<Program>{};
}

void basaGoreSirala(QList<Program> &l)
{
    std::stable_sort(l.begin(), l.end(), [](const Program &a, const Program &b) { return a.bas < b.bas; });
}

QCoro::Task<QList<Program>> kisaEpgYukle(DurumPtr d, QString sid)
{
    const QString kisa = QStringLiteral("get_short_epg"), tablo = QStringLiteral("get_simple_data_table");
    auto kisaIstek = epgListesi(d, kisa, sid, 10000);
    QList<Program> l = co_await std::move(kisaIstek);
    if (!l.isEmpty())
        co_return l;
    const QDateTime simdi = d->simdi();
    auto tabloIstegi = epgListesi(d, tablo, sid, 20000);
    l = co_await std::move(tabloIstegi);
    l.removeIf([&](const Program &p) { return !(p.bit > simdi); });
    basaGoreSirala(l);
    if (l.size() > 3)
        l.resize(3);
    co_return l;
}

QCoro::Task<QList<Program>> tumEpgYukle(DurumPtr d, QString sid)
{
    const QString tablo = QStringLiteral("get_simple_data_table");
    auto istek = epgListesi(d, tablo, sid, 20000);
    QList<Program> l = co_await std::move(istek);
    basaGoreSirala(l);
    co_return l;
}

} // namespace

Xtream::Xtream(const QString &adres, const QString &kullanici, const QString &sifre, XtreamSecenek secenek)
{
    auto d = std::make_shared<Durum>();
    d->taban = adres.endsWith(QLatin1Char('/')) ? adres : adres + QLatin1Char('/');
    d->kullanici = kullanici;
    d->sifre = sifre;
    d->secenek = std::move(secenek);
    _d = std::move(d);
}

Xtream::Xtream(const KaynakHesap &hesap, XtreamSecenek secenek)
    : Xtream(hesap.sunucu, hesap.kullanici, hesap.sifre, std::move(secenek))
{
}

const QString &Xtream::taban() const { return _d->taban; }
const QString &Xtream::kullanici() const { return _d->kullanici; }
const QString &Xtream::sifre() const { return _d->sifre; }

QByteArray Xtream::formKodla(const QString &deger)
{
    static const char onaltilik[] = "0123456789ABCDEF";
    const QByteArray baytlar = deger.toUtf8();
    QByteArray sonuc;
    sonuc.reserve(baytlar.size() * 3);
    for (const char c : baytlar) {
        const auto b = static_cast<unsigned char>(c);
        if ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') || b == '*' || b == '-'
            || b == '.' || b == '_') {
            sonuc += char(b);
        } else if (b == ' ') {
            sonuc += '+';
        } else {
            sonuc += '%';
            sonuc += onaltilik[b >> 4];
            sonuc += onaltilik[b & 15];
        }
    }
    return sonuc;
}

QUrl Xtream::istekAdresi(const Parametreler &parametreler) const
{
    return istekAdresiOlustur(*_d, parametreler);
}

QString Xtream::kimlikParcasi(const QString &metin)
{
    QString sonuc;
    sonuc.reserve(metin.size());
    for (const QChar c : metin) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == 0x7f || u == ' ' || u == '/' || u == '?' || u == '#' || u == '%' || u == '\\') {
            sonuc += QStringLiteral("%%1").arg(int(u), 2, 16, QLatin1Char('0')).toUpper();
        } else {
            sonuc += c;
        }
    }
    return sonuc;
}

static QString akisAdresi(const QString &taban, const char *tur, const QString &kullanici, const QString &sifre,
                          const QString &id, const QString &uzanti)
{
    return taban + QLatin1String(tur) + QLatin1Char('/') + Xtream::kimlikParcasi(kullanici) + QLatin1Char('/')
        + Xtream::kimlikParcasi(sifre) + QLatin1Char('/') + id + QLatin1Char('.') + uzanti;
}

QString Xtream::yayinAdresi(const Kanal &kanal, const QString &bicim) const
{
    return akisAdresi(_d->taban, "live", _d->kullanici, _d->sifre, kanal.sid(), bicim);
}

QString Xtream::filmAdresi(const QString &id, const QString &uzanti) const
{
    return akisAdresi(_d->taban, "movie", _d->kullanici, _d->sifre, id,
                      uzanti.isEmpty() ? QStringLiteral("mp4") : uzanti);
}

QString Xtream::bolumAdresi(const Bolum &bolum) const
{
    return akisAdresi(_d->taban, "series", _d->kullanici, _d->sifre, bolum.id,
                      bolum.uzanti.isEmpty() ? QStringLiteral("mp4") : bolum.uzanti);
}

QCoro::Task<Sonuc<QVariantMap>> Xtream::hesap() const
{
    return istek<QVariantMap>(_d, {}, 30000, {&Cevir::hesap});
}

QCoro::Task<Sonuc<QList<Kategori>>> Xtream::canliKategoriler() const
{
    return istek<QList<Kategori>>(_d, eylem("get_live_categories"), 30000, {&Cevir::kategoriler});
}

QCoro::Task<Sonuc<QList<Kanal>>> Xtream::canliKanallar() const
{
    return istek<QList<Kanal>>(_d, eylem("get_live_streams"), 60000,
                                 {&Cevir::kanallar, [](const QByteArray &g) { return Cevir::Dilimli::kanallar(g); }});
}

QCoro::Task<Sonuc<QList<Kategori>>> Xtream::filmKategoriler() const
{
    return istek<QList<Kategori>>(_d, eylem("get_vod_categories"), 30000, {&Cevir::kategoriler});
}

QCoro::Task<Sonuc<QList<Kategori>>> Xtream::diziKategoriler() const
{
    return istek<QList<Kategori>>(_d, eylem("get_series_categories"), 30000, {&Cevir::kategoriler});
}

QCoro::Task<Sonuc<QList<Afis>>> Xtream::filmler() const
{
    return istek<QList<Afis>>(_d, eylem("get_vod_streams"), 90000,
                                {&Cevir::filmler, [](const QByteArray &g) { return Cevir::Dilimli::filmler(g); }});
}

QCoro::Task<Sonuc<QList<Afis>>> Xtream::diziler() const
{
    return istek<QList<Afis>>(_d, eylem("get_series"), 90000,
                                {&Cevir::diziler, [](const QByteArray &g) { return Cevir::Dilimli::diziler(g); }});
}

QCoro::Task<QList<Afis>> Xtream::sonFilmler() const
{
    return afisler(_d, "get_vod_streams", false);
}

QCoro::Task<QList<Afis>> Xtream::sonDiziler() const
{
    return afisler(_d, "get_series", true);
}

QCoro::Task<Sonuc<Bilgi>> Xtream::filmBilgi(const QString &id) const
{
    const Cevir::SureMetinleri m = Cevir::SureMetinleri::simdiki();
    return istek<Bilgi>(_d, {{QStringLiteral("action"), QStringLiteral("get_vod_info")}, {QStringLiteral("vod_id"), id}},
                        30000, {[m](Cevir::Eleman e) { return Cevir::filmBilgi(e, m); }});
}

QCoro::Task<Sonuc<DiziBilgi>> Xtream::diziBilgi(const QString &id) const
{
    const Cevir::SureMetinleri m = Cevir::SureMetinleri::simdiki();
    return istek<DiziBilgi>(_d,
                            {{QStringLiteral("action"), QStringLiteral("get_series_info")}, {QStringLiteral("series_id"), id}},
                            45000, {[m](Cevir::Eleman e) { return Cevir::diziBilgi(e, m); }});
}

QCoro::Task<QList<Program>> Xtream::kisaEpg(const QString &sid) const
{
    return kisaEpgYukle(_d, sid);
}

QCoro::Task<QList<Program>> Xtream::tumEpg(const QString &sid) const
{
    return tumEpgYukle(_d, sid);
}

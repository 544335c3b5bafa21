#include "ag_resim.h"

#include <QCoreApplication>

#include "adres_gizle.h"
#include "boyut_siniri.h"
#include "motor_hizmeti.h"
#include "kullanici_ajani.h"
#include "saat.h"
#include "sureli_istek.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QThreadPool>
#include <QImageReader>
#include <QLoggingCategory>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QThread>
#include <QtConcurrent>

#include <qcorofuture.h>

Q_LOGGING_CATEGORY(lcResim, "velmora.images", QtInfoMsg)

namespace {

// A picture not downloaded by then is given up.
constexpr std::chrono::milliseconds indirmeSiniri{20000};

QImage coz(const QByteArray &veri, QSize istenen)
{
    QBuffer tampon;
    tampon.setData(veri);
    tampon.open(QIODevice::ReadOnly);
    QImageReader okuyucu(&tampon);
    okuyucu.setAutoTransform(true);
    const QSize dogal = okuyucu.size();
    if (dogal.isValid() && !dogal.isEmpty()) {
        QSize hedef;
        if (istenen.width() > 0 && istenen.width() < dogal.width())
            hedef = QSize(istenen.width(), qMax(1, qRound(double(dogal.height()) * istenen.width() / dogal.width())));
        else if (istenen.width() <= 0 && istenen.height() > 0 && istenen.height() < dogal.height())
            hedef = QSize(qMax(1, qRound(double(dogal.width()) * istenen.height() / dogal.height())), istenen.height());
        if (hedef.isValid())
            okuyucu.setScaledSize(hedef);
    }
    return okuyucu.read();
}

// The response stays on the image loader's thread. The finished signal is posted to that thread,
// so it always arrives after the loader has connected to it; a response the loader dropped
// (cancelled) is never touched again.
class Yanit : public QQuickImageResponse
{
public:
    struct Baglanti
    {
        QMutex kilit;
        Yanit *yanit = nullptr;
    };

    Yanit()
        : _baglanti(std::make_shared<Baglanti>())
    {
        _baglanti->yanit = this;
    }
    ~Yanit() override
    {
        QMutexLocker k(&_baglanti->kilit);
        _baglanti->yanit = nullptr;
    }
    std::shared_ptr<Baglanti> baglanti() const { return _baglanti; }

    static void bitir(const std::shared_ptr<Baglanti> &b, const QImage &resim)
    {
        QMutexLocker k(&b->kilit);
        if (Yanit *y = b->yanit)
            QMetaObject::invokeMethod(y, [y, resim] {
                y->_resim = resim;
                if (resim.isNull())
                    y->_hata = QStringLiteral("image not available");
                emit y->finished();
            }, Qt::QueuedConnection);
    }

    QQuickTextureFactory *textureFactory() const override
    {
        return QQuickTextureFactory::textureFactoryForImage(_resim);
    }
    QString errorString() const override { return _hata; }

private:
    std::shared_ptr<Baglanti> _baglanti;
    QImage _resim;
    QString _hata;
};

class Saglayici : public QQuickAsyncImageProvider
{
public:
    explicit Saglayici(AgResim &resimler)
        : _resimler(&resimler)
    {
    }

    QQuickImageResponse *requestImageResponse(const QString &kimlik, const QSize &istenen) override
    {
        auto *yanit = new Yanit;
        const QUrl url(QUrl::fromPercentEncoding(kimlik.toUtf8()));
        // Downloads and caches live on the UI thread.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [resimler = _resimler, b = yanit->baglanti(), url, istenen] {
            if (!resimler) {
                Yanit::bitir(b, QImage());
                return;
            }
            [](AgResim &r, std::shared_ptr<Yanit::Baglanti> b, QUrl url, QSize istenen) -> QCoro::Task<> {
                auto getirme = r.getir(url, istenen);
                const QImage resim = co_await std::move(getirme);
                Yanit::bitir(b, resim);
            }(*resimler, b, url, istenen);
        }, Qt::QueuedConnection);
        return yanit;
    }

private:
    // Read from the engine's loader threads; the object itself is used on the UI thread only.
    QPointer<AgResim> _resimler;
};

void diskiBudaGerekirse(const QString &klasor)
{
    constexpr qint64 sinir = 256ll * 1024 * 1024;
    QFileInfoList dosyalar = QDir(klasor).entryInfoList(QDir::Files, QDir::Time | QDir::Reversed);
    qint64 toplam = 0;
    for (const QFileInfo &f : dosyalar)
        toplam += f.size();
    for (const QFileInfo &f : dosyalar) {
        if (toplam <= sinir * 3 / 4)
            break;
        toplam -= f.size();
        QFile::remove(f.absoluteFilePath());
    }
}

// The name a cleared cache folder is moved to before it is deleted off the UI thread.
const QLatin1String silinenEki("-silinen-");

// Deletes what clearings left next to the folder `klasor` (a run that ended mid-delete).
void silinenleriSil(const QString &klasor)
{
    const QFileInfo bilgi(klasor);
    const QDir ust = bilgi.absoluteDir();
    for (const QString &ad : ust.entryList({bilgi.fileName() + silinenEki + QLatin1Char('*')}, QDir::Dirs | QDir::NoDotAndDotDot))
        QDir(ust.filePath(ad)).removeRecursively();
}

} // namespace

AgResim *AgResim::create(QQmlEngine *motor, QJSEngine *)
{
    return MotorHizmeti::tekil<AgResim>(motor);
}

AgResim::AgResim(QObject *parent)
    : QObject(parent)
    , _bellek(64 * 1024)
    , _klasor(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/resim"))
{
    // Keeps the folder under its limit, oldest files first, once per run and off the UI thread.
    QThreadPool::globalInstance()->start([klasor = _klasor] {
        silinenleriSil(klasor);
        diskiBudaGerekirse(klasor);
    });
}

void AgResim::kur(QQmlEngine *motor)
{
    motor->addImageProvider(QStringLiteral("ag"), new Saglayici(*this));
}

QString AgResim::adres(const QString &url) const
{
    if (!url.startsWith(QLatin1String("http")))
        return {};
    return QStringLiteral("image://ag/") + QString::fromLatin1(QUrl::toPercentEncoding(url));
}

void AgResim::bosalt()
{
    _bellek.clear();
}

void AgResim::temizle()
{
    _bellek.clear();
    // The folder is renamed at once (the next picture asked for is not found on disk, so it is
    // downloaded again) and deleted off the UI thread; where the rename fails, deleted here.
    const QString silinen = _klasor + silinenEki + QString::number(QDateTime::currentMSecsSinceEpoch());
    if (!QDir(_klasor).exists())
        return;
    if (QDir().rename(_klasor, silinen))
        QThreadPool::globalInstance()->start([silinen] { QDir(silinen).removeRecursively(); });
    else
        QDir(_klasor).removeRecursively();
}

QImage AgResim::_diskten(const QString &dosya, QSize istenen)
{
    QFile f(dosya);
    // Bigger than any download may be: not a copy this cache made.
    if (!f.open(QIODevice::ReadOnly) || f.size() > BoyutSiniri::resim)
        return QImage();
    return coz(f.readAll(), istenen);
}

QImage AgResim::_sakla(const QString &dosya, const QByteArray &veri, QSize istenen)
{
    QImage r = coz(veri, istenen);
    if (!r.isNull()) {
        QDir().mkpath(QFileInfo(dosya).absolutePath());
        QSaveFile f(dosya);
        if (f.open(QIODevice::WriteOnly) && f.write(veri) == veri.size())
            f.commit();
    }
    return r;
}

QString AgResim::_dosya(const QUrl &url) const
{
    return _klasor + QLatin1Char('/')
           + QString::fromLatin1(QCryptographicHash::hash(url.toEncoded(), QCryptographicHash::Sha1).toHex());
}

QCoro::Task<QImage> AgResim::getir(QUrl url, QSize istenen)
{
    const QString anahtar = url.toString() + QLatin1Char('@') + QString::number(istenen.width())
                            + QLatin1Char('x') + QString::number(istenen.height());
    if (const QImage *var = _bellek.object(anahtar))
        co_return *var;

    // Pictures of a server rarely change and servers seldom send cache headers: the disk copy
    // is used whatever its age (the settings can empty it).
    const QString dosya = _dosya(url);
    // Futures are named: GCC 12 mishandles temporaries with captures inside co_await expressions.
    QFuture<QImage> diskten = QtConcurrent::run(&AgResim::_diskten, dosya, istenen);
    QImage resim = co_await diskten;
    if (resim.isNull()) {
        QNetworkRequest istek(url);
        istek.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
        istek.setHeader(QNetworkRequest::UserAgentHeader, QString::fromLatin1(kullaniciAjani));
        auto istekTamam = sureliIstek(agYoneticisi().get(istek), Saat::gercek(), indirmeSiniri, BoyutSiniri::resim);
        const SureliCevap sonuc = co_await std::move(istekTamam);
        if (sonuc.asildi) {
            // Given up as soon as it was known to be too big; neither disk nor memory keeps it.
            qCInfo(lcResim).noquote() << "picture over the size limit of" << BoyutSiniri::resim << "bytes, given up at"
                                      << sonuc.alinan << "bytes:" << adresiGizle(url.toString());
            co_return QImage();
        }
        const bool tamam = sonuc.cevap->error() == QNetworkReply::NoError;
        const QByteArray veri = tamam ? sonuc.cevap->readAll() : QByteArray();
        if (veri.isEmpty())
            co_return QImage();
        QFuture<QImage> indirilen = QtConcurrent::run(&AgResim::_sakla, dosya, veri, istenen);
        resim = co_await indirilen;
    }
    if (!resim.isNull())
        _bellek.insert(anahtar, new QImage(resim), qMax<qsizetype>(1, resim.sizeInBytes() / 1024));
    co_return resim;
}

#include "depo.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSemaphore>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QThread>
#include <QUuid>

#include <limits>

#include <qcorofuture.h>
#include <QPromise>

Q_LOGGING_CATEGORY(lcDepo, "velmora.store")

namespace {

// What preparing a connection found.
enum class Hazirlik { Tamam, Bozuk, Acilamadi };

Hazirlik hazirla(QSqlDatabase &db)
{
    if (!db.open()) {
        qCWarning(lcDepo) << "cannot open store" << db.databaseName() << db.lastError().text();
        return Hazirlik::Acilamadi;
    }
    QSqlQuery q(db);
    q.exec(QStringLiteral("PRAGMA busy_timeout=5000"));
    q.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    q.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    if (!q.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value TEXT)"))) {
        qCWarning(lcDepo) << "cannot prepare store" << q.lastError().text();
        // SQLITE_CORRUPT and SQLITE_NOTADB: the file is there but is no store.
        const QString kod = q.lastError().nativeErrorCode();
        return kod == QLatin1String("11") || kod == QLatin1String("26") ? Hazirlik::Bozuk : Hazirlik::Acilamadi;
    }
    return Hazirlik::Tamam;
}

} // namespace

Depo::Depo(QObject *parent)
    : QObject(parent)
{
    // One writer thread keeps writes in call order: queued calls run in the order they were posted.
    _yazici = new QObject;
    _yazici->moveToThread(&_yaziciIs);
    _yaziciIs.setObjectName(QStringLiteral("velmora-store-writer"));
    _yaziciIs.start();
}

Depo::~Depo()
{
    bekle();
    QMetaObject::invokeMethod(_yazici, [name = _yazmaBaglantisi] {
        if (!name.isEmpty())
            QSqlDatabase::removeDatabase(name);
    }, Qt::BlockingQueuedConnection);
    _yaziciIs.quit();
    _yaziciIs.wait();
    delete _yazici;
    if (!_okumaBaglantisi.isEmpty())
        QSqlDatabase::removeDatabase(_okumaBaglantisi);
}

QString Depo::varsayilanYol()
{
    const QString klasor = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QDir(klasor).filePath(QStringLiteral("velmora.db"));
}

bool Depo::ac(const QString &dosyaYolu)
{
    _yol = dosyaYolu.isEmpty() ? varsayilanYol() : dosyaYolu;
    QDir().mkpath(QFileInfo(_yol).absolutePath());

    const QString kimlik = QUuid::createUuid().toString(QUuid::Id128);
    _okumaBaglantisi = QStringLiteral("depo-oku-") + kimlik;
    _yazmaBaglantisi = QStringLiteral("depo-yaz-") + kimlik;

    auto okuma = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), _okumaBaglantisi);
    okuma.setDatabaseName(_yol);
    Hazirlik hazirlik = hazirla(okuma);
    if (hazirlik == Hazirlik::Bozuk) {
        // A damaged file (a disk fault, a half-copied file) is set aside, kept for a look, and a
        // fresh store begins; otherwise nothing the user sets would ever be kept again.
        okuma.close();
        const QString kenar = _yol + QStringLiteral(".bozuk-")
                              + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
        if (QFile::rename(_yol, kenar)) {
            for (const char *ek : {"-wal", "-shm"})
                QFile::rename(_yol + QLatin1String(ek), kenar + QLatin1String(ek));
            qCWarning(lcDepo) << "damaged store set aside as" << kenar;
            hazirlik = hazirla(okuma);
        }
    }
    _acik = hazirlik == Hazirlik::Tamam;
    if (!_acik)
        return false;

    // The writer's connection is made on the writer thread: SQL connections stay on their thread.
    const QString yol = _yol, ad = _yazmaBaglantisi;
    QMetaObject::invokeMethod(_yazici, [yol, ad] {
        auto yazma = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), ad);
        yazma.setDatabaseName(yol);
        hazirla(yazma);
    }, Qt::QueuedConnection);
    return true;
}

std::optional<QString> Depo::oku(const QString &anahtar) const
{
    if (auto it = _yolda.constFind(anahtar); it != _yolda.cend())
        return it->second;
    if (!_acik)
        return std::nullopt;
    QSqlQuery q(QSqlDatabase::database(_okumaBaglantisi, false));
    q.prepare(QStringLiteral("SELECT value FROM kv WHERE key = ?"));
    q.addBindValue(anahtar);
    if (!q.exec()) {
        qCWarning(lcDepo) << "read failed" << anahtar << q.lastError().text();
        return std::nullopt;
    }
    if (!q.next())
        return std::nullopt;
    return q.value(0).toString();
}

void Depo::yaz(const QString &anahtar, const QString &deger)
{
    _gonder({++_sira, anahtar, deger});
}

void Depo::sil(const QString &anahtar)
{
    _gonder({++_sira, anahtar, std::nullopt});
}

QCoro::Task<bool> Depo::yazBekle(const QString &anahtar, const QString &deger)
{
    auto soz = std::make_shared<QPromise<bool>>();
    QFuture<bool> bitis = soz->future();
    soz->start();
    _gonder({++_sira, anahtar, deger}, [soz](bool yazildi) {
        soz->addResult(yazildi);
        soz->finish();
    });
    co_return co_await bitis;
}

void Depo::_gonder(Is is, std::function<void(bool)> sonuc)
{
    _yolda.insert(is.anahtar, {is.sira, is.deger});
    if (!_acik) {
        // memory only: the value stays readable for this run
        if (sonuc)
            sonuc(true);
        return;
    }

    QPointer<Depo> ben(this);
    const QString ad = _yazmaBaglantisi;
    QMetaObject::invokeMethod(_yazici, [ben, ad, is, sonuc] {
        auto db = QSqlDatabase::database(ad, false);
        QSqlQuery q(db);
        if (is.deger) {
            q.prepare(QStringLiteral("INSERT INTO kv(key, value) VALUES(?, ?) "
                                     "ON CONFLICT(key) DO UPDATE SET value = excluded.value"));
            q.addBindValue(is.anahtar);
            q.addBindValue(*is.deger);
        } else {
            q.prepare(QStringLiteral("DELETE FROM kv WHERE key = ?"));
            q.addBindValue(is.anahtar);
        }
        const bool yazildi = q.exec();
        if (!yazildi)
            qCWarning(lcDepo) << "write failed" << is.anahtar << q.lastError().text();
        // A waiting caller hears the outcome from here (its future resumes it on its own thread).
        if (sonuc)
            sonuc(yazildi);
        QMetaObject::invokeMethod(ben.get(), [ben, is] {
            if (ben)
                ben->_bitti(is.sira, is.anahtar);
        }, Qt::QueuedConnection);
    }, Qt::QueuedConnection);
}

void Depo::_bitti(quint64 sira, const QString &anahtar)
{
    // Only forget the pending value when no later write to the same key is on its way.
    auto it = _yolda.find(anahtar);
    if (it != _yolda.end() && it->first == sira)
        _yolda.erase(it);
}

QCoro::Task<> Depo::bosalt()
{
    if (!_acik)
        co_return;
    // A marker job: jobs run in order, so when it runs every earlier write is done.
    auto soz = std::make_shared<QPromise<void>>();
    QFuture<void> bitis = soz->future();
    soz->start();
    QMetaObject::invokeMethod(_yazici, [soz] { soz->finish(); }, Qt::QueuedConnection);
    co_await bitis;
    QCoreApplication::sendPostedEvents(this);
}

bool Depo::bekle(std::chrono::milliseconds sinir)
{
    // A marker job: jobs run in order, so when it runs every earlier write is done. The semaphore
    // is shared, so a marker that runs after the wait gave up touches nothing gone.
    auto isaret = std::make_shared<QSemaphore>();
    QMetaObject::invokeMethod(_yazici, [isaret] { isaret->release(); }, Qt::QueuedConnection);
    return isaret->tryAcquire(1, int(std::min<qint64>(sinir.count(), std::numeric_limits<int>::max())));
}

void Depo::bekle()
{
    QMetaObject::invokeMethod(_yazici, [] {}, Qt::BlockingQueuedConnection);
    QCoreApplication::sendPostedEvents(this);
}

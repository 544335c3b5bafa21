#include "tek_kopya.h"

#include "gezgin.h"
#include "hesap_kaynagi.h"
#include "iz.h"
#include "kok.h"
#include "pencere_hizmeti.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QLoggingCategory>
#include <QQuickView>
#include <QStandardPaths>
#include <QTimer>

#ifndef _WIN32
#include <unistd.h>
#endif

Q_LOGGING_CATEGORY(lcTekKopya, "velmora.single")

namespace {

// The request: its length (quint32), then a QDataStream of the mark, whether an account comes, and
// the account's server, user name and password. The answer: one byte, `alindi`.
constexpr quint32 imza = 0x564c4d31; // "VLM1"
constexpr char alindi = 1;
// A request is three short texts; anything longer is no request of ours.
constexpr quint32 enFazla = 64 * 1024;
// How long a connection may take to deliver its request.
constexpr int okumaSuresiMs = 10000;

QByteArray paketle(const std::optional<KaynakHesap> &hesap)
{
    QByteArray govde;
    QDataStream d(&govde, QIODevice::WriteOnly);
    d.setVersion(QDataStream::Qt_6_4);
    d << imza << hesap.has_value();
    if (hesap)
        d << hesap->sunucu << hesap->kullanici << hesap->sifre;
    QByteArray paket;
    QDataStream u(&paket, QIODevice::WriteOnly);
    u.setVersion(QDataStream::Qt_6_4);
    u << quint32(govde.size());
    return paket + govde;
}

// The request in `govde`; false when it is none.
bool coz(const QByteArray &govde, std::optional<KaynakHesap> &hesap)
{
    QDataStream d(govde);
    d.setVersion(QDataStream::Qt_6_4);
    quint32 i = 0;
    bool var = false;
    d >> i >> var;
    if (d.status() != QDataStream::Ok || i != imza)
        return false;
    if (!var) {
        hesap.reset();
        return d.atEnd();
    }
    KaynakHesap h;
    d >> h.sunucu >> h.kullanici >> h.sifre;
    if (d.status() != QDataStream::Ok || !d.atEnd())
        return false;
    hesap = std::move(h);
    return true;
}

QString kilitYolu(const QString &ad)
{
    // Beside the socket where it is a file; on Windows (a pipe name) in the user's own temp folder.
    return QFileInfo(ad).isAbsolute() ? ad + QStringLiteral(".lock")
                                      : QDir::temp().filePath(ad + QStringLiteral(".lock"));
}

} // namespace

QString TekKopya::ad(const QString &veriKlasoru)
{
    QString klasor = QDir::cleanPath(QFileInfo(veriKlasoru).absoluteFilePath());
#ifdef _WIN32
    // Paths differ only in letter case there; the name is a pipe name, the same for every user, so
    // the user takes part in it.
    klasor = klasor.toLower();
    const QString kullanici =
        qEnvironmentVariable("USERDOMAIN") + QLatin1Char('\\') + qEnvironmentVariable("USERNAME");
#else
    const QString kullanici = QString::number(::getuid());
#endif
    const QByteArray ozet =
        QCryptographicHash::hash((kullanici + QLatin1Char('\n') + klasor).toUtf8(), QCryptographicHash::Sha256)
            .toHex()
            .left(24);
    const QString kisa = QStringLiteral("velmora-") + QString::fromLatin1(ozet);
#ifdef _WIN32
    return kisa;
#else
    // The user's runtime folder is theirs alone (mode 0700): no other user can put a socket of that
    // name there or reach ours.
    QString yer = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (yer.isEmpty())
        return QDir::temp().filePath(kisa);
    return QDir(yer).filePath(kisa);
#endif
}

TekKopya::TekKopya(QString ad, QObject *parent)
    : QObject(parent)
    , _ad(std::move(ad))
{
}

TekKopya::~TekKopya() = default;

bool TekKopya::dinliyor() const
{
    return _sunucu && _sunucu->isListening();
}

TekKopya::Sonuc TekKopya::baslat(const std::optional<KaynakHesap> &hesap, int cevapMs)
{
    // Two starts at the same moment would both find nobody and both listen: the lock lets one
    // decide (and listen) before the other looks. A lock left by a copy that died is taken over.
    QLockFile kilit(kilitYolu(_ad));
    if (!kilit.tryLock(cevapMs + 5000))
        qCWarning(lcTekKopya) << "the start-up lock is held elsewhere; deciding without it";

    switch (_gonder(hesap, cevapMs)) {
    case Gonderim::Alindi:
        return Sonuc::Devredildi;
    case Gonderim::Cevapsiz:
        return Sonuc::Cevapsiz;
    case Gonderim::Kimse:
        break;
    }

    // Nobody answers: a socket still there was left by a copy that ended without closing it.
    QLocalServer::removeServer(_ad);
    _sunucu = new QLocalServer(this);
    _sunucu->setSocketOptions(QLocalServer::UserAccessOption);
    connect(_sunucu, &QLocalServer::newConnection, this, &TekKopya::_baglandi);
    if (!_sunucu->listen(_ad))
        qCWarning(lcTekKopya) << "cannot listen for later starts:" << _sunucu->errorString();
    return Sonuc::Ilk;
}

TekKopya::Gonderim TekKopya::_gonder(const std::optional<KaynakHesap> &hesap, int cevapMs)
{
    QDeadlineTimer sure(cevapMs);
    QLocalSocket soket;
    soket.connectToServer(_ad);
    if (!soket.waitForConnected(int(sure.remainingTime()))) {
        const QLocalSocket::LocalSocketError hata = soket.error();
        if (hata == QLocalSocket::ServerNotFoundError || hata == QLocalSocket::ConnectionRefusedError)
            return Gonderim::Kimse;
        qCWarning(lcTekKopya) << "a running copy could not be reached:" << soket.errorString();
        return Gonderim::Cevapsiz;
    }
    if (sahipDenetimi && !sahipDenetimi(soket.socketDescriptor())) {
        qCWarning(lcTekKopya) << "the socket of the running copy's name belongs to another user";
        return Gonderim::Cevapsiz;
    }
    soket.write(paketle(hesap));
    while (soket.bytesToWrite() > 0) {
        if (!soket.waitForBytesWritten(int(sure.remainingTime())))
            return Gonderim::Cevapsiz;
    }
    while (soket.bytesAvailable() < 1) {
        if (!soket.waitForReadyRead(int(sure.remainingTime())))
            return Gonderim::Cevapsiz;
    }
    char cevap = 0;
    soket.getChar(&cevap);
    return cevap == alindi ? Gonderim::Alindi : Gonderim::Cevapsiz;
}

void TekKopya::_baglandi()
{
    while (QLocalSocket *soket = _sunucu->nextPendingConnection()) {
        soket->setReadBufferSize(enFazla + sizeof(quint32));
        connect(soket, &QLocalSocket::readyRead, this, [this, soket] { _oku(soket); });
        connect(soket, &QLocalSocket::disconnected, soket, &QObject::deleteLater);
        // A connection that does not deliver a request in time is dropped.
        QTimer::singleShot(okumaSuresiMs, soket, [soket] {
            soket->abort();
            soket->deleteLater();
        });
        _oku(soket);
    }
}

void TekKopya::_oku(QLocalSocket *soket)
{
    if (soket->bytesAvailable() < qint64(sizeof(quint32)))
        return;
    quint32 boy = 0;
    {
        QDataStream d(soket->peek(sizeof(quint32)));
        d.setVersion(QDataStream::Qt_6_4);
        d >> boy;
    }
    std::optional<KaynakHesap> hesap;
    if (boy > enFazla) {
        qCWarning(lcTekKopya) << "dropped a connection that sent no request";
        soket->abort();
        soket->deleteLater();
        return;
    }
    if (soket->bytesAvailable() < qint64(sizeof(quint32) + boy))
        return;
    soket->skip(sizeof(quint32));
    const QByteArray govde = soket->read(boy);
    // Read once: whatever comes after the request is not looked at.
    disconnect(soket, &QLocalSocket::readyRead, this, nullptr);
    if (!coz(govde, hesap)) {
        qCWarning(lcTekKopya) << "dropped a connection that sent no request";
        soket->abort();
        soket->deleteLater();
        return;
    }
    // Answered first, so the later start can end while this copy acts on the request.
    soket->putChar(alindi);
    soket->flush();
    soket->disconnectFromServer();
    if (_isleyici)
        _isleyici(hesap);
}

void TekKopya::isle(Kok &kok, PencereHizmeti *pencere, const std::optional<KaynakHesap> &hesap)
{
    // Only whether an account came: the request carries a password.
    Iz::yaz(hesap ? QStringLiteral("second-start account") : QStringLiteral("second-start"));
    // To the front: out of the taskbar (still maximised or full screen when it was), above the
    // other windows, active. A window the start-up has not shown yet stays hidden.
    if (QQuickView *v = pencere ? pencere->pencere() : nullptr; v && v->isVisible()) {
        if (const Qt::WindowStates durum = v->windowStates(); durum & Qt::WindowMinimized)
            v->setWindowStates(durum & ~Qt::WindowMinimized);
        v->raise();
        pencere->odakla();
    }
    if (!hesap || kok.hesaplar.oturum() == hesap)
        return;
    qCInfo(lcTekKopya) << "a later start named another account: starting over with it";
    kok.hesaplar.oturumKur(*hesap);
    // Before the root view runs this changes no page: the splash's first attempt takes the account
    // in use by itself.
    kok.gezgin.degistir(Gezgin::Sayfa::Acilis);
}

#include "canli_yayin.h"

#include "akis_kaynaklari.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTcpSocket>

#include <algorithm>

namespace {

constexpr int paketBoyu = 188;
// A live source does not wait for a slow reader: past this, bytes for it are dropped.
constexpr qint64 yavasOkuyucuSiniri = 8 * 1024 * 1024;
// Without a key frame for this long, the fast-start buffer starts afresh.
constexpr qsizetype kareDizisiSiniri = 8 * 1024 * 1024;
// The encoder keeps running this long after its last client left, so that a client coming back
// (a reconnect, the next open of a benchmark) finds the channel already on air.
constexpr int kapanisGecikmesi = 10000;

int pidOf(const char *p)
{
    return ((uchar(p[1]) & 0x1f) << 8) | uchar(p[2]);
}

bool birimBasi(const char *p)
{
    return uchar(p[1]) & 0x40;
}

// Where the payload of a packet starts, or -1 without one.
int yukBasi(const char *p)
{
    const int afc = (uchar(p[3]) >> 4) & 3;
    if (!(afc & 1))
        return -1;
    const int bas = (afc & 2) ? 5 + uchar(p[4]) : 4;
    return bas < paketBoyu ? bas : -1;
}

// The random access indicator of the adaptation field: the muxer sets it on key frames.
bool rastgeleErisim(const char *p)
{
    const int afc = (uchar(p[3]) >> 4) & 3;
    return (afc & 2) && uchar(p[4]) > 0 && (uchar(p[5]) & 0x40);
}

bool goruntuTuru(int tur)
{
    // MPEG-1/2, MPEG-4 part 2, H.264, HEVC video.
    return tur == 0x01 || tur == 0x02 || tur == 0x10 || tur == 0x1b || tur == 0x24;
}

QByteArray durumBasligi()
{
    return "HTTP/1.1 200 OK\r\nContent-Type: video/mp2t\r\nCache-Control: no-cache\r\nConnection: close\r\n\r\n";
}

} // namespace

struct CanliYayin::Izleyici
{
    QPointer<QTcpSocket> soket;
    CanliAriza ariza;
    bool basladi = false;
    bool durdu = false;
};

CanliYayin::CanliYayin(int sid, bool radyo, QObject *parent)
    : QObject(parent)
{
    _kapanis.setSingleShot(true);
    _kapanis.setInterval(kapanisGecikmesi);
    connect(&_kapanis, &QTimer::timeout, this, &CanliYayin::_bitti);

    _surec = AkisKaynaklari::surec(this);
    _surec->setProcessChannelMode(QProcess::SeparateChannels);
    _surec->setStandardErrorFile(QProcess::nullDevice());
    connect(_surec, &QProcess::readyReadStandardOutput, this, &CanliYayin::_cikti);
    connect(_surec, &QProcess::finished, this, &CanliYayin::_bitti);
    connect(_surec, &QProcess::errorOccurred, this, [this](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart)
            _bitti();
    });
    _surec->start(AkisKaynaklari::ffmpeg(), AkisKaynaklari::canliTs(sid, radyo));
    _kapanis.start();
}

CanliYayin::~CanliYayin()
{
    if (_surec->state() != QProcess::NotRunning) {
        _surec->disconnect(this);
        _surec->kill();
        _surec->waitForFinished(2000);
    }
    for (Izleyici *iz : std::as_const(_izleyiciler)) {
        if (iz->soket)
            iz->soket->disconnect(this);
        delete iz;
    }
}

void CanliYayin::izleyiciEkle(QTcpSocket *soket, const CanliAriza &ariza)
{
    auto *iz = new Izleyici{soket, ariza};
    _izleyiciler.append(iz);
    _kapanis.stop();
    connect(soket, &QTcpSocket::disconnected, this, [this, soket] { _ayril(soket); });
    connect(soket, &QObject::destroyed, this, [this, soket] { _ayril(soket); });
    soket->write(durumBasligi());
    if (ariza.durma == 0) {
        // Never starts: the answer's header, then silence.
        iz->basladi = iz->durdu = true;
        return;
    }
    // From the latest key frame on; a channel just started sends its first bytes when they come.
    if (!_kareDizisi.isEmpty())
        _gonder(*iz, _kareDizisi);
}

void CanliYayin::_baslat(Izleyici &iz)
{
    iz.basladi = true;
    // Fault clocks count seconds of stream: what the fast-start buffer held counts too, it having
    // been made at real time.
    const int gecmis = int(std::min<qint64>(_kareZamani.isValid() ? _kareZamani.elapsed() : 0, 5000));
    const QPointer<QTcpSocket> s = iz.soket;
    auto kur = [&](int saniye, bool kapat) {
        if (saniye < 0)
            return;
        QTimer::singleShot(std::max(0, saniye * 1000 - gecmis), s, [this, s, kapat] {
            for (Izleyici *i : std::as_const(_izleyiciler))
                if (i->soket == s)
                    i->durdu = true;
            // Stalled: the connection stays open and silent until the client leaves.
            if (kapat && s)
                s->disconnectFromHost();
        });
    };
    kur(iz.ariza.durma, false);
    kur(iz.ariza.kesme, true);
}

void CanliYayin::_gonder(Izleyici &iz, const QByteArray &veri)
{
    if (!iz.basladi)
        _baslat(iz);
    if (iz.durdu || !iz.soket || iz.soket->state() != QAbstractSocket::ConnectedState)
        return;
    if (iz.soket->bytesToWrite() < yavasOkuyucuSiniri)
        iz.soket->write(veri);
}

void CanliYayin::_cikti()
{
    _artik += _surec->readAllStandardOutput();
    // The encoder writes whole packets; should it ever lose step, find the sync byte again.
    qsizetype bas = 0;
    while (bas < _artik.size() && _artik[bas] != 0x47)
        ++bas;
    const qsizetype tam = bas + (_artik.size() - bas) / paketBoyu * paketBoyu;
    if (tam == bas) {
        _artik.remove(0, bas);
        return;
    }
    for (qsizetype i = bas; i < tam; i += paketBoyu)
        _paket(_artik.constData() + i);
    const QByteArray parca = _artik.mid(bas, tam - bas);
    _artik.remove(0, tam);
    for (Izleyici *iz : std::as_const(_izleyiciler))
        _gonder(*iz, parca);
}

void CanliYayin::_paket(const char *p)
{
    if (p[0] != 0x47)
        return;
    const int pid = pidOf(p);
    if (pid == 0 || pid == _pmtPid) {
        _tablolariOku(pid, p);
        return;
    }
    if (pid == _anaPid && birimBasi(p) && (!_anaGoruntu || rastgeleErisim(p)) && !_pat.isEmpty() && !_pmt.isEmpty()) {
        // A key frame: the fast-start buffer begins here, behind the tables that describe it.
        _kareDizisi = _pat + _pmt;
        _kareZamani.start();
    } else if (_kareDizisi.size() > kareDizisiSiniri) {
        _kareDizisi.clear();
        _kareZamani.invalidate();
    }
    if (!_kareDizisi.isEmpty())
        _kareDizisi.append(p, paketBoyu);
}

void CanliYayin::_tablolariOku(int pid, const char *p)
{
    // The muxer repeats its tables; they fit in one packet each, section right after the pointer.
    const int yuk = yukBasi(p);
    if (!birimBasi(p) || yuk < 0)
        return;
    const int bolum = yuk + 1 + uchar(p[yuk]);
    if (bolum + 8 > paketBoyu)
        return;
    const uchar *b = reinterpret_cast<const uchar *>(p) + bolum;
    const int uzunluk = ((b[1] & 0x0f) << 8) | b[2];
    const int son = std::min(bolum + 3 + uzunluk - 4, paketBoyu); // before the CRC
    if (pid == 0 && b[0] == 0x00) {
        _pat = QByteArray(p, paketBoyu);
        for (int i = bolum + 8; i + 4 <= son; i += 4) {
            const uchar *g = reinterpret_cast<const uchar *>(p) + i;
            if (((g[0] << 8) | g[1]) != 0) {
                _pmtPid = ((g[2] & 0x1f) << 8) | g[3];
                break;
            }
        }
    } else if (pid == _pmtPid && b[0] == 0x02) {
        _pmt = QByteArray(p, paketBoyu);
        if (bolum + 12 > paketBoyu)
            return;
        const int bilgi = ((b[10] & 0x0f) << 8) | b[11];
        int ilkPid = -1;
        for (int i = bolum + 12 + bilgi; i + 5 <= son;) {
            const uchar *g = reinterpret_cast<const uchar *>(p) + i;
            const int es = ((g[1] & 0x1f) << 8) | g[2];
            if (goruntuTuru(g[0])) {
                _anaPid = es;
                _anaGoruntu = true;
                return;
            }
            if (ilkPid < 0)
                ilkPid = es;
            i += 5 + (((g[3] & 0x0f) << 8) | g[4]);
        }
        _anaPid = ilkPid;
        _anaGoruntu = false;
    }
}

void CanliYayin::_ayril(QTcpSocket *soket)
{
    for (qsizetype i = 0; i < _izleyiciler.size(); ++i) {
        if (_izleyiciler[i]->soket == soket || !_izleyiciler[i]->soket) {
            delete _izleyiciler.takeAt(i);
            --i;
        }
    }
    if (_izleyiciler.isEmpty() && !_bittiMi)
        _kapanis.start();
}

void CanliYayin::_bitti()
{
    // The encoder ended (or no one watched for a while): clients are let go, the channel is made
    // afresh for the next one.
    if (_surec && _surec->state() != QProcess::NotRunning) {
        _surec->disconnect(this);
        _surec->kill();
        _surec->waitForFinished(2000);
    }
    if (_bittiMi)
        return;
    _bittiMi = true;
    _kapanis.stop();
    QList<QPointer<QTcpSocket>> soketler;
    for (Izleyici *iz : std::as_const(_izleyiciler))
        soketler.append(iz->soket);
    for (const QPointer<QTcpSocket> &s : soketler)
        if (s)
            s->disconnectFromHost();
    deleteLater();
}

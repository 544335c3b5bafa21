#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QProcess;
class QTcpSocket;

// Faults of one live connection, counted from its first byte.
struct CanliAriza
{
    int durma = -1; // "stall": seconds of stream, then silence on an open connection (0: nothing ever comes)
    int kesme = -1; // "drop": seconds of stream, then the connection is closed
};

// One live channel as a head-end makes it: a single encoder whose MPEG-TS output every client
// shares. A client that joins starts at the latest key frame (the tables of the stream first, then
// the picture from its last key frame on), so it can decode at once, as from a real head-end's
// fast-start buffer; from then on it gets the stream as it is made, paced at real time. The
// encoder ends a while after its last client leaves, or when the server ends.
class CanliYayin : public QObject
{
public:
    CanliYayin(int sid, bool radyo, QObject *parent);
    ~CanliYayin() override;

    // Answers `soket` with the stream (the 200 header first) and keeps feeding it until it leaves.
    void izleyiciEkle(QTcpSocket *soket, const CanliAriza &ariza);
    int izleyiciSayisi() const { return int(_izleyiciler.size()); }
    // The encoder ended; the channel must be made afresh.
    bool bitti() const { return _bittiMi; }

private:
    struct Izleyici;

    void _cikti();
    void _paket(const char *p);
    void _tablolariOku(int pid, const char *p);
    void _gonder(Izleyici &iz, const QByteArray &veri);
    void _baslat(Izleyici &iz);
    void _ayril(QTcpSocket *soket);
    void _bitti();

    QProcess *_surec = nullptr;
    QByteArray _artik;      // a part packet left from the last read
    QByteArray _pat, _pmt;  // the latest program tables, one packet each
    QByteArray _kareDizisi; // the stream from the latest key frame on
    QElapsedTimer _kareZamani; // since that key frame came
    int _pmtPid = -1;
    int _anaPid = -1;       // the picture's PID, or the sound's for radio
    bool _anaGoruntu = false;
    QList<Izleyici *> _izleyiciler;
    bool _bittiMi = false;
    QTimer _kapanis;        // ends the encoder a while after the last client left
};

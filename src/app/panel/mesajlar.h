#pragma once

#include <QObject>
#include <QSet>
#include <QString>

#include <qcorotask.h>

#include <optional>

class DiyalogYuzeyi;
class Panel;
class Saat;

// The panel message service: polls the panel for messages (8 s after the start, then every 60 s),
// shows each in a modal dialog the user acknowledges with "OKUDUM", confirms the reading, keeps the
// device reported present while a message is open, and sends the exit notice at close. Every
// failure is silent. One per process; UI thread only.
class Mesajlar : public QObject
{
    Q_OBJECT
public:
    explicit Mesajlar(Panel &panel, QObject *parent = nullptr);

    // Starts the service over the navigator's dialog surface; only the first call counts.
    void baslat(DiyalogYuzeyi *gezgin);
    // Stops the periodic poll (the first poll, once started, still runs).
    void durdur();
    // The exit notice: stops the poll and tells the first panel base, waiting at most 2 s.
    // Never fails.
    QCoro::Task<> cikis();

    bool gosteriliyor() const { return _gosteriliyor; }
    bool yoklaniyor() const { return _yoklaniyor; }

    // One poll; while a message is open, a presence signal instead.
    QCoro::Task<> _yokla();
    // The presence signal.
    QCoro::Task<> _nabiz();
    // Shows one message and waits for it to close: true when acknowledged, false when closed
    // otherwise, nullopt when there was no page to show it on.
    QCoro::Task<std::optional<bool>> _goster(qint64 id, QString baslik, QString metin);
    // The read receipt.
    QCoro::Task<> _okundu(qint64 id);

    // Seam: the clock the poll timers run on (the real one when unset).
    void saatKur(Saat *saat) { _saat = saat; }

signals:
    // A poll ended, in whatever way.
    void yoklamaBitti();
    void nabizBitti();
    void okunduBitti(qint64 id);
    void cikisBitti();

private:
    QCoro::Task<> _ilkYoklama();
    QCoro::Task<> _zamanlayici(quint64 nesil);
    Saat &_saatim() const;

    Panel &_panel;
    Saat *_saat = nullptr;
    DiyalogYuzeyi *_gezgin = nullptr;
    bool _basladi = false;
    bool _gosteriliyor = false;
    bool _yoklaniyor = false;
    quint64 _zamanlayiciNesli = 0; // 0: no periodic timer
    quint64 _sonNesil = 0;
    QSet<qint64> _gosterilen;
};

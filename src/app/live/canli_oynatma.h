#pragma once

#include "kayitlar.h"
#include "saat.h"
#include "saat_zamanlayici.h"
#include "yeniden_baglanma.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariant>

#include <chrono>
#include <memory>
#include <optional>

#include <qcorotask.h>

class Kok;
class Oynatici;
class OrguDenetimi;

// The live screen's playback: the player, the playing channel and the one before it, pausing and
// sound, the picture readout and the reconnect protection (stall watchdog, end and error events,
// back-off). Every timer and time runs on the clock given at construction.
//
// Changes reach the view through the part's own signals, emitted by yayinla() for what changed
// since it last ran; whoever changes the public state calls it (the screen does after each step).
class CanliOynatma : public QObject
{
    Q_OBJECT
    // A type QML knows without a name: only the screen makes one.
    QML_ANONYMOUS
    Q_PROPERTY(QVariant oynayan READ oynayanDegeri NOTIFY oynayanDegisti)
    Q_PROPERTY(QString oynayanSid READ oynayanSid NOTIFY oynayanDegisti)
    Q_PROPERTY(bool duraklatildi MEMBER duraklatildi NOTIFY duraklatildiDegisti)
    Q_PROPERTY(QString goruntuBilgisi MEMBER goruntuBilgisi NOTIFY goruntuBilgisiDegisti)
    Q_PROPERTY(int denemeSayisi MEMBER denemeSayisi NOTIFY denemeSayisiDegisti)
    Q_PROPERTY(Oynatici *oynatici READ oynatici NOTIFY oynaticiDegisti)

public:
    explicit CanliOynatma(Saat &saat, QObject *parent = nullptr);
    ~CanliOynatma() override;

    // The services playback uses (catalogue's client, settings, notices, players); once.
    void kur(Kok &kok);
    // Makes `kanal`, chosen in category `katId`, the playing channel; the one it replaces becomes
    // the previous channel. Unpaused.
    void oynayaniKoy(const Kanal &kanal, const QString &katId);
    // Opens `kanal`, already made the playing channel, afresh: the picture readout and the
    // reconnect counters start over.
    void ac(const Kanal &kanal);
    // Play/pause of the playing channel.
    void oynatDuraklat();
    void sessiz();
    void sesDili();
    // Watches the player's end and error events and starts the stall watchdog.
    void kopmaKorumasiKur();
    // One reconnect attempt for `neden` ("bitti", "hata", "takıldı"), unless paused, already
    // reconnecting or within 1.5 s of the last open: counted, announced, and after its wait the
    // playing channel opened again.
    void yenidenBaglan(const QString &neden);
    void bekci();
    // The end of playback: timers and watchers stopped, the player released. Nothing starts again.
    void birak();

    Oynatici *oynatici() const { return _oynatici.get(); }
    QVariant oynayanDegeri() const { return oynayan ? QVariant::fromValue(*oynayan) : QVariant(); }
    QString oynayanSid() const { return oynayan ? oynayan->sid() : QString(); }
    // `kanal` is the playing channel.
    bool oynayanMi(const Kanal &kanal) const { return oynayan && oynayan->sidBayt() == kanal.sidBayt(); }

    // Emits the change signal of every property whose value differs from the last emitted one.
    void yayinla();

    std::optional<Kanal> oynayan;
    // The category the playing channel was started in.
    std::optional<QString> oynayanKat;
    std::optional<QString> oncekiKanal;
    std::optional<QString> oncekiKat;
    bool duraklatildi = false;
    QString goruntuBilgisi;
    double oncekiSes = 100;
    // Reconnect protection: last position seen by the watchdog and when it last changed, when
    // the stream was last opened (times on the clock); the attempts since the last good stretch
    // and their waits; an attempt under way (its wait and its open).
    double sonKonum = 0;
    std::chrono::milliseconds konumZamani{0};
    std::chrono::milliseconds sonAcilis{0};
    YenidenBaglanma baglanma;
    int &denemeSayisi = baglanma.deneme;
    bool baglaniyor = false;

signals:
    void oynayanDegisti();
    void duraklatildiDegisti();
    void goruntuBilgisiDegisti();
    void denemeSayisiDegisti();
    void oynaticiDegisti();
    // One reconnect attempt: why, its number, the wait before it in seconds.
    void baglantiDenemesi(const QString &neden, int deneme, int bekleme);

private:
    Oynatici &_oynaticiAl();
    OrguDenetimi &_orgu();
    // Opens a channel's stream; a new interlace watch follows when this is still the latest open.
    QCoro::Task<bool> _ac(Kanal kanal);
    // The open of a reconnect attempt, once its wait is over; the attempt ends with it.
    QCoro::Task<> _yenidenAc(Kanal kanal);
    void _goruntuOku();
    QCoro::Task<> _goruntuTik(quint64 nesil);
    // The libmpv options of the reconnect protection, set when the player is made.
    static void _kopmaAyarlari(Oynatici &o);

    Kok *_kok = nullptr;
    Saat &_saat;
    bool _acik = true;
    std::unique_ptr<Oynatici> _oynatici;
    std::unique_ptr<OrguDenetimi> _orguDenetimi;
    quint64 _acilisNesli = 0;
    int _goruntuSayac = 0;
    quint64 _goruntuNesli = 0;
    SaatZamanlayici _goruntuZamanlayici;
    SaatZamanlayici _bekciZamanlayici;

    // The values last emitted.
    bool _oynayanYeni = false;
    bool _yayinDuraklatildi = false;
    QString _yayinGoruntuBilgisi;
    int _yayinDenemeSayisi = 0;
};

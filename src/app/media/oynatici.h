#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <coroutine>
#include <memory>
#include <optional>

#include <qcorotask.h>

struct mpv_handle;
struct mpv_event;

// One audio or subtitle track as libmpv lists it. The lists also hold the two pseudo-tracks
// "auto" (libmpv chooses) and "no" (none) first.
struct MedyaIzi
{
    Q_GADGET
    QML_VALUE_TYPE(medyaIzi)
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString baslik MEMBER baslik)
    Q_PROPERTY(QString dil MEMBER dil)
public:
    QString id;
    QString baslik;
    QString dil;
    bool operator==(const MedyaIzi &) const = default;
};

// How a player is created. The defaults are the media layer's own.
struct OynaticiAyar
{
    // "demuxer-max-bytes" and "demuxer-max-back-bytes".
    qint64 tamponBayt = 32 * 1048576LL;
    // Lowest level of libmpv's own messages written to the console.
    QString gunlukSeviyesi = QStringLiteral("error");
    // Protocols the demuxer may open (nested opens such as HLS segments and keys). "file" is
    // added only for an item that is itself a local file: a playlist from the network must not
    // reach the machine's own files.
    QStringList protokoller = {QStringLiteral("udp"), QStringLiteral("rtp"), QStringLiteral("tcp"),
                               QStringLiteral("tls"), QStringLiteral("data"), QStringLiteral("http"),
                               QStringLiteral("https"), QStringLiteral("crypto")};
    // Video output: "libmpv" draws through a video view; "null" decodes without a picture.
    QString vo = QStringLiteral("libmpv");
    // Audio output; empty takes libmpv's choice.
    QString ao;
    // libmpv "title"; empty leaves libmpv's.
    QString baslik;
    // Further libmpv options, set in order before the player starts.
    QList<QPair<QString, QString>> ek;

    // Live TV: the buffer setting in MiB.
    static OynaticiAyar canli(int tamponMiB);
    // Films and episodes: twice the buffer setting.
    static OynaticiAyar video(int tamponMiB);
    // Radio: no video output, a fixed 32 MiB buffer.
    static OynaticiAyar radyo();
};

// A libmpv player: one per screen, released when the screen closes.
//
// Apart from starting libmpv in the constructor, every call returns at once. libmpv's events are
// drained on the UI thread (its wakeup callback queues the drain) and turned into the cached
// state below, so reading a property from QML or C++ never touches libmpv. Operations that
// libmpv answers later (open, property reads and writes) are QCoro tasks; their failures are
// return values, never exceptions. The player answers a task while it handles libmpv's events
// and resumes the awaiting code from the event loop afterwards: a task it has not answered when
// it is destroyed completes with a failure, and one answered just before (an open whose item had
// loaded) completes with that answer, both after the player is gone, so the awaiting code must
// check that its own object still exists.
class Oynatici : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens create their player in C++")
    Q_PROPERTY(double konum READ konum NOTIFY konumDegisti)
    Q_PROPERTY(double sure READ sure NOTIFY sureDegisti)
    Q_PROPERTY(double ses READ ses NOTIFY sesDegisti)
    Q_PROPERTY(double hiz READ hiz NOTIFY hizDegisti)
    Q_PROPERTY(int genislik READ genislik NOTIFY boyutDegisti)
    Q_PROPERTY(int yukseklik READ yukseklik NOTIFY boyutDegisti)
    Q_PROPERTY(bool oynuyor READ oynuyor NOTIFY oynuyorDegisti)
    Q_PROPERTY(bool duraklatildi READ duraklatildi NOTIFY duraklatildiDegisti)
    Q_PROPERTY(bool tamponlaniyor READ tamponlaniyor NOTIFY tamponlaniyorDegisti)
    Q_PROPERTY(bool bitti READ bitti NOTIFY bittiDegisti)
    Q_PROPERTY(QList<MedyaIzi> sesIzleri READ sesIzleri NOTIFY izlerDegisti)
    Q_PROPERTY(QList<MedyaIzi> altyaziIzleri READ altyaziIzleri NOTIFY izlerDegisti)
    Q_PROPERTY(QString sesIzi READ sesIzi NOTIFY sesIziDegisti)
    Q_PROPERTY(QString altyaziIzi READ altyaziIzi NOTIFY altyaziIziDegisti)
    Q_PROPERTY(QString altyaziMetni READ altyaziMetni NOTIFY altyaziMetniDegisti)
public:
    using Basliklar = QList<QPair<QString, QString>>;
    // libmpv options as name and text value.
    using Secenekler = QList<QPair<QString, QString>>;
    // The user agent of every stream request.
    static Basliklar varsayilanBasliklar();
    // Options for opening a live channel: the stream is probed as long as a live picture needs,
    // not as long as a file of unknown content would be.
    static Secenekler canliAcilis();

    explicit Oynatici(const OynaticiAyar &ayar = {}, QObject *parent = nullptr);
    ~Oynatici() override;

    // False when libmpv could not be created or started; every operation then fails.
    bool hazir() const { return bool(_h); }

    // Opens a media item and starts playing it at once, from `baslangic` seconds when given.
    // Completes with true once the item is loaded, false when it fails to load or another
    // open or stop replaces it first. Header values must not contain commas. `secenekler` hold for
    // this item only (libmpv's per-file options); the player's own settings stay as they are.
    QCoro::Task<bool> ac(QString adres, Basliklar basliklar = varsayilanBasliklar(),
                         std::optional<double> baslangic = std::nullopt, Secenekler secenekler = {});

    Q_INVOKABLE void oynatDuraklat();
    Q_INVOKABLE void oynat();
    Q_INVOKABLE void duraklat();
    // Closes the item; the position and duration return to 0.
    Q_INVOKABLE void durdur();
    // Absolute seek, in seconds.
    Q_INVOKABLE void sar(double saniye);
    Q_INVOKABLE void hizAyarla(double hiz);
    // 0..100.
    Q_INVOKABLE void sesAyarla(double ses);
    // A track id from the lists, or "auto" / "no".
    Q_INVOKABLE void sesIziSec(const QString &id);
    Q_INVOKABLE void altyaziIziSec(const QString &id);

    // Any libmpv property by name, in libmpv's text form. Empty when the read fails.
    QCoro::Task<std::optional<QString>> ozellikOku(QString ad);
    QCoro::Task<std::optional<double>> sayiOku(QString ad);
    // Sets a libmpv property from its text form; true on success. "demuxer-lavf-o" keeps the
    // protocol whitelist of the creation settings unless the new value names one itself.
    QCoro::Task<bool> ozellikYaz(QString ad, QString deger);

    double konum() const { return _konum; }
    // Where playback will be once the seeks asked for have been done: the last seek's target
    // until libmpv restarts playback, else the position. Relative steps start from it, so keys
    // pressed quickly add up instead of all starting from the old position.
    double hedefKonum() const { return _sarmaHedefi.value_or(_konum); }
    double sure() const { return _sure; }
    double ses() const { return _ses; }
    double hiz() const { return _hiz; }
    int genislik() const { return _genislik; }
    int yukseklik() const { return _yukseklik; }
    // The picture's size as shown, after its pixel aspect; empty while unknown.
    QSize gorunenBoyut() const { return _gorunenBoyut; }
    bool oynuyor() const { return _oynuyor; }
    bool duraklatildi() const { return _duraklatildi; }
    bool tamponlaniyor() const { return _tamponlaniyor; }
    bool bitti() const { return _bitti; }
    QList<MedyaIzi> sesIzleri() const { return _sesIzleri; }
    QList<MedyaIzi> altyaziIzleri() const { return _altyaziIzleri; }
    QString sesIzi() const { return _sesIzi; }
    QString altyaziIzi() const { return _altyaziIzi; }
    QString altyaziMetni() const { return _altyaziMetni; }
    const OynaticiAyar &ayar() const { return _ayar; }

    // For the video view: the handle, shared so that it outlives the view's render context.
    std::shared_ptr<mpv_handle> tutamac() const { return _h; }
    // The video view tells when its render context is ready and when it lets the player go; the
    // picture output is switched on and off accordingly.
    void goruntuHazir();
    void goruntuGitti();

signals:
    void konumDegisti(double konum);
    void sureDegisti(double sure);
    void sesDegisti(double ses);
    void hizDegisti(double hiz);
    void boyutDegisti();
    void oynuyorDegisti(bool oynuyor);
    void duraklatildiDegisti(bool duraklatildi);
    void tamponlaniyorDegisti(bool tamponlaniyor);
    // True when the item played to its end (for a live stream: the server closed it).
    void bittiDegisti(bool bitti);
    void izlerDegisti();
    void sesIziDegisti();
    void altyaziIziDegisti();
    void altyaziMetniDegisti();
    // The item could not be opened or failed while playing.
    void hata(const QString &metin);

private:
    struct Yanit
    {
        int kod = 0;
        QVariant deger;
    };
    struct Bekleyen
    {
        bool hazir = false;
        Yanit yanit;
        std::coroutine_handle<> devam;
    };
    struct YanitBekle
    {
        std::shared_ptr<Bekleyen> b;
        bool await_ready() const noexcept { return b->hazir; }
        void await_suspend(std::coroutine_handle<> h) noexcept { b->devam = h; }
        Yanit await_resume() const { return b->yanit; }
    };
    struct Acilis
    {
        quint64 istek = 0;  // reply id of the loadfile command
        qint64 giris = -1;  // playlist entry id once the command answered
        std::shared_ptr<Bekleyen> b;
    };

    void _olaylariIsle();
    void _olay(const mpv_event &e);
    void _ozellikDegisti(quint64 kimlik, const QVariant &deger);
    void _izleriKur(const QVariant &liste);
    void _acilisCoz(bool basarili);
    static void _devamEt(const std::shared_ptr<Bekleyen> &b);
    void _bekleyenCoz(quint64 istek, Yanit yanit);
    YanitBekle _bekle(quint64 istek);
    // A property in libmpv's format `bicim` (an mpv_format).
    QCoro::Task<Yanit> _oku(QString ad, int bicim);
    quint64 _yeniIstek() { return ++_sonIstek; }
    void _komut(const QStringList &argumanlar);
    void _yazHemen(const char *ad, const QString &deger);
    void _oynuyorGuncelle();
    void _tamponGuncelle();
    void _konumuTazele();
    void _sifirla();

    OynaticiAyar _ayar;
    std::shared_ptr<mpv_handle> _h;
    void *_uyandirici = nullptr; // owned by the handle's deleter
    quint64 _sonIstek = 1000;
    QHash<quint64, std::shared_ptr<Bekleyen>> _bekleyenler;
    std::optional<Acilis> _acilis;
    qint64 _baslayanGiris = -1;
    qint64 _yuklenenGiris = -1;
    qint64 _bitenGiris = -1;

    double _konum = 0;
    std::optional<double> _sarmaHedefi;
    double _sure = 0;
    double _ses = 100;
    double _hiz = 1;
    int _genislik = 0;
    int _yukseklik = 0;
    QSize _gorunenBoyut{0, 0};
    bool _yuklu = false;
    bool _oynuyor = false;
    bool _duraklatildi = false;
    bool _aciliyor = false;      // opened, first frame not yet shown
    bool _onbellekBekliyor = false;
    bool _tamponlaniyor = false;
    bool _bitti = false;
    QList<MedyaIzi> _sesIzleri;
    QList<MedyaIzi> _altyaziIzleri;
    QString _sesIzi = QStringLiteral("auto");
    QString _altyaziIzi = QStringLiteral("auto");
    QString _altyaziMetni;
    bool _gorunumde = false;
};

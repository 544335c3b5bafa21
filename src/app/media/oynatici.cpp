#include "oynatici.h"

#include "adres_gizle.h"
#include "bellek.h"
#include "kullanici_ajani.h"
#include "medya_gunluk.h"

#include <QCoreApplication>
#include <QPointer>
#include <QRegularExpression>
#include <QThreadPool>

#include <mpv/client.h>

#include <atomic>

namespace {

enum Gozlenen : quint64 {
    gKonum = 1,
    gSure,
    gSes,
    gHiz,
    gGenislik,
    gYukseklik,
    gGorunenGenislik,
    gGorunenYukseklik,
    gDuraklat,
    gOnbellek,
    gIzler,
    gSesIzi,
    gAltyaziIzi,
    gAltyaziMetni,
    gBosta,
};

QVariant dugumden(const mpv_node &n)
{
    switch (n.format) {
    case MPV_FORMAT_STRING:
        return QString::fromUtf8(n.u.string);
    case MPV_FORMAT_FLAG:
        return bool(n.u.flag);
    case MPV_FORMAT_INT64:
        return qlonglong(n.u.int64);
    case MPV_FORMAT_DOUBLE:
        return n.u.double_;
    case MPV_FORMAT_NODE_ARRAY: {
        QVariantList l;
        for (int i = 0; i < n.u.list->num; ++i)
            l.append(dugumden(n.u.list->values[i]));
        return l;
    }
    case MPV_FORMAT_NODE_MAP: {
        QVariantMap m;
        for (int i = 0; i < n.u.list->num; ++i)
            m.insert(QString::fromUtf8(n.u.list->keys[i]), dugumden(n.u.list->values[i]));
        return m;
    }
    default:
        return {};
    }
}

QVariant ozellikDegeri(const mpv_event_property &p)
{
    switch (p.format) {
    case MPV_FORMAT_NODE:
        return dugumden(*static_cast<mpv_node *>(p.data));
    case MPV_FORMAT_STRING:
        return QString::fromUtf8(*static_cast<char **>(p.data));
    case MPV_FORMAT_DOUBLE:
        return *static_cast<double *>(p.data);
    case MPV_FORMAT_INT64:
        return qlonglong(*static_cast<int64_t *>(p.data));
    case MPV_FORMAT_FLAG:
        return bool(*static_cast<int *>(p.data));
    default:
        return {};
    }
}

// mpv's length-prefixed quoting ("%5%a,b=c") lets any text through its option-list syntax.
QByteArray alinti(const QByteArray &deger)
{
    return '%' + QByteArray::number(deger.size()) + '%' + deger;
}

// An item on this machine: a path, or a "file:" address. Anything with another scheme (two
// letters or more, so "C:/..." stays a path) comes from elsewhere.
bool yerelMi(const QString &adres)
{
    static const QRegularExpression sema(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]+):"));
    const QRegularExpressionMatch m = sema.match(adres);
    return !m.hasMatch() || m.captured(1).compare(QLatin1String("file"), Qt::CaseInsensitive) == 0;
}

// Wakeup callbacks come from libmpv's threads. mpv_set_wakeup_callback(nullptr) waits for a
// running callback, so after it the context is never used again.
struct Uyandirici
{
    Oynatici *hedef = nullptr;
    std::atomic_bool bekliyor{false};
};

} // namespace

OynaticiAyar OynaticiAyar::canli(int tamponMiB)
{
    OynaticiAyar a;
    a.tamponBayt = qint64(tamponMiB) * 1048576;
    return a;
}

OynaticiAyar OynaticiAyar::video(int tamponMiB)
{
    OynaticiAyar a;
    a.tamponBayt = qint64(tamponMiB) * 2 * 1048576;
    return a;
}

OynaticiAyar OynaticiAyar::radyo()
{
    OynaticiAyar a;
    a.vo = QStringLiteral("null");
    a.baslik = QStringLiteral("Velmora Radyo");
    a.tamponBayt = 33554432;
    return a;
}

Oynatici::Basliklar Oynatici::varsayilanBasliklar()
{
    return {{QStringLiteral("User-Agent"), QString::fromLatin1(kullaniciAjani)}};
}

Oynatici::Secenekler Oynatici::canliAcilis()
{
    // libmpv's defaults (libavformat's: up to 5 MB and 5 s of stream) suit a file of unknown make;
    // a live channel arrives at real time, so every second analysed is a second of waiting before
    // the first picture. 0.2 s is where the gain in time to the first decoded frame levels off
    // (bench/media_open_bench measures it); below it a channel whose sound packets come sparsely
    // could open without its audio parameters, for a few milliseconds at best. The probe size does
    // not decide at these rates; 1 MiB (about a second of an 8 Mbit/s HD channel) only bounds the
    // reading of a stream whose timestamps never add up to the analysis time.
    return {{QStringLiteral("demuxer-lavf-analyzeduration"), QStringLiteral("0.2")},
            {QStringLiteral("demuxer-lavf-probesize"), QStringLiteral("1048576")}};
}

Oynatici::Oynatici(const OynaticiAyar &ayar, QObject *parent)
    : QObject(parent)
    , _ayar(ayar)
{
    buyukSayfalariBirak();
    mpv_handle *h = mpv_create();
    if (!h) {
        qCWarning(lcMedya) << "libmpv could not be created";
        return;
    }
    auto secenek = [h](const char *ad, const QString &deger) {
        const int r = mpv_set_option_string(h, ad, deger.toUtf8().constData());
        if (r < 0)
            qCWarning(lcMedya).noquote() << "libmpv option" << ad << "=" << adresiGizle(deger) << ":"
                                         << mpv_error_string(r);
    };
    secenek("idle", QStringLiteral("yes"));
    secenek("terminal", QStringLiteral("no"));
    secenek("input-default-bindings", QStringLiteral("no"));
    secenek("input-vo-keyboard", QStringLiteral("no"));
    secenek("osc", QStringLiteral("no"));
    secenek("keep-open", QStringLiteral("no"));
    secenek("audio-display", QStringLiteral("no"));
    // Stream addresses carry the account's password: certificates are checked against the
    // system's, and nothing outside the player sees an address. No helper program is started
    // for a stream that fails to open (yt-dlp would get the address on its command line), and
    // no script or configuration file of the user's is read.
    secenek("tls-verify", QStringLiteral("yes"));
    secenek("ytdl", QStringLiteral("no"));
    secenek("load-scripts", QStringLiteral("no"));
    secenek("config", QStringLiteral("no"));
    // Subtitles are drawn by the video view from "sub-text", not into the picture.
    secenek("sub-visibility", QStringLiteral("no"));
    secenek("demuxer-max-bytes", QString::number(_ayar.tamponBayt));
    secenek("demuxer-max-back-bytes", QString::number(_ayar.tamponBayt));
    if (!_ayar.protokoller.isEmpty())
        secenek("demuxer-lavf-o", QStringLiteral("protocol_whitelist=[%1]").arg(_ayar.protokoller.join(u',')));
    // A picture output needs the video view's render context, which exists only once a window
    // draws; until then the player decodes without output and switches when the view is ready.
    if (_ayar.vo == QLatin1String("libmpv"))
        secenek("vo", QStringLiteral("null"));
    else if (!_ayar.vo.isEmpty())
        secenek("vo", _ayar.vo);
    if (!_ayar.ao.isEmpty())
        secenek("ao", _ayar.ao);
    if (!_ayar.baslik.isEmpty())
        secenek("title", _ayar.baslik);
    for (const auto &[ad, deger] : _ayar.ek)
        secenek(ad.toUtf8().constData(), deger);

    if (const int r = mpv_initialize(h); r < 0) {
        qCWarning(lcMedya) << "libmpv could not start:" << mpv_error_string(r);
        mpv_terminate_destroy(h);
        return;
    }
    mpv_request_log_messages(h, _ayar.gunlukSeviyesi.toUtf8().constData());

    const std::pair<Gozlenen, const char *> gozlenenler[] = {
        {gKonum, "time-pos"}, {gSure, "duration"}, {gSes, "volume"}, {gHiz, "speed"},
        {gGenislik, "width"}, {gYukseklik, "height"}, {gGorunenGenislik, "dwidth"},
        {gGorunenYukseklik, "dheight"}, {gDuraklat, "pause"},
        {gOnbellek, "paused-for-cache"}, {gIzler, "track-list"}, {gSesIzi, "aid"},
        {gAltyaziIzi, "sid"}, {gAltyaziMetni, "sub-text"},
        {gBosta, "idle-active"},
    };
    for (const auto &[kimlik, ad] : gozlenenler)
        mpv_observe_property(h, kimlik, ad, MPV_FORMAT_NODE);

    auto *uyandirici = new Uyandirici;
    uyandirici->hedef = this;
    mpv_set_wakeup_callback(
        h,
        [](void *baglam) {
            auto *u = static_cast<Uyandirici *>(baglam);
            if (!u->bekliyor.exchange(true))
                QMetaObject::invokeMethod(u->hedef, &Oynatici::_olaylariIsle, Qt::QueuedConnection);
        },
        uyandirici);

    // The last owner (this player or the video view's renderer, on the render thread) ends the
    // core on a worker: mpv_terminate_destroy waits for libmpv's threads, and a render thread
    // may call nothing of libmpv but its render functions.
    _h = std::shared_ptr<mpv_handle>(h, [uyandirici](mpv_handle *h) {
        const auto bitir = [h, uyandirici] {
            mpv_set_wakeup_callback(h, nullptr, nullptr);
            delete uyandirici;
            mpv_terminate_destroy(h);
        };
        if (QCoreApplication::instance())
            QThreadPool::globalInstance()->start(bitir);
        else
            bitir();
    });
    _uyandirici = uyandirici;
}

Oynatici::~Oynatici()
{
    if (_h) {
        // The video view may keep the handle a little longer; silence it now.
        mpv_set_wakeup_callback(_h.get(), nullptr, nullptr);
        const char *dur[] = {"stop", nullptr};
        mpv_command_async(_h.get(), 0, dur);
    }
    if (_acilis) {
        _acilis->b->yanit.kod = MPV_ERROR_UNINITIALIZED;
        _devamEt(_acilis->b);
    }
    for (const auto &b : std::as_const(_bekleyenler)) {
        b->yanit.kod = MPV_ERROR_UNINITIALIZED;
        _devamEt(b);
    }
}

void Oynatici::_devamEt(const std::shared_ptr<Bekleyen> &b)
{
    // Resumed from the event loop, never from inside this object's own code, so an awaiting
    // screen may replace or delete the player freely.
    b->hazir = true;
    if (!b->devam)
        return;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [b] {
            if (auto h = std::exchange(b->devam, {}))
                h.resume();
        },
        Qt::QueuedConnection);
}

Oynatici::YanitBekle Oynatici::_bekle(quint64 istek)
{
    auto b = std::make_shared<Bekleyen>();
    _bekleyenler.insert(istek, b);
    return YanitBekle{b};
}

void Oynatici::_bekleyenCoz(quint64 istek, Yanit yanit)
{
    auto b = _bekleyenler.take(istek);
    if (!b)
        return;
    b->yanit = std::move(yanit);
    _devamEt(b);
}

void Oynatici::_acilisCoz(bool basarili)
{
    if (!_acilis)
        return;
    auto b = _acilis->b;
    _acilis.reset();
    b->yanit.kod = basarili ? 0 : MPV_ERROR_LOADING_FAILED;
    _devamEt(b);
}

QCoro::Task<bool> Oynatici::ac(QString adres, Basliklar basliklar, std::optional<double> baslangic,
                               Secenekler dosyaSecenekleri)
{
    if (!_h)
        co_return false;
    _acilisCoz(false);

    QByteArrayList secenekler;
    QStringList digerleri;
    for (const auto &[ad, deger] : basliklar) {
        if (ad.compare(QLatin1String("User-Agent"), Qt::CaseInsensitive) == 0)
            secenekler << "user-agent=" + alinti(deger.toUtf8());
        else
            digerleri << ad + QStringLiteral(": ") + deger;
    }
    secenekler << "http-header-fields=" + alinti(digerleri.join(u',').toUtf8());
    if (baslangic && *baslangic > 0)
        secenekler << "start=" + QByteArray::number(*baslangic, 'f', 3);
    else
        secenekler << "start=none";
    // A local item may open its neighbours (a playlist's segments beside it); a network item
    // may not open local files.
    if (!_ayar.protokoller.isEmpty() && yerelMi(adres))
        secenekler << "demuxer-lavf-o="
                + alinti(QStringLiteral("protocol_whitelist=[%1,file]").arg(_ayar.protokoller.join(u',')).toUtf8());
    for (const auto &[ad, deger] : dosyaSecenekleri)
        secenekler << ad.toUtf8() + '=' + alinti(deger.toUtf8());

    // Named arguments: libmpv 0.38 put an index before the options, so positional arguments
    // would be read differently by newer and older libraries; names read the same from 0.35 on.
    QByteArray url = adres.toUtf8();
    QByteArray ek = secenekler.join(',');
    char ad[] = "name", adDegeri[] = "loadfile", urlAdi[] = "url", bayrak[] = "flags", degistir[] = "replace",
         secenekAdi[] = "options";
    const auto metinDugumu = [](char *m) {
        mpv_node n{};
        n.format = MPV_FORMAT_STRING;
        n.u.string = m;
        return n;
    };
    mpv_node degerler[] = {metinDugumu(adDegeri), metinDugumu(url.data()), metinDugumu(degistir),
                           metinDugumu(ek.data())};
    char *anahtarlar[] = {ad, urlAdi, bayrak, secenekAdi};
    mpv_node_list liste{int(std::size(degerler)), degerler, anahtarlar};
    mpv_node komut{};
    komut.format = MPV_FORMAT_NODE_MAP;
    komut.u.list = &liste;

    _yazHemen("pause", QStringLiteral("no"));
    const quint64 istek = _yeniIstek();
    if (mpv_command_node_async(_h.get(), istek, &komut) < 0)
        co_return false;
    auto b = std::make_shared<Bekleyen>();
    _acilis = Acilis{istek, -1, b};
    _aciliyor = true;
    _tamponGuncelle();
    qCDebug(lcMedya).noquote() << "open" << adresiGizle(adres);

    // Named, not a temporary inside co_await: GCC 12 would release the shared state twice.
    YanitBekle bekle{b};
    const Yanit y = co_await bekle;
    // `this` may be gone here.
    co_return y.kod == 0;
}

void Oynatici::_komut(const QStringList &argumanlar)
{
    if (!_h)
        return;
    QByteArrayList baytlar;
    for (const QString &a : argumanlar)
        baytlar << a.toUtf8();
    std::vector<const char *> komut;
    for (const QByteArray &b : std::as_const(baytlar))
        komut.push_back(b.constData());
    komut.push_back(nullptr);
    mpv_command_async(_h.get(), 0, komut.data());
}

void Oynatici::_yazHemen(const char *ad, const QString &deger)
{
    if (!_h)
        return;
    const QByteArray d = deger.toUtf8();
    const char *p = d.constData();
    mpv_set_property_async(_h.get(), 0, ad, MPV_FORMAT_STRING, &p);
}

void Oynatici::oynatDuraklat()
{
    _komut({QStringLiteral("cycle"), QStringLiteral("pause")});
}

void Oynatici::oynat()
{
    _yazHemen("pause", QStringLiteral("no"));
}

void Oynatici::duraklat()
{
    _yazHemen("pause", QStringLiteral("yes"));
}

void Oynatici::durdur()
{
    _komut({QStringLiteral("stop")});
    _acilisCoz(false);
    _aciliyor = false;
    _tamponGuncelle();
    _sifirla();
}

void Oynatici::sar(double saniye)
{
    _sarmaHedefi = qMax(0.0, saniye);
    _komut({QStringLiteral("seek"), QString::number(qMax(0.0, saniye), 'f', 3), QStringLiteral("absolute")});
}

void Oynatici::hizAyarla(double hiz)
{
    if (hiz > 0)
        _yazHemen("speed", QString::number(hiz, 'g', 6));
}

void Oynatici::sesAyarla(double ses)
{
    _yazHemen("volume", QString::number(qBound(0.0, ses, 100.0), 'g', 6));
}

void Oynatici::sesIziSec(const QString &id)
{
    _yazHemen("aid", id);
}

void Oynatici::altyaziIziSec(const QString &id)
{
    _yazHemen("sid", id);
}

QCoro::Task<Oynatici::Yanit> Oynatici::_oku(QString ad, int bicim)
{
    if (!_h)
        co_return Yanit{MPV_ERROR_UNINITIALIZED, {}};
    const quint64 istek = _yeniIstek();
    auto bekle = _bekle(istek);
    if (const int r = mpv_get_property_async(_h.get(), istek, ad.toUtf8().constData(), mpv_format(bicim)); r < 0) {
        _bekleyenler.remove(istek);
        co_return Yanit{r, {}};
    }
    co_return co_await bekle;
}

QCoro::Task<std::optional<QString>> Oynatici::ozellikOku(QString ad)
{
    auto okuma = _oku(std::move(ad), MPV_FORMAT_STRING);
    const Yanit y = co_await okuma;
    if (y.kod < 0 || !y.deger.isValid())
        co_return std::nullopt;
    co_return y.deger.toString();
}

QCoro::Task<std::optional<double>> Oynatici::sayiOku(QString ad)
{
    auto okuma = _oku(std::move(ad), MPV_FORMAT_DOUBLE);
    const Yanit y = co_await okuma;
    bool sayi = false;
    const double d = y.deger.toDouble(&sayi);
    if (y.kod < 0 || !sayi)
        co_return std::nullopt;
    co_return d;
}

QCoro::Task<bool> Oynatici::ozellikYaz(QString ad, QString deger)
{
    if (!_h)
        co_return false;
    if (ad == QLatin1String("demuxer-lavf-o") && !_ayar.protokoller.isEmpty()
        && !deger.contains(QLatin1String("protocol_whitelist"))) {
        const QString liste = QStringLiteral("protocol_whitelist=[%1]").arg(_ayar.protokoller.join(u','));
        deger = deger.isEmpty() ? liste : liste + u',' + deger;
    }
    const quint64 istek = _yeniIstek();
    auto bekle = _bekle(istek);
    const QByteArray d = deger.toUtf8();
    const char *p = d.constData();
    if (mpv_set_property_async(_h.get(), istek, ad.toUtf8().constData(), MPV_FORMAT_STRING, &p) < 0) {
        _bekleyenler.remove(istek);
        co_return false;
    }
    const Yanit y = co_await bekle;
    co_return y.kod >= 0;
}

void Oynatici::goruntuHazir()
{
    if (_ayar.vo == QLatin1String("libmpv") && !_gorunumde) {
        _gorunumde = true;
        _yazHemen("vo", QStringLiteral("libmpv"));
    }
}

void Oynatici::goruntuGitti()
{
    if (_gorunumde) {
        _gorunumde = false;
        _yazHemen("vo", QStringLiteral("null"));
    }
}

void Oynatici::_olaylariIsle()
{
    if (!_h)
        return;
    static_cast<Uyandirici *>(_uyandirici)->bekliyor = false;
    QPointer<Oynatici> ben(this);
    while (ben && _h) {
        mpv_event *e = mpv_wait_event(_h.get(), 0);
        if (!e || e->event_id == MPV_EVENT_NONE)
            break;
        _olay(*e);
    }
}

void Oynatici::_olay(const mpv_event &e)
{
    switch (e.event_id) {
    case MPV_EVENT_PROPERTY_CHANGE:
        _ozellikDegisti(e.reply_userdata, ozellikDegeri(*static_cast<mpv_event_property *>(e.data)));
        break;
    case MPV_EVENT_GET_PROPERTY_REPLY: {
        Yanit y{e.error, {}};
        if (e.error >= 0)
            y.deger = ozellikDegeri(*static_cast<mpv_event_property *>(e.data));
        _bekleyenCoz(e.reply_userdata, y);
        break;
    }
    case MPV_EVENT_SET_PROPERTY_REPLY:
        if (e.error < 0 && e.reply_userdata == 0)
            qCDebug(lcMedya) << "libmpv property not set:" << mpv_error_string(e.error);
        _bekleyenCoz(e.reply_userdata, Yanit{e.error, {}});
        break;
    case MPV_EVENT_COMMAND_REPLY:
        if (_acilis && _acilis->istek == e.reply_userdata) {
            if (e.error < 0) {
                const QString metin = QString::fromUtf8(mpv_error_string(e.error));
                _acilisCoz(false);
                _aciliyor = false;
                _tamponGuncelle();
                emit hata(metin);
                break;
            }
            const auto *cmd = static_cast<mpv_event_command *>(e.data);
            _acilis->giris = dugumden(cmd->result).toMap().value(QStringLiteral("playlist_entry_id"), -1).toLongLong();
            if (_acilis->giris >= 0 && _acilis->giris == _yuklenenGiris)
                _acilisCoz(true);
            else if (_acilis->giris >= 0 && _acilis->giris == _bitenGiris)
                _acilisCoz(false);
        }
        break;
    case MPV_EVENT_START_FILE:
        _baslayanGiris = static_cast<mpv_event_start_file *>(e.data)->playlist_entry_id;
        _sifirla();
        if (_bitti) {
            _bitti = false;
            emit bittiDegisti(false);
        }
        break;
    case MPV_EVENT_FILE_LOADED:
        _yuklenenGiris = _baslayanGiris;
        _yuklu = true;
        _oynuyorGuncelle();
        if (_acilis && _acilis->giris >= 0 && _acilis->giris == _yuklenenGiris)
            _acilisCoz(true);
        break;
    case MPV_EVENT_PLAYBACK_RESTART: {
        // The position's own change notice can come after this event; a step taken in between
        // would start from where playback was before the seek, and quick steps would be lost.
        _konumuTazele();
        // Seeks asked for while the item was opening are done after the opening's restart, which
        // ends none of them unless it is already where they lead.
        const bool acilisin = _aciliyor;
        if (!acilisin || !_sarmaHedefi || qAbs(*_sarmaHedefi - _konum) < 1.0)
            _sarmaHedefi.reset();
        _aciliyor = false;
        _tamponGuncelle();
        break;
    }
    case MPV_EVENT_END_FILE: {
        const auto *son = static_cast<mpv_event_end_file *>(e.data);
        _bitenGiris = son->playlist_entry_id;
        const bool bizim = _acilis && _acilis->giris == son->playlist_entry_id;
        if (bizim)
            _acilisCoz(false);
        // An end that a newer open caused (reason "stop") is not news for anyone.
        if (son->reason == MPV_END_FILE_REASON_STOP || son->reason == MPV_END_FILE_REASON_REDIRECT)
            break;
        _yuklu = false;
        _aciliyor = false;
        _oynuyorGuncelle();
        _tamponGuncelle();
        if (son->reason == MPV_END_FILE_REASON_ERROR) {
            const QString metin = QString::fromUtf8(mpv_error_string(son->error));
            qCInfo(lcMedya).noquote() << "playback failed:" << metin;
            emit hata(metin);
        } else if (son->reason == MPV_END_FILE_REASON_EOF && !_bitti) {
            _bitti = true;
            emit bittiDegisti(true);
        }
        break;
    }
    case MPV_EVENT_LOG_MESSAGE: {
        const auto *m = static_cast<mpv_event_log_message *>(e.data);
        qCWarning(lcMedya).noquote() << "libmpv" << m->prefix << m->level << ":"
                                    << adresiGizle(QString::fromUtf8(m->text).trimmed());
        break;
    }
    default:
        break;
    }
}

void Oynatici::_konumuTazele()
{
    double t = 0;
    if (_h && mpv_get_property(_h.get(), "time-pos", MPV_FORMAT_DOUBLE, &t) >= 0 && t != _konum) {
        _konum = t;
        emit konumDegisti(_konum);
    }
}

void Oynatici::_sifirla()
{
    _sarmaHedefi.reset();
    if (_konum != 0) {
        _konum = 0;
        emit konumDegisti(0);
    }
    if (_sure != 0) {
        _sure = 0;
        emit sureDegisti(0);
    }
    if (!_altyaziMetni.isEmpty()) {
        _altyaziMetni.clear();
        emit altyaziMetniDegisti();
    }
}

void Oynatici::_ozellikDegisti(quint64 kimlik, const QVariant &deger)
{
    switch (kimlik) {
    case gKonum:
        // Unavailable (between items) keeps the last value; a new item starts from 0.
        if (deger.isValid() && deger.toDouble() != _konum) {
            _konum = deger.toDouble();
            emit konumDegisti(_konum);
        }
        break;
    case gSure:
        if (deger.isValid() && deger.toDouble() != _sure) {
            _sure = deger.toDouble();
            emit sureDegisti(_sure);
        }
        break;
    case gSes:
        if (deger.isValid() && deger.toDouble() != _ses) {
            _ses = deger.toDouble();
            emit sesDegisti(_ses);
        }
        break;
    case gHiz:
        if (deger.isValid() && deger.toDouble() != _hiz) {
            _hiz = deger.toDouble();
            emit hizDegisti(_hiz);
        }
        break;
    case gGenislik:
    case gYukseklik:
    case gGorunenGenislik:
    case gGorunenYukseklik: {
        int &hedef = kimlik == gGenislik          ? _genislik
                     : kimlik == gYukseklik       ? _yukseklik
                     : kimlik == gGorunenGenislik ? _gorunenBoyut.rwidth()
                                                  : _gorunenBoyut.rheight();
        const int yeni = deger.isValid() ? deger.toInt() : 0;
        if (yeni != hedef) {
            hedef = yeni;
            emit boyutDegisti();
        }
        break;
    }
    case gDuraklat:
        if (deger.toBool() != _duraklatildi) {
            _duraklatildi = deger.toBool();
            emit duraklatildiDegisti(_duraklatildi);
            _oynuyorGuncelle();
        }
        break;
    case gOnbellek:
        _onbellekBekliyor = deger.toBool();
        _tamponGuncelle();
        break;
    case gIzler:
        _izleriKur(deger);
        break;
    case gSesIzi:
    case gAltyaziIzi: {
        QString &hedef = kimlik == gSesIzi ? _sesIzi : _altyaziIzi;
        // libmpv gives a track id as a number, "no" as the flag false, "auto" as text.
        QString yeni = deger.isValid() ? deger.toString() : QStringLiteral("auto");
        if (deger.typeId() == QMetaType::Bool)
            yeni = deger.toBool() ? QStringLiteral("auto") : QStringLiteral("no");
        if (yeni != hedef) {
            hedef = yeni;
            if (kimlik == gSesIzi)
                emit sesIziDegisti();
            else
                emit altyaziIziDegisti();
        }
        break;
    }
    case gAltyaziMetni: {
        const QString yeni = deger.toString();
        if (yeni != _altyaziMetni) {
            _altyaziMetni = yeni;
            emit altyaziMetniDegisti();
        }
        break;
    }
    case gBosta:
        // Nothing loaded any more (stopped, or the last item ended or failed).
        if (deger.toBool()) {
            _yuklu = false;
            _aciliyor = false;
            _oynuyorGuncelle();
            _tamponGuncelle();
        }
        break;
    default:
        break;
    }
}

void Oynatici::_izleriKur(const QVariant &liste)
{
    const MedyaIzi otomatik{QStringLiteral("auto"), {}, {}};
    const MedyaIzi yok{QStringLiteral("no"), {}, {}};
    QList<MedyaIzi> ses{otomatik, yok};
    QList<MedyaIzi> altyazi{otomatik, yok};
    for (const QVariant &v : liste.toList()) {
        const QVariantMap m = v.toMap();
        const QString tur = m.value(QStringLiteral("type")).toString();
        const MedyaIzi iz{m.value(QStringLiteral("id")).toString(), m.value(QStringLiteral("title")).toString(),
                    m.value(QStringLiteral("lang")).toString()};
        if (tur == QLatin1String("audio"))
            ses.append(iz);
        else if (tur == QLatin1String("sub"))
            altyazi.append(iz);
    }
    if (ses != _sesIzleri || altyazi != _altyaziIzleri) {
        _sesIzleri = ses;
        _altyaziIzleri = altyazi;
        emit izlerDegisti();
    }
}

void Oynatici::_oynuyorGuncelle()
{
    const bool yeni = _yuklu && !_duraklatildi;
    if (yeni != _oynuyor) {
        _oynuyor = yeni;
        emit oynuyorDegisti(_oynuyor);
    }
}

void Oynatici::_tamponGuncelle()
{
    const bool yeni = _aciliyor || _onbellekBekliyor;
    if (yeni != _tamponlaniyor) {
        _tamponlaniyor = yeni;
        emit tamponlaniyorDegisti(_tamponlaniyor);
    }
}

// The live TV screen's playback: the playback part (opening a channel, the reconnect protection:
// stall watchdog, end and error events, back-off; the picture readout and sound) and the screen's
// steps that choose the channel (playing the highlighted one, stepping channels, going back).

#include "canli_oynatma.h"
#include "canli_ekran.h"
#include "kok.h"

#include "ayar.h"
#include "bildirim.h"
#include "canli_gunluk.h"
#include "dil.h"
#include "duzen.h"
#include "iz.h"
#include "iz_etiketi.h"
#include "orgu_denetimi.h"
#include "oynatici.h"
#include "veri.h"
#include "yayin.h"

#include <QPointer>

#include <algorithm>
#include <cmath>

using namespace std::chrono_literals;
using std::chrono::duration_cast;
using std::chrono::seconds;

// The live screen picks a channel from its shown list, records it as playing and has the playback
// part open it. The playback part makes the player on first use and keeps it until birak. Opens
// and the picture readout each carry a generation number, so one that finishes after a newer one
// started, or after release, drops its result. A 2 s watchdog and the player's end and error
// events all call yenidenBaglan, which waits per the back-off plan and then reopens the same
// channel through _yenidenAc. kur must come before anything that reaches the catalogue, settings
// or notices.
void CanliEkran::_oynat()
{
    if (kanalListe().isEmpty())
        return;
    // Keeps the index valid if the list shrank since it was set; for example, index 7 on a
    // 5-channel list becomes 4.
    kanalIndeks = std::clamp(kanalIndeks, 0, int(kanalListe().size()) - 1);
    // A copy, so the channel does not depend on the list staying unchanged through the calls that
    // follow.
    const Kanal c = kanalListe()[kanalIndeks];
    // Recorded as playing before the open, so the previous channel and the cleared pause flag are
    // in place when the view refreshes.
    oynatma.oynayaniKoy(c, _kat().id);
    _degisti();
    _bilgiAc();
    // Adult channels never become the last channel nor enter the recent list.
    if (!kok().veri.yetiskinKanal(c))
        kok().duzen.izlendi(c.sid());
    oynatma.ac(c);
    // The short guide afresh, and the listing too while the panel is open.
    rehber.oynuyor(c, akisAcik);
}

void CanliEkran::_kanalDegis(int delta)
{
    if (kanalListe().isEmpty())
        return;
    // Stepping stays in the category the playing channel was started in.
    const std::optional<QString> &oynayanKat = oynatma.oynayanKat;
    // When the user has browsed to another category, that category is restored first, so the step
    // is relative to the playing channel. If the category no longer exists (_katYeri below 0), the
    // step happens in the list now shown.
    if (oynayanKat && *oynayanKat != _kat().id) {
        const int kat = _katYeri(*oynayanKat);
        if (kat >= 0) {
            katIndeks = kat;
            _kanallariKur();
            const int yer = oynatma.oynayan ? _kanalYeri(oynatma.oynayan->sid()) : -1;
            // If the playing channel is not in the restored list, position -1 becomes 0 and
            // stepping starts from the first row.
            kanalIndeks = std::max(yer, 0);
            // The restored category can be empty; then only the view is refreshed and nothing new
            // plays.
            if (kanalListe().isEmpty()) {
                _degisti();
                return;
            }
        }
    }
    const int n = int(kanalListe().size());
    // The double modulo keeps the result in [0, n) for negative steps: index 0, delta -1, n 5
    // gives (-1 % 5 + 5) % 5 = 4.
    kanalIndeks = ((kanalIndeks + delta) % n + n) % n;
    _oynat();
    _gorunurYap();
}

void CanliEkran::_geriCagir()
{
    if (!oynatma.oncekiKanal) {
        kok().bildirim.bildir(dil(QStringLiteral("Önceki kanal yok")));
        return;
    }
    // A true result from _konumla leads to playing whatever kanalIndeks then points at; on false
    // nothing changes but the notice.
    if (_konumla(*oynatma.oncekiKanal, oynatma.oncekiKat)) {
        _oynat();
        _gorunurYap();
    } else {
        kok().bildirim.bildir(dil(QStringLiteral("Önceki kanal listede yok")));
    }
}

namespace {

// Waits of 0, 2, 4, 8 and then 16 s; the notice from the second attempt on.
BaglantiPlani canliPlan()
{
    return {{0s, 2s, 4s, 8s, 16s}, 2};
}

} // namespace

CanliOynatma::CanliOynatma(Saat &saat, QObject *parent)
    : QObject(parent)
    , baglanma(canliPlan(), saat)
    , _saat(saat)
    , _goruntuZamanlayici(saat)
    , _bekciZamanlayici(saat)
{
    // Starting both times at now keeps the watchdog and the 1.5 s reopen guard from seeing a huge
    // gap on the first check.
    konumZamani = sonAcilis = _saat.simdi();
}

CanliOynatma::~CanliOynatma()
{
    birak();
}

void CanliOynatma::kur(Kok &kok)
{
    _kok = &kok;
}

void CanliOynatma::birak()
{
    // Only the first call does anything; with _acik false, the watchdog, reconnects, opens and
    // readout ticks all bail out afterwards.
    if (!_acik)
        return;
    _acik = false;
    _goruntuZamanlayici.durdur();
    _bekciZamanlayici.durdur();
    baglanma.durdur();
    // Drops the lambdas connected in kopmaKorumasiKur, so no event from the dying player reaches
    // yenidenBaglan.
    if (_oynatici)
        _oynatici->disconnect(this);
    // The interlace watch was given a pointer to the player, so it is released and destroyed
    // before the player is.
    if (_orguDenetimi)
        _orguDenetimi->birak();
    // Stops playback. The view may still hold the player for a moment: it lets go through its
    // QPointer when the player is destroyed.
    _orguDenetimi.reset();
    if (_oynatici) {
        _oynatici.reset();
        emit oynaticiDegisti();
    }
}

Oynatici &CanliOynatma::_oynaticiAl()
{
    if (!_oynatici) {
        // The player is made with the live settings and the current buffer setting. The reconnect
        // options are set on it before any stream is opened through it.
        _oynatici = std::make_unique<Oynatici>(_kok->oynatici(OynaticiAyar::canli(_kok->ayar.tampon)));
        _kopmaAyarlari(*_oynatici);
        emit oynaticiDegisti();
    }
    return *_oynatici;
}

OrguDenetimi &CanliOynatma::_orgu()
{
    if (!_orguDenetimi)
        _orguDenetimi = std::make_unique<OrguDenetimi>(&_oynaticiAl(), _saat);
    return *_orguDenetimi;
}

void CanliOynatma::oynayaniKoy(const Kanal &kanal, const QString &katId)
{
    // Choosing the same channel again, or the first channel ever, leaves the previous channel as
    // it was.
    if (oynayan && oynayan->sidBayt() != kanal.sidBayt()) {
        oncekiKanal = oynayan->sid();
        oncekiKat = oynayanKat;
    }
    oynayan = kanal;
    oynayanKat = katId;
    duraklatildi = false;
    // QVariant values are not compared, so this flag alone makes yayinla emit oynayanDegisti once.
    _oynayanYeni = true;
}

void CanliOynatma::ac(const Kanal &kanal)
{
    goruntuBilgisi.clear();
    _goruntuOku();
    baglanma.sifirla();
    // Both times restart: the watchdog counts its limit from this open, and a reconnect within 1.5
    // s of it is ignored.
    konumZamani = sonAcilis = _saat.simdi();
    // Zero means no progress yet, which picks the longer 20 s stall limit in bekci.
    sonKonum = 0;
    // Not awaited; the open's result is not used here.
    _ac(kanal);
}

void CanliOynatma::yayinla()
{
    if (_oynayanYeni) {
        _oynayanYeni = false;
        emit oynayanDegisti();
    }
    degistiyseYayinla(duraklatildi, _yayinDuraklatildi, this, &CanliOynatma::duraklatildiDegisti);
    degistiyseYayinla(goruntuBilgisi, _yayinGoruntuBilgisi, this, &CanliOynatma::goruntuBilgisiDegisti);
    degistiyseYayinla(denemeSayisi, _yayinDenemeSayisi, this, &CanliOynatma::denemeSayisiDegisti);
}

QCoro::Task<bool> CanliOynatma::_ac(Kanal kanal)
{
    // An older open that finishes later sees a different number and does not start an interlace
    // watch.
    const quint64 nesil = ++_acilisNesli;
    // The object can be destroyed while the open is awaited; `ben` is checked before any member is
    // touched.
    QPointer<CanliOynatma> ben(this);
    Oynatici &o = _oynaticiAl();
    const std::optional<Xtream> &istemci = _kok->veri.istemci();
    // Without a client there is no stream address, so false is returned without opening anything.
    if (!istemci)
        co_return false;
    QCoro::Task<bool> acilis = o.ac(istemci->yayinAdresi(kanal, _kok->ayar.bicim), Oynatici::varsayilanBasliklar(),
                                    std::nullopt, Oynatici::canliAcilis());
    const bool tamam = co_await acilis;
    if (!ben || !_acik || nesil != _acilisNesli)
        co_return false;
    // A new watch for every open; it supersedes the previous one.
    _orgu().basla();
    co_return tamam;
}

void CanliOynatma::oynatDuraklat()
{
    if (!oynayan || !_oynatici)
        return;
    _oynatici->oynatDuraklat();
    // The flag is flipped here, not read back from the player.
    duraklatildi = !duraklatildi;
    yayinla();
}

void CanliOynatma::sessiz()
{
    Oynatici &o = _oynaticiAl();
    // The volume before muting is remembered. Unmuting restores it, or 100 if the remembered value
    // is not above 0. For example, a volume of 60 is stored when muting, and the next press sets
    // 60 again.
    if (o.ses() > 0) {
        oncekiSes = o.ses();
        o.sesAyarla(0);
        _kok->bildirim.bildir(dil(QStringLiteral("Ses kapalı")));
    } else {
        o.sesAyarla(oncekiSes > 0 ? oncekiSes : 100);
        _kok->bildirim.bildir(dil(QStringLiteral("Ses açık")));
    }
    yayinla();
}

void CanliOynatma::sesDili()
{
    const QList<MedyaIzi> izler = _oynatici ? IzEtiketi::gercekler(_oynatici->sesIzleri()) : QList<MedyaIzi>{};
    if (izler.size() <= 1) {
        _kok->bildirim.bildir(dil(QStringLiteral("Bu kanalda tek ses dili var")));
        return;
    }
    // If the current track is not among them, yer stays -1 and (-1 + 1) % size picks the first.
    // Otherwise the next track is chosen with wrap-around: with 3 tracks and the current at 2,
    // track 0 is chosen.
    int yer = -1;
    for (int i = 0; i < izler.size(); ++i)
        if (izler[i].id == _oynatici->sesIzi())
            yer = i;
    const MedyaIzi &sonraki = izler[(yer + 1) % izler.size()];
    _oynatici->sesIziSec(sonraki.id);
    _kok->bildirim.bildir(dil(QStringLiteral("Ses: {0}"), {IzEtiketi::etiket(sonraki, IzEtiketi::Bicim::DilKodu)}));
}

void CanliOynatma::_goruntuOku()
{
    _goruntuZamanlayici.durdur();
    _goruntuSayac = 0;
    // Bumping the generation makes any tick still awaiting a property read stale.
    const quint64 nesil = ++_goruntuNesli;
    _goruntuZamanlayici.baslat(1500ms, [this, nesil] { _goruntuTik(nesil); }, true);
}

QCoro::Task<> CanliOynatma::_goruntuTik(quint64 nesil)
{
    // Ticks are counted; the ninth stops the timer, and so does a released playback.
    if (!_acik || ++_goruntuSayac > 8) {
        _goruntuZamanlayici.durdur();
        co_return;
    }
    // No picture size yet: this tick ends and a later one tries again.
    if (!_oynatici || _oynatici->genislik() <= 0 || _oynatici->yukseklik() <= 0)
        co_return;
    const int w = _oynatici->genislik();
    const int h = _oynatici->yukseklik();
    QPointer<CanliOynatma> ben(this);
    // Rechecked after each await: the object is alive, not released, still has a player, and the
    // readout has not been restarted.
    auto gecerli = [&] { return ben && _acik && _oynatici && nesil == _goruntuNesli; };
    QCoro::Task<std::optional<double>> tahmin = _oynatici->sayiOku(QStringLiteral("estimated-vf-fps"));
    std::optional<double> fps = co_await tahmin;
    if (!gecerli())
        co_return;
    // mpv's frame-rate estimate is used first, then the rate the container declares. The negated
    // comparison also rejects NaN.
    if (!fps || !(*fps > 0)) {
        QCoro::Task<std::optional<double>> kap = _oynatici->sayiOku(QStringLiteral("container-fps"));
        fps = co_await kap;
        if (!gecerli())
            co_return;
    }
    const bool fpsVar = fps && *fps > 0;
    // For example, 1920×1080 at 24.97 fps reads "1920×1080 · 25 fps"; without a rate only the size
    // is shown.
    QString metin = QString::number(w) + u'×' + QString::number(h);
    if (fpsVar)
        metin += QStringLiteral(" · ") + QString::number(std::lround(*fps)) + QStringLiteral(" fps");
    if (metin != goruntuBilgisi) {
        goruntuBilgisi = metin;
        yayinla();
    }
    // A known rate makes the readout final. Without one, ticking goes on until the cap.
    if (fpsVar)
        _goruntuZamanlayici.durdur();
}

void CanliOynatma::kopmaKorumasiKur()
{
    // Makes the player if needed, so the connections land on the player birak later disconnects.
    Oynatici &o = _oynaticiAl();
    // Queued: a reopen starts after the player has finished handling the event that caused it.
    connect(&o, &Oynatici::bittiDegisti, this, [this](bool bitti) {
        if (bitti)
            yenidenBaglan(QStringLiteral("bitti"));
    }, Qt::QueuedConnection);
    connect(&o, &Oynatici::hata, this, [this] { yenidenBaglan(QStringLiteral("hata")); }, Qt::QueuedConnection);
    connect(&o, &Oynatici::oynuyorDegisti, this, [this](bool oynuyor) {
        if (oynuyor && oynayan)
            Iz::yaz(QStringLiteral("live-playing ") + oynayan->sid());
    });
    // bekci runs from this 2 s timer, on the injected clock.
    _bekciZamanlayici.baslat(2s, [this] { bekci(); }, true);
}

// ffmpeg reconnect options for both the stream and the demuxer, plus HLS segment retry counts for
// the demuxer, along with mpv's 10 s network timeout.
void CanliOynatma::_kopmaAyarlari(Oynatici &o)
{
    // Each on its own; a failure only means the option does not take effect.
    o.ozellikYaz(QStringLiteral("network-timeout"), QStringLiteral("10"));
    o.ozellikYaz(QStringLiteral("stream-lavf-o"),
                 QStringLiteral("reconnect=1,reconnect_streamed=1,reconnect_on_network_error=1,reconnect_delay_max=4"));
    o.ozellikYaz(QStringLiteral("demuxer-lavf-o"),
                 QStringLiteral("reconnect=1,reconnect_streamed=1,reconnect_on_network_error=1,reconnect_delay_max=4,"
                                "seg_max_retry=3,m3u8_hold_counters=10"));
}

void CanliOynatma::bekci()
{
    const auto t = _saat.simdi();
    // While no progress is possible, konumZamani follows the clock, so after a pause the stall
    // time counts from the resume, not from the pause.
    if (!_acik || !oynayan || duraklatildi || !_oynatici) {
        konumZamani = t;
        return;
    }
    const double p = _oynatici->konum();
    if (p == sonKonum) {
        // No progress since the open gets longer than a stream that froze after playing.
        const int sinir = sonKonum == 0 ? 20 : 8;
        // konumZamani is not reset here; later ticks call again, and yenidenBaglan's guards drop
        // them while an attempt is under way.
        if (duration_cast<seconds>(t - konumZamani).count() >= sinir)
            yenidenBaglan(QStringLiteral("takıldı"));
    } else {
        sonKonum = p;
        konumZamani = t;
        // Progress more than 30 s after the last open counts as recovered: the attempts reset, so
        // the next failure starts at the shortest wait again. For example, reopened at 100 s and
        // moving at 131 s.
        if (baglanma.deneme > 0 && duration_cast<seconds>(t - sonAcilis).count() > 30) {
            baglanma.sifirla();
            yayinla();
        }
    }
}

void CanliOynatma::yenidenBaglan(const QString &neden)
{
    if (!oynayan || duraklatildi || baglaniyor || !_acik)
        return;
    if (_saat.simdi() - sonAcilis < 1500ms)
        return;
    // Set before the wait and cleared only in _yenidenAc, so attempts never overlap.
    baglaniyor = true;
    // A copy; the reopen compares it with whatever is playing then, so a channel change during the
    // wait cancels the reopen.
    const Kanal ch = *oynayan;
    // The wait comes from canliPlan (0, 2, 4, 8, then 16 s), in whole seconds.
    const int bekleme = int(duration_cast<seconds>(baglanma.sonraki()).count());
    qCInfo(lcCanli).noquote() << QStringLiteral("canlı: yeniden bağlanılıyor (%1, %2. deneme, %3 sn)")
                                     .arg(neden).arg(baglanma.deneme).arg(bekleme);
    emit baglantiDenemesi(neden, baglanma.deneme, bekleme);
    yayinla();
    if (baglanma.haberVer())
        _kok->bildirim.bildir(dil(QStringLiteral("Bağlantı yenileniyor…")));
    baglanma.bekle(seconds(bekleme), [this, ch] { _yenidenAc(ch); });
}

QCoro::Task<> CanliOynatma::_yenidenAc(Kanal kanal)
{
    // A channel change, a pause or a release during the wait skips the reopen. baglaniyor is still
    // cleared so that later failures can start an attempt.
    if (_acik && oynayan && oynayan->sidBayt() == kanal.sidBayt() && !duraklatildi) {
        QPointer<CanliOynatma> ben(this);
        // The times restart as in ac, but the back-off is not reset, so the next failure waits
        // longer.
        konumZamani = sonAcilis = _saat.simdi();
        sonKonum = 0;
        // A failed open shows nothing: the watchdog or the error event starts the next attempt.
        QCoro::Task<bool> acilis = _ac(kanal);
        co_await acilis;
        // Destroyed during the open: no member may be touched, and baglaniyor is left alone.
        if (!ben)
            co_return;
    }
    baglaniyor = false;
}

// The live TV screen's playback: opening a channel, stepping channels, going back, the reconnect
// protection (stall watchdog, end and error events, back-off), the picture readout and sound.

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

#include <QPointer>

#include <algorithm>
#include <cmath>

using namespace std::chrono_literals;
using std::chrono::duration_cast;
using std::chrono::seconds;

void CanliEkran::_oynat()
{
    if (kanalListe().isEmpty())
        return;
    kanalIndeks = std::clamp(kanalIndeks, 0, int(kanalListe().size()) - 1);
    const Kanal c = kanalListe()[kanalIndeks];
    if (oynayan && oynayan->sidBayt() != c.sidBayt()) {
        oncekiKanal = oynayan->sid();
        oncekiKat = oynayanKat;
    }
    oynayan = c;
    oynayanKat = _kat().id;
    duraklatildi = false;
    emit degisti();
    _bilgiAc();
    // Adult channels never become the last channel nor enter the recent list.
    if (!kok().veri.yetiskinKanal(c))
        kok().duzen.izlendi(c.sid());
    goruntuBilgisi.clear();
    _goruntuOku();
    denemeSayisi = 0;
    konumZamani = sonAcilis = _saatKaynagi.simdi();
    sonKonum = 0;
    _ac(c);
    // The short guide afresh, and the listing too while the panel is open.
    rehber.oynuyor(c, akisAcik);
}

QCoro::Task<bool> CanliEkran::_ac(Kanal kanal)
{
    const quint64 nesil = ++_acilisNesli;
    QPointer<CanliEkran> ben(this);
    Oynatici &o = _oynaticiAl();
    const std::optional<Xtream> &istemci = kok().veri.istemci();
    if (!istemci)
        co_return false;
    QCoro::Task<bool> acilis = o.ac(istemci->yayinAdresi(kanal, kok().ayar.bicim), Oynatici::varsayilanBasliklar(),
                                    std::nullopt, Oynatici::canliAcilis());
    const bool tamam = co_await acilis;
    if (!ben || !_gosteriliyor || nesil != _acilisNesli)
        co_return false;
    // A new watch for every open; it supersedes the previous one.
    _orgu().basla();
    co_return tamam;
}

void CanliEkran::_kanalDegis(int delta)
{
    if (kanalListe().isEmpty())
        return;
    // Stepping stays in the category the playing channel was started in.
    if (oynayanKat && *oynayanKat != _kat().id) {
        const int kat = _katYeri(*oynayanKat);
        if (kat >= 0) {
            katIndeks = kat;
            _kanallariKur();
            const int yer = oynayan ? _kanalYeri(oynayan->sid()) : -1;
            kanalIndeks = std::max(yer, 0);
            if (kanalListe().isEmpty()) {
                emit degisti();
                return;
            }
        }
    }
    const int n = int(kanalListe().size());
    kanalIndeks = ((kanalIndeks + delta) % n + n) % n;
    _oynat();
    _gorunurYap();
}

void CanliEkran::_geriCagir()
{
    if (!oncekiKanal) {
        kok().bildirim.bildir(dil(QStringLiteral("Önceki kanal yok")));
        return;
    }
    if (_konumla(*oncekiKanal, oncekiKat)) {
        _oynat();
        _gorunurYap();
    } else {
        kok().bildirim.bildir(dil(QStringLiteral("Önceki kanal listede yok")));
    }
}

void CanliEkran::oynatDuraklat()
{
    if (!oynayan || !_oynatici)
        return;
    _oynatici->oynatDuraklat();
    duraklatildi = !duraklatildi;
    emit degisti();
}

void CanliEkran::_sessiz()
{
    Oynatici &o = _oynaticiAl();
    if (o.ses() > 0) {
        oncekiSes = o.ses();
        o.sesAyarla(0);
        kok().bildirim.bildir(dil(QStringLiteral("Ses kapalı")));
    } else {
        o.sesAyarla(oncekiSes > 0 ? oncekiSes : 100);
        kok().bildirim.bildir(dil(QStringLiteral("Ses açık")));
    }
    emit degisti();
}

void CanliEkran::_sesDili()
{
    const QList<MedyaIzi> izler = _oynatici ? IzEtiketi::gercekler(_oynatici->sesIzleri()) : QList<MedyaIzi>{};
    if (izler.size() <= 1) {
        kok().bildirim.bildir(dil(QStringLiteral("Bu kanalda tek ses dili var")));
        return;
    }
    int yer = -1;
    for (int i = 0; i < izler.size(); ++i)
        if (izler[i].id == _oynatici->sesIzi())
            yer = i;
    const MedyaIzi &sonraki = izler[(yer + 1) % izler.size()];
    _oynatici->sesIziSec(sonraki.id);
    kok().bildirim.bildir(dil(QStringLiteral("Ses: {0}"), {IzEtiketi::etiket(sonraki, IzEtiketi::Bicim::DilKodu)}));
}

void CanliEkran::_goruntuOku()
{
    goruntuZamanlayici.durdur();
    _goruntuSayac = 0;
    const quint64 nesil = ++_goruntuNesli;
    goruntuZamanlayici.baslat(1500ms, [this, nesil] { _goruntuTik(nesil); }, true);
}

QCoro::Task<> CanliEkran::_goruntuTik(quint64 nesil)
{
    if (!_gosteriliyor || ++_goruntuSayac > 8) {
        goruntuZamanlayici.durdur();
        co_return;
    }
    if (!_oynatici || _oynatici->genislik() <= 0 || _oynatici->yukseklik() <= 0)
        co_return;
    const int w = _oynatici->genislik();
    const int h = _oynatici->yukseklik();
    QPointer<CanliEkran> ben(this);
    auto gecerli = [&] { return ben && _gosteriliyor && _oynatici && nesil == _goruntuNesli; };
    QCoro::Task<std::optional<double>> tahmin = _oynatici->sayiOku(QStringLiteral("estimated-vf-fps"));
    std::optional<double> fps = co_await tahmin;
    if (!gecerli())
        co_return;
    if (!fps || !(*fps > 0)) {
        QCoro::Task<std::optional<double>> kap = _oynatici->sayiOku(QStringLiteral("container-fps"));
        fps = co_await kap;
        if (!gecerli())
            co_return;
    }
    const bool fpsVar = fps && *fps > 0;
    QString metin = QString::number(w) + u'×' + QString::number(h);
    if (fpsVar)
        metin += QStringLiteral(" · ") + QString::number(std::lround(*fps)) + QStringLiteral(" fps");
    if (metin != goruntuBilgisi) {
        goruntuBilgisi = metin;
        emit degisti();
    }
    if (fpsVar)
        goruntuZamanlayici.durdur();
}

void CanliEkran::_kopmaKorumasiKur()
{
    Oynatici &o = _oynaticiAl();
    // Queued: a reopen starts after the player has finished handling the event that caused it.
    connect(&o, &Oynatici::bittiDegisti, this, [this](bool bitti) {
        if (bitti)
            _yenidenBaglan(QStringLiteral("bitti"));
    }, Qt::QueuedConnection);
    connect(&o, &Oynatici::hata, this, [this] { _yenidenBaglan(QStringLiteral("hata")); }, Qt::QueuedConnection);
    connect(&o, &Oynatici::oynuyorDegisti, this, [this](bool oynuyor) {
        if (oynuyor && oynayan)
            Iz::yaz(QStringLiteral("live-playing ") + oynayan->sid());
    });
    bekciZamanlayici.baslat(2s, [this] { _bekci(); }, true);
}

void CanliEkran::_kopmaAyarlari(Oynatici &o)
{
    // Each on its own; a failure only means the option does not take effect.
    o.ozellikYaz(QStringLiteral("network-timeout"), QStringLiteral("10"));
    o.ozellikYaz(QStringLiteral("stream-lavf-o"),
                 QStringLiteral("reconnect=1,reconnect_streamed=1,reconnect_on_network_error=1,reconnect_delay_max=4"));
    o.ozellikYaz(QStringLiteral("demuxer-lavf-o"),
                 QStringLiteral("reconnect=1,reconnect_streamed=1,reconnect_on_network_error=1,reconnect_delay_max=4,"
                                "seg_max_retry=3,m3u8_hold_counters=10"));
}

void CanliEkran::_bekci()
{
    const auto t = _saatKaynagi.simdi();
    if (!_gosteriliyor || !oynayan || duraklatildi || !_oynatici) {
        konumZamani = t;
        return;
    }
    const double p = _oynatici->konum();
    if (p == sonKonum) {
        // No progress since the open gets longer than a stream that froze after playing.
        const int sinir = sonKonum == 0 ? 20 : 8;
        if (duration_cast<seconds>(t - konumZamani).count() >= sinir)
            _yenidenBaglan(QStringLiteral("takıldı"));
    } else {
        sonKonum = p;
        konumZamani = t;
        if (denemeSayisi > 0 && duration_cast<seconds>(t - sonAcilis).count() > 30) {
            denemeSayisi = 0;
            emit degisti();
        }
    }
}

QCoro::Task<> CanliEkran::_yenidenBaglan(QString neden)
{
    if (!oynayan || duraklatildi || baglaniyor || !_gosteriliyor)
        co_return;
    if (_saatKaynagi.simdi() - sonAcilis < 1500ms)
        co_return;
    baglaniyor = true;
    const int n = denemeSayisi;
    const Kanal ch = *oynayan;
    const int bekleme = n == 0 ? 0 : 1 << std::min(n, 4);
    denemeSayisi = n + 1;
    qCInfo(lcCanli).noquote() << QStringLiteral("canlı: yeniden bağlanılıyor (%1, %2. deneme, %3 sn)")
                                     .arg(neden).arg(denemeSayisi).arg(bekleme);
    emit baglantiDenemesi(neden, denemeSayisi, bekleme);
    emit degisti();
    if (denemeSayisi >= 2)
        kok().bildirim.bildir(dil(QStringLiteral("Bağlantı yenileniyor…")));

    QPointer<CanliEkran> ben(this);
    if (bekleme > 0) {
        QCoro::Task<> bekle = _saatKaynagi.bekle(seconds(bekleme));
        co_await bekle;
        if (!ben)
            co_return;
    }
    if (_gosteriliyor && oynayan && oynayan->sidBayt() == ch.sidBayt() && !duraklatildi) {
        konumZamani = sonAcilis = _saatKaynagi.simdi();
        sonKonum = 0;
        // A failed open shows nothing: the watchdog or the error event starts the next attempt.
        QCoro::Task<bool> acilis = _ac(ch);
        co_await acilis;
        if (!ben)
            co_return;
    }
    baglaniyor = false;
}

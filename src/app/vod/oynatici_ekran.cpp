/*
 * Runs one player page. setIstek and setDinleyici fill in the playlist first; baslat then creates
 * the Oynatici, its OrguDenetimi and two clock timers, connects the player's signals to the page
 * state, and opens the start item. Every open goes through _ac, which numbers it in _acNesli so
 * that a coroutine finishing after a newer open or after kapat drops its result. Keys, the slider
 * and the menus act on the player and show the bars again; _gizle hides them only while playing.
 * The position is written to the watch record on the save timer, on item changes, at the end and
 * on close; the destructor calls kapat, which runs only once.
 */
#include "oynatici_ekran.h"
#include "kok.h"

#include "ayar.h"
#include "bildirim.h"
#include "dil.h"
#include "gezgin.h"
#include "iz.h"
#include "iz_etiketi.h"
#include "izleme.h"
#include "oynatici.h"
#include "orgu_denetimi.h"
#include "pencere.h"
#include "saat.h"
#include "sure_yaz.h"

#include <cmath>

using namespace std::chrono_literals;

namespace {

// Delay before the bars hide, the interval between position saves, and how long a player error
// waits before the error box appears.
constexpr auto gizlemeSuresi = 3s;
constexpr auto kayitAraligi = 10s;
constexpr auto hataSuresi = 4s;

} // namespace

// The real clock unless saatKur replaces it; the timers are built on *_saat in baslat, so a test
// clock must be set before that.
OynaticiEkran::OynaticiEkran(QObject *parent)
    : Ekran(parent)
    , _saat(&Saat::gercek())
{
}

OynaticiEkran::OynaticiEkran(Kok &kok, QObject *parent)
    : OynaticiEkran(parent)
{
    kokuKur(kok);
}

OynaticiEkran::~OynaticiEkran()
{
    kapat();
}

void OynaticiEkran::setIstek(const OynatmaIstegi &istek)
{
    // Once playback has started, a new request is ignored.
    if (_basladi)
        return;
    _parcalar = istek.parcalar;
    _baslangic = istek.baslangic;
    _konum = istek.konum;
    emit parcaDegisti();
}

void OynaticiEkran::setDinleyici(QObject *d)
{
    _dinleyici = d;
    emit parcaDegisti();
}

QString OynaticiEkran::baslik() const
{
    // The index check matters before baslat, when the playlist may still be empty.
    return _i < _parcalar.size() ? _parcalar.at(_i).baslik : QString();
}

QString OynaticiEkran::altBaslik() const
{
    return _i < _parcalar.size() ? _parcalar.at(_i).altBaslik : QString();
}

QString OynaticiEkran::hata() const
{
    // _hata holds the source text and is translated on every read.
    return _hata.isEmpty() ? QString() : dil(_hata);
}

void OynaticiEkran::baslat()
{
    // Starts at most once, never after kapat, and not at all with an empty playlist.
    if (_basladi || _kapandi || _parcalar.isEmpty())
        return;
    _basladi = true;
    // Clamps the start index: 7 with three items gives 2, and -1 gives 0.
    _i = qBound(0, _baslangic, int(_parcalar.size()) - 1);

    _p = new Oynatici(kok().oynatici(OynaticiAyar::video(kok().ayar.tampon)), this);
    _orgu = new OrguDenetimi(_p, *_saat, this);
    _gizleZamanlayici.emplace(*_saat);
    _kayitZamanlayici.emplace(*_saat);
    // Caches the volume so _ses and sessiz can step from it without asking the player.
    _sesDegeri = _p->ses();

    connect(_p, &Oynatici::bittiDegisti, this, [this](bool bitti) {
        if (bitti)
            _sonaGeldi();
    });
    connect(_p, &Oynatici::hata, this, [this] { _hataBekle(); });
    connect(_p, &Oynatici::sureDegisti, this, [this](double sure) {
        // A known duration means the stream opened after all, so a shown error box is removed.
        if (sure > 0 && !_hata.isEmpty()) {
            _hata.clear();
            emit durumDegisti();
        }
    });
    // Every play or pause change re-arms the hide timer; _gizle decides when it fires.
    connect(_p, &Oynatici::oynuyorDegisti, this, [this] {
        emit durumDegisti();
        _gizleKur();
    });
    connect(_p, &Oynatici::sesDegisti, this, [this](double ses) { _sesDegeri = ses; });
    emit oynaticiDegisti();
    emit parcaDegisti();

    _kayitZamanlayici->baslat(kayitAraligi, [this] { _konumKaydet(); }, true);
    _ac(_konum);
}

void OynaticiEkran::kapat()
{
    if (_kapandi)
        return;
    // Set first so that handlers running during the teardown, such as _sonaGeldi or the
    // coroutines, see the page as closed.
    _kapandi = true;
    // Saves while the player still exists, since it is deleted below.
    if (_p)
        _konumKaydet();
    // Any _acilis still waiting now sees a different generation and discards its result.
    ++_acNesli;
    if (_gizleZamanlayici)
        _gizleZamanlayici->durdur();
    if (_kayitZamanlayici)
        _kayitZamanlayici->durdur();
    if (_orgu)
        _orgu->birak();
    if (_p) {
        // Disconnects before deleting, so no player signal can reach these handlers mid-teardown.
        disconnect(_p, nullptr, this, nullptr);
        Oynatici *p = std::exchange(_p, nullptr);
        // Emitted while _p is already null, so the property reads null before the object is
        // deleted.
        emit oynaticiDegisti();
        delete p;
    }
    delete std::exchange(_orgu, nullptr);
    if (kok().pencere.tam())
        kok().pencere.tamEkran(false);
}

void OynaticiEkran::_ac(std::optional<qint64> konum)
{
    if (!_p)
        return;
    // Clears the error and end states for the new open, so the message box disappears right away.
    _hata.clear();
    _sonaErdi = false;
    emit durumDegisti();
    // ++_acNesli tags this open; with two quick N presses the first open carries 2 and the second
    // 3, and the first one's result is dropped.
    _acilis(_parca().adres, konum, ++_acNesli);
    // The shared speed carries over to each newly opened item; normal speed needs no call.
    if (oynatmaHizi != 1.0)
        _p->hizAyarla(oynatmaHizi);
    _cubukGoster();
}

QCoro::Task<> OynaticiEkran::_acilis(QString adres, std::optional<qint64> konum, int nesil)
{
    // Tells whether the page was destroyed while the open was suspended.
    QPointer<OynaticiEkran> ben(this);
    std::optional<double> bas;
    if (konum)
        bas = double(*konum);
    auto acilis = _p->ac(adres, Oynatici::varsayilanBasliklar(), bas);
    const bool acildi = co_await std::move(acilis);
    // Gives up if the page is gone, a newer open or kapat changed the generation, or the grid
    // controller was already released.
    if (!ben || _acNesli != nesil || !_orgu)
        co_return;
    Iz::yaz(QStringLiteral("player-opened %1 %2")
                .arg(_i)
                .arg(acildi ? QStringLiteral("ok") : QStringLiteral("failed")));
    _orgu->basla();
}

void OynaticiEkran::_git(int i)
{
    if (!_p || i < 0 || i >= _parcalar.size())
        return;
    // Saves the item being left before _i moves on.
    _konumKaydet();
    _i = i;
    emit parcaDegisti();
    emit bolumDegisti(i);
    // The listener is optional and is called by slot name.
    if (_dinleyici)
        QMetaObject::invokeMethod(_dinleyici, "oynaticiBolumu", Q_ARG(int, i));
    // The new item resumes from its saved watch position.
    _ac(kok().izleme.konum(_parca().anahtar));
}

void OynaticiEkran::_konumKaydet(bool bitti)
{
    if (!_p)
        return;
    const double d = _p->sure();
    // No save while the duration is unknown (zero or less), for example before the stream has
    // opened.
    if (d <= 0)
        return;
    // At the end, the duration is written as the position, so the item counts as fully watched.
    kok().izleme.konumYaz(_parca().anahtar, bitti ? d : _p->konum(), d);
}

void OynaticiEkran::_sonaGeldi()
{
    if (_kapandi)
        return;
    _konumKaydet(true);
    Iz::yaz(QStringLiteral("player-ended %1").arg(_i));
    // Moves to the next item with a notice; only the last item reaches the end state below.
    if (_sonrakiVar()) {
        kok().bildirim.bildir(dil(QStringLiteral("Sonraki bölüm")));
        _git(_i + 1);
        return;
    }
    // The bars stay up at the end, because _gizle skips hiding while _sonaErdi is set.
    _sonaErdi = true;
    emit durumDegisti();
    if (!_cubukGorunur) {
        _cubukGorunur = true;
        emit cubukDegisti();
    }
}

QCoro::Task<> OynaticiEkran::_hataBekle()
{
    QPointer<OynaticiEkran> ben(this);
    auto bekleme = _saat->bekle(hataSuresi);
    co_await std::move(bekleme);
    if (!ben || _kapandi || !_p)
        co_return;
    // The error box appears only if the player still has no duration and is not playing four
    // seconds after the error.
    if (_p->sure() <= 0 && !_p->oynuyor()) {
        _hata = QStringLiteral("Video açılamadı");
        emit durumDegisti();
    }
}

void OynaticiEkran::_cubukGoster()
{
    if (!_cubukGorunur) {
        _cubukGorunur = true;
        emit cubukDegisti();
    }
    _gizleKur();
}

void OynaticiEkran::_gizleKur()
{
    if (_kapandi || !_gizleZamanlayici)
        return;
    _gizleZamanlayici->baslat(gizlemeSuresi, [this] { _gizle(); });
}

void OynaticiEkran::_gizle()
{
    // Hides only while playing, not dragging and not at the end, and only if the bars are
    // currently visible.
    if (_p && _p->oynuyor() && !_surukleniyor && !_sonaErdi && _cubukGorunur) {
        _cubukGorunur = false;
        emit cubukDegisti();
    }
}

void OynaticiEkran::_oynatDuraklat()
{
    if (!_p)
        return;
    _p->oynatDuraklat();
    Iz::yaz(QStringLiteral("player-play-pause"));
    _cubukGoster();
}

void OynaticiEkran::_sar(double delta)
{
    if (!_p)
        return;
    const double d = _p->sure();
    // Starts from the player's hedefKonum. For a 600 s video at 595 s, +10 gives 605, which is
    // clamped to 599. A negative target becomes 0, and with an unknown duration there is no upper
    // bound.
    double hedef = _p->hedefKonum() + delta;
    if (hedef < 0)
        hedef = 0;
    if (d > 0 && hedef > d)
        hedef = d - 1;
    _p->sar(hedef);
    _cubukGoster();
}

void OynaticiEkran::_ses(double delta)
{
    if (!_p)
        return;
    // Clamped to 0..100: 97 + 5 gives 100.
    const double v = qBound(0.0, _sesDegeri + delta, 100.0);
    sesAyarla(v);
    kok().bildirim.bildir(dil(QStringLiteral("Ses: {0}"), {qRound(v)}));
}

void OynaticiEkran::sessiz()
{
    // Does not remember the previous level: unmuting sets the volume to 100.
    sesAyarla(_sesDegeri > 0 ? 0 : 100);
}

void OynaticiEkran::sesAyarla(double ses)
{
    if (!_p)
        return;
    _sesDegeri = qBound(0.0, ses, 100.0);
    _p->sesAyarla(_sesDegeri);
}

QString OynaticiEkran::_hizAdi(double v)
{
    // Six significant digits, so 0.75 reads "0.75x" and 1.0 reads "1x".
    return QString::number(v, 'g', 6) + u'x';
}

void OynaticiEkran::_hizAyarla(double v)
{
    // The speed is static, so it applies to every player page from now on.
    oynatmaHizi = v;
    emit hizDegisti();
    if (_p)
        _p->hizAyarla(v);
    kok().bildirim.bildir(dil(QStringLiteral("Hız: {0}"), {_hizAdi(v)}));
    _cubukGoster();
}

void OynaticiEkran::_hizAdim(int adim)
{
    // Index 2 (normal) is used when the current speed is not in hizlar. From 1.5 (index 4), +1
    // gives 2.0; at 5.0, +1 stays at 5.0.
    int i = 2;
    for (int k = 0; k < int(hizlar.size()); ++k)
        if (hizlar[size_t(k)] == oynatmaHizi)
            i = k;
    i = qBound(0, i + adim, int(hizlar.size()) - 1);
    _hizAyarla(hizlar[size_t(i)]);
}

QVariantList OynaticiEkran::hizMenusu() const
{
    QVariantList l;
    for (double v : hizlar)
        l.append(QVariantMap{
            {QStringLiteral("yazi"), (v == oynatmaHizi ? QStringLiteral("✓ ") : QStringLiteral("    ")) + _hizAdi(v)
                                         + (v == 1.0 ? QStringLiteral("  (normal)") : QString())},
            {QStringLiteral("deger"), v}});
    return l;
}

QVariantList OynaticiEkran::izMenusu() const
{
    QVariantList l;
    // Without a player the menu is empty.
    if (!_p)
        return l;
    const auto satir = [&](const QString &yazi, const QString &tur, const QString &id = {}) {
        l.append(QVariantMap{{QStringLiteral("yazi"), yazi}, {QStringLiteral("tur"), tur}, {QStringLiteral("id"), id}});
    };
    const auto isaret = [](bool secili) { return secili ? QStringLiteral("✓ ") : QStringLiteral("    "); };
    const QList<MedyaIzi> a = IzEtiketi::gercekler(_p->sesIzleri()), t = IzEtiketi::gercekler(_p->altyaziIzleri());
    const QString ses = _p->sesIzi(), altyazi = _p->altyaziIzi();

    satir(dil(QStringLiteral("SES")), QStringLiteral("baslik"));
    // With no audio tracks a passive "Tek ses" line appears; "Otomatik" is offered only with more
    // than one track.
    if (a.isEmpty())
        satir(dil(QStringLiteral("Tek ses")), QStringLiteral("pasif"));
    if (a.size() > 1)
        satir(dil(QStringLiteral("{0}Otomatik"), {isaret(ses == QLatin1String("auto"))}), QStringLiteral("ses"),
              QStringLiteral("auto"));
    for (const MedyaIzi &iz : a)
        satir(isaret(ses == iz.id) + IzEtiketi::etiket(iz, IzEtiketi::Bicim::DilAdi), QStringLiteral("ses"), iz.id);
    satir({}, QStringLiteral("ayirici"));
    satir(dil(QStringLiteral("ALTYAZI")), QStringLiteral("baslik"));
    // Subtitle "Otomatik" needs at least one track, while "Kapalı" is always listed.
    if (!t.isEmpty())
        satir(dil(QStringLiteral("{0}Otomatik"), {isaret(altyazi == QLatin1String("auto"))}), QStringLiteral("altyazi"),
              QStringLiteral("auto"));
    satir(dil(QStringLiteral("{0}Kapalı"), {isaret(altyazi == QLatin1String("no"))}), QStringLiteral("altyazi"),
          QStringLiteral("no"));
    for (const MedyaIzi &iz : t)
        satir(isaret(altyazi == iz.id) + IzEtiketi::etiket(iz, IzEtiketi::Bicim::DilAdi), QStringLiteral("altyazi"),
              iz.id);
    return l;
}

void OynaticiEkran::izSec(const QString &tur, const QString &id)
{
    if (!_p)
        return;
    if (tur == QLatin1String("ses"))
        _p->sesIziSec(id);
    else if (tur == QLatin1String("altyazi"))
        _p->altyaziIziSec(id);
}

void OynaticiEkran::_tamEkran()
{
    kok().pencere.degistir();
    // Once the window has finished switching, asks the view to take the keyboard focus back,
    // unless the page was closed in the meantime.
    _tamEkranBekle();
}

QCoro::Task<> OynaticiEkran::_tamEkranBekle()
{
    QPointer<OynaticiEkran> ben(this);
    auto bekle = kok().pencere.bekle();
    co_await std::move(bekle);
    if (ben && !_kapandi)
        emit odakIste();
}

void OynaticiEkran::_geri()
{
    if (_kapandi)
        return;
    // In full screen, the first back only leaves full screen; the next one closes the page.
    if (kok().pencere.tamMi()) {
        kok().pencere.tamEkran(false);
        return;
    }
    // Closes first so that the position is saved and the player released before listeners and the
    // navigator react.
    kapat();
    Iz::yaz(QStringLiteral("player-closed"));
    emit kapatildi();
    kok().gezgin.kapat();
}

bool OynaticiEkran::kapanabilir()
{
    // Returns false so the navigator does not close the page itself; _geri closes it through
    // gezgin.
    _geri();
    return false;
}

void OynaticiEkran::oranDegistir()
{
    const QString oran = kok().ayar.sonrakiOran();
    kok().bildirim.bildir(dil(QStringLiteral("Görüntü: {0}"), {Ayar::oranAdi(oran)}));
}

bool OynaticiEkran::_tus(int tus, int degistiriciler)
{
    // Shift turns the 10 s seek into a 60 s one.
    const bool shift = degistiriciler & Qt::ShiftModifier;
    switch (tus) {
    case Qt::Key_Space:
    case Qt::Key_K:
    case Qt::Key_MediaTogglePlayPause:
    case Qt::Key_MediaPlay:
    case Qt::Key_MediaPause:
        _oynatDuraklat();
        return true;
    case Qt::Key_Left:
        _sar(shift ? -60 : -10);
        return true;
    case Qt::Key_Right:
        _sar(shift ? 60 : 10);
        return true;
    case Qt::Key_Up:
        _ses(5);
        return true;
    case Qt::Key_Down:
        _ses(-5);
        return true;
    case Qt::Key_F:
    case Qt::Key_F11:
        _tamEkran();
        return true;
    case Qt::Key_O:
        oranDegistir();
        return true;
    case Qt::Key_Period:
    case Qt::Key_Greater:
    case Qt::Key_BracketRight:
        _hizAdim(1);
        return true;
    case Qt::Key_Comma:
    case Qt::Key_Less:
    case Qt::Key_BracketLeft:
        _hizAdim(-1);
        return true;
    case Qt::Key_0:
        _hizAyarla(1.0);
        return true;
    case Qt::Key_M:
        sessiz();
        return true;
    case Qt::Key_N:
        // On the last item N is reported unhandled so the key can go elsewhere.
        if (!_sonrakiVar())
            return false;
        _git(_i + 1);
        return true;
    case Qt::Key_Escape:
    case Qt::Key_Backspace:
        _geri();
        return true;
    default:
        return false;
    }
}

void OynaticiEkran::surukleBasla(double ms)
{
    _surukleniyor = true;
    _surukleDeger = ms;
    emit surukleDegisti();
}

void OynaticiEkran::surukle(double ms)
{
    if (!_surukleniyor)
        return;
    _surukleDeger = ms;
    emit surukleDegisti();
}

void OynaticiEkran::surukleBitir(double ms)
{
    // Milliseconds are rounded and then turned into seconds: 65432.6 becomes 65.433 s.
    if (_p)
        _p->sar(std::round(ms) / 1000.0);
    _surukleniyor = false;
    _surukleDeger = ms;
    emit surukleDegisti();
    // The hide timer is re-armed because _gizle does nothing while dragging.
    _gizleKur();
    emit odakIste();
}

void OynaticiEkran::mesajDugmesi()
{
    if (!_p)
        return;
    // After the end the item opens again with no start position; after an error it retries at the
    // current position in whole seconds (83.9 gives 83).
    if (_sonaErdi) {
        _ac(std::nullopt);
        return;
    }
    const double p = _p->konum();
    _ac(p > 0 ? std::optional<qint64>(qint64(p)) : std::nullopt);
}

QString OynaticiEkran::_sure(double ms)
{
    // Rounds before dividing: 59999.6 ms gives 60000, then 60 s, shown as "01:00".
    return sureYaz(qint64(std::llround(ms)) / 1000);
}

/*
 * Runs the radio screen: category and station lists from the catalogue, its own player, and a
 * reconnect cycle. kur() must run first, since it creates _listeler and _oynatici, which almost
 * every method uses. Keys and clicks move the indices and call _cal, which records the station,
 * saves it as the last one and opens its stream. Player events arrive queued in _caliyorDegisti
 * and the connected lambdas, which lead to _koptu. _koptu either looks again after 3 s or takes
 * the next wait from _baglanma and reopens the same station with _cal(…, true). Twenty seconds of
 * unbroken playing resets the schedule, guarded by _calmaNo.
 */
#include "radyo_ekran.h"
#include "kok.h"

#include "ayar.h"
#include "gezgin.h"
#include "iz.h"
#include "oynatici.h"
#include "saat.h"
#include "satir_kaydirma.h"
#include "veri.h"

#include <QLoggingCategory>
#include <QPointer>

#include <functional>

#include <qcorotask.h>

using namespace std::chrono_literals;

Q_LOGGING_CATEGORY(lcRadyo, "velmora.radio")

namespace {

// A drop this soon after opening is looked at again before it counts as an attempt.
constexpr auto yeniAcilis = 3s;
// Playing this long without a break starts the schedule again from its first step.
constexpr auto saglamCalma = 20s;

// Waits of 1, 2, 4, 8 and then 15 s; the message from the fourth attempt on.
BaglantiPlani radyoPlan()
{
    return {{1s, 2s, 4s, 8s, 15s}, 4};
}

QString baglantiKoptu()
{
    return QStringLiteral("Bağlantı koptu, yeniden bağlanıyor…");
}

// The 20-second check after playing started; it needs the screen and the same stretch of playing.
QCoro::Task<> saglamlikDenetle(Saat &saat, QPointer<RadyoEkran> ekran, std::function<void()> is)
{
    const std::chrono::milliseconds sure = saglamCalma;
    auto bekleme = saat.bekle(sure);
    co_await std::move(bekleme);
    // The QPointer is null once the screen is destroyed during the wait, so `is` never runs on a
    // deleted screen. Whether playing went on is checked inside `is`.
    if (ekran)
        is();
}

} // namespace

RadyoEkran::RadyoEkran(QObject *parent)
    : Ekran(parent)
    , _saat(Saat::gercek())
    , _baglanma(radyoPlan(), _saat)
{
}

RadyoEkran::RadyoEkran(Kok &kok, Saat &saat, QObject *parent)
    : Ekran(parent)
    , _saat(saat)
    , _baglanma(radyoPlan(), saat)
{
    kokuKur(kok);
}

void RadyoEkran::kur()
{
    _listeler.emplace(kok().veri);
    _oynatici = std::make_unique<Oynatici>(kok().oynatici(OynaticiAyar::radyo()));
    // Gives _koptu's 3-second window a starting point even before the first station is opened.
    _sonAcilis = _saat.simdi();
    // Applies the volume and stream options and connects the player's signals; it needs _oynatici
    // to exist.
    _kur();
    // The highlight starts on the station played last, when "Tümü" still holds it.
    if (!kok().ayar.sonRadyo.isEmpty())
        _istIndeks = qMax(0, RadyoListesi::sira(_listeler->istasyonlar(0), kok().ayar.sonRadyo));
}

RadyoEkran::~RadyoEkran()
{
    // Stops any pending wait first, because its callbacks read _oynatici, which is destroyed just
    // below.
    _baglanma.durdur();
    // The player's events stop with it; queued ones addressed to this screen are dropped by Qt.
    if (_oynatici)
        _oynatici->disconnect(this);
    _oynatici.reset();
}

void RadyoEkran::_kur()
{
    Oynatici *o = _oynatici.get();
    o->sesAyarla(kok().ayar.radyoSes);
    // libavformat reconnects by itself first (up to 5 s between tries); what it gives up on
    // reaches _koptu. These differ from the live screen's values on purpose.
    o->ozellikYaz(QStringLiteral("stream-lavf-o"),
                  QStringLiteral("reconnect=1,reconnect_streamed=1,reconnect_on_network_error=1,reconnect_delay_max=5"));
    o->ozellikYaz(QStringLiteral("network-timeout"), QStringLiteral("15"));

    // Queued: one drop brings several events in one batch (playing ends, then the end or the
    // error); by the time they are handled the player's state shows all of them.
    connect(o, &Oynatici::hata, this, [this](const QString &metin) {
        qCInfo(lcRadyo).noquote() << "stream failed:" << metin;
        // Every error the player reports counts as a drop.
        _koptu();
    }, Qt::QueuedConnection);
    connect(o, &Oynatici::bittiDegisti, this, [this](bool bitti) {
        // Only reaching the end counts; leaving the end state is ignored.
        if (bitti)
            _koptu();
    }, Qt::QueuedConnection);
    connect(o, &Oynatici::oynuyorDegisti, this, &RadyoEkran::_caliyorDegisti, Qt::QueuedConnection);
    // Buffering changes only re-announce calmaDegisti, so halka and the status line are read
    // again.
    connect(o, &Oynatici::tamponlaniyorDegisti, this, &RadyoEkran::calmaDegisti, Qt::QueuedConnection);
}

QVariantList RadyoEkran::kategoriler() const
{
    QVariantList l;
    for (const Kategori &k : _listeler->kategoriler())
        l.append(QVariant::fromValue(k));
    return l;
}

QList<Kanal> RadyoEkran::_liste() const
{
    return _listeler->istasyonlar(_katIndeks);
}

QVariantList RadyoEkran::istasyonlar() const
{
    QVariantList l;
    for (const Kanal &k : _liste())
        l.append(QVariant::fromValue(k));
    return l;
}

QVariant RadyoEkran::calanDegeri() const
{
    return _calan ? QVariant::fromValue(*_calan) : QVariant();
}

bool RadyoEkran::halka() const
{
    // The busy ring appears only when no status message is set, a station is chosen and the player
    // is buffering.
    return _durumMesaji.isEmpty() && _calan && _oynatici->tamponlaniyor();
}

QString RadyoEkran::durumYazisi() const
{
    // Order of precedence: nothing chosen, then playing, then stopped by the user; everything else
    // reads as connecting.
    if (!_calan)
        return QStringLiteral("Enter ya da tıklayarak çalın");
    if (caliyor())
        return QStringLiteral("Çalıyor");
    if (_kullaniciDurdurdu)
        return QStringLiteral("Duraklatıldı");
    return QStringLiteral("Bağlanıyor…");
}

double RadyoEkran::ses() const
{
    return kok().ayar.radyoSes;
}

bool RadyoEkran::_tus(int tus)
{
    // With no stations, the navigation and play keys are still consumed but do nothing; Escape and
    // the volume keys keep working.
    const bool radyoVar = _listeler->toplam() > 0;
    switch (tus) {
    case Qt::Key_Escape:
    case Qt::Key_Backspace:
        kok().gezgin.geri();
        return true;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        _ses(+5);
        return true;
    case Qt::Key_Minus:
        _ses(-5);
        return true;
    case Qt::Key_M:
        _sessizDegis();
        return true;
    case Qt::Key_Down:
    case Qt::Key_Up: {
        if (!radyoVar)
            return true;
        const int adim = tus == Qt::Key_Down ? 1 : -1;
        if (_katOdakta) {
            const int n = int(_listeler->kategoriler().size());
            // Adding n keeps the left operand non-negative. With n = 5 at index 0, Up gives (0 - 1
            // + 5) % 5 = 4. Changing category resets the station highlight to the top.
            _katIndeks = (_katIndeks + adim + n) % n;
            _istIndeks = 0;
            emit listeDegisti();
        } else {
            const int n = int(_liste().size());
            // In an empty category the station index is left as it is.
            if (n > 0)
                _istIndeks = (_istIndeks + adim + n) % n;
        }
        _secimDegisti();
        _kaydir();
        return true;
    }
    case Qt::Key_Left:
    case Qt::Key_Right:
        // Left focuses the categories and Right the stations; nothing is emitted when focus is
        // already there.
        if (radyoVar && _katOdakta != (tus == Qt::Key_Left)) {
            _katOdakta = tus == Qt::Key_Left;
            _secimDegisti();
        }
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!radyoVar)
            return true;
        // Enter on a category only moves focus to its stations. On a station it plays the
        // highlighted row, clamped in case the list has shrunk.
        if (_katOdakta) {
            _katOdakta = false;
            _secimDegisti();
        } else if (const QList<Kanal> liste = _liste(); !liste.isEmpty()) {
            _cal(liste[qBound(0, _istIndeks, int(liste.size()) - 1)]);
        }
        return true;
    case Qt::Key_Space:
    case Qt::Key_MediaPlay:
    case Qt::Key_MediaPause:
    case Qt::Key_MediaTogglePlayPause:
        if (radyoVar)
            _duraklat();
        return true;
    case Qt::Key_PageDown:
    case Qt::Key_MediaNext:
        if (radyoVar)
            _komsu(+1);
        return true;
    case Qt::Key_PageUp:
    case Qt::Key_MediaPrevious:
        if (radyoVar)
            _komsu(-1);
        return true;
    default:
        return false;
    }
}

void RadyoEkran::katTikla(int i)
{
    if (i < 0 || i >= _listeler->kategoriler().size())
        return;
    // listeDegisti is emitted only on a real change of category; the selection signal is always
    // emitted, because focus moved.
    const bool yeniKat = i != _katIndeks;
    _katIndeks = i;
    _istIndeks = 0;
    _katOdakta = false;
    if (yeniKat)
        emit listeDegisti();
    _secimDegisti();
}

void RadyoEkran::istTikla(int i)
{
    const QList<Kanal> liste = _liste();
    if (i < 0 || i >= liste.size())
        return;
    _istIndeks = i;
    _katOdakta = false;
    _secimDegisti();
    _cal(liste[i]);
}

void RadyoEkran::_cal(const Kanal &istasyon, bool yeniden)
{
    // Cancels any scheduled reconnect of the previous station before switching. A user's choice
    // also restarts the attempt count.
    _baglanma.durdur();
    _kullaniciDurdurdu = false;
    if (!yeniden)
        _baglanma.sifirla();
    _calan = istasyon;
    _durumMesaji.clear();
    emit calmaDegisti();

    kok().ayar.sonRadyo = istasyon.sid();
    // Saved on every open, reconnects included.
    kok().ayar.kaydet();

    // Marks the open, so a drop within the next 3 s gets another look before it counts.
    _sonAcilis = _saat.simdi();
    const std::optional<Xtream> &istemci = kok().veri.istemci();
    // Without a client the station is still marked chosen, and the status line reads as
    // connecting.
    if (!istemci)
        return;
    // Radio is always MPEG-TS, whatever the live format setting says.
    const QString adres = istemci->yayinAdresi(istasyon);
    _oynatici->ac(adres);
}

void RadyoEkran::_duraklat()
{
    // With nothing chosen yet, play starts the highlighted station.
    if (!_calan) {
        const QList<Kanal> liste = _liste();
        if (!liste.isEmpty())
            _cal(liste[qBound(0, _istIndeks, int(liste.size()) - 1)]);
        return;
    }
    if (_oynatici->oynuyor()) {
        // The user-stop flag is set first, so the drop events this stop brings are ignored by
        // _koptu. Raising _calmaNo cancels the pending 20-second check.
        _kullaniciDurdurdu = true;
        _caliyor = false;
        ++_calmaNo;
        _baglanma.durdur();
        _oynatici->durdur();
        emit calmaDegisti();
        return;
    }
    // A copy, so that _cal's argument does not refer into _calan, which _cal assigns.
    const Kanal istasyon = *_calan;
    _cal(istasyon);
}

void RadyoEkran::_komsu(int delta)
{
    const QList<Kanal> liste = _liste();
    const int n = int(liste.size());
    if (n == 0)
        return;
    // Starts from where the playing station sits in the shown list; if it is not in this category,
    // from the highlighted row.
    int taban = _calan ? RadyoListesi::sira(liste, _calan->sid()) : -1;
    if (taban < 0)
        taban = _istIndeks;
    // With n = 4, base 0 and delta -1: ((-1) % 4 + 4) % 4 = 3, the last row.
    _istIndeks = ((taban + delta) % n + n) % n;
    _secimDegisti();
    _kaydir();
    _cal(liste[_istIndeks]);
}

void RadyoEkran::_sesUygula()
{
    // Muting sends 0 to the player but leaves the stored volume untouched.
    _oynatici->sesAyarla(_sessizMod ? 0 : kok().ayar.radyoSes);
}

void RadyoEkran::_ses(double delta)
{
    // Clamped to 0..100, so 98 + 5 gives 100.
    kok().ayar.radyoSes = qBound(0.0, kok().ayar.radyoSes + delta, 100.0);
    kok().ayar.kaydet();
    _sesUygula();
    emit sesDegisti();
}

void RadyoEkran::_sessizDegis()
{
    _sessizMod = !_sessizMod;
    _sesUygula();
    emit sesDegisti();
}

void RadyoEkran::sesSurukle(double deger)
{
    // Not saved while dragging; sesBirak saves once the slider is released.
    kok().ayar.radyoSes = qBound(0.0, deger, 100.0);
    _sessizMod = false;
    _sesUygula();
    emit sesDegisti();
}

void RadyoEkran::sesBirak()
{
    kok().ayar.kaydet();
}

double RadyoEkran::kaydirma(int indeks, double ust, double gorunen, double icerik)
{
    return SatirKaydirma::satiriGoster(indeks, satirYuksekligi, ust, gorunen, icerik);
}

void RadyoEkran::_caliyorDegisti(bool)
{
    // The player's state now, not the queued value: a later change may have overtaken it.
    const bool caliyor = _oynatici->oynuyor();
    // Reading "not playing" again still counts as a drop; _koptu's guards keep this from
    // scheduling twice.
    if (caliyor == _caliyor) {
        if (!caliyor)
            _koptu();
        return;
    }
    _caliyor = caliyor;
    if (caliyor) {
        _durumMesaji.clear();
        Iz::yaz(QStringLiteral("radio-playing"));
        // Each start of playing gets a new number. The check 20 s later resets the schedule only
        // if no stop or drop has raised the number since and the player is still playing.
        const quint64 no = ++_calmaNo;
        saglamlikDenetle(_saat, this, [this, no] {
            if (_calmaNo == no && _oynatici->oynuyor())
                _baglanma.sifirla();
        });
    } else {
        // Raising the number cancels the pending 20-second check of the stretch that just ended.
        ++_calmaNo;
        _koptu();
    }
    emit calmaDegisti();
}

void RadyoEkran::_koptu()
{
    // Nothing to do with no station, after a user stop, or while a wait is already pending, so a
    // batch of drop events yields a single action.
    if (!_calan || _kullaniciDurdurdu || _baglanma.bekliyor())
        return;
    const QString sid = _calan->sid();

    // A drop within 3 s of opening is not counted unless the stream has reached its end. For
    // example, a drop 1.2 s after opening is looked at again at 4.2 s, if the same station is
    // still chosen and silent.
    if (_saat.simdi() - _sonAcilis < yeniAcilis && !_oynatici->bitti()) {
        // Too soon to tell: look again in 3 seconds.
        _baglanma.bekle(yeniAcilis, [this, sid] {
            if (!_oynatici->oynuyor() && !_kullaniciDurdurdu && _calan && _calan->sid() == sid)
                _koptu();
        });
        return;
    }

    // Takes the next wait and counts the attempt.
    const auto bekleme = _baglanma.sonraki();
    qCInfo(lcRadyo).noquote() << "reconnect attempt" << _baglanma.deneme << "in" << bekleme.count() << "ms";
    // From this attempt on, the status message shows. It is cleared when playing resumes or a
    // station is opened again.
    if (_baglanma.haberVer()) {
        _durumMesaji = baglantiKoptu();
        emit calmaDegisti();
    }
    const Kanal istasyon = *_calan;
    // The reopen happens only if the user has not stopped, the same station is still chosen and it
    // is not already playing. It passes yeniden = true, so the attempt count continues.
    _baglanma.bekle(bekleme, [this, istasyon] {
        if (!_kullaniciDurdurdu && _calan && _calan->sid() == istasyon.sid() && !_oynatici->oynuyor())
            _cal(istasyon, true);
    });
}

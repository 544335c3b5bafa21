// The live TV screen's keys (mode by mode), typing a channel number, the full view, the timed
// information box, the mouse on the video and the rules for leaving the screen.

#include "canli_ekran.h"
#include "kok.h"

#include "ayar.h"
#include "bildirim.h"
#include "dil.h"
#include "duzen.h"
#include "gezgin.h"
#include "pencere.h"

#include <QPointer>

using namespace std::chrono_literals;

namespace {

bool enter(int tus)
{
    return tus == Qt::Key_Return || tus == Qt::Key_Enter;
}

bool rakam(const QString &metin)
{
    return metin.size() == 1 && metin[0] >= u'0' && metin[0] <= u'9';
}

} // namespace

// Each layer is tried in turn: the search box, the move mode, the open listing, then the global
// keys, then the full-view or list keys. A false result leaves the key to the caller.
bool CanliEkran::_tus(int tus, int degistiriciler, const QString &metin)
{
    if (!_gosteriliyor)
        return false;
    // The search box has the keys.
    if (arama.aramaOdak) {
        if (tus == Qt::Key_Escape) {
            if (!arama.sorgu.isEmpty())
                _sorguDegis(QString());
            arama.aramaOdak = false;
            emit odakIstendi();
            _degisti();
            return true;
        }
        if (tus == Qt::Key_Down || enter(tus)) {
            arama.aramaOdak = false;
            emit odakIstendi();
            // Enter plays the highlighted match at once and moves focus to the channel column.
            if (enter(tus) && !kanalListe().isEmpty())
                _oynat();
            katOdakta = false;
            _degisti();
            return true;
        }
        return false;
    }

    // Any key wakes the list while it is shown.
    if (!tamGorunum)
        _listeUyandir();
    const bool ctrl = degistiriciler & Qt::ControlModifier;

    // Move mode swallows every key, including unhandled ones.
    if (duzenleme.tasimaModu) {
        if (tus == Qt::Key_Up)
            _tasi(-1);
        else if (tus == Qt::Key_Down)
            _tasi(+1);
        else if (enter(tus) || tus == Qt::Key_Escape)
            _tasiBitir();
        return true;
    }

    if (akisAcik) {
        switch (tus) {
        case Qt::Key_Escape:
        case Qt::Key_Backspace:
        case Qt::Key_G:
        case Qt::Key_F2:
            akisAcik = false;
            _degisti();
            return true;
        case Qt::Key_Left:
            _akisGunDegis(-1);
            return true;
        case Qt::Key_Right:
            _akisGunDegis(+1);
            return true;
        case Qt::Key_Up:
            _akisKaydir(-1);
            return true;
        case Qt::Key_Down:
            _akisKaydir(+1);
            return true;
        // Enter is swallowed in the listing so it does not play or open the full view underneath.
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return true;
        }
    }

    if (_genelTus(tus, ctrl, metin))
        return true;
    return tamGorunum ? _tamTus(tus) : _listeTus(tus);
}

bool CanliEkran::_genelTus(int tus, bool ctrl, const QString &metin)
{
    switch (tus) {
    case Qt::Key_G:
        _akisAc();
        return true;
    case Qt::Key_Escape:
    case Qt::Key_Backspace:
        // Back leaves the full view first; only from the list does it ask to leave the screen.
        if (tamGorunum)
            _tamEkran(false);
        else {
            emit ayrilmaIstendi();
            kok().gezgin.geri();
        }
        return true;
    case Qt::Key_F:
        if (ctrl)
            _ara();
        else
            _tamEkran(!tamGorunum);
        return true;
    case Qt::Key_F11:
        _tamEkran(!tamGorunum);
        return true;
    case Qt::Key_Space:
        // Swallowed even with nothing playing, so Space never reaches the view.
        if (!oynatma.oynayan)
            return true;
        oynatDuraklat();
        // The notice reads the flag after the toggle: paused shows "Duraklatıldı".
        kok().bildirim.bildir(oynatma.duraklatildi ? dil(QStringLiteral("Duraklatıldı")) : dil(QStringLiteral("Devam")));
        return true;
    case Qt::Key_ChannelUp:
    case Qt::Key_PageDown:
        _kanalDegis(+1);
        return true;
    case Qt::Key_ChannelDown:
    case Qt::Key_PageUp:
        _kanalDegis(-1);
        return true;
    case Qt::Key_M:
        _sessiz();
        return true;
    case Qt::Key_R:
        _geriCagir();
        return true;
    case Qt::Key_F1: {
        // F1 jumps to the favourites category if it exists, starting at its first row.
        const int fav = _katYeri(Duzen::favId);
        if (fav >= 0) {
            katIndeks = fav;
            kanalIndeks = 0;
            _kanallariKur();
        }
        return true;
    }
    case Qt::Key_F2:
        _akisAc();
        return true;
    case Qt::Key_F3:
        _favori();
        return true;
    case Qt::Key_F4:
        _sesDili();
        return true;
    }
    // Digits accumulate, and each restarts the 900 ms timer, so typing "1" then "2" quickly gives
    // channel 12.
    if (rakam(metin)) {
        numaraGirdisi += metin;
        kok().bildirim.bildir(dil(QStringLiteral("Kanal: {0}"), {numaraGirdisi}));
        numaraZamanlayici.baslat(900ms, [this] { _numaraBitti(); });
        _degisti();
        return true;
    }
    return false;
}

bool CanliEkran::_tamTus(int tus)
{
    if (enter(tus)) {
        _tamEkran(false);
        return true;
    }
    switch (tus) {
    // In full view Up moves forward a channel and Down back, the reverse of the list's row order.
    case Qt::Key_Up:
        _kanalDegis(+1);
        return true;
    case Qt::Key_Down:
        _kanalDegis(-1);
        return true;
    case Qt::Key_Right:
        _geriCagir();
        return true;
    }
    return false;
}

bool CanliEkran::_listeTus(int tus)
{
    switch (tus) {
    case Qt::Key_Left:
        katOdakta = true;
        _degisti();
        return true;
    case Qt::Key_Right:
        katOdakta = false;
        _degisti();
        return true;
    case Qt::Key_Up:
    // With the category column focused, the category wraps and the channel column starts over at
    // row 0. Otherwise the highlight moves without playing anything.
    case Qt::Key_Down: {
        const int adim = tus == Qt::Key_Up ? -1 : +1;
        if (katOdakta) {
            const int n = int(katListe().size());
            katIndeks = ((katIndeks + adim) % n + n) % n;
            kanalIndeks = 0;
            _kanallariKur();
        } else if (!kanalListe().isEmpty()) {
            const int n = int(kanalListe().size());
            kanalIndeks = ((kanalIndeks + adim) % n + n) % n;
        }
        _degisti();
        _gorunurYap();
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (katOdakta) {
            katOdakta = false;
            _degisti();
        } else if (!kanalListe().isEmpty()) {
            // Enter on the channel already playing opens the full view instead of restarting it.
            if (oynatma.oynayanMi(kanalListe()[kanalIndeks]))
                _tamEkran(true);
            else
                _oynat();
        }
        return true;
    case Qt::Key_O: {
        const QString oran = kok().ayar.sonrakiOran();
        _degisti();
        kok().bildirim.bildir(dil(QStringLiteral("Görüntü: {0}"), {Ayar::oranAdi(oran)}));
        return true;
    }
    case Qt::Key_Menu: {
        // Next to the highlighted row: rows are 46 px high under a header 105 px from the top.
        const qreal w = genislik > 0 ? genislik : 1280;
        const int indeks = katOdakta ? katIndeks : kanalIndeks;
        const qreal kaydirma = katOdakta ? katKaydirma : kanalKaydirma;
        const QPointF nokta(w * (katOdakta ? 0.12 : 0.3), 46.0 * indeks - kaydirma + 105 + 46);
        if (katOdakta)
            _katMenu(nokta);
        else
            _kanalMenu(nokta);
        return true;
    }
    case Qt::Key_T:
        if (!kanalListe().isEmpty())
            _tasimaAc();
        return true;
    case Qt::Key_Delete:
        _sil();
        return true;
    }
    return false;
}

void CanliEkran::_numaraBitti()
{
    bool tamam = false;
    int n = numaraGirdisi.toInt(&tamam);
    // A failed parse counts as 0, which matches no position.
    if (!tamam)
        n = 0;
    numaraGirdisi.clear();
    _degisti();
    // The number is the position in the channel column as shown.
    if (n >= 1 && n <= kanalListe().size()) {
        kanalIndeks = n - 1;
        _oynat();
        _gorunurYap();
    }
}

void CanliEkran::_tamEkran(bool acik)
{
    tamGorunum = acik;
    _degisti();
    if (acik)
        _bilgiAc();
    else
        _listeUyandir();
    // Not awaited; focus is requested once the window has switched.
    _pencereyiUygula(acik);
}

QCoro::Task<> CanliEkran::_pencereyiUygula(bool acik)
{
    QPointer<CanliEkran> ben(this);
    kok().pencere.tamEkran(acik);
    QCoro::Task<> bitti = kok().pencere.bekle();
    co_await bitti;
    // Focus is only requested if the screen still exists and is shown after the wait.
    if (ben && _gosteriliyor)
        emit odakIstendi();
}

void CanliEkran::_bilgiAc()
{
    bilgiZamanlayici.durdur();
    bilgiGorunur = true;
    _degisti();
    // The box only hides by itself in full view, and only if the screen is still shown when the 5
    // s pass.
    bilgiZamanlayici.baslat(5s, [this] {
        if (_gosteriliyor && tamGorunum) {
            bilgiGorunur = false;
            _degisti();
        }
    });
}

void CanliEkran::videoTiklandi()
{
    // Clicks are ignored while moving a channel.
    if (duzenleme.tasimaModu)
        return;
    if (tamGorunum)
        _bilgiAc();
    else
        _tamEkran(true);
}

void CanliEkran::videoCiftTiklandi()
{
    _tamEkran(!tamGorunum);
}

void CanliEkran::fareHareketi(QPointF konum)
{
    // An unchanged position is ignored, so repeated events for the same point do not wake
    // anything.
    if (_fareKonumu == konum)
        return;
    _fareKonumu = konum;
    if (tamGorunum) {
        if (!bilgiGorunur)
            _bilgiAc();
    } else {
        _listeUyandir();
    }
}

bool CanliEkran::kapanabilir()
{
    // Closing is refused while a sub-mode is open; each refusal undoes one layer (listing, then
    // move mode, then full view).
    if (!tamGorunum && !duzenleme.tasimaModu && !akisAcik)
        return true;
    // One step back instead.
    if (akisAcik) {
        akisAcik = false;
        _degisti();
    } else if (duzenleme.tasimaModu) {
        _tasiBitir();
    } else {
        _tamEkran(false);
    }
    return false;
}

/*
 * Constructs the live screen from its parts and runs its start and end. All constructors meet in
 * the one taking the clock, which wires the parts to the lists and to this screen. kur hands each
 * part the root's services. baslat runs once, and only while the screen is shown: it builds the
 * lists, picks and plays the start channel, and starts the 20-second refresh. kapat stops the
 * timers and playback, once.
 */
#include "canli_ekran.h"
#include "kok.h"

#include "ayar.h"
#include "canli_gunluk.h"
#include "dil.h"
#include "duzen.h"
#include "epg.h"
#include "iz.h"
#include "orgu_denetimi.h"
#include "oynatici.h"
#include "pencere.h"
#include "veri.h"

#include <QTime>

Q_LOGGING_CATEGORY(lcCanli, "velmora.canli")

using namespace std::chrono_literals;

CanliEkran::CanliEkran(QObject *parent)
    : CanliEkran(Saat::gercek(), parent)
{
}

CanliEkran::CanliEkran(Kok &kok, QObject *parent)
    : CanliEkran(kok, Saat::gercek(), parent)
{
}

CanliEkran::CanliEkran(Kok &kok, Saat &saat, QObject *parent)
    : CanliEkran(saat, parent)
{
    kokuKur(kok);
}

CanliEkran::CanliEkran(Saat &saat, QObject *parent)
    : Ekran(parent)
    , listeler(this)
    , oynatma(saat, this)
    , duzenleme(listeler, *this, saat, this)
    , arama(listeler, *this, this)
    , rehber(nullptr, saat, this)
    , _saatKaynagi(saat)
    , numaraZamanlayici(saat)
    , bilgiZamanlayici(saat)
    , tazeleZamanlayici(saat)
    , listeZamanlayici(saat)
{
    // "Tümü" shows the channels the search box's text finds.
    listeler.tumSuzgeci = [this](const KanalDilimi &l) { return arama.suz(l); };
    connect(&oynatma, &CanliOynatma::baglantiDenemesi, this, &CanliEkran::baglantiDenemesi);
}

void CanliEkran::kur()
{
    rehber.epgKur(kok().epg);
    listeler.kur(kok());
    oynatma.kur(kok());
    duzenleme.kur(kok());
    // The category list is rebuilt on a change of language, but only after baslat has first built
    // it.
    connect(&Dil::ortak(), &Dil::surumChanged, this, [this] {
        if (_basladi)
            _kategorileriKur();
    });
}

CanliEkran::~CanliEkran()
{
    // kapat returns at once for a screen already closed, so destroying the screen after closing
    // does nothing twice.
    kapat();
}

void CanliEkran::baslat()
{
    // Runs once, and never after kapat.
    if (_basladi || !_gosteriliyor)
        return;
    _basladi = true;
    _kategorileriKur();
    // The search box folds the names "Tümü" shows on a worker while the first channel opens.
    arama.onceden(_gorunurKanallar());

    // The start channel: the one asked for, or the last one watched when opened from the menu.
    const bool kanalIle = !ilkKanal.isEmpty();
    // Opened with ilkKanal, that channel is looked for first in ilkKategori. Opened from the menu,
    // the stored last channel is used, and a missing or empty one falls through to the first
    // category with channels.
    const std::optional<QString> baslangic = kanalIle ? std::optional(ilkKanal) : kok().duzen.sonKanal();
    bool bulundu = false;
    if (baslangic && !baslangic->isEmpty()) {
        std::optional<QString> tercih;
        if (kanalIle && !ilkKategori.isEmpty())
            tercih = ilkKategori;
        bulundu = _konumla(*baslangic, tercih);
        if (bulundu)
            _oynat();
    }
    if (!bulundu) {
        // The first category, in the column's order, that has channels.
        const QList<Kategori> &kategoriler = katListe();
        // If no category has channels, katIndeks keeps its value and nothing is played.
        for (int i = 0; i < kategoriler.size(); ++i) {
            if (!_kategoriKanallari(kategoriler[i].id).isEmpty()) {
                katIndeks = i;
                break;
            }
        }
        kanalIndeks = 0;
        _kanallariKur();
        if (!kanalListe().isEmpty())
            _oynat();
    }
    if (kanalIle)
        tamGorunum = true;
    // Every 20 s the clock text is re-read through tazelendi and the guide is refreshed; nothing
    // happens once the screen is no longer shown.
    tazeleZamanlayici.baslat(20s, [this] {
        if (!_gosteriliyor)
            return;
        emit tazelendi();
        _epgTazele();
    }, true);
    oynatma.kopmaKorumasiKur();
    _gorunurYap();
    _listeUyandir();
    _degisti();
}

void CanliEkran::kapat()
{
    if (!_gosteriliyor)
        return;
    _gosteriliyor = false;
    numaraZamanlayici.durdur();
    bilgiZamanlayici.durdur();
    tazeleZamanlayici.durdur();
    listeZamanlayici.durdur();
    duzenleme.dur();
    rehber.durdu();
    // Stops playback and releases the player.
    oynatma.birak();
    // Full screen is left and the end is logged only for a screen that was started.
    if (_basladi) {
        kok().pencere.tamEkran(false);
        Iz::yaz(QStringLiteral("live-end"));
    }
}

void CanliEkran::setFareIcerde(bool icerde)
{
    if (_fareIcerde == icerde)
        return;
    _fareIcerde = icerde;
    // Leaving forgets the last pointer position, so the next hover counts as movement.
    if (!icerde)
        _fareKonumu.reset();
    _degisti();
}

QString CanliEkran::_saat() const
{
    return QTime::currentTime().toString(QStringLiteral("HH:mm"));
}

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
    , rehber(nullptr, saat, this)
    , _saatKaynagi(saat)
    , _kenarKaydirma(saat, [this](qreal adim) { _kenarAdimi(adim); })
    , numaraZamanlayici(saat)
    , bilgiZamanlayici(saat)
    , tazeleZamanlayici(saat)
    , listeZamanlayici(saat)
    , goruntuZamanlayici(saat)
    , bekciZamanlayici(saat)
{
    konumZamani = sonAcilis = _saatKaynagi.simdi();
}

void CanliEkran::kur()
{
    rehber.epgKur(kok().epg);
    _kanalModeli.duzenKur(&kok().duzen);
    // The visible channels are a snapshot of the catalogue under the adult setting.
    connect(&kok().veri, &Veri::degisti, this, &CanliEkran::_katalogDegisti);
    connect(&kok().ayar, &Ayar::degisti, this, &CanliEkran::_katalogDegisti);
    connect(&kok().duzen, &Duzen::degisti, this, [this] {
        _katSonuclari.clear();
        _kanalModeli.yenile();
    });
    connect(&Dil::ortak(), &Dil::surumChanged, this, [this] {
        if (_basladi)
            _kategorileriKur();
    });
}

CanliEkran::~CanliEkran()
{
    kapat();
}

void CanliEkran::baslat()
{
    if (_basladi || !_gosteriliyor)
        return;
    _basladi = true;
    _kategorileriKur();
    // The search box folds the names "Tümü" shows on a worker while the first channel opens.
    _arama.onceden(_gorunurKanallar());

    // The start channel: the one asked for, or the last one watched when opened from the menu.
    const bool kanalIle = !ilkKanal.isEmpty();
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
    tazeleZamanlayici.baslat(20s, [this] {
        if (!_gosteriliyor)
            return;
        emit tazelendi();
        _epgTazele();
    }, true);
    _kopmaKorumasiKur();
    _gorunurYap();
    _listeUyandir();
    emit degisti();
}

void CanliEkran::kapat()
{
    if (!_gosteriliyor)
        return;
    _gosteriliyor = false;
    numaraZamanlayici.durdur();
    bilgiZamanlayici.durdur();
    goruntuZamanlayici.durdur();
    tazeleZamanlayici.durdur();
    listeZamanlayici.durdur();
    bekciZamanlayici.durdur();
    _kenarKaydirma.dur();
    rehber.durdu();
    if (_oynatici)
        _oynatici->disconnect(this);
    if (_orguDenetimi)
        _orguDenetimi->birak();
    // Stops playback. The view may still hold the player for a moment: it lets go through its
    // QPointer when the player is destroyed.
    _orguDenetimi.reset();
    if (_oynatici) {
        _oynatici.reset();
        emit oynaticiDegisti();
    }
    if (_basladi) {
        kok().pencere.tamEkran(false);
        Iz::yaz(QStringLiteral("live-end"));
    }
}

Oynatici &CanliEkran::_oynaticiAl()
{
    if (!_oynatici) {
        _oynatici = std::make_unique<Oynatici>(kok().oynatici(OynaticiAyar::canli(kok().ayar.tampon)));
        _kopmaAyarlari(*_oynatici);
        emit oynaticiDegisti();
    }
    return *_oynatici;
}

OrguDenetimi &CanliEkran::_orgu()
{
    if (!_orguDenetimi)
        _orguDenetimi = std::make_unique<OrguDenetimi>(&_oynaticiAl(), _saatKaynagi);
    return *_orguDenetimi;
}

void CanliEkran::_katalogDegisti()
{
    _gorunur.reset();
    _kategoriler.reset();
    _katKanallari.reset();
    _katSonuclari.clear();
}

QString CanliEkran::bosMetni() const
{
    const QString id = _kat().id;
    if (id == Duzen::tumId)
        return dil(QStringLiteral("Bu adla kanal bulunamadı"));
    if (id == Duzen::favId)
        return dil(QStringLiteral("Favori kanal yok. Kanala sağ tıklayıp \"Favorilere ekle\" deyin."));
    return dil(QStringLiteral("Bu kategoride kanal yok"));
}

void CanliEkran::setFareIcerde(bool icerde)
{
    if (_fareIcerde == icerde)
        return;
    _fareIcerde = icerde;
    if (!icerde)
        _fareKonumu.reset();
    emit degisti();
}

QString CanliEkran::_saat() const
{
    return QTime::currentTime().toString(QStringLiteral("HH:mm"));
}

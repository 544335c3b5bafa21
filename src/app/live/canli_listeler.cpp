// The live TV screen's two lists: the lists part (building them from the catalogue and the user's
// layout, locating a channel) and the screen's row actions, rebuilding and scrolling the channel
// list, and fading of the lists after idle time.

#include "canli_listeler.h"
#include "canli_ekran.h"
#include "kok.h"

#include "ayar.h"
#include "dil.h"
#include "duzen.h"
#include "satir_kaydirma.h"
#include "veri.h"
#include "yayin.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace std::chrono_literals;

namespace {

// Linear scan that returns the first category whose id matches, or -1 when none does or the list
// is empty.
int yeri(const QList<Kategori> &liste, const QString &id)
{
    for (int i = 0; i < liste.size(); ++i)
        if (liste[i].id == id)
            return i;
    return -1;
}

int yeri(const KanalDilimi &liste, const QString &sid)
{
    // The sid is converted to UTF-8 once, so each row is compared on its stored bytes with no
    // per-row string conversion.
    const QByteArray aranan = sid.toUtf8();
    for (int i = 0; i < liste.size(); ++i)
        if (liste[i].sidBayt() == aranan)
            return i;
    return -1;
}

} // namespace

CanliListeler::CanliListeler(QObject *parent)
    : QObject(parent)
{
}

void CanliListeler::kur(Kok &kok)
{
    _kok = &kok;
    _kanalModeli.duzenKur(&kok.duzen);
    // The visible channels are a snapshot of the catalogue under the adult setting.
    connect(&kok.veri, &Veri::degisti, this, &CanliListeler::_katalogDegisti);
    connect(&kok.ayar, &Ayar::degisti, this, &CanliListeler::_katalogDegisti);
    // A layout change clears only the per-category results and redraws the favourite marks; the
    // catalogue snapshots in _gorunur, _kategoriler and _katKanallari are kept.
    connect(&kok.duzen, &Duzen::degisti, this, [this] {
        _katSonuclari.clear();
        _kanalModeli.yenile();
    });
}

void CanliListeler::_katalogDegisti()
{
    // Every cache is dropped and refilled lazily on the next read; the models keep showing their
    // old rows until the screen rebuilds them.
    _gorunur.reset();
    _kategoriler.reset();
    _katKanallari.reset();
    _katSonuclari.clear();
}

QString CanliListeler::bosMetni() const
{
    const QString id = kat().id;
    // Each of the two special ids gets its own empty-list line, and every other category shares
    // one.
    if (id == Duzen::tumId)
        return dil(QStringLiteral("Bu adla kanal bulunamadı"));
    if (id == Duzen::favId)
        return dil(QStringLiteral("Favori kanal yok. Kanala sağ tıklayıp \"Favorilere ekle\" deyin."));
    return dil(QStringLiteral("Bu kategoride kanal yok"));
}

void CanliListeler::yayinla()
{
    // Each property signals only when its value differs from the one last emitted, so calling this
    // after every step costs nothing when nothing changed.
    degistiyseYayinla(katIndeks, _yayinKatIndeks, this, &CanliListeler::katIndeksDegisti);
    degistiyseYayinla(kanalIndeks, _yayinKanalIndeks, this, &CanliListeler::kanalIndeksDegisti);
    degistiyseYayinla(katOdakta, _yayinKatOdakta, this, &CanliListeler::katOdaktaDegisti);
    const Kategori k = kat();
    QString bos = bosMetni();
    // Id, name and empty-list line share one signal, which fires once if any of the three differ.
    if (k.id != _yayinKatId || k.ad != _yayinKatAdi || bos != _yayinBosMetni) {
        _yayinKatId = k.id;
        _yayinKatAdi = k.ad;
        _yayinBosMetni = std::move(bos);
        emit katDegisti();
    }
}

int CanliListeler::katYeri(const QString &id) const
{
    return yeri(katListe(), id);
}

int CanliListeler::kanalYeri(const QString &sid) const
{
    return yeri(kanalListe(), sid);
}

Kategori CanliListeler::kat() const
{
    const QList<Kategori> &l = katListe();
    if (l.isEmpty())
        return Kategori{Duzen::favId, dil(QStringLiteral("Favoriler"))};
    // A stale index is clamped into range: katIndeks 7 over 3 categories shows category 2, and -1
    // shows category 0.
    return l[std::clamp(katIndeks, 0, int(l.size()) - 1)];
}

void CanliListeler::kategorileriKur()
{
    std::optional<QString> onceki;
    // The highlighted id is remembered so the highlight follows the category when rows above it
    // appear or vanish: a category at index 2 whose predecessor is hidden is found again at 1.
    if (!katListe().isEmpty())
        onceki = kat().id;
    QList<Kategori> l = _kok->izdusum.kategoriler(tvKategoriler());
    // Every category hidden: the favourites stay reachable.
    if (l.isEmpty())
        l = {Kategori{Duzen::favId, dil(QStringLiteral("Favoriler"))}};
    const int yer = onceki ? yeri(l, *onceki) : -1;
    // When the remembered category is gone, the old index is clamped into the new list instead.
    katIndeks = yer >= 0 ? yer : std::clamp(katIndeks, 0, int(l.size()) - 1);
    // The first build resets the model; later builds update it in place so the column keeps its
    // scroll position.
    if (katListe().isEmpty())
        _katModeli.kur(std::move(l));
    else
        _katModeli.guncelle(std::move(l));
    kanallariKur();
}

void CanliListeler::kanallariKur()
{
    const Kategori secili = kat();
    KanalDilimi l = kategoriKanallari(secili.id);
    // The search filter narrows only the all-channels list and is applied after the cached result,
    // so changing the filter needs no cache clear.
    if (secili.id == Duzen::tumId && tumSuzgeci)
        l = tumSuzgeci(l);
    // kanalIndeks is pulled into range: 12 over 5 rows becomes 4, and an empty list gives 0.
    if (kanalIndeks >= l.size())
        kanalIndeks = l.isEmpty() ? 0 : int(l.size()) - 1;
    if (kanalIndeks < 0)
        kanalIndeks = 0;
    // The same category again (after an edit, a search, a catalogue update): its rows change in
    // place and the view stays where it was.
    if (secili.id == _gosterilenKat)
        _kanalModeli.guncelle(std::move(l));
    else
        _kanalModeli.kur(std::move(l));
    _gosterilenKat = secili.id;
    yayinla();
}

bool CanliListeler::konumla(const QString &sid, const std::optional<QString> &tercih)
{
    const std::optional<Kanal> kanal = _kok->veri.kanal(sid);
    if (!kanal)
        return false;
    // Switches to category `kat`, rebuilds and looks for the channel; on false the category and
    // the channel list have already been switched.
    auto vurgula = [&](int kat) {
        katIndeks = kat;
        kanallariKur();
        const int yer = yeri(kanalListe(), sid);
        if (yer < 0)
            return false;
        kanalIndeks = yer;
        yayinla();
        return true;
    };
    if (tercih) {
        const int kat = yeri(katListe(), *tercih);
        // The preferred category is tried first; when it is missing or lacks the channel, the
        // channel's own category follows.
        if (kat >= 0 && vurgula(kat))
            return true;
    }
    int kat = yeri(katListe(), kanal->kategoriId());
    // A channel whose own category is hidden from the column is looked for among the favourites.
    if (kat < 0)
        kat = yeri(katListe(), Duzen::favId);
    if (kat < 0)
        return false;
    return vurgula(kat);
}

const QList<Kategori> &CanliListeler::tvKategoriler()
{
    if (!_kategoriler)
        _kategoriler = _kok->veri.tvKategoriler();
    return *_kategoriler;
}

const QList<Kanal> &CanliListeler::gorunurKanallar()
{
    if (!_gorunur)
        _gorunur = _kok->veri.gorunurKanallar();
    return *_gorunur;
}

KanalDilimi CanliListeler::kategoriKanallari(const QString &katId)
{
    // Results are cached per category id until _katSonuclari is cleared by a catalogue, settings
    // or layout change.
    if (const auto it = _katSonuclari.constFind(katId); it != _katSonuclari.cend())
        return *it;
    KanalDilimi l;
    if (katId == Duzen::favId || katId == Duzen::sonId || katId == Duzen::tumId) {
        // The favourites, recent and all lists are drawn from the whole visible catalogue.
        l = _kok->izdusum.kanalDilimi(katId, gorunurKanallar());
    } else {
        // An ordinary category only ever takes its own channels: the layout gets those alone
        // instead of the whole catalogue.
        if (!_katKanallari) {
            // The grouping by category is built once per catalogue snapshot, keyed by the category
            // id bytes.
            _katKanallari.emplace();
            for (const Kanal &k : gorunurKanallar())
                (*_katKanallari)[k.kategoriIdBayt().toByteArray()].append(k);
        }
        // A category with no visible channels gets an empty list from value().
        l = _kok->izdusum.kanalDilimi(katId, _katKanallari->value(katId.toUtf8()));
    }
    if (katId == Duzen::sonId) {
        // Adult channels never show among the recent ones, whatever the setting.
        const Veri &veri = _kok->veri;
        l = l.suz([&veri](const Kanal &k) { return !veri.yetiskinKanal(k); });
    }
    _katSonuclari.insert(katId, l);
    return l;
}

void CanliEkran::_kanallariKur()
{
    // The first row whole on screen other than the highlighted one holds the place.
    const QString kat = listeler.katId();
    std::optional<std::pair<QString, qreal>> capa;
    // First row whose top is at or below the viewport top, with 0.01 row of slack: 40-pixel rows
    // scrolled to 85 give ceil(2.115) = 3, row 3 sitting 35 pixels down; scrolled to 80.2 give
    // ceil(1.995) = 2.
    int ilk = int(std::ceil(kanalKaydirma / satirYuksekligi - 0.01));
    if (ilk == kanalIndeks)
        ++ilk;
    if (ilk >= 0 && ilk < kanalListe().size())
        capa = {kanalListe()[ilk].sid(), ilk * satirYuksekligi - kanalKaydirma};

    listeler.kanallariKur();
    // The position is restored only when the same category is still shown; another category is
    // left for the caller to scroll.
    if (capa && listeler.katId() == kat) {
        // The anchor's distance from the top is kept: with offset 35 and the anchor now at row 5
        // of 40-pixel rows, the scroll becomes 200 − 35 = 165, clamped to the content; an anchor
        // that vanished leaves the scroll as it was.
        if (const int yer = listeler.kanalYeri(capa->first); yer >= 0 && yer != ilk) {
            kanalKaydirma = SatirKaydirma::sinirla(yer * satirYuksekligi - capa->second, kanalYuksekligi,
                                                   kanalListe().size() * satirYuksekligi);
            emit kanalKaydirmaIstendi(kanalKaydirma);
        }
    }
    _degisti();
}

void CanliEkran::_kanaldaKal(const QString &sid)
{
    // The highlight moves only when the channel is found at another row, but it is scrolled into
    // view either way.
    if (const int yer = listeler.kanalYeri(sid); yer >= 0 && yer != kanalIndeks) {
        kanalIndeks = yer;
        _degisti();
    }
    _gorunurYap();
}

void CanliEkran::_kanalKaydir(qreal adim, qreal yukseklik)
{
    const qreal yeni =
        SatirKaydirma::sinirla(kanalKaydirma + adim, yukseklik, kanalListe().size() * satirYuksekligi);
    // No signal when clamping leaves the position unchanged, for example at either end of the
    // list.
    if (yeni == kanalKaydirma)
        return;
    kanalKaydirma = yeni;
    emit kanalKaydirmaIstendi(yeni);
}

qreal CanliEkran::kaydirmaHedefi(int indeks, qreal konum, qreal yukseklik, qreal icerik)
{
    return SatirKaydirma::satiriGoster(indeks, satirYuksekligi, konum, yukseklik, icerik);
}

void CanliEkran::_listeUyandir()
{
    // The timer is stopped and started again, so each call puts the hide 3 seconds after the
    // latest activity.
    listeZamanlayici.durdur();
    // Once the screen has ended, nothing is shown and no timer is armed.
    if (listeGizli && _gosteriliyor) {
        listeGizli = false;
        _degisti();
    }
    if (_gosteriliyor)
        listeZamanlayici.baslat(3s, [this] { _listeGizle(); });
}

void CanliEkran::_listeGizle()
{
    // In the full view the fade is neither applied nor rearmed.
    if (!_gosteriliyor || tamGorunum)
        return;
    // While the lists are busy (moving, dragging, search focus, stream open, covered) hiding is
    // retried every 3 seconds instead.
    if (duzenleme.tasimaModu || akisAcik || arama.aramaOdak || ortulu || duzenleme.surukleniyor()) {
        listeZamanlayici.baslat(3s, [this] { _listeGizle(); });
        return;
    }
    listeGizli = true;
    _degisti();
}

void CanliEkran::katTiklandi(int indeks)
{
    // Indices outside the column are ignored.
    if (indeks < 0 || indeks >= katListe().size())
        return;
    katIndeks = indeks;
    // Another category starts at its first channel with the focus in the channel column, and the
    // view is then told to scroll that list to the top.
    kanalIndeks = 0;
    katOdakta = false;
    _kanallariKur();
    emit kanalListesiBasaAlindi();
}

void CanliEkran::katSagTiklandi(int indeks, QPointF konum)
{
    if (indeks < 0 || indeks >= katListe().size())
        return;
    katIndeks = indeks;
    // A right click leaves the focus in the category column, where the menu then acts.
    katOdakta = true;
    _kanallariKur();
    _katMenu(konum);
}

void CanliEkran::kanalTiklandi(int indeks)
{
    // In move mode a click does not select or play.
    if (duzenleme.tasimaModu || indeks < 0 || indeks >= kanalListe().size())
        return;
    kanalIndeks = indeks;
    katOdakta = false;
    _degisti();
    // Clicking the channel already playing goes to full screen; any other channel is played.
    if (oynatma.oynayanMi(kanalListe()[indeks]))
        _tamEkran(true);
    else
        _oynat();
}

void CanliEkran::kanalCiftTiklandi(int indeks)
{
    if (indeks < 0 || indeks >= kanalListe().size())
        return;
    kanalIndeks = indeks;
    _degisti();
    // A double click plays the channel if needed and always ends in full screen.
    if (!oynatma.oynayanMi(kanalListe()[indeks]))
        _oynat();
    _tamEkran(true);
}

void CanliEkran::kanalSagTiklandi(int indeks, QPointF konum)
{
    if (indeks < 0 || indeks >= kanalListe().size())
        return;
    kanalIndeks = indeks;
    katOdakta = false;
    _degisti();
    _kanalMenu(konum);
}

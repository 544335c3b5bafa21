/*
 * Drives the series detail page. _yukle fetches the series through the catalogue's client, picks a
 * season and sets the error text. Every degisti then runs _listeleriGuncelle, which refreshes the
 * season tabs and the episode rows. The primary button comes from this series' continue entry
 * (birincil via _sonBolum). dugmeBas and bolumBas go through _izle, which stores the played season
 * in _oynatilan, writes the continue entry and opens the player with the whole season. When a page
 * above closes, _geriDonuldu selects the last-watched season again and sets the row to focus.
 */
#include "dizi_detay.h"
#include "kok.h"

#include "dil.h"
#include "gezgin.h"
#include "iz.h"
#include "izleme.h"
#include "json_yardim.h"
#include "sure_yaz.h"
#include "veri.h"

namespace {

// This text also marks a failed fetch: tekrarVar compares _hata with it, so only a failure offers
// a retry, while "Bu dizide bölüm yok" does not.
const QString bolumHatasi = QStringLiteral("Bölümler yüklenemedi");

// The progress key of an episode is "b" plus its id; for example, id "123" gives "b123".
// IcerikEkran::_liste builds the same key for continue entries.
QString anahtar(const Bolum &b)
{
    return QStringLiteral("b") + b.id;
}

// The badge stored in the continue entry; for example, season 2, episode 5 gives "S2 B5".
QString etiket(const Bolum &b)
{
    return QStringLiteral("S%1 B%2").arg(b.sezon).arg(b.no);
}

} // namespace

DiziDetay::DiziDetay(QObject *parent)
    : DetaySayfasi(parent)
{
    // Connected in the constructor, so every degisti from this class or the base refreshes the
    // tabs and rows.
    connect(this, &DetaySayfasi::degisti, this, &DiziDetay::_listeleriGuncelle);
}

DiziDetay::DiziDetay(Kok &kok, QObject *parent)
    : DiziDetay(parent)
{
    kokuKur(kok);
}

void DiziDetay::_listeleriGuncelle()
{
    // The list is rebuilt on every call, but it replaces the cached one and is announced only when
    // it differs.
    if (QVariantList s = sezonlarQml(); s != _sezonlar) {
        _sezonlar = std::move(s);
        emit sezonlarDegisti();
    }
    // The rows are always handed over, because progress and the selected season can change without
    // the seasons changing.
    _bolumModeli->guncelle(bolumlerQml());
}

void DiziDetay::kur()
{
    DetaySayfasi::kur();
    // Each closed page above may have changed progress or the continue entry, so the selection and
    // focus are recomputed.
    connect(&kok().gezgin, &Gezgin::sayfaKapandi, this, &DiziDetay::_geriDonuldu);
}

bool DiziDetay::tekrarVar() const
{
    return _hata == bolumHatasi;
}

QCoro::Task<> DiziDetay::_yukle()
{
    // Taking a new generation makes any earlier, still-running load drop its result after its
    // await.
    const int n = ++_nesil;
    _yukleniyor = true;
    _hata.clear();
    emit degisti();
    // This detects whether the page was destroyed while the coroutine was suspended.
    QPointer<DiziDetay> ben(this);
    // The result starts as a network error, so without a client the page shows the retryable error
    // and no request is made.
    Sonuc<DiziBilgi> sonuc(IcerikHatasi(IcerikHatasi::Tur::Ag, bolumHatasi));
    if (const std::optional<Xtream> &istemci = _veri->istemci()) {
        // The request is made from a local copy of the client, not through the reference into
        // _veri.
        const Xtream x = *istemci;
        auto istek = x.diziBilgi(_afis.id());
        sonuc = co_await std::move(istek);
    }
    // Nothing is applied if the page is gone or a newer load has started.
    if (!ben || _nesil != n)
        co_return;
    if (sonuc) {
        _dizi = *sonuc;
        _bilgi = _dizi->bilgi;
        // The season shown is the last-watched episode's season if there is one, otherwise the
        // first season key, otherwise none.
        const std::optional<Bolum> son = _sonBolum(*_dizi);
        if (son)
            _seciliSezon = son->sezon;
        else if (!_dizi->sezonlar.isEmpty())
            _seciliSezon = _dizi->sezonlar.firstKey();
        else
            _seciliSezon.reset();
        // A series with no seasons still counts as loaded, but shows a non-retryable message.
        if (_dizi->sezonlar.isEmpty())
            _hata = QStringLiteral("Bu dizide bölüm yok");
    } else {
        _hata = bolumHatasi;
    }
    _yukleniyor = false;
    emit degisti();
    Iz::yaz(QStringLiteral("series-page ") + dugmeYazi());
}

// Only the first continue entry with this series' id decides. Its episode is looked up in every
// season; if it is missing, the result is nullopt and later entries are not tried.
std::optional<Bolum> DiziDetay::_sonBolum(const DiziBilgi &bilgi) const
{
    for (const Izleme::Girdi &g : kok().izleme.devamGirdileri(QStringLiteral("dizi"))) {
        if (JsonYardim::metin(g, "id") != _afis.id())
            continue;
        const QString bolum = JsonYardim::metin(g, "bolum");
        for (const QList<Bolum> &sezon : bilgi.sezonlar)
            for (const Bolum &e : sezon)
                if (e.id == bolum)
                    return e;
        return std::nullopt;
    }
    return std::nullopt;
}

QString DiziDetay::_bolumAd(const Bolum &bolum) const
{
    if (!bolum.ad.isEmpty() && bolum.ad != _afis.ad())
        return bolum.ad;
    return dil(QStringLiteral("{0}. Bölüm"), {bolum.no});
}

// There are four cases. With no series or no seasons there is no button. With no last episode, the
// button starts the first episode of the first season. If the last episode is finished and the
// season has a next one, the button continues with that one at its saved position. Otherwise it
// resumes the last episode. Example: last S1 B3 is finished in a five-episode season, so i=2, 3<5,
// and the button offers S1 B4. If B5 is finished, 5<5 fails and it offers "Devam et" on B5.
std::optional<DiziDetay::Birincil> DiziDetay::birincil() const
{
    if (!_dizi || _dizi->sezonlar.isEmpty())
        return std::nullopt;
    const std::optional<Bolum> son = _sonBolum(*_dizi);
    if (!son) {
        const QList<Bolum> &ilk = _dizi->sezonlar.first();
        if (ilk.isEmpty())
            return std::nullopt;
        const Bolum &b = ilk.first();
        return Birincil{dil(QStringLiteral("▶  İzle: S{0} B{1}"), {b.sezon, b.no}), b, std::nullopt};
    }
    const Izleme &iz = kok().izleme;
    const std::optional<qint64> p = iz.konum(anahtar(*son));
    const QList<Bolum> sezon = _dizi->sezonlar.value(son->sezon);
    const qsizetype i = sezon.indexOf(*son);
    if (iz.bitti(anahtar(*son)) && i + 1 < sezon.size()) {
        const Bolum &sonraki = sezon.at(i + 1);
        return Birincil{dil(QStringLiteral("▶  Sıradaki: S{0} B{1}"), {sonraki.sezon, sonraki.no}), sonraki,
                        iz.konum(anahtar(sonraki))};
    }
    // The saved time is appended after two spaces; without a position nothing is added.
    const QString sure = p ? QStringLiteral("  ") + sureYaz(*p) : QString();
    return Birincil{dil(QStringLiteral("▶  Devam et: S{0} B{1}{2}"), {son->sezon, son->no, sure}), *son, p};
}

QString DiziDetay::dugmeYazi() const
{
    const auto b = birincil();
    return b ? b->yazi : QString();
}

// The playlist is the episode's whole season, or just the episode when no series is loaded. Each
// part's address is left empty when there is no client.
OynatmaIstegi DiziDetay::istek(const Bolum &bolum, std::optional<qint64> konum) const
{
    OynatmaIstegi i;
    const QList<Bolum> sezon = _dizi ? _dizi->sezonlar.value(bolum.sezon) : QList<Bolum>{bolum};
    const std::optional<Xtream> &istemci = _veri->istemci();
    for (const Bolum &e : sezon) {
        Parca p;
        if (istemci)
            p.adres = istemci->bolumAdresi(e);
        p.baslik = _afis.ad();
        const QString ad = _bolumAd(e);
        // The name is appended only when the episode has its own title. For example, untitled
        // episode 3 of season 1 gives "1. Sezon · 3. Bölüm".
        const QString ek = ad == dil(QStringLiteral("{0}. Bölüm"), {e.no}) ? QString() : QStringLiteral(" · ") + ad;
        p.altBaslik = dil(QStringLiteral("{0}. Sezon · {1}. Bölüm{2}"), {e.sezon, e.no, ek});
        p.anahtar = anahtar(e);
        i.parcalar.append(p);
    }
    // If the episode is not in the list (indexOf gives -1), playback starts at the first item.
    i.baslangic = int(qMax<qsizetype>(0, sezon.indexOf(bolum)));
    i.konum = konum;
    return i;
}

// One tab per season key, in the map's key order.
QVariantList DiziDetay::sezonlarQml() const
{
    QVariantList l;
    if (!_dizi)
        return l;
    for (auto it = _dizi->sezonlar.cbegin(); it != _dizi->sezonlar.cend(); ++it)
        l.append(QVariantMap{{QStringLiteral("no"), it.key()},
                             {QStringLiteral("yazi"), dil(QStringLiteral("{0}. Sezon"), {it.key()})}});
    return l;
}

QVariantList DiziDetay::bolumlerQml() const
{
    QVariantList l;
    if (!_dizi || !_seciliSezon)
        return l;
    const Izleme &iz = kok().izleme;
    for (const Bolum &e : _dizi->sezonlar.value(*_seciliSezon)) {
        const QString ad = _bolumAd(e);
        // An untitled episode reads "3. Bölüm" instead of "3. 3. Bölüm".
        const QString gorunen = ad == dil(QStringLiteral("{0}. Bölüm"), {e.no}) ? dil(QStringLiteral("Bölüm")) : ad;
        const bool bitti = iz.bitti(anahtar(e));
        l.append(QVariantMap{{QStringLiteral("ad"), ad},
                             {QStringLiteral("baslik"), QString::number(e.no) + QStringLiteral(". ") + gorunen},
                             {QStringLiteral("sure"), e.sure},
                             {QStringLiteral("ozet"), e.ozet},
                             {QStringLiteral("resim"), e.resim.startsWith(QLatin1String("http")) ? e.resim : QString()},
                             {QStringLiteral("ilerleme"), bitti ? 1.0 : iz.ilerleme(anahtar(e))},
                             {QStringLiteral("izlendi"), bitti}});
    }
    return l;
}

void DiziDetay::sezonSec(int sezon)
{
    // Season numbers that are not in the series are ignored.
    if (!_dizi || !_dizi->sezonlar.contains(sezon))
        return;
    _seciliSezon = sezon;
    emit degisti();
}

void DiziDetay::dugmeBas()
{
    if (const auto b = birincil())
        _izle(b->bolum, b->konum);
}

void DiziDetay::bolumBas(int i)
{
    // i is a row of the selected season; an out-of-range row does nothing, and a valid one resumes
    // at that episode's saved position.
    if (!_dizi || !_seciliSezon)
        return;
    const QList<Bolum> sezon = _dizi->sezonlar.value(*_seciliSezon);
    if (i < 0 || i >= sezon.size())
        return;
    const Bolum &e = sezon.at(i);
    _izle(e, kok().izleme.konum(anahtar(e)));
}

void DiziDetay::_izle(const Bolum &bolum, std::optional<qint64> konum)
{
    // This is the same list istek builds, so the player's item indices in oynaticiBolumu map onto
    // these episodes.
    _oynatilan = _dizi ? _dizi->sezonlar.value(bolum.sezon) : QList<Bolum>{bolum};
    // The continue entry is written before the player opens, so the episode started counts as the
    // last one.
    _devamYaz(bolum);
    oynaticiAc(istek(bolum, konum), this);
}

void DiziDetay::_devamYaz(const Bolum &bolum)
{
    kok().izleme.devamEkle(
        Izleme::diziGirdisi(_afis.id(), _afis.ad(), _afis.resim(), _afis.puan(), bolum.id, etiket(bolum)));
}

void DiziDetay::oynaticiBolumu(int i)
{
    // An index outside the played season is ignored.
    if (i >= 0 && i < _oynatilan.size())
        _devamYaz(_oynatilan.at(i));
}

void DiziDetay::_geriDonuldu()
{
    // Before a series is loaded there is nothing to reselect.
    if (!_dizi)
        return;
    const std::optional<Bolum> son = _sonBolum(*_dizi);
    if (son)
        _seciliSezon = son->sezon;
    // The focus row is set only after something was played from this page. It is the last
    // episode's row in its season, which was selected just above.
    if (son && !_oynatilan.isEmpty())
        _odakBolumu = int(_dizi->sezonlar.value(son->sezon).indexOf(*son));
    emit degisti();
    Iz::yaz(QStringLiteral("series-page ") + dugmeYazi());
}

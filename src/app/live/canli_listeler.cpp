// The live TV screen's two lists: building them from the catalogue and the user's layout,
// locating a channel, the row actions and fading the lists after idle time.

#include "canli_ekran.h"
#include "kok.h"

#include "dil.h"
#include "duzen.h"
#include "satir_kaydirma.h"
#include "veri.h"

#include <algorithm>

using namespace std::chrono_literals;

namespace {

int yeri(const QList<Kategori> &liste, const QString &id)
{
    for (int i = 0; i < liste.size(); ++i)
        if (liste[i].id == id)
            return i;
    return -1;
}

int yeri(const KanalDilimi &liste, const QString &sid)
{
    const QByteArray aranan = sid.toUtf8();
    for (int i = 0; i < liste.size(); ++i)
        if (liste[i].sidBayt() == aranan)
            return i;
    return -1;
}

} // namespace

int CanliEkran::_katYeri(const QString &id) const
{
    return yeri(katListe(), id);
}

int CanliEkran::_kanalYeri(const QString &sid) const
{
    return yeri(kanalListe(), sid);
}

Kategori CanliEkran::_kat() const
{
    const QList<Kategori> &l = katListe();
    if (l.isEmpty())
        return Kategori{Duzen::favId, dil(QStringLiteral("Favoriler"))};
    return l[std::clamp(katIndeks, 0, int(l.size()) - 1)];
}

void CanliEkran::_kategorileriKur()
{
    std::optional<QString> onceki;
    if (!katListe().isEmpty())
        onceki = _kat().id;
    QList<Kategori> l = kok().duzen.kategoriler(_tvKategoriler());
    // Every category hidden: the favourites stay reachable.
    if (l.isEmpty())
        l = {Kategori{Duzen::favId, dil(QStringLiteral("Favoriler"))}};
    const int yer = onceki ? yeri(l, *onceki) : -1;
    katIndeks = yer >= 0 ? yer : std::clamp(katIndeks, 0, int(l.size()) - 1);
    _katModeli.kur(std::move(l));
    _kanallariKur();
}

void CanliEkran::_kanallariKur()
{
    const Kategori kat = _kat();
    KanalDilimi l = _kategoriKanallari(kat.id);
    if (kat.id == Duzen::tumId && !sorgu.isEmpty())
        l = _arama.suz(l, sorgu);
    if (kanalIndeks >= l.size())
        kanalIndeks = l.isEmpty() ? 0 : int(l.size()) - 1;
    if (kanalIndeks < 0)
        kanalIndeks = 0;
    _kanalModeli.kur(std::move(l));
    emit degisti();
}

bool CanliEkran::_konumla(const QString &sid, const std::optional<QString> &tercih)
{
    const std::optional<Kanal> kanal = kok().veri.kanal(sid);
    if (!kanal)
        return false;
    auto vurgula = [&](int kat) {
        katIndeks = kat;
        _kanallariKur();
        const int yer = yeri(kanalListe(), sid);
        if (yer < 0)
            return false;
        kanalIndeks = yer;
        emit degisti();
        return true;
    };
    if (tercih) {
        const int kat = yeri(katListe(), *tercih);
        if (kat >= 0 && vurgula(kat))
            return true;
    }
    int kat = yeri(katListe(), kanal->kategoriId());
    if (kat < 0)
        kat = yeri(katListe(), Duzen::favId);
    if (kat < 0)
        return false;
    return vurgula(kat);
}

qreal CanliEkran::kaydirmaHedefi(int indeks, qreal konum, qreal yukseklik, qreal icerik)
{
    return SatirKaydirma::satiriGoster(indeks, satirYuksekligi, konum, yukseklik, icerik);
}

void CanliEkran::_listeUyandir()
{
    listeZamanlayici.durdur();
    if (listeGizli && _gosteriliyor) {
        listeGizli = false;
        emit degisti();
    }
    if (_gosteriliyor)
        listeZamanlayici.baslat(3s, [this] { _listeGizle(); });
}

void CanliEkran::_listeGizle()
{
    if (!_gosteriliyor || tamGorunum)
        return;
    if (tasimaModu || akisAcik || aramaOdak || ortulu || _surukleniyor) {
        listeZamanlayici.baslat(3s, [this] { _listeGizle(); });
        return;
    }
    listeGizli = true;
    emit degisti();
}

void CanliEkran::katTiklandi(int indeks)
{
    if (indeks < 0 || indeks >= katListe().size())
        return;
    katIndeks = indeks;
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
    katOdakta = true;
    _kanallariKur();
    _katMenu(konum);
}

void CanliEkran::kanalTiklandi(int indeks)
{
    if (tasimaModu || indeks < 0 || indeks >= kanalListe().size())
        return;
    kanalIndeks = indeks;
    katOdakta = false;
    emit degisti();
    if (oynayan && oynayan->sidBayt() == kanalListe()[indeks].sidBayt())
        _tamEkran(true);
    else
        _oynat();
}

void CanliEkran::kanalCiftTiklandi(int indeks)
{
    if (indeks < 0 || indeks >= kanalListe().size())
        return;
    kanalIndeks = indeks;
    emit degisti();
    if (!oynayan || oynayan->sidBayt() != kanalListe()[indeks].sidBayt())
        _oynat();
    _tamEkran(true);
}

void CanliEkran::kanalSagTiklandi(int indeks, QPointF konum)
{
    if (indeks < 0 || indeks >= kanalListe().size())
        return;
    kanalIndeks = indeks;
    katOdakta = false;
    emit degisti();
    _kanalMenu(konum);
}

const QList<Kategori> &CanliEkran::_tvKategoriler()
{
    if (!_kategoriler)
        _kategoriler = kok().veri.tvKategoriler();
    return *_kategoriler;
}

const QList<Kanal> &CanliEkran::_gorunurKanallar()
{
    if (!_gorunur)
        _gorunur = kok().veri.gorunurKanallar();
    return *_gorunur;
}

KanalDilimi CanliEkran::_kategoriKanallari(const QString &katId)
{
    if (const auto it = _katSonuclari.constFind(katId); it != _katSonuclari.cend())
        return *it;
    KanalDilimi l;
    if (katId == Duzen::favId || katId == Duzen::sonId || katId == Duzen::tumId) {
        l = kok().duzen.kanalDilimi(katId, _gorunurKanallar());
    } else {
        // An ordinary category only ever takes its own channels: the layout gets those alone
        // instead of the whole catalogue.
        if (!_katKanallari) {
            _katKanallari.emplace();
            for (const Kanal &k : _gorunurKanallar())
                (*_katKanallari)[k.kategoriIdBayt().toByteArray()].append(k);
        }
        l = kok().duzen.kanalDilimi(katId, _katKanallari->value(katId.toUtf8()));
    }
    if (katId == Duzen::sonId) {
        // Adult channels never show among the recent ones, whatever the setting.
        const Veri &veri = kok().veri;
        l = l.suz([&veri](const Kanal &k) { return !veri.yetiskinKanal(k); });
    }
    _katSonuclari.insert(katId, l);
    return l;
}

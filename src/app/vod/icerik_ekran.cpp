/*
 * The film and series browser. It loads a catalogue through Veri, then has hazirla compute the
 * counts, the adult-filtered lists and the search index off the UI thread. _izgarayiKur rebuilds
 * the grid from _liste and the category column from _kategoriler. The selection _secili is a
 * category id, devamId or tumuId, and a non-empty search overrides it. _nesil and a QPointer drop
 * loads that a newer one overtook or that outlived the screen. ac and odakSirasi remember the
 * opened entry so focus can return to it.
 */
#include "icerik_ekran.h"
#include "kok.h"

#include "arka_plan.h"
#include "ayar.h"
#include "yetiskin_adi.h"
#include "dil.h"
#include "gezgin.h"
#include "iz.h"
#include "izleme.h"
#include "json_yardim.h"
#include "veri.h"

#include <QSet>

#include <qcorofuture.h>

namespace {

// tekrarVar compares _hata with this text, so an empty catalogue is not offered a retry.
const QString listeHatasi = QStringLiteral("Liste yüklenemedi");

using JsonYardim::metin;

// What a load computes off the UI thread: the counts, the visible lists and the search index.
struct Hazir
{
    QHash<QString, int> sayilar;
    QList<Kategori> katListe;
    QList<Afis> afisListe;
    std::shared_ptr<const AramaDizini> dizin;
};

// Counts are taken over every item, hidden ones included. Items in an adult category are dropped,
// and a category is listed only if it has at least one item and is not adult. The search index is
// built over the visible items only.
Hazir hazirla(const Veri::Listeler &l, const QSet<QString> &yetiskin)
{
    Hazir h;
    for (const Afis &a : l.afisler)
        ++h.sayilar[a.kategoriId()];
    if (yetiskin.isEmpty()) {
        h.afisListe = l.afisler;
    } else {
        // The hidden ids are converted to UTF-8 once, so each item is matched by its byte category
        // id.
        QSet<QByteArray> gizli;
        for (const QString &id : yetiskin)
            gizli.insert(id.toUtf8());
        h.afisListe.reserve(l.afisler.size());
        for (const Afis &a : l.afisler)
            if (!gizli.contains(a.kategoriIdBayt().toByteArray()))
                h.afisListe.append(a);
    }
    for (const Kategori &k : l.kategoriler)
        if (h.sayilar.value(k.id) >= 1 && !yetiskin.contains(k.id))
            h.katListe.append(k);
    // Search results are indices into h.afisListe, which becomes _afisListe, the list _liste pairs
    // them with.
    h.dizin = std::make_shared<const AramaDizini>(h.afisListe);
    return h;
}

} // namespace

IcerikEkran::IcerikEkran(QObject *parent)
    : KokNesnesi(parent)
    , _model(new IcerikModeli(this))
    , _kategoriModeli(new KategoriSutunu(this))
{
}

IcerikEkran::IcerikEkran(Kok &kok, QObject *parent)
    : IcerikEkran(parent)
{
    kokuKur(kok);
}

void IcerikEkran::kur()
{
    // A catalogue set earlier with veriKur is kept.
    if (!_veri)
        _veri = &kok().veri;
    connect(&kok().gezgin, &Gezgin::sayfaKapandi, this, &IcerikEkran::yenile);
    // On a language change the grid redraws, and diziChanged makes the view re-read baslik and
    // aramaIpucu.
    connect(&Dil::ortak(), &Dil::surumChanged, this, &IcerikEkran::yenile);
    connect(&Dil::ortak(), &Dil::surumChanged, this, &IcerikEkran::diziChanged);
}

void IcerikEkran::setDizi(bool d)
{
    if (d == _dizi)
        return;
    _dizi = d;
    emit diziChanged();
}

QString IcerikEkran::hata() const
{
    // _hata is stored untranslated, so tekrarVar can compare it; it is translated only when read.
    return _hata.isEmpty() ? QString() : dil(_hata);
}

bool IcerikEkran::tekrarVar() const
{
    return _hata == listeHatasi;
}

QString IcerikEkran::baslik() const
{
    return dil(_dizi ? QStringLiteral("Diziler") : QStringLiteral("Filmler"));
}

QString IcerikEkran::aramaIpucu() const
{
    return dil(_dizi ? QStringLiteral("Dizi ara  (Ctrl+F)") : QStringLiteral("Film ara  (Ctrl+F)"));
}

QString IcerikEkran::bosYazi() const
{
    if (!_sorgu.isEmpty())
        return dil(QStringLiteral("\"{0}\" bulunamadı"), {_sorgu});
    return dil(QStringLiteral("Bu kategoride içerik yok"));
}

QCoro::Task<> IcerikEkran::_yukle()
{
    // A newer call of _yukle invalidates this one; gecerli checks both the generation and that the
    // object still exists.
    const int n = ++_nesil;
    _yukleniyor = true;
    _hata.clear();
    emit degisti();

    QPointer<IcerikEkran> ben(this);
    const auto gecerli = [&] { return ben && _nesil == n; };
    Sonuc<Veri::Listeler> sonuc;
    // The list is chosen by _dizi at the start of the load.
    if (_dizi) {
        auto istek = _veri->diziListesi();
        sonuc = co_await std::move(istek);
    } else {
        auto istek = _veri->filmListesi();
        sonuc = co_await std::move(istek);
    }
    if (!gecerli())
        co_return;

    if (!sonuc) {
        _hata = listeHatasi;
    } else {
        QSet<QString> yetiskin;
        // The adult filter applies only while the setting is off; categories are recognised by
        // their name through yetiskinAdi.
        if (!kok().ayar.yetiskin)
            for (const Kategori &k : sonuc->kategoriler)
                if (yetiskinAdi(k.ad))
                    yetiskin.insert(k.id);
        // The lambda captures its own copies, so the background work never touches the coroutine's
        // state.
        const Veri::Listeler listeler = *sonuc;
        QFuture<Hazir> is = ArkaPlan::calistir([listeler, yetiskin] { return hazirla(listeler, yetiskin); });
        Hazir h = co_await is;
        // Checked again, because the background computation is a second suspension point.
        if (!gecerli())
            co_return;
        _sayilar = std::move(h.sayilar);
        _afisListe = std::move(h.afisListe);
        _katListe = std::move(h.katListe);
        _dizin = std::move(h.dizin);
        // A load with continue entries selects the continue row; otherwise the previous selection
        // is kept.
        if (!kok().izleme.devamGirdileri(_tur()).empty())
            _secili = devamId;
        if (listeler.afisler.isEmpty())
            _hata = _dizi ? QStringLiteral("Dizi bulunamadı") : QStringLiteral("Film bulunamadı");
    }
    _yukleniyor = false;
    // Forgetting the opened entry makes odakSirasi focus the first cell of the new grid.
    _acilan.clear();
    _acilanSira = -1;
    _izgarayiKur();
    Iz::yaz(QStringLiteral("vod-browser-loaded ") + QString::number(_model->rowCount()));
    // yuklendi is not emitted for a failed load or an empty catalogue.
    if (_hata.isEmpty())
        emit yuklendi();
}

// Precedence is search, then the continue row, then "Tümü", then a single category. Before the
// index exists, a search shows nothing.
IcerikListesi IcerikEkran::_liste() const
{
    if (!_sorgu.isEmpty()) {
        if (!_dizin)
            return {};
        return IcerikListesi(_afisListe, _dizin->ara(_sorgu));
    }
    if (_secili == devamId) {
        const bool dizi = _dizi;
        std::vector<IcerikGirdisi> girdiler;
        for (const Izleme::Girdi &g : kok().izleme.devamGirdileri(_tur())) {
            IcerikGirdisi e;
            e.afis = Afis(metin(g, "id"), metin(g, "ad"), metin(g, "resim"), metin(g, "puan"), 0, {},
                          metin(g, "uzanti"), dizi);
            // Keys match the detail pages: "b" plus the last episode's id for series, "f" plus the
            // item id for films.
            const QString anahtar = dizi ? QStringLiteral("b") + metin(g, "bolum") : QStringLiteral("f") + metin(g, "id");
            e.ilerleme = kok().izleme.ilerleme(anahtar);
            e.etiket = metin(g, "etiket");
            girdiler.push_back(std::move(e));
        }
        return IcerikListesi(std::move(girdiler));
    }
    if (_secili == tumuId)
        return IcerikListesi(_afisListe);
    const QByteArray id = _secili.toUtf8();
    std::vector<qint32> sira;
    // Items of one category are found by a linear scan over their byte ids, keeping catalogue
    // order.
    for (qint32 i = 0; i < qint32(_afisListe.size()); ++i)
        if (_afisListe.at(i).kategoriIdBayt() == id)
            sira.push_back(i);
    return IcerikListesi(_afisListe, std::move(sira));
}

QVariantList IcerikEkran::_kategoriler() const
{
    QVariantList l;
    const auto satir = [&](const QString &id, const QString &ad, int sayi, bool devam) {
        l.append(QVariantMap{{QStringLiteral("id"), id},
                             {QStringLiteral("ad"), ad},
                             {QStringLiteral("sayi"), sayi},
                             {QStringLiteral("devam"), devam}});
    };
    const auto devam = kok().izleme.devamGirdileri(_tur());
    // The continue row appears first and only when it has entries. The "Tümü" count is the number
    // of visible items.
    if (!devam.empty())
        satir(devamId, dil(QStringLiteral("İzlemeye Devam Et")), int(devam.size()), true);
    satir(tumuId, dil(QStringLiteral("Tümü")), int(_afisListe.size()), false);
    for (const Kategori &k : _katListe)
        satir(k.id, k.ad, _sayilar.value(k.id), false);
    return l;
}

void IcerikEkran::_izgarayiKur(bool yerinde)
{
    if (yerinde)
        _model->guncelle(_liste());
    else
        _model->kur(_liste());
    emit degisti();
    // kategorilerDegisti is emitted only when the column reports that its rows actually changed.
    if (_kategoriModeli->guncelle(_kategoriler()))
        emit kategorilerDegisti();
}

void IcerikEkran::_aramayiBirak()
{
    _sorgu.clear();
    emit aramaTemizlendi();
}

void IcerikEkran::_kategoriSec(const QString &id)
{
    _secili = id;
    // Choosing a category ends any active search.
    if (!_sorgu.isEmpty())
        _aramayiBirak();
    _izgarayiKur();
    emit izgaraBasa();
}

void IcerikEkran::aramaYaz(const QString &metin)
{
    // Surrounding spaces are ignored, so "abc " after "abc" causes no redraw.
    const QString s = metin.trimmed();
    if (s == _sorgu)
        return;
    _sorgu = s;
    _izgarayiKur();
    Iz::yaz(QStringLiteral("vod-search ") + QString::number(_model->rowCount()));
}

void IcerikEkran::_geri()
{
    // Escape first clears an active search and keeps the screen open.
    if (!_sorgu.isEmpty()) {
        _aramayiBirak();
        _izgarayiKur();
        return;
    }
    emit kapatildi();
    kok().gezgin.kapat();
}

void IcerikEkran::ac(int i)
{
    const IcerikListesi &l = _model->liste();
    if (i < 0 || i >= l.size())
        return;
    const Afis a = l.afis(i);
    _acilan = _model->anahtar(i);
    _acilanSira = i;
    // The detail page is chosen by _dizi, and the item is passed to it under the key "afis".
    kok().gezgin.ac(_dizi ? Gezgin::Sayfa::DiziDetay : Gezgin::Sayfa::FilmDetay, {{QStringLiteral("afis"), QVariant::fromValue(a)}});
}

int IcerikEkran::odakSirasi() const
{
    const int n = _model->rowCount();
    if (n == 0)
        return -1;
    if (_acilan.isEmpty())
        return 0;
    if (const int i = _model->sira(_acilan); i >= 0)
        return i;
    // If the opened entry is gone, the old row is clamped into the grid. Example: it was row 7 and
    // the grid now has 5 rows, so row 4 takes focus.
    return qBound(0, _acilanSira, n - 1);
}

void IcerikEkran::yenile()
{
    // During a load the call is ignored, since the load builds the grid itself.
    if (_yukleniyor)
        return;
    _izgarayiKur(true);
}

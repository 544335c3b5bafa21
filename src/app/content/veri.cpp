#include "veri.h"

#include "arka_plan.h"
#include "yetiskin_adi.h"
#include "bellek.h"
#include "iz.h"
#include "json_cevir.h"

#include <QQmlEngine>
#include <QThread>

#include <qcorofuture.h>

#include <algorithm>

namespace {

// The first failure, in completion order, of several requests started together.
struct IlkHata
{
    std::optional<IcerikHatasi> hata;
};

template <typename T>
QCoro::Task<Sonuc<T>> izle(QCoro::Task<Sonuc<T>> is, std::shared_ptr<IlkHata> ilk)
{
    Sonuc<T> s = co_await is;
    if (!s && !ilk->hata)
        ilk->hata = s.hata();
    co_return s;
}

// A server that refuses the user name or password still answers, with user_info.auth 0 and
// empty lists; that must not pass for a working account without content.
bool girisReddedildi(const QVariantMap &hesap)
{
    const QVariant auth = hesap.value(QStringLiteral("auth"));
    if (!auth.isValid() || auth.isNull())
        return false;
    if (auth.typeId() == QMetaType::QString)
        return auth.toString().trimmed() == QLatin1String("0");
    bool sayi = false;
    const double d = auth.toDouble(&sayi);
    return sayi && auth.typeId() != QMetaType::Bool && d == 0;
}

// From this many streams on, a catalogue load hands the memory it no longer uses back to the system.
constexpr qsizetype cokKayit = 100000;

// Neighbours in a stream list mostly share a category: what depends on the category is worked out
// only when it changes.
struct KatDegisimi
{
    QByteArrayView onceki;
    bool ilk = true;

    bool degisti(QByteArrayView kat)
    {
        if (!ilk && kat == onceki)
            return false;
        ilk = false;
        onceki = kat;
        return true;
    }
};

// The ids of the categories with an adult name, unless the setting shows them.
QSet<QByteArray> yetiskinKatlari(const QList<Kategori> &kategoriler, bool yetiskin)
{
    QSet<QByteArray> s;
    if (yetiskin)
        return s;
    for (const Kategori &k : kategoriler)
        if (yetiskinAdi(k.ad))
            s.insert(k.id.toUtf8());
    return s;
}

// The channels of `liste` outside the `yasak` categories; the list itself when none is left out.
QList<Kanal> gorunurler(const QList<Kanal> &liste, const QSet<QByteArray> &yasak)
{
    if (yasak.isEmpty())
        return liste;
    QList<Kanal> l;
    l.reserve(liste.size());
    KatDegisimi degisim;
    bool disarida = false;
    for (const Kanal &k : liste) {
        const QByteArrayView kat = k.kategoriIdBayt();
        if (degisim.degisti(kat))
            disarida = yasak.contains(kat.toByteArray());
        if (!disarida)
            l.append(k);
    }
    if (l.size() == liste.size())
        return liste;
    l.squeeze();
    return l;
}

} // namespace

Veri::Veri(QObject *parent)
    : QObject(parent)
{
}

// The lists a catalogue load leaves for the screens, made on a worker (half a million records
// held the UI thread for a third of a second just to be split, and as long again to be filtered
// when the live screen opened).
struct Veri::Hazirlik
{
    // TV channels and radio stations, each in the streams' order.
    QList<Kanal> tv, radyo;
    // The categories that hold TV channels, and radio stations.
    QSet<QByteArray> tvKatlari, radyoKatlari;
    // The TV channels outside the `yasak` categories (all of them, shared, when there are none).
    QList<Kanal> gorunur;
};

Veri::Hazirlik Veri::_hazirla(QList<Kanal> akislar, const QSet<QByteArray> &yasak)
{
    Hazirlik h;
    const auto radyoMu = [](const Kanal &k) { return k.radyo(); };
    const qsizetype radyoSayisi = std::count_if(akislar.cbegin(), akislar.cend(), radyoMu);
    if (radyoSayisi == 0) {
        h.tv = std::move(akislar);
    } else {
        // Read through a const list: a list shared with its caller is not copied whole first.
        h.tv.reserve(akislar.size() - radyoSayisi);
        h.radyo.reserve(radyoSayisi);
        for (const Kanal &k : std::as_const(akislar))
            (k.radyo() ? h.radyo : h.tv).append(k);
        akislar = {};
    }
    const auto katlar = [](const QList<Kanal> &l, QSet<QByteArray> &s) {
        KatDegisimi degisim;
        for (const Kanal &k : l)
            if (const QByteArrayView kat = k.kategoriIdBayt(); degisim.degisti(kat))
                s.insert(kat.toByteArray());
    };
    katlar(h.tv, h.tvKatlari);
    katlar(h.radyo, h.radyoKatlari);
    h.gorunur = gorunurler(h.tv, yasak);
    return h;
}

QCoro::Task<Veri::Getirilen> Veri::_getir(KaynakHesap hesap, XtreamSecenek secenek)
{
    Xtream istemci(hesap, std::move(secenek));

    auto ilk = std::make_shared<IlkHata>();
    auto kategoriIsi = izle(istemci.canliKategoriler(), ilk);
    auto kanalIsi = izle(istemci.canliKanallar(), ilk);
    auto hesapIsi = istemci.hesap();
    auto filmIsi = istemci.sonFilmler();
    auto diziIsi = istemci.sonDiziler();

    Getirilen g;
    g.kategoriler = co_await std::move(kategoriIsi);
    g.akislar = co_await std::move(kanalIsi);
    g.bilgi = co_await std::move(hesapIsi);
    g.filmler = co_await std::move(filmIsi);
    g.diziler = co_await std::move(diziIsi);
    // The memory the answers and the parser used is handed back only when there was much of it:
    // trimming also drops the heaps' room to grow, which the window's start then asks the system
    // for again, page by page.
    if (g.akislar && g.akislar->size() >= cokKayit)
        bosBellegiIadeEt();
    g.ilkHata = ilk->hata;
    g.istemci = std::move(istemci);
    co_return g;
}

void Veri::onYukle(KaynakHesap hesap)
{
    auto soz = std::make_shared<QPromise<Getirilen>>();
    soz->start();
    _onYukleme = OnYukleme{hesap, soz->future()};
    // On a thread of its own, with its own network manager: the UI thread is busy building the
    // window and the splash meanwhile, and answers read through it would wait for that; read here
    // they are parsed by the time the splash asks for them.
    auto *is = new QThread;
    is->setObjectName(QStringLiteral("velmora-catalogue"));
    QObject::connect(is, &QThread::started, is, [hesap = std::move(hesap), secenek = _secenek, soz] {
        ArkaPlan::oncelikDusur();
        _onGetir(hesap, secenek, soz);
    }, Qt::DirectConnection);
    QObject::connect(is, &QThread::finished, is, &QObject::deleteLater);
    is->start();
}

QCoro::Task<> Veri::_onGetir(KaynakHesap hesap, XtreamSecenek secenek, std::shared_ptr<QPromise<Getirilen>> soz)
{
    auto getirme = _getir(std::move(hesap), std::move(secenek));
    Getirilen g = co_await std::move(getirme);
    // The lists for the screens are made here too, for the setting's default (adult categories
    // left out): taken when the splash asks for the catalogue, they need no further hop to a
    // worker, so a catalogue that is here before the window's first frame gives home as that frame.
    if (!g.ilkHata && g.kategoriler && g.akislar)
        g.hazir = std::make_shared<Hazirlik>(_hazirla(std::move(g.akislar).deger(), yetiskinKatlari(*g.kategoriler, false)));
    Iz::yaz(QStringLiteral("catalogue-fetched"));
    soz->addResult(std::move(g));
    soz->finish();
    // Runs on the loading thread: its work is done.
    QThread::currentThread()->quit();
}

QCoro::Task<std::optional<IcerikHatasi>> Veri::yukle(KaynakHesap hesap)
{
    const quint64 nesil = ++_nesil;
    std::optional<OnYukleme> once = std::exchange(_onYukleme, std::nullopt);
    Getirilen g;
    if (once && once->hesap == hesap) {
        auto alma = ArkaPlan::sonucuAl(std::move(once->sonuc));
        once.reset();
        g = co_await std::move(alma);
    } else {
        auto getirme = _getir(hesap, _secenek);
        g = co_await std::move(getirme);
    }

    const QVariantMap hesapBilgisi = g.bilgi ? *g.bilgi : QVariantMap();
    if (girisReddedildi(hesapBilgisi))
        co_return IcerikHatasi(IcerikHatasi::Tur::Giris, QStringLiteral("Kullanıcı adı ya da şifre yanlış"));
    if (g.ilkHata)
        co_return g.ilkHata;
    if (nesil != _nesil) // overtaken by a newer load, whose result stands
        co_return std::nullopt;
    const bool yetiskin = _yetiskinAcik();
    Hazirlik h;
    if (g.hazir) {
        h = std::move(*g.hazir);
        g.hazir.reset();
        if (yetiskin)
            h.gorunur = h.tv;
    } else {
        // The streams are moved to the worker, not copied: a copy left here would be the last owner
        // once the worker is done, and half a million records would be freed here, one by one.
        const QFuture<Hazirlik> hazirlama = ArkaPlan::calistir(&Veri::_hazirla, std::move(g.akislar).deger(),
                                                              yetiskinKatlari(*g.kategoriler, yetiskin));
        h = co_await hazirlama;
    }
    if (nesil == _nesil)
        _kur(std::move(g.istemci), std::move(g.kategoriler).deger(), std::move(h), yetiskin, hesapBilgisi,
             std::move(g.filmler), std::move(g.diziler));
    co_return std::nullopt;
}

void Veri::kur(std::optional<Xtream> istemci, QList<Kategori> kategoriler, QList<Kanal> akislar, QVariantMap hesap,
               QList<Afis> filmler, QList<Afis> diziler)
{
    const bool yetiskin = _yetiskinAcik();
    Hazirlik h = _hazirla(std::move(akislar), yetiskinKatlari(kategoriler, yetiskin));
    _kur(std::move(istemci), std::move(kategoriler), std::move(h), yetiskin, std::move(hesap), std::move(filmler),
         std::move(diziler));
}

void Veri::_kur(std::optional<Xtream> istemci, QList<Kategori> kategoriler, Hazirlik h, bool yetiskin, QVariantMap hesap,
                QList<Afis> filmler, QList<Afis> diziler)
{
    _istemci = std::move(istemci);
    _kategoriler = std::move(kategoriler);
    _kanallar = std::move(h.tv);
    _radyolar = std::move(h.radyo);
    _tvKatlari = std::move(h.tvKatlari);
    _radyoKatlari = std::move(h.radyoKatlari);
    _gorunur = Gorunur{yetiskin, std::move(h.gorunur)};
    _hesap = std::move(hesap);
    _filmler = std::move(filmler);
    _diziler = std::move(diziler);
    // A load still running for the old lists settles its own waiting callers; nobody joins it.
    _filmIstegi.reset();
    _diziIstegi.reset();
    emit degisti();
}

QCoro::Task<Sonuc<Veri::Listeler>> Veri::filmListesi()
{
    return _paylasilan(false);
}

QCoro::Task<Sonuc<Veri::Listeler>> Veri::diziListesi()
{
    return _paylasilan(true);
}

QCoro::Task<Sonuc<Veri::Listeler>> Veri::_paylasilan(bool dizi)
{
    std::optional<Istek> &yer = dizi ? _diziIstegi : _filmIstegi;
    if (!yer) {
        if (!_istemci)
            co_return IcerikHatasi(IcerikHatasi::Tur::Ag, QStringLiteral("Katalog yüklenmedi"));
        auto soz = std::make_shared<QPromise<Sonuc<Listeler>>>();
        soz->start();
        yer = Istek{soz->future(), ++_istekNo};
        _listeYukle(*_istemci, dizi, yer->no, soz);
    }
    const QFuture<Sonuc<Listeler>> sonuc = yer->sonuc;
    co_return co_await sonuc;
}

QCoro::Task<> Veri::_listeYukle(Xtream istemci, bool dizi, quint64 no, std::shared_ptr<QPromise<Sonuc<Listeler>>> soz)
{
    auto ilk = std::make_shared<IlkHata>();
    auto kategoriIsi = izle(dizi ? istemci.diziKategoriler() : istemci.filmKategoriler(), ilk);
    auto afisIsi = izle(dizi ? istemci.diziler() : istemci.filmler(), ilk);
    Sonuc<QList<Kategori>> kategoriler = co_await std::move(kategoriIsi);
    Sonuc<QList<Afis>> afisler = co_await std::move(afisIsi);
    bosBellegiIadeEt();

    if (ilk->hata) {
        // Forget the failed load so that the next call starts again.
        std::optional<Istek> &yer = dizi ? _diziIstegi : _filmIstegi;
        if (yer && yer->no == no)
            yer.reset();
        soz->addResult(Sonuc<Listeler>(*ilk->hata));
    } else {
        soz->addResult(Sonuc<Listeler>(Listeler{*kategoriler, *afisler}));
    }
    soz->finish();
}

QList<Kanal> Veri::gorunurKanallar() const
{
    // Kept for the setting it was made for; made again (once) when the setting has changed.
    const bool yetiskin = _yetiskinAcik();
    if (!_gorunur || _gorunur->yetiskin != yetiskin)
        _gorunur = Gorunur{yetiskin, gorunurler(_kanallar, yetiskinKatlari(_kategoriler, yetiskin))};
    return _gorunur->liste;
}

QList<Kategori> Veri::_akisKategorileri(const QSet<QByteArray> &dolu) const
{
    QList<Kategori> l;
    for (const Kategori &k : _kategoriler)
        if (dolu.contains(k.id.toUtf8()))
            l.append(k);
    return suz(l);
}

QList<Kategori> Veri::tvKategoriler() const
{
    return _akisKategorileri(_tvKatlari);
}

QList<Kategori> Veri::radyoKategoriler() const
{
    return _akisKategorileri(_radyoKatlari);
}

QList<Kategori> Veri::suz(const QList<Kategori> &kategoriler) const
{
    if (_yetiskinAcik())
        return kategoriler;
    QList<Kategori> l;
    for (const Kategori &k : kategoriler)
        if (!yetiskinAdi(k.ad))
            l.append(k);
    return l;
}

bool Veri::yetiskinKanal(const Kanal &kanal) const
{
    for (const Kategori &k : _kategoriler)
        if (k.id == kanal.kategoriId())
            return yetiskinAdi(k.ad);
    return false;
}

std::optional<Kanal> Veri::kanal(const QString &sid) const
{
    const QByteArray aranan = sid.toUtf8();
    for (const Kanal &k : _kanallar)
        if (k.sidBayt() == aranan)
            return k;
    return std::nullopt;
}

std::optional<QDateTime> Veri::bitisZamani() const
{
    const qint64 saniye = Cevir::tamsayi(Cevir::metin(_hesap.value(QStringLiteral("exp_date"))), LLONG_MIN);
    if (saniye == LLONG_MIN)
        return std::nullopt;
    return QDateTime::fromSecsSinceEpoch(saniye).toLocalTime();
}

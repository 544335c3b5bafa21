// The film and series browser over the demo catalogue: counts, the adult filter, the continue row,
// search with the fold, the back action, load errors.
#include "test_koku.h"
#include "gezgin.h"
#include "icerik_ekran.h"
#include "vod_ortak.h"

#include <QSignalSpy>

namespace {

// Fixture for the browser tests: it builds loaded screens over the shared test catalogue and turns
// their rows and lists into plain string lists, so whole orders can be compared in one assertion.
class IcerikTesti : public VodTesti
{
protected:
    // A browser of the test catalogue, loaded.
    std::unique_ptr<IcerikEkran> ekran(bool dizi = false, Veri *v = nullptr)
    {
        auto e = std::make_unique<IcerikEkran>(testKoku());
        // The fixture's own catalogue is used unless another one is passed in; the failed-load
        // test passes an empty catalogue this way.
        e->veriKur(v ? *v : veri);
        e->setDizi(dizi);
        // waitFor blocks until the load coroutine ends, so each returned screen already has its
        // lists, counts and error text set.
        QCoro::waitFor(e->_yukle());
        EXPECT_FALSE(e->yukleniyor());
        return e;
    }
    // Returns the id of each category row in row order, so a test can check which row comes first,
    // the continue row or Tümü.
    static QStringList satirIdleri(const IcerikEkran &e)
    {
        QStringList l;
        for (const QVariant &v : e.kategoriSatirlari())
            l << v.toMap().value(QStringLiteral("id")).toString();
        return l;
    }
    // Returns the name of each poster in list order, so a whole search result compares against the
    // expected names at once.
    static QStringList adlar(const IcerikListesi &l)
    {
        QStringList a;
        for (qsizetype i = 0; i < l.size(); ++i)
            a << l.afis(i).ad();
        return a;
    }
    // What a page above closing looks like to the screens below it.
    static void sayfaKapandi()
    {
        // Emitting the navigator's signal directly stands for a detail page closing, without
        // opening one.
        emit testKoku().gezgin.sayfaKapandi();
    }
};

} // namespace

TEST_F(IcerikTesti, CountsAndTheAdultFilter)
{
    // The full list, before the adult filter, is the base for the expected visible count.
    const Veri::Listeler tum = listeler(false);
    QString yetiskinAd;
    int yetiskinSayisi = 0;
    for (const Afis &a : tum.afisler)
        if (a.kategoriId() == QLatin1String("30")) {
            yetiskinAd = a.ad().trimmed();
            ++yetiskinSayisi;
        }
    // The arithmetic below needs exactly three items in category 30.
    ASSERT_EQ(yetiskinSayisi, 3);

    for (const bool acik : {false, true}) {
        SCOPED_TRACE(acik ? "adult content on" : "adult content off");
        // The setting is changed before the screen is built, and each pass builds a fresh screen
        // that reads it.
        testKoku().ayar.yetiskin = acik;
        const auto e = ekran();
        EXPECT_EQ(e->hata(), QString());
        // Counts come from the whole list; the empty category is never listed.
        EXPECT_EQ(e->sayilar(QStringLiteral("30")), 3);
        EXPECT_FALSE(idler(e->katListe()).contains(QStringLiteral("31")));
        EXPECT_EQ(idler(e->katListe()).contains(QStringLiteral("30")), acik);
        // For example, with 20 items in the catalogue, 17 are visible with the filter on and all
        // 20 with it off.
        const int gorunur = int(tum.afisler.size()) - (acik ? 0 : yetiskinSayisi);
        EXPECT_EQ(e->afisListe().size(), gorunur);
        EXPECT_EQ(e->sayi(), gorunur) << "Tümü is selected";
        EXPECT_EQ(e->secili(), IcerikEkran::tumuId);
        // The first row is Tümü because nothing has been watched yet.
        const QVariantMap tumu = e->kategoriSatirlari().first().toMap();
        EXPECT_EQ(tumu.value(QStringLiteral("id")).toString(), IcerikEkran::tumuId) << "no continue row yet";
        EXPECT_EQ(tumu.value(QStringLiteral("sayi")).toInt(), gorunur);
        EXPECT_TRUE(e->seciliMi(IcerikEkran::tumuId));
        // Category rows carry their own counts.
        for (const QVariant &v : e->kategoriSatirlari().mid(1)) {
            const QVariantMap m = v.toMap();
            EXPECT_EQ(m.value(QStringLiteral("sayi")).toInt(), e->sayilar(m.value(QStringLiteral("id")).toString()));
        }
        // The name of an adult item finds something only when adult content is on.
        e->aramaYaz(yetiskinAd);
        EXPECT_EQ(e->sayi() > 0, acik) << "the search hides adult items too";
    }
}

TEST_F(IcerikTesti, ContinueRowAppearsAfterWatchingWhileTumuStaysSelected)
{
    const auto e = ekran();
    EXPECT_FALSE(satirIdleri(*e).contains(IcerikEkran::devamId));

    // A film is played from its page (the entry and a position are written), then the page closes.
    testKoku().izleme.devamEkle(Izleme::filmGirdisi(QStringLiteral("7"), QStringLiteral("Yedi"), {}, QStringLiteral("7.5"),
                                                  QStringLiteral("mp4")));
    // A position of 30 out of 60 becomes a progress of 0.5 in the continue list below.
    testKoku().izleme.konumYaz(QStringLiteral("f7"), 30, 60);
    // This series entry is left out of the film screen, so the continue row counts only 1.
    testKoku().izleme.devamEkle(Izleme::diziGirdisi(QStringLiteral("3"), QStringLiteral("Dizi"), {}, {},
                                                  QStringLiteral("30102"), QStringLiteral("S1 B2")));
    // The rows are rebuilt on this signal. The writes above alone do not add the continue row.
    sayfaKapandi();
    ASSERT_EQ(satirIdleri(*e).first(), IcerikEkran::devamId);
    EXPECT_EQ(e->kategoriSatirlari().first().toMap().value(QStringLiteral("sayi")).toInt(), 1) << "films only";
    EXPECT_EQ(e->secili(), IcerikEkran::tumuId) << "the selection changes only when the screen is opened again";

    // Choosing the continue row lists the watched films with their progress. The film has no
    // episode label.
    e->_kategoriSec(IcerikEkran::devamId);
    const IcerikListesi l = e->_liste();
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l.girdi(0).afis.id(), QStringLiteral("7"));
    EXPECT_EQ(l.girdi(0).afis.puan(), QStringLiteral("7.5"));
    EXPECT_DOUBLE_EQ(l.girdi(0).ilerleme, 0.5);
    EXPECT_EQ(l.girdi(0).etiket, QString());

    // Opened again: the continue row is selected; an id stored as a number opens as text.
    testKoku().izleme.devamEkle(QVariantMap{{QStringLiteral("tur"), QStringLiteral("film")},
                                          {QStringLiteral("id"), 12},
                                          {QStringLiteral("ad"), QStringLiteral("On iki")}});
    // A screen built now opens on the continue row, because watched entries exist.
    const auto yeni = ekran();
    EXPECT_EQ(yeni->secili(), IcerikEkran::devamId);
    // Two entries: film 7 and film 12, which was stored with a numeric id.
    ASSERT_EQ(yeni->sayi(), 2);
    QSignalSpy acilan(&testKoku().gezgin, &Gezgin::acIstendi);
    // The spy records the page URL first and then the property map carrying the poster.
    yeni->ac(0);
    ASSERT_EQ(acilan.count(), 1);
    EXPECT_TRUE(acilan[0][0].toUrl().path().endsWith(QLatin1String("vod/FilmDetayGorunum.qml")));
    EXPECT_EQ(qvariant_cast<Afis>(acilan[0][1].toMap().value(QStringLiteral("afis"))).id(), QStringLiteral("12"));

    // Series mode lists the series entries only, with the episode's progress and its label.
    testKoku().izleme.konumYaz(QStringLiteral("b30102"), 600, 2400);
    const auto dizi = ekran(true);
    EXPECT_EQ(dizi->secili(), IcerikEkran::devamId);
    const IcerikListesi d = dizi->_liste();
    ASSERT_EQ(d.size(), 1);
    EXPECT_EQ(d.girdi(0).afis.id(), QStringLiteral("3"));
    EXPECT_TRUE(d.girdi(0).afis.dizi());
    EXPECT_DOUBLE_EQ(d.girdi(0).ilerleme, 0.25);
    EXPECT_EQ(d.girdi(0).etiket, QStringLiteral("S1 B2"));
    acilan.clear();
    dizi->ac(0);
    ASSERT_EQ(acilan.count(), 1);
    EXPECT_TRUE(acilan[0][0].toUrl().path().endsWith(QLatin1String("vod/DiziDetayGorunum.qml")));
}

TEST_F(IcerikTesti, SearchFoldsAndTrims)
{
    const auto e = ekran();
    QStringList beklenen;
    for (const Afis &a : e->afisListe())
        if (a.ad().contains(QStringLiteral("Şehir")))
            beklenen << a.ad();
    ASSERT_FALSE(beklenen.isEmpty()) << "the catalogue has names with Şehir";

    QSignalSpy temizlendi(e.get(), &IcerikEkran::aramaTemizlendi);
    // The same word in spaced, unaccented, upper and mixed forms must give the same matches after
    // folding and trimming.
    for (const char *yazi : {"  Şehir ", "sehir", "ŞEHİR", "şEhİr", "SEHIR"}) {
        SCOPED_TRACE(yazi);
        e->aramaYaz(QString::fromUtf8(yazi));
        EXPECT_EQ(e->sorgu(), QString::fromUtf8(yazi).trimmed());
        EXPECT_EQ(adlar(e->_liste()), beklenen);
        EXPECT_EQ(e->sayi(), beklenen.size()) << "the top bar counts the matches";
        for (const QString &id : satirIdleri(*e))
            EXPECT_FALSE(e->seciliMi(id)) << "no row is selected while searching";
    }
    // With no matches, the empty text quotes the query as it was typed.
    e->aramaYaz(QStringLiteral("zzqx"));
    EXPECT_EQ(e->sayi(), 0);
    EXPECT_EQ(e->bosYazi(), QStringLiteral("\"zzqx\" bulunamadı"));

    // Choosing a category ends the search and starts the grid from the top.
    QSignalSpy basa(e.get(), &IcerikEkran::izgaraBasa);
    // Choosing any category clears the query once and sends the grid back to the top.
    const QString kat = e->katListe().first().id;
    e->_kategoriSec(kat);
    EXPECT_EQ(e->sorgu(), QString());
    EXPECT_EQ(temizlendi.count(), 1);
    EXPECT_EQ(basa.count(), 1);
    EXPECT_EQ(e->sayi(), e->sayilar(kat));
    // Every item left in the list belongs to the chosen category.
    for (qsizetype i = 0; i < e->_liste().size(); ++i)
        EXPECT_EQ(e->_liste().afis(i).kategoriId(), kat);
}

TEST_F(IcerikTesti, EscapeClearsTheSearchThenCloses)
{
    const auto e = ekran();
    QSignalSpy kapandi(e.get(), &IcerikEkran::kapatildi);
    QSignalSpy temizlendi(e.get(), &IcerikEkran::aramaTemizlendi);
    e->aramaYaz(QStringLiteral("ev"));
    // The first back press only clears the search, and the screen stays open.
    e->_geri();
    EXPECT_EQ(e->sorgu(), QString());
    EXPECT_EQ(temizlendi.count(), 1);
    EXPECT_EQ(kapandi.count(), 0);
    // After the search is cleared, the count is the whole visible list again, because Tümü is
    // still selected.
    EXPECT_EQ(e->sayi(), e->afisListe().size());
    // With no search left, back closes the screen.
    e->_geri();
    EXPECT_EQ(kapandi.count(), 1);
}

TEST_F(IcerikTesti, FailedLoadOffersRetryEmptyCatalogueDoesNot)
{
    // Tells the demo server to answer the film list request with status 500.
    denetim(QStringLiteral("fault?action=get_vod_streams&kind=status&value=500"));
    const auto e = ekran();
    EXPECT_EQ(e->hata(), QStringLiteral("Liste yüklenemedi"));
    // A failed load offers a retry.
    EXPECT_TRUE(e->tekrarVar());
    // The fault is cleared and the same screen reloads without error.
    denetim(QStringLiteral("fault?clear=1"));
    QCoro::waitFor(e->_yukle());
    EXPECT_EQ(e->hata(), QString());
    EXPECT_GT(e->sayi(), 0);

    // A second demo server with no films and no series, for the empty-catalogue case.
    DemoSunucu bos({QStringLiteral("--films"), QStringLiteral("0"), QStringLiteral("--series"), QStringLiteral("0")});
    ASSERT_TRUE(bos.calisiyor());
    Veri bosVeri;
    // yukle returns a value only on failure, so no value means the empty catalogue loaded.
    ASSERT_FALSE(QCoro::waitFor(bosVeri.yukle(hesap(bos))).has_value());
    for (const bool dizi : {false, true}) {
        const auto b = ekran(dizi, &bosVeri);
        // The empty text depends on the mode. No retry is offered, because nothing failed.
        EXPECT_EQ(b->hata(), dizi ? QStringLiteral("Dizi bulunamadı") : QStringLiteral("Film bulunamadı"));
        EXPECT_FALSE(b->tekrarVar());
    }
}

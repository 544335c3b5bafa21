// The film and series pages over the demo catalogue: buttons by the saved position, the playlist
// handed to the player, the continue entries, the episode rows.
#include "test_koku.h"
#include "dizi_detay.h"
#include "film_detay.h"
#include "gezgin.h"
#include "sure_yaz.h"
#include "vod_ortak.h"

#include <QSignalSpy>

namespace {

// Detail-page fixture over the demo catalogue, using veri, listeler and denetim from VodTesti.
class DetayTesti : public VodTesti
{
protected:
    template <typename Sayfa>
    std::unique_ptr<Sayfa> sayfa(const Afis &afis)
    {
        // Each page is built on the running test's root, so it shares the watch record and
        // navigator that the test writes to and spies on.
        auto s = std::make_unique<Sayfa>(testKoku());
        s->veriKur(veri);
        s->setAfis(afis);
        // Runs the page's load coroutine to the end right here, so every check after sayfa() sees
        // a finished page.
        QCoro::waitFor(s->_yukle());
        EXPECT_FALSE(s->yukleniyor());
        return s;
    }
    Afis afis(bool dizi, const QString &id)
    {
        // Looks the id up in the catalogue's film or series list. A miss records a failure and
        // returns a default Afis, so the test can still reach its assertions.
        for (const Afis &a : listeler(dizi).afisler)
            if (a.id() == id)
                return a;
        ADD_FAILURE() << "no item " << id.toStdString();
        return {};
    }
    // The player page a detail page asked for: its playlist, first index and start position
    // (-1: from the beginning).
    struct Istek
    {
        QList<Parca> parcalar;
        int baslangic = -1;
        // -2 marks that no request was seen, which is distinct from -1, a start from the
        // beginning.
        double konum = -2;
    };
    static Istek istek(const QSignalSpy &acilan)
    {
        Istek i;
        if (acilan.isEmpty())
            return i;
        // Only the last navigation counts. Its first argument is the player view's URL and its
        // second a map that carries the request.
        EXPECT_TRUE(acilan.last()[0].toUrl().path().endsWith(QLatin1String("vod/OynaticiEkranGorunum.qml")));
        const QVariant v = acilan.last()[1].toMap().value(QStringLiteral("istek"));
        EXPECT_EQ(v.metaType(), QMetaType::fromType<OynatmaIstegi>()) << "handed over typed";
        const OynatmaIstegi o = v.value<OynatmaIstegi>();
        i.parcalar = o.parcalar;
        i.baslangic = o.baslangic;
        // A request without a position is reported as -1.
        i.konum = o.konum ? double(*o.konum) : -1;
        return i;
    }
    static QStringList yazilar(const QList<FilmDetay::Dugme> &d)
    {
        QStringList l;
        for (const auto &x : d)
            l << x.yazi;
        return l;
    }
};

} // namespace

// Minutes and seconds are padded to two digits. From 3600 s on, an unpadded hour count leads (3723
// → 1:02:03), and zero or negative gives 00:00.
TEST(SureYaz, MinutesBelowAnHourHoursFromThenOn)
{
    const struct
    {
        qint64 saniye;
        const char *yazi;
    } durumlar[] = {{3, "00:03"}, {307, "05:07"}, {3599, "59:59"}, {3600, "1:00:00"}, {3723, "1:02:03"},
                    {36000 + 7, "10:00:07"}, {0, "00:00"}, {-5, "00:00"}};
    for (const auto &d : durumlar)
        EXPECT_EQ(sureYaz(d.saniye), QString::fromLatin1(d.yazi)) << d.saniye;
}

// The film's watch key is "f" plus its id, here f5, and each row starts from an empty record.
TEST_F(DetayTesti, FilmButtonsFollowTheSavedPosition)
{
    const Afis film = afis(false, QStringLiteral("5"));
    // 29 s is below the 30 s resume threshold and 5400 of 5400 counts as watched, so both rows
    // show only "İzle". From 31 s on, the first button resumes, with its time formatted by
    // sureYaz, and a second button restarts.
    const struct
    {
        const char *ne;
        double konum, sure;
        QStringList dugmeler;
        double baslangic;
    } durumlar[] = {
        {"never played", -1, 0, {QStringLiteral("▶  İzle")}, -1},
        {"29 s", 29, 5400, {QStringLiteral("▶  İzle")}, -1},
        {"31 s", 31, 5400, {QStringLiteral("▶  Devam et  00:31"), QStringLiteral("↺  Baştan izle")}, 31},
        {"1:02:03", 3723, 5400, {QStringLiteral("▶  Devam et  1:02:03"), QStringLiteral("↺  Baştan izle")}, 3723},
        {"watched to the end", 5400, 5400, {QStringLiteral("▶  İzle")}, -1},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ne);
        testKoku().izleme.sifirla();
        if (d.konum >= 0)
            testKoku().izleme.konumYaz(QStringLiteral("f5"), d.konum, d.sure);
        const auto s = sayfa<FilmDetay>(film);
        ASSERT_TRUE(s->bilgiVar());
        EXPECT_EQ(yazilar(s->dugmeler()), d.dugmeler);

        // The primary button plays from its position; "Baştan izle" from the beginning.
        QSignalSpy acilan(&testKoku().gezgin, &Gezgin::acIstendi);
        // izle receives the first button's own "konum", the same value the view would pass back.
        s->izle(s->dugmelerQml().first().toMap().value(QStringLiteral("konum")).toDouble());
        Istek i = istek(acilan);
        ASSERT_EQ(i.parcalar.size(), 1);
        // A film's playlist is the film alone, started at index 0.
        EXPECT_EQ(i.baslangic, 0);
        EXPECT_EQ(i.konum, d.baslangic);
        EXPECT_EQ(i.parcalar[0].anahtar, QStringLiteral("f5"));
        EXPECT_EQ(i.parcalar[0].baslik, film.ad());
        EXPECT_EQ(i.parcalar[0].altBaslik, QString());
        EXPECT_EQ(i.parcalar[0].adres, veri.istemci()->filmAdresi(QStringLiteral("5"), s->uzanti()));
        // The restart check runs only for rows with two buttons, and istek again reads the newest
        // navigation.
        if (s->dugmeler().size() == 2) {
            s->izle(s->dugmelerQml().last().toMap().value(QStringLiteral("konum")).toDouble());
            EXPECT_EQ(istek(acilan).konum, -1);
        }
        // The continue entry went in first, with the extension used for playing.
        const QVariantList devam = testKoku().izleme.devamListesi(QStringLiteral("film"));
        // sifirla at the top of each row emptied the list, so this single entry is the one that
        // izle added.
        ASSERT_EQ(devam.size(), 1);
        const QVariantMap g = devam.first().toMap();
        EXPECT_EQ(g.value(QStringLiteral("id")).toString(), QStringLiteral("5"));
        EXPECT_EQ(g.value(QStringLiteral("ad")).toString(), film.ad());
        EXPECT_EQ(g.value(QStringLiteral("uzanti")).toString(), s->uzanti());
    }
}

TEST_F(DetayTesti, FilmFrameFallsBackToTheListItem)
{
    // A failing information request is silent: the list item's extension and rating are used.
    denetim(QStringLiteral("fault?action=get_vod_info&kind=status&value=500"));
    const Afis film(QStringLiteral("5"), QStringLiteral("Beş"), QStringLiteral("relative/5.png"), QStringLiteral("6.1"), 0,
                    QStringLiteral("20"), QStringLiteral("mkv"));
    auto s = sayfa<FilmDetay>(film);
    EXPECT_FALSE(s->bilgiVar());
    EXPECT_EQ(s->hata(), QString());
    EXPECT_EQ(s->uzanti(), QStringLiteral("mkv"));
    EXPECT_EQ(s->puan(), QStringLiteral("6.1"));
    EXPECT_EQ(s->meta(), QString());
    EXPECT_EQ(s->arkaPlan(), QString()) << "only web addresses are loaded";
    const Afis uzantisiz(QStringLiteral("5"), QStringLiteral("Beş"));
    s = sayfa<FilmDetay>(uzantisiz);
    // With no extension on the list item and no information loaded, the film's address ends in
    // .mp4.
    EXPECT_TRUE(s->istek(std::nullopt).parcalar[0].adres.endsWith(QLatin1String("/5.mp4")));

    // Loaded: the information's extension, backdrop and meta line.
    denetim(QStringLiteral("fault?clear=1"));
    // With the fault cleared, this page loads its information.
    s = sayfa<FilmDetay>(afis(false, QStringLiteral("5")));
    ASSERT_TRUE(s->bilgiVar());
    // The information's extension wins unless it is empty; then the list item's extension is used.
    EXPECT_EQ(s->uzanti(), s->bilgi()->uzanti.isEmpty() ? s->afis().uzanti() : s->bilgi()->uzanti);
    EXPECT_TRUE(s->arkaPlan().startsWith(QLatin1String("http")));
    EXPECT_FALSE(s->meta().isEmpty());
    // The meta line has no leading separator, so an empty first field is left out and not shown as
    // " · ".
    EXPECT_FALSE(s->meta().startsWith(QLatin1String("  ·  ")));
}

namespace {

// A series of the test catalogue with two or more seasons of three or more episodes each.
struct SeciliDizi
{
    Afis afis;
    DiziBilgi bilgi;
    int s1 = 0, s2 = 0; // two season numbers
};

} // namespace

TEST_F(DetayTesti, SeriesButtonInTheFourCases)
{
    std::optional<SeciliDizi> bulunan;
    // Looks for a series whose first two season keys each hold three or more episodes, so the
    // cases can use a second and a third episode and a neighbouring season.
    for (const Afis &a : listeler(true).afisler) {
        const Sonuc<DiziBilgi> b = QCoro::waitFor(veri.istemci()->diziBilgi(a.id()));
        ASSERT_TRUE(b.tamam());
        const QList<int> sezonlar = b->sezonlar.keys();
        if (sezonlar.size() >= 2 && b->sezonlar.value(sezonlar[0]).size() >= 3
            && b->sezonlar.value(sezonlar[1]).size() >= 3) {
            bulunan = SeciliDizi{a, *b, sezonlar[0], sezonlar[1]};
            break;
        }
    }
    ASSERT_TRUE(bulunan) << "the demo catalogue has a series with two seasons";
    const QList<Bolum> ikinci = bulunan->bilgi.sezonlar.value(bulunan->s2);
    // ilk is the first episode of the first season: the button's choice when nothing usable is
    // recorded.
    const Bolum &ilk = bulunan->bilgi.sezonlar.first().first();
    const auto devam = [&](const Bolum &b) {
        // Series continue entries carry the episode id and an "S<season> B<no>" label.
        testKoku().izleme.devamEkle(Izleme::diziGirdisi(bulunan->afis.id(), bulunan->afis.ad(), {}, {}, b.id,
                                                      QStringLiteral("S%1 B%2").arg(b.sezon).arg(b.no)));
    };
    // An episode's watch key is "b" plus its id.
    const auto anahtar = [](const Bolum &b) { return QStringLiteral("b") + b.id; };
    const auto S = [](int s, int b) { return QStringLiteral("S%1 B%2").arg(s).arg(b); };

    // The rows pin these rules. With no entry, or an entry whose episode is gone, the button falls
    // back to the first episode. A recorded position resumes with its time (725 s → 12:05). A
    // watched episode whose next one has a position moves on to "Sıradaki" at that position. A
    // watched last episode of a season is offered again from the beginning, not the next season.
    const struct
    {
        const char *ne;
        std::function<void()> kur;
        QString yazi;
        Bolum bolum;
        double konum;
    } durumlar[] = {
        {"never watched", [] {}, QStringLiteral("▶  İzle: ") + S(ilk.sezon, ilk.no), ilk, -1},
        {"stopped at 12:05",
         [&] {
             devam(ikinci[1]);
             testKoku().izleme.konumYaz(anahtar(ikinci[1]), 725, 2400);
         },
         QStringLiteral("▶  Devam et: ") + S(bulunan->s2, ikinci[1].no) + QStringLiteral("  12:05"), ikinci[1], 725},
        {"finished, the next one has its own position",
         [&] {
             devam(ikinci[1]);
             testKoku().izleme.konumYaz(anahtar(ikinci[1]), 2400, 2400);
             testKoku().izleme.konumYaz(anahtar(ikinci[2]), 40, 2400);
         },
         QStringLiteral("▶  Sıradaki: ") + S(bulunan->s2, ikinci[2].no), ikinci[2], 40},
        {"finished the last of its season",
         [&] {
             const Bolum &son = bulunan->bilgi.sezonlar.value(bulunan->s1).last();
             devam(son);
             testKoku().izleme.konumYaz(anahtar(son), 2400, 2400);
         },
         QStringLiteral("▶  Devam et: ") + S(bulunan->s1, bulunan->bilgi.sezonlar.value(bulunan->s1).last().no),
         bulunan->bilgi.sezonlar.value(bulunan->s1).last(), -1},
        {"the entry names an episode that is gone",
         [&] {
             Bolum yok = ilk;
             yok.id = QStringLiteral("999999");
             devam(yok);
         },
         QStringLiteral("▶  İzle: ") + S(ilk.sezon, ilk.no), ilk, -1},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ne);
        // Each row starts from an empty watch record.
        testKoku().izleme.sifirla();
        d.kur();
        const auto s = sayfa<DiziDetay>(bulunan->afis);
        ASSERT_TRUE(s->altVar());
        EXPECT_EQ(s->dugmeYazi(), d.yazi);
        EXPECT_EQ(s->seciliSezon(), d.bolum.sezon) << "the tabs open on the season of the button's episode";

        QSignalSpy acilan(&testKoku().gezgin, &Gezgin::acIstendi);
        s->dugmeBas();
        const Istek i = istek(acilan);
        const QList<Bolum> sezon = bulunan->bilgi.sezonlar.value(d.bolum.sezon);
        // The playlist is the whole season of the button's episode, started at that episode's
        // index.
        ASSERT_EQ(i.parcalar.size(), sezon.size()) << "the whole season is the playlist";
        EXPECT_EQ(i.baslangic, sezon.indexOf(d.bolum));
        EXPECT_EQ(i.konum, d.konum);
        for (int k = 0; k < sezon.size(); ++k) {
            EXPECT_EQ(i.parcalar[k].anahtar, anahtar(sezon[k]));
            EXPECT_EQ(i.parcalar[k].adres, veri.istemci()->bolumAdresi(sezon[k]));
            EXPECT_EQ(i.parcalar[k].baslik, bulunan->afis.ad());
            // Each part's subtitle joins the season, the episode number and the episode title, as
            // in "2. Sezon · 3. Bölüm · <title>".
            EXPECT_EQ(i.parcalar[k].altBaslik, QStringLiteral("%1. Sezon · %2. Bölüm · %3")
                                                   .arg(sezon[k].sezon).arg(sezon[k].no).arg(sezon[k].ad));
        }
        // Pressing the button puts the chosen episode at the front of the series continue list.
        const QVariantMap g = testKoku().izleme.devamListesi(QStringLiteral("dizi")).first().toMap();
        EXPECT_EQ(g.value(QStringLiteral("bolum")).toString(), d.bolum.id);
        EXPECT_EQ(g.value(QStringLiteral("etiket")).toString(), S(d.bolum.sezon, d.bolum.no));

        // The player moving on by itself rewrites the entry; back on the page, the tabs follow.
        const int sonraki = i.baslangic + 1 < sezon.size() ? i.baslangic + 1 : i.baslangic;
        // The next index, or the same one when the button's episode is the last of its season.
        s->oynaticiBolumu(sonraki);
        EXPECT_EQ(testKoku().izleme.devamListesi(QStringLiteral("dizi")).first().toMap().value(QStringLiteral("bolum")),
                  sezon[sonraki].id);
        s->sezonSec(d.bolum.sezon == bulunan->s1 ? bulunan->s2 : bulunan->s1);
        emit testKoku().gezgin.sayfaKapandi();
        EXPECT_EQ(s->seciliSezon(), d.bolum.sezon);
    }
}

TEST_F(DetayTesti, EpisodeRowsAndNames)
{
    const Afis dizi = afis(true, QStringLiteral("2"));
    auto s = sayfa<DiziDetay>(dizi);
    ASSERT_TRUE(s->altVar());
    // The rows come from the season the tabs opened on after loading.
    const QList<Bolum> sezon = s->diziBilgi()->sezonlar.value(*s->seciliSezon());
    ASSERT_GE(sezon.size(), 2);
    // These positions are written after the page has loaded, and the rows still show them, so
    // bolumlerQml reads the record each time it is called.
    testKoku().izleme.konumYaz(QStringLiteral("b") + sezon[0].id, 2400, 2400);
    testKoku().izleme.konumYaz(QStringLiteral("b") + sezon[1].id, 1200, 2400);
    const QVariantList satirlar = s->bolumlerQml();
    ASSERT_EQ(satirlar.size(), sezon.size());
    // A watched row shows full progress of 1.0, while Izleme::ilerleme gives 0 for watched items,
    // so the row does not take that value as it is.
    EXPECT_DOUBLE_EQ(satirlar[0].toMap().value(QStringLiteral("ilerleme")).toDouble(), 1.0);
    EXPECT_TRUE(satirlar[0].toMap().value(QStringLiteral("izlendi")).toBool());
    EXPECT_DOUBLE_EQ(satirlar[1].toMap().value(QStringLiteral("ilerleme")).toDouble(), 0.5);
    EXPECT_FALSE(satirlar[1].toMap().value(QStringLiteral("izlendi")).toBool());
    // A titled row reads "<no>. <title>".
    EXPECT_EQ(satirlar[1].toMap().value(QStringLiteral("baslik")).toString(),
              QStringLiteral("%1. %2").arg(sezon[1].no).arg(sezon[1].ad));

    // An episode without a title, or titled like the series, is called by its number.
    Bolum adsiz = sezon[0];
    for (const QString &ad : {QString(), dizi.ad()}) {
        adsiz.ad = ad;
        EXPECT_EQ(s->_bolumAd(adsiz), QStringLiteral("%1. Bölüm").arg(adsiz.no));
    }

    // Without episodes: the text, no button, no retry; a failed request offers the retry.
    denetim(QStringLiteral("fault?action=get_series_info&kind=status&value=500"));
    s = sayfa<DiziDetay>(dizi);
    EXPECT_EQ(s->hata(), QStringLiteral("Bölümler yüklenemedi"));
    EXPECT_TRUE(s->tekrarVar());
    EXPECT_EQ(s->dugmeYazi(), QString());
    denetim(QStringLiteral("fault?clear=1"));
    s = sayfa<DiziDetay>(Afis(QStringLiteral("987654"), QStringLiteral("Yok"), {}, {}, 0, {}, {}, true));
    EXPECT_EQ(s->hata(), QStringLiteral("Bu dizide bölüm yok"));
    EXPECT_FALSE(s->tekrarVar());
    EXPECT_FALSE(s->altVar());
    EXPECT_EQ(s->dugmeYazi(), QString());
}

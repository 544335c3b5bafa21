// Finding channels on the live TV screen: the search box over "Tümü" (folded match, trimmed
// text, kept while other categories are visited, Ctrl+F from elsewhere) and the search window
// used when "Tümü" is hidden (plain lower-casing, at most 50 results, Enter takes the first).
// The catalogue is the demo server's; channels really play.

#include "test_koku.h"
#include "canli_ortak.h"

#include <QSignalSpy>

namespace {

// Of a list or of the screen's channel column.
template <class L>
QStringList sidler(const L &l)
{
    QStringList s;
    for (const Kanal &k : l)
        s << k.sid();
    return s;
}

using CanliAramaTest = CanliTesti;

TEST_F(CanliAramaTest, InPlaceSearchOverAll)
{
    CanliEkran &ekran = ac();
    ASSERT_EQ(kat(), S("__tum__"));
    const QList<Kanal> tum = ekran.kanalListe().liste();

    struct Durum
    {
        const char *metin;
        // A name every match holds (in its own spelling), and one no match holds.
        const char *var;
    };
    for (const Durum &d : {Durum{"haber", "haber"}, Durum{" haber ", "haber"}, Durum{"HABER", "haber"},
                           Durum{"cocuk", "çocuk"}, Durum{"isigi", "şığı"}}) {
        SCOPED_TRACE(d.metin);
        ekran.kanalIndeks = 5;
        ekran._sorguDegis(S(d.metin));
        EXPECT_EQ(ekran.arama.aramaMetni, S(d.metin));
        EXPECT_EQ(ekran.arama.sorgu, S(d.metin).trimmed());
        EXPECT_EQ(ekran.kanalIndeks, 0);
        ASSERT_FALSE(ekran.kanalListe().isEmpty());
        // Every match, in the order of "Tümü", and nothing else.
        QStringList beklenen;
        for (const Kanal &k : tum)
            if (k.ad().toLower().contains(S(d.var)))
                beklenen << k.sid();
        EXPECT_EQ(sidler(ekran.kanalListe()), beklenen);
    }

    // No match: the empty text of "Tümü".
    ekran._sorguDegis(S("zzzz"));
    EXPECT_TRUE(ekran.kanalListe().isEmpty());
    EXPECT_EQ(ekran.bosMetni(), S("Bu adla kanal bulunamadı"));

    // Enter in the box plays the first match.
    ekran._sorguDegis(S("haber"));
    const QString ilk = ekran.kanalListe().first().sid();
    ekran.arama.aramaOdak = true;
    tus(Qt::Key_Return);
    EXPECT_EQ(oynayan(), ilk);
    EXPECT_FALSE(ekran.arama.aramaOdak);

    // The text stays while another category is shown, and filters "Tümü" again on return.
    ekran.katTiklandi(ekran._katYeri(S("1")));
    EXPECT_EQ(sidler(ekran.kanalListe()).size(), 8);
    ekran.katTiklandi(ekran._katYeri(Duzen::tumId));
    EXPECT_EQ(ekran.kanalListe().first().sid(), ilk);

    // Escape in the box ends the search.
    ekran.arama.aramaOdak = true;
    tus(Qt::Key_Escape);
    EXPECT_TRUE(ekran.arama.sorgu.isEmpty());
    EXPECT_TRUE(ekran.arama.aramaMetni.isEmpty());
    EXPECT_EQ(ekran.kanalListe().liste(), tum);
}

// Ctrl+F from another category: "Tümü" highlighted, the first channel, the keys to the box with
// the old text (the view selects it), which filters at once.
TEST_F(CanliAramaTest, CtrlFFromAnotherCategory)
{
    CanliEkran &ekran = ac();
    ekran._sorguDegis(S("haber"));
    const QStringList bulunan = sidler(ekran.kanalListe());
    ekran.katTiklandi(ekran._katYeri(S("2")));
    ekran.kanalIndeks = 4;
    ekran.katOdakta = true;
    QSignalSpy kutu(&ekran.arama, &CanliArama::aramaKutusuIstendi);
    QSignalSpy basa(&ekran, &CanliEkran::kanalListesiBasaAlindi);
    EXPECT_TRUE(tus(Qt::Key_F, QString(), Qt::ControlModifier));
    EXPECT_EQ(kat(), S("__tum__"));
    EXPECT_EQ(ekran.kanalIndeks, 0);
    EXPECT_FALSE(ekran.katOdakta);
    EXPECT_TRUE(ekran.arama.aramaOdak);
    EXPECT_EQ(kutu.size(), 1);
    EXPECT_EQ(basa.size(), 1);
    EXPECT_EQ(ekran.arama.aramaMetni, S("haber"));
    EXPECT_EQ(sidler(ekran.kanalListe()), bulunan);
    EXPECT_EQ(ekran.arama.aramaPenceresi(), nullptr);
}

// With "Tümü" hidden the search window opens instead: nothing for an empty text, at most 50
// results, plain lower-casing, Enter jumps to the first result and plays it.
TEST_F(CanliAramaTest, SearchWindowWhenAllIsHidden)
{
    testKoku().duzen.katGizleDegis(Duzen::tumId);
    CanliEkran &ekran = ac();
    ASSERT_EQ(ekran._katYeri(Duzen::tumId), -1);
    tus(Qt::Key_F, QString(), Qt::ControlModifier);
    AramaPenceresi *p = ekran.arama.aramaPenceresi();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->sonuclar().isEmpty());

    p->metinDegis(S("a"));
    EXPECT_EQ(p->sonuclar().size(), 50);
    p->metinDegis(S("cocuk"));
    EXPECT_TRUE(p->sonuclar().isEmpty());
    // Enter with nothing found does nothing.
    p->gonder();
    EXPECT_EQ(ekran.arama.aramaPenceresi(), p);
    // Untrimmed: a blank after the word is part of it.
    p->metinDegis(S("haber "));
    for (const Kanal &k : p->sonuclar())
        EXPECT_TRUE(k.ad().toLower().contains(S("haber "))) << k.ad().toStdString();
    p->metinDegis(S("Çocuk"));
    ASSERT_GE(p->sonuclar().size(), 2);
    const Kanal ilk = p->sonuclar().first();
    // Down and back up: Enter takes the highlighted result, the first again.
    p->secimTasi(1);
    EXPECT_EQ(p->secili(), 1);
    p->secimTasi(-1);

    QSignalSpy odak(&ekran, &CanliEkran::odakIstendi);
    p->gonder();
    EXPECT_EQ(ekran.arama.aramaPenceresi(), nullptr);
    EXPECT_GE(odak.size(), 1);
    EXPECT_EQ(oynayan(), ilk.sid());
    EXPECT_EQ(kat(), ilk.kategoriId());
    EXPECT_EQ(ekran.kanalListe()[ekran.kanalIndeks].sid(), ilk.sid());

    // Closed without a choice: nothing changes. A channel that cannot be located: nothing either.
    tus(Qt::Key_F, QString(), Qt::ControlModifier);
    ekran.arama.aramaPenceresi()->kapat();
    EXPECT_EQ(ekran.arama.aramaPenceresi(), nullptr);
    EXPECT_EQ(oynayan(), ilk.sid());
    testKoku().duzen.katGizleDegis(S("2"));
    ekran._kategorileriKur();
    tus(Qt::Key_F, QString(), Qt::ControlModifier);
    ekran.arama.aramaPenceresi()->metinDegis(S("TRT 1"));
    ASSERT_FALSE(ekran.arama.aramaPenceresi()->sonuclar().isEmpty());
    ekran.arama.aramaPenceresi()->sec(0);
    EXPECT_EQ(oynayan(), ilk.sid());
}

} // namespace

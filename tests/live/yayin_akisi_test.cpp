// The live screen's guide part with a hand-moved wall clock: day chips and their names, the
// programmes of a day, scrolling to the current programme, the information box's line, and when
// the short guide is fetched again (against the demo server).
#include "demo_panel.h"
#include "dil.h"
#include "elle_saat.h"
#include "epg.h"
#include "panel.h"
#include "veri.h"
#include "yayin_akisi.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// Builds a local wall-clock time with zero seconds; the tests set `an` and programme bounds with
// it.
QDateTime yerel(int yil, int ay, int gun, int saat, int dakika = 0)
{
    return QDateTime(QDate(yil, ay, gun), QTime(saat, dakika));
}

// Fills the programme's fields in order: name, start, end, description.
Program program(const QString &ad, const QDateTime &bas, const QDateTime &bit, const QString &aciklama = {})
{
    return Program{ad, bas, bit, aciklama};
}

// Programmes back to back from `bas` for `saat` hours, one an hour, named by their start.
QList<Program> saatlik(const QDateTime &bas, int saat)
{
    // Start 14 Dec 00:00 with 48 hours gives "14 00:00" through "15 23:00", so a name shows the
    // day and hour at a glance.
    QList<Program> l;
    for (int i = 0; i < saat; ++i) {
        const QDateTime b = bas.addSecs(i * 3600);
        l.append(program(b.toString(QStringLiteral("dd HH:mm")), b, b.addSecs(3600)));
    }
    return l;
}

// The members are built in the order declared: `epg` takes `veri` and `panel`, and `akis` takes
// `epg` and `saat`, so moving a member above the ones it takes would hand it unbuilt objects.
class YayinAkisiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Turkish labels are expected by default; TearDown sets Turkish again because one test
        // switches to German.
        Dil::ortak().kur(QStringLiteral("tr"));
        // The lambda reads `an` on every call, so assigning `an` in a test moves the guide's "now"
        // without touching the hand-moved clock, which drives timers only.
        akis.simdiKur([this] { return an; });
    }
    void TearDown() override { Dil::ortak().kur(QStringLiteral("tr")); }

    QStringList adlar(const QList<Program> &l) const
    {
        QStringList s;
        for (const Program &p : l)
            s.append(p.ad);
        return s;
    }

    QDateTime an = yerel(2025, 12, 14, 22, 0); // a Sunday
    Veri veri;
    Panel panel;
    Epg epg{veri, panel};
    ElleSaat saat;
    YayinAkisi akis{&epg, saat};
};

TEST_F(YayinAkisiTest, GeceYarisiniGecenProgramIkiGundeListelenir)
{
    // The first day chip must equal this start of `an`'s day.
    const QDateTime bugun = YayinAkisi::_gunBasi(an);
    akis._akisKur({program(QStringLiteral("Dün akşam"), bugun.addSecs(-3600), bugun),
                   program(QStringLiteral("Akşam"), yerel(2025, 12, 14, 22, 0), yerel(2025, 12, 14, 23, 30)),
                   program(QStringLiteral("Gece"), yerel(2025, 12, 14, 23, 30), yerel(2025, 12, 15, 0, 30)),
                   program(QStringLiteral("Sabah"), yerel(2025, 12, 15, 0, 30), yerel(2025, 12, 15, 2, 0))});

    // "Dün akşam" ends exactly at today's start, so it adds no day; "Gece" runs 23:30 to 00:30 and
    // is listed under both days.
    const QList<QDateTime> gunler = akis._akisGunleri();
    ASSERT_EQ(gunler, (QList<QDateTime>{bugun, bugun.addDays(1)}));
    EXPECT_EQ(akis.gunEtiketleri(), (QStringList{QStringLiteral("Bugün"), QStringLiteral("Yarın")}));
    EXPECT_EQ(adlar(akis._akisGunProgramlari(gunler[0])), (QStringList{QStringLiteral("Akşam"), QStringLiteral("Gece")}));
    EXPECT_EQ(adlar(akis._akisGunProgramlari(gunler[1])), (QStringList{QStringLiteral("Gece"), QStringLiteral("Sabah")}));

    // Yesterday's programmes never give a day; one running into today counts for today.
    an = yerel(2025, 12, 15, 0, 10);
    // At 00:10 on the 15th the 14th has only past programmes and drops out; the 15th becomes
    // "Bugün".
    EXPECT_EQ(akis._akisGunleri(), (QList<QDateTime>{bugun.addDays(1)}));
    EXPECT_EQ(akis.gunEtiketleri(), (QStringList{QStringLiteral("Bugün")}));
}

TEST_F(YayinAkisiTest, SekizGunlukVeridenBesGunSunulurOkSagdaBesinciGundeDurur)
{
    // 8 × 24 hourly programmes reach eight days ahead, but only five day chips are offered.
    akis._akisKur(saatlik(YayinAkisi::_gunBasi(an), 8 * 24));
    ASSERT_EQ(akis._akisGunleri().size(), 5);
    EXPECT_EQ(akis.gunEtiketleri(),
              (QStringList{QStringLiteral("Bugün"), QStringLiteral("Yarın"), QStringLiteral("16 Aralık Salı"),
                           QStringLiteral("17 Aralık Çarşamba"), QStringLiteral("18 Aralık Perşembe")}));
    // Attached after the guide is set, so only the day changes below are recorded.
    QSignalSpy kaydir(&akis, &YayinAkisi::kaydirIstendi);
    // Seven steps right stop at the fifth day (index 4) instead of running past it.
    for (int i = 0; i < 7; ++i)
        akis._akisGunDegis(+1);
    EXPECT_EQ(akis.gun(), 4);
    EXPECT_EQ(adlar(akis._akisGunProgramlari(akis._akisGunleri().at(4))).first(), QStringLiteral("18 00:00"));
    // Any day but the first scrolls to the top.
    EXPECT_EQ(kaydir.last().at(0).toInt(), 0);
    for (int i = 0; i < 7; ++i)
        akis._akisGunDegis(-1);
    EXPECT_EQ(akis.gun(), 0);

    // Labels follow the language at the time they are asked for, with no new guide.
    Dil::ortak().kur(QStringLiteral("de"));
    EXPECT_EQ(akis.gunEtiketleri().at(2), QStringLiteral("16 Dezember Dienstag"));
    EXPECT_EQ(akis.gunEtiketleri().at(1), QStringLiteral("Morgen"));
}

TEST_F(YayinAkisiTest, BosAkistaGunYokOkHicbirSeyYapmaz)
{
    // An empty guide: a step right keeps day 0, and there are no labels, rows or current row.
    akis._akisKur({});
    akis._akisGunDegis(+1);
    EXPECT_EQ(akis.gun(), 0);
    EXPECT_TRUE(akis.gunEtiketleri().isEmpty());
    EXPECT_TRUE(akis.satirlar().isEmpty());
    EXPECT_EQ(akis.simdiSatiri(), 0);
}

TEST_F(YayinAkisiTest, SimdiyeKaydirmaOncekiProgramiEnUsteKoyar)
{
    const QDateTime bugun = YayinAkisi::_gunBasi(an);
    akis._akisKur(saatlik(bugun, 48));
    struct Durum
    {
        QDateTime an;
        int gun;
        int satir;
    };
    // Day 0's rows start at 00:00, so at 10:30 the current programme is row 10 and the row above
    // it, 9, goes to the top; at 00:30 nothing is above row 0; at 23:59 row 23 gives 22.
    const Durum durumlar[] = {
        {bugun.addSecs(10 * 3600 + 1800), 0, 9}, // 10:30: the 10:00 programme is second from the top
        {bugun.addSecs(1800), 0, 0},             // the first programme is current
        {bugun.addSecs(23 * 3600 + 59 * 60), 0, 22},
        {bugun.addSecs(10 * 3600 + 1800), 1, 0}, // another day: the top
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.an.toString().toStdString());
        an = d.an;
        akis.gunSec(d.gun);
        EXPECT_EQ(akis.simdiSatiri(), d.satir);
    }
    // Attached after the loop, so only the single gunSec below is counted.
    QSignalSpy kaydir(&akis, &YayinAkisi::kaydirIstendi);
    an = bugun.addSecs(10 * 3600 + 1800);
    akis.gunSec(0);
    ASSERT_EQ(kaydir.size(), 1);
    EXPECT_EQ(kaydir.at(0).at(0).toInt(), 9);
    // Row height 58 times 9 rows: the scroll offset 522 the view receives.
    EXPECT_EQ(YayinAkisi::satirYuksekligi * 9, 522);

    const QVariantList satirlar = akis.satirlar();
    // Only the first 24 of the 48 hourly programmes belong to day 0.
    ASSERT_EQ(satirlar.size(), 24);
    const QVariantMap simdiki = satirlar.at(10).toMap();
    EXPECT_EQ(simdiki.value(QStringLiteral("saat")).toString(), QStringLiteral("10:00 – 11:00"));
    EXPECT_TRUE(simdiki.value(QStringLiteral("simdiki")).toBool());
    // At 10:30 the 10:00–11:00 programme is half run; row 9 has ended and row 11 has not begun.
    EXPECT_DOUBLE_EQ(simdiki.value(QStringLiteral("ilerleme")).toDouble(), 0.5);
    EXPECT_TRUE(satirlar.at(9).toMap().value(QStringLiteral("bitti")).toBool());
    EXPECT_FALSE(satirlar.at(11).toMap().value(QStringLiteral("bitti")).toBool());
}

TEST_F(YayinAkisiTest, BilgiKutusuSimdiSonraVeIlerleme)
{
    const QDateTime b = yerel(2025, 12, 14, 21, 0);
    akis._kisaAkisKur({program(QStringLiteral("Biten"), b.addSecs(-3600), b), program(QStringLiteral("Haber"), b, b.addSecs(3600)),
                       program(QStringLiteral("Film <b>"), b.addSecs(3600), b.addSecs(9000))});
    struct Durum
    {
        QDateTime an;
        bool var;
        QString simdi;
        QString sonraki; // empty: none
        double ilerleme;
    };
    // 21:15 is 900 of 3600 s, so 0.25; at 22:00 Haber's end equals now and it stays current at
    // 1.0; at 22:23:20 Film (5400 s long) has run 1400 s; past 23:30 no programme runs, so no box
    // and progress 0. "Film <b>" checks the name comes back as given.
    const Durum durumlar[] = {
        {b.addSecs(900), true, QStringLiteral("21:00 Haber"), QStringLiteral("22:00 Film <b>"), 0.25},
        {b.addSecs(3600), true, QStringLiteral("21:00 Haber"), QStringLiteral("22:00 Film <b>"), 1.0}, // ends now: still current
        {b.addSecs(5000), true, QStringLiteral("22:00 Film <b>"), QString(), (5000.0 - 3600) / 5400},
        {b.addSecs(9001), false, QString(), QString(), 0},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.an.toString().toStdString());
        an = d.an;
        const QVariantMap m = akis.bilgi();
        EXPECT_EQ(m.value(QStringLiteral("var")).toBool(), d.var);
        EXPECT_DOUBLE_EQ(m.value(QStringLiteral("ilerleme")).toDouble(), d.ilerleme);
        if (!d.var)
            continue;
        // Time and name joined by a space, matched against the expected line.
        EXPECT_EQ(m.value(QStringLiteral("simdiSaat")).toString() + u' ' + m.value(QStringLiteral("simdiAd")).toString(), d.simdi);
        EXPECT_EQ(m.value(QStringLiteral("sonrakiVar")).toBool(), !d.sonraki.isEmpty());
        if (!d.sonraki.isEmpty())
            EXPECT_EQ(m.value(QStringLiteral("sonrakiSaat")).toString() + u' ' + m.value(QStringLiteral("sonrakiAd")).toString(),
                      d.sonraki);
    }
}

// Against the demo server: the short guide of a playing channel and its refresh.
class YayinAkisiSunucuTest : public YayinAkisiTest
{
protected:
    // One demo server for the whole suite, started with the live-channel arguments "--live 30".
    static void SetUpTestSuite() { sunucu = new DemoSunucu({QStringLiteral("--live"), QStringLiteral("30")}); }
    static void TearDownTestSuite()
    {
        delete sunucu;
        sunucu = nullptr;
    }
    void SetUp() override
    {
        // The base set-up first, so the Turkish language and `an`'s clock are in place before the
        // server parts.
        YayinAkisiTest::SetUp();
        ASSERT_TRUE(sunucu->calisiyor());
        DemoPanel::sifirla(*sunucu);
        // The server's guide is around real time, so "now" starts at the real current time and the
        // account, the guide fetches and `epg` all read it through `an`.
        an = QDateTime::currentDateTime();
        const auto simdi = [this] { return an; };
        veri.kur(Xtream(sunucu->adres(), sunucu->kullanici(), sunucu->sifre(), {1.0, simdi}), {}, {}, {}, {}, {});
        panel.tabanlarKur(QStringList{DemoPanel::taban(*sunucu)});
        epg.saatKur(simdi);
    }
    // Waits until the running short-guide fetches have arrived.
    void bekle(QSignalSpy &degisti, int n)
    {
        // Each wait allows 20 s for one more `degisti`; a timeout fails the test.
        while (degisti.size() < n)
            ASSERT_TRUE(degisti.wait(20000));
    }

    static DemoSunucu *sunucu;
};

DemoSunucu *YayinAkisiSunucuTest::sunucu = nullptr;

TEST_F(YayinAkisiSunucuTest, KisaAkisYalnizcaSimdikiKalincaVeOnDakikadaBirTazelenir)
{
    const Kanal kanal(QStringLiteral("1"), QStringLiteral("Bir"));
    QSignalSpy istek(&akis, &YayinAkisi::kisaAkisIstendi);
    QSignalSpy degisti(&akis, &YayinAkisi::degisti);
    // Playing a channel sends one short-guide request; two change signals are awaited before its
    // programmes are checked.
    akis.oynuyor(kanal, false);
    bekle(degisti, 2);
    ASSERT_GE(akis.kisaAkis().size(), 2);
    ASSERT_EQ(istek.size(), 1);

    // Two or more programmes left: no fetch.
    akis.tazele();
    EXPECT_EQ(istek.size(), 1);

    // Only the current programme left: fetched once ten whole minutes have passed since the
    // channel's own fetch, then not again for another ten.
    const QList<Program> tek{program(QStringLiteral("Son"), an.addSecs(-60), an.addSecs(60))};
    akis._kisaAkisKur(tek);
    // Nine minutes 59 seconds after the fetch is short of ten, so no request; one more second
    // reaches ten and sends the second.
    saat.ilerlet(9min + 59s);
    akis.tazele();
    EXPECT_EQ(istek.size(), 1);
    saat.ilerlet(1s);
    akis.tazele();
    EXPECT_EQ(istek.size(), 2);
    // Cleared so the wait below is for the answer to the new fetch.
    degisti.clear();
    bekle(degisti, 1);
    EXPECT_GE(akis.kisaAkis().size(), 2);

    // The count restarts at the new fetch: another ten minutes are needed for the third request.
    akis._kisaAkisKur(tek);
    saat.ilerlet(9min + 59s);
    akis.tazele();
    EXPECT_EQ(istek.size(), 2);
    saat.ilerlet(1s);
    akis.tazele();
    EXPECT_EQ(istek.size(), 3);
}

TEST_F(YayinAkisiSunucuTest, BosTazelemeEskiListeyiKorur)
{
    // Channel 13 has a guide neither on the server nor on the panel.
    QSignalSpy geldi(&akis, &YayinAkisi::kisaAkisGeldi);
    akis.oynuyor(Kanal(QStringLiteral("13"), QStringLiteral("On üç")), false);
    ASSERT_TRUE(geldi.wait(20000));
    // No guide anywhere gives an empty list and no information box.
    EXPECT_TRUE(akis.kisaAkis().isEmpty());
    EXPECT_FALSE(akis.bilgi().value(QStringLiteral("var")).toBool());

    const QList<Program> eski{program(QStringLiteral("Eski"), an.addSecs(-7200), an.addSecs(-3600))};
    akis._kisaAkisKur(eski);
    // Ten minutes on, a refresh fetches again; its empty answer must leave the old list in place.
    saat.ilerlet(10min);
    akis.tazele();
    ASSERT_TRUE(geldi.wait(20000));
    EXPECT_EQ(akis.kisaAkis(), eski);
}

TEST_F(YayinAkisiSunucuTest, BaskaKanalaGecilinceGecSonucDusurulur)
{
    const Kanal iki(QStringLiteral("2"), QStringLiteral("İki")), uc(QStringLiteral("3"), QStringLiteral("Üç"));
    QSignalSpy geldi(&akis, &YayinAkisi::kisaAkisGeldi);
    QSignalSpy degisti(&akis, &YayinAkisi::degisti);
    // Switching at once means the first channel's answer can arrive after the second's.
    akis.oynuyor(iki, true);
    akis.oynuyor(uc, true);
    // Waits until an answer has come and no fetch is still loading.
    while (geldi.isEmpty() || akis.yukleniyor())
        ASSERT_TRUE(degisti.wait(20000));
    QTest::qWait(200); // room for a late answer for the first channel to arrive (and be dropped)

    const QList<Program> ucunku = QCoro::waitFor(epg.tum(uc));
    const QList<Program> ikininki = QCoro::waitFor(epg.tum(iki));
    // The two channels' guides differ, so the equality below tells whose answer was kept.
    ASSERT_NE(ucunku, ikininki);
    EXPECT_EQ(akis.akis(), ucunku);
    // Only one answer was let through; the first channel's was dropped.
    EXPECT_EQ(geldi.size(), 1);
}

} // namespace

// The settings frame and the player, general and account tabs.
#include "test_koku.h"
#include "ayarlar_ortami.h"

#include "ayarlar_ekran.h"
#include "genel_ayarlari.h"
#include "hesap_ayarlari.h"
#include "oynatici_ayarlari.h"
#include "veri.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

namespace {

// The value of the chip the choice `secim` selects, or nothing when it matches none.
std::optional<QVariant> secili(const QVariantList &cipler, const QVariant &secim)
{
    std::optional<QVariant> s;
    for (const QVariant &c : cipler) {
        const QVariant deger = c.toMap().value(S("deger"));
        if (deger == secim) {
            EXPECT_FALSE(s) << "two chips selected";
            s = deger;
        }
    }
    return s;
}

QStringList adlar(const QVariantList &liste)
{
    QStringList l;
    for (const QVariant &v : liste)
        l.append(v.toMap().value(S("ad")).toString());
    return l;
}

TEST_F(AyarlarTest, TabAskedForMapsToTheTabShownAndEscapeCloses)
{
    const struct { int sekme, gosterilen; } durumlar[] = {
        {0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 5}, {-1, 5}, {99, 5},
    };
    for (const auto &d : durumlar) {
        AyarlarEkran e(testKoku());
        e.sekmeSec(d.sekme);
        EXPECT_EQ(e.gosterilen(), d.gosterilen) << d.sekme;
    }

    AyarlarEkran e(testKoku());
    EXPECT_EQ(adlar(e.sekmeler()), (QStringList{S("Hesap"), S("Kategoriler"), S("Oynatıcı"), S("Ebeveyn kilidi"),
                                                  S("Genel"), S("Güncelle")}));
    QSignalSpy degisti(&e, &AyarlarEkran::sekmeChanged);
    e.sekmeSec(3);
    EXPECT_EQ(e.gosterilen(), 3);
    EXPECT_EQ(degisti.count(), 1);

    Dil::ortak().kur(S("de"));
    EXPECT_EQ(adlar(e.sekmeler()).first(), S("Konto"));
    Dil::ortak().kur(S("tr"));

    // Escape (key repeat included) closes the page; other keys pass on.
    testKoku().gezgin.ac(Gezgin::sayfa(S("settings/AyarlarGorunum.qml")));
    ASSERT_EQ(testKoku().gezgin.derinlik(), 2);
    EXPECT_FALSE(e._tus(Qt::Key_Down));
    EXPECT_EQ(testKoku().gezgin.derinlik(), 2);
    EXPECT_TRUE(e._tus(Qt::Key_Escape));
    EXPECT_EQ(testKoku().gezgin.derinlik(), 1);
}

TEST_F(AyarlarTest, PlayerChipsStoreAndSaveAtOnce)
{
    // A buffer that is none of the four levels selects no chip until one is chosen.
    ayarYukle(S(R"({"bicim":"ts","tampon":48,"oran":"uzat","donanim":false})"));
    OynaticiAyarlari tab(testKoku());
    QSignalSpy degisti(&tab, &OynaticiAyarlari::degisti);
    EXPECT_EQ(secili(tab.tamponlar(), tab.tampon()), std::nullopt);
    EXPECT_EQ(secili(tab.bicimler(), tab.bicim()), QVariant(S("ts")));
    EXPECT_EQ(secili(tab.oranlar(), tab.oran()), QVariant(S("uzat")));
    EXPECT_FALSE(tab.donanim());
    EXPECT_EQ(adlar(tab.tamponlar()), (QStringList{S("Düşük"), S("Normal"), S("Yüksek"), S("Çok yüksek")}));
    EXPECT_EQ(adlar(tab.oranlar()), (QStringList{S("Sığdır (oranı koru)"), S("Doldur (kırp)"), S("Ekrana yay")}));

    tab.tamponSec(128);
    tab.bicimSec(S("m3u8"));
    tab.oranSec(S("doldur"));
    tab.donanimYaz(true);
    EXPECT_EQ(degisti.count(), 4);
    EXPECT_EQ(secili(tab.tamponlar(), tab.tampon()), QVariant(128));
    EXPECT_EQ(secili(tab.bicimler(), tab.bicim()), QVariant(S("m3u8")));

    // Values the tab does not offer are ignored.
    tab.tamponSec(48);
    tab.tamponSec(1000);
    tab.bicimSec(S("M3U8"));
    tab.oranSec(S("kirp"));
    EXPECT_EQ(testKoku().ayar.tampon, 128);
    EXPECT_EQ(testKoku().ayar.bicim, S("m3u8"));
    EXPECT_EQ(testKoku().ayar.oran, S("doldur"));

    // Saved: a fresh load of the store reads the new values.
    Ayar okunan;
    depo.depo.bekle();
    okunan.yukle(depo.depo);
    EXPECT_EQ(okunan.tampon, 128);
    EXPECT_EQ(okunan.bicim, S("m3u8"));
    EXPECT_EQ(okunan.oran, S("doldur"));
    EXPECT_TRUE(okunan.donanim);
    EXPECT_EQ(okunan.videoAyar().hwdec, S("auto-safe"));

    // "HLS (m3u8)" stays as it is in another language; the other labels follow.
    Dil::ortak().kur(S("en"));
    EXPECT_EQ(adlar(tab.bicimler()), (QStringList{S("MPEG-TS (recommended)"), S("HLS (m3u8)")}));
    Dil::ortak().kur(S("tr"));
}

// Choosing another language rebuilds the pages in it: the home screen alone with the settings on
// "Genel" above it, without asking for the password. The same language only moves the chip.
TEST_F(AyarlarTest, LanguageChangeRebuildsHomeAndSettingsWithoutPassword)
{
    testKoku().ayar.sifreKoy(S("1470"));
    GenelAyarlari tab(testKoku());
    EXPECT_EQ(tab.dilEtiketi(), S("Dil / Language"));
    EXPECT_EQ(adlar(tab.diller()),
              (QStringList{S("Cihaz dili"), S("Türkçe"), S("English"), S("Français"), S("Deutsch")}));
    EXPECT_EQ(secili(tab.diller(), tab.arayuzDili()), QVariant(QString()));

    tab.dilSec(S("tr"));
    EXPECT_TRUE(yeniden.empty());
    EXPECT_EQ(secili(tab.diller(), tab.arayuzDili()), QVariant(S("tr")));

    tab.dilSec(S("en"));
    EXPECT_EQ(Dil::ortak().kod(), S("en"));
    ASSERT_EQ(yeniden.size(), 2u);
    EXPECT_EQ(yeniden[0].yol, S("shell/AnaEkranGorunum.qml"));
    EXPECT_EQ(yeniden[1].yol, S("settings/AyarlarGorunum.qml"));
    EXPECT_EQ(yeniden[1].ozellikler.value(S("sekme")), 4);
    EXPECT_TRUE(sorulanlar.isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([] { return testKoku().gezgin.derinlik() == 2; }, 10000));
    EXPECT_TRUE(depo.kayitli(S("ayar")).contains(S("\"arayuzDili\":\"en\"")));
    EXPECT_EQ(tab.dilEtiketi(), S("Language"));
    EXPECT_EQ(adlar(tab.diller()).first(), S("Device language"));

    // The device language while the interface already speaks it: only the selection moves.
    yeniden.clear();
    const QString cihaz = Dil::sistem();
    tab.dilSec(cihaz);
    yeniden.clear();
    tab.dilSec(QString());
    EXPECT_TRUE(yeniden.empty());
    EXPECT_EQ(Dil::ortak().kod(), cihaz);
    EXPECT_EQ(secili(tab.diller(), tab.arayuzDili()), QVariant(QString()));
    EXPECT_EQ(testKoku().ayar.arayuzDili, QString());

    // Not a language of the interface: ignored.
    tab.dilSec(S("es"));
    EXPECT_EQ(testKoku().ayar.arayuzDili, QString());
}

// The autostart entry lives in the user's config folder (a private one for each test process).
using AcilisTest = AyarlarTest;

TEST_F(AcilisTest, AutostartSwitchShowsWhatTheSystemHoldsAfterAWrite)
{
    const QString klasor = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + S("/autostart");
    ASSERT_FALSE(Ayar::acilistaMi());
    GenelAyarlari tab(testKoku());
    EXPECT_FALSE(tab.acilis());
    tab.acilisYaz(true);
    EXPECT_TRUE(tab.acilis());
    EXPECT_TRUE(QFile::exists(klasor + S("/velmora-player.desktop")));
    EXPECT_EQ(bildirimler(), 0);
    tab.acilisYaz(false);
    EXPECT_FALSE(tab.acilis());
    EXPECT_FALSE(QFile::exists(klasor + S("/velmora-player.desktop")));

    // The folder cannot be made (a file stands in its place): the switch stays off and says so.
    ASSERT_TRUE(QDir(klasor).removeRecursively());
    QFile engel(klasor);
    ASSERT_TRUE(engel.open(QIODevice::WriteOnly));
    engel.close();
    QSignalSpy degisti(&tab, &GenelAyarlari::degisti);
    tab.acilisYaz(true);
    EXPECT_FALSE(tab.acilis());
    EXPECT_EQ(degisti.count(), 1);
    EXPECT_EQ(sonBildirim(), S("Ayar yazılamadı"));

    // A new tab reads the state once when it is made.
    QFile::remove(klasor);
    ASSERT_TRUE(Ayar::acilistaYaz(true));
    EXPECT_TRUE(GenelAyarlari().acilis());
    ASSERT_TRUE(Ayar::acilistaYaz(false));
}

TEST_F(AyarlarTest, LayoutResetAsksAndKeepsTheRecentList)
{
    Duzen &duzen = testKoku().duzen;
    duzen.favoriDegis(S("11"));
    duzen.kanalSil(S("3"), S("12"));
    duzen.katGizleDegis(S("5"));
    duzen.katSiraYaz(QStringList{S("5"), S("__fav__")});
    duzen.siraYaz(S("3"), {S("14"), S("13")});
    duzen.izlendi(S("21"));
    duzen.izlendi(S("22"));

    GenelAyarlari tab(testKoku());
    QSignalSpy onay(&tab, &GenelAyarlari::onayAcikChanged);
    tab.duzenSifirla();
    EXPECT_TRUE(tab.onayAcik());
    tab.duzenSifirla(); // asked once
    EXPECT_EQ(onay.count(), 1);
    tab.onayCevap(false);
    EXPECT_FALSE(tab.onayAcik());
    EXPECT_EQ(duzen.fav(), QStringList{S("11")});
    EXPECT_EQ(bildirimler(), 0);

    tab.duzenSifirla();
    tab.onayCevap(true);
    EXPECT_TRUE(duzen.fav().isEmpty());
    EXPECT_TRUE(duzen.katSira().isEmpty());
    EXPECT_TRUE(duzen.katGizli().isEmpty());
    EXPECT_TRUE(duzen.silinenler(S("3")).isEmpty());
    EXPECT_TRUE(duzen.sira(S("3")).isEmpty());
    EXPECT_EQ(duzen.son(), (QStringList{S("22"), S("21")}));
    EXPECT_EQ(duzen.sonKanal(), S("22"));
    EXPECT_EQ(sonBildirim(), S("Düzen sıfırlandı"));
    // Saved at once.
    const QString kayit = depo.kayitli(S("duzen"));
    EXPECT_TRUE(kayit.contains(S("\"fav\":[]"))) << kayit.toStdString();
    EXPECT_TRUE(kayit.contains(S("\"son\":[\"22\",\"21\"]"))) << kayit.toStdString();

    // A late answer with no question open does nothing.
    duzen.favoriDegis(S("11"));
    tab.onayCevap(true);
    EXPECT_EQ(duzen.fav(), QStringList{S("11")});

    tab.onbellekTemizle();
    EXPECT_EQ(sonBildirim(), S("Önbellek temizlendi"));
}

TEST_F(AyarlarTest, AccountTableFromTheAccountRecord)
{
    const qint64 bitis = QDateTime(QDate(2031, 3, 5), QTime(12, 0)).toSecsSinceEpoch();
    const struct {
        const char *ad;
        QVariantMap hesap;
        const char *isim, *tarih, *deneme;
    } durumlar[] = {
        {"full", {{S("username"), S("ali")}, {S("exp_date"), QString::number(bitis)}, {S("is_trial"), S("1")}},
         "ali", "05/03/2031", "Evet"},
        {"trial as number", {{S("username"), S("ali")}, {S("is_trial"), 1}}, "ali", "—", "Evet"},
        {"trial 0", {{S("username"), S("ali")}, {S("is_trial"), S("0")}}, "ali", "—", "Hayır"},
        {"trial true", {{S("is_trial"), true}}, "—", "—", "Hayır"},
        {"nothing", {}, "—", "—", "Hayır"},
        {"number as user name", {{S("username"), 1234}, {S("exp_date"), bitis}}, "1234", "05/03/2031", "Hayır"},
    };
    for (const auto &d : durumlar) {
        testKoku().veri.kur(std::nullopt, {}, {}, d.hesap, {}, {});
        HesapAyarlari tab(testKoku());
        EXPECT_EQ(tab.hesapIsmi(), S(d.isim)) << d.ad;
        EXPECT_EQ(tab.bitisTarihi(), S(d.tarih)) << d.ad;
        EXPECT_EQ(tab.deneme(), S(d.deneme)) << d.ad;
    }
    // In German the translated prefix is the one removed.
    testKoku().veri.kur(std::nullopt, {}, {}, durumlar[0].hesap, {}, {});
    Dil::ortak().kur(S("de"));
    HesapAyarlari tab(testKoku());
    EXPECT_EQ(tab.bitisTarihi(), S("05/03/2031"));
    EXPECT_EQ(tab.deneme(), S("Ja"));
    EXPECT_TRUE(tab.versiyon().endsWith(S(" 1.8.0"))) << tab.versiyon().toStdString();
    testKoku().veri.kur(std::nullopt, {}, {}, {}, {}, {});
}

} // namespace

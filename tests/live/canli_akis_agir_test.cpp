// The live TV screen with its guide: the guide keys with nothing playing, the guide panel of a
// playing channel filled from the demo panel (the content server has no guide for sids ending in
// 0), a channel change while the panel is open, and the information box's programme line from the
// content server's guide. Channels really open in libmpv; the guide comes over loopback.

#include "test_koku.h"
#include "canli_ortak.h"

#include "epg.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

namespace {

class CanliAkisTest : public CanliTesti
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CanliTesti::SetUp());
        DemoPanel::sifirla(sunucu());
    }

    // Waits until the guide panel's listing has arrived.
    bool listeBekle(CanliEkran &ekran) { return bekle([&] { return !ekran.rehber.yukleniyor(); }); }

    // The sids the panel was asked about, request by request.
    QStringList panelKanallari() const
    {
        QStringList l;
        for (const QJsonValue &istek : DemoPanel::alinan(sunucu(), S("epg"))) {
            const QByteArray kanallar = istek.toObject().value(S("kanallar")).toString().toUtf8();
            for (const QJsonValue &k : QJsonDocument::fromJson(kanallar).array())
                l.append(k.toObject().value(S("sid")).toString());
        }
        return l;
    }
};

TEST_F(CanliAkisTest, KanalYokkenAkisTuslariUyarir)
{
    for (const Kategori &k : testKoku().izdusum.kategoriler(testKoku().veri.tvKategoriler(), true))
        testKoku().duzen.katGizleDegis(k.id);
    CanliEkran &ekran = ac();
    ASSERT_FALSE(ekran.oynayan);
    for (int t : {int(Qt::Key_G), int(Qt::Key_F2)}) {
        bildirimSil();
        EXPECT_TRUE(tus(t));
        EXPECT_FALSE(ekran.akisAcik);
        EXPECT_EQ(bildirim(), S("Önce bir kanal açın"));
    }
    // The legend and the control bar go the same way.
    bildirimSil();
    ekran._akisAc();
    EXPECT_FALSE(ekran.akisAcik);
    EXPECT_EQ(bildirim(), S("Önce bir kanal açın"));
}

TEST_F(CanliAkisTest, PanelOynayanKanalinGunleriniVeProgramlariniPaneldenGosterir)
{
    CanliEkran &ekran = ac(S("10"));
    ASSERT_EQ(oynayan(), S("10"));
    ASSERT_TRUE(tus(Qt::Key_G));
    EXPECT_TRUE(ekran.akisAcik);
    ASSERT_TRUE(listeBekle(ekran));

    // The panel's listing runs from 6 hours ago for 96 hours: today and the next four days.
    const QStringList gunler = ekran.rehber.gunEtiketleri();
    ASSERT_EQ(gunler.size(), 5) << gunler.join(S(", ")).toStdString();
    EXPECT_EQ(gunler.mid(0, 2), (QStringList{S("Bugün"), S("Yarın")}));
    EXPECT_EQ(ekran.rehber.gun(), 0);
    const QVariantList satirlar = ekran.rehber.satirlar();
    ASSERT_FALSE(satirlar.isEmpty());
    int simdiki = 0;
    for (const QVariant &v : satirlar) {
        const QVariantMap satir = v.toMap();
        EXPECT_TRUE(satir.value(S("aciklama")).toString().endsWith(S("(kanal 10)"))) << satir.value(S("aciklama")).toString().toStdString();
        simdiki += satir.value(S("simdiki")).toBool();
    }
    EXPECT_EQ(simdiki, 1);
    EXPECT_TRUE(panelKanallari().contains(S("10")));

    // The arrows change the day while the panel is open and stop at the last one.
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(tus(Qt::Key_Right));
    EXPECT_EQ(ekran.rehber.gun(), 4);
    EXPECT_EQ(oynayan(), S("10"));
    EXPECT_TRUE(tus(Qt::Key_Left));
    EXPECT_EQ(ekran.rehber.gun(), 3);

    // G closes it; opening again starts at the first day.
    EXPECT_TRUE(tus(Qt::Key_G));
    EXPECT_FALSE(ekran.akisAcik);
    EXPECT_TRUE(tus(Qt::Key_F2));
    EXPECT_TRUE(ekran.akisAcik);
    ASSERT_TRUE(listeBekle(ekran));
    EXPECT_EQ(ekran.rehber.gun(), 0);
    EXPECT_EQ(ekran.rehber.gunEtiketleri().size(), 5);

    // Another channel while it is open: its own listing (the content server's: yesterday, today and
    // tomorrow, so two days are offered).
    EXPECT_TRUE(tus(Qt::Key_PageDown));
    ASSERT_EQ(oynayan(), S("11"));
    EXPECT_TRUE(ekran.akisAcik);
    ASSERT_TRUE(listeBekle(ekran));
    const QList<Program> onBir = QCoro::waitFor(testKoku().epg.tum(Kanal(S("11"), S("On bir"))));
    EXPECT_EQ(ekran.rehber.akis(), onBir);
    EXPECT_EQ(ekran.rehber.gunEtiketleri(), (QStringList{S("Bugün"), S("Yarın")}));

    // Escape closes the panel and stays on the screen.
    QSignalSpy ayrilma(&ekran, &CanliEkran::ayrilmaIstendi);
    EXPECT_TRUE(tus(Qt::Key_Escape));
    EXPECT_FALSE(ekran.akisAcik);
    EXPECT_TRUE(ayrilma.isEmpty());
}

TEST_F(CanliAkisTest, BilgiKutusuSimdiVeSonrakiProgrami)
{
    CanliEkran &ekran = ac(S("1"));
    ASSERT_EQ(oynayan(), S("1"));
    ASSERT_TRUE(bekle([&] { return ekran.rehber.bilgi().value(S("var")).toBool(); }));
    const QVariantMap bilgi = ekran.rehber.bilgi();
    // The content server's guide is current: the panel is not asked.
    const QList<Program> kisa = QCoro::waitFor(testKoku().epg.kisa(Kanal(S("1"), S("Bir"))));
    ASSERT_GE(kisa.size(), 2);
    EXPECT_EQ(bilgi.value(S("simdiAd")).toString(), kisa[0].ad);
    EXPECT_EQ(bilgi.value(S("simdiSaat")).toString(), kisa[0].bas.toString(S("HH:mm")));
    EXPECT_TRUE(bilgi.value(S("sonrakiVar")).toBool());
    EXPECT_EQ(bilgi.value(S("sonrakiAd")).toString(), kisa[1].ad);
    const double ilerleme = bilgi.value(S("ilerleme")).toDouble();
    EXPECT_GE(ilerleme, 0.0);
    EXPECT_LE(ilerleme, 1.0);
    EXPECT_TRUE(panelKanallari().isEmpty());

    // A channel with no guide anywhere (sid % 13 == 0 has no guide id): the line says so, and the
    // previous channel's programmes are gone at once.
    ASSERT_TRUE(ekran._konumla(S("13")));
    ekran._oynat();
    EXPECT_FALSE(ekran.rehber.bilgi().value(S("var")).toBool());
    QSignalSpy geldi(&ekran.rehber, &YayinAkisi::kisaAkisGeldi);
    ASSERT_TRUE(geldi.wait(30000));
    EXPECT_FALSE(ekran.rehber.bilgi().value(S("var")).toBool());
}

} // namespace

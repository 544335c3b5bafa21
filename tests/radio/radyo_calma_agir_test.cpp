// The radio screen playing the demo server's stations through real libmpv: its player set-up, the
// reconnect schedule on the hand-moved clock, a stop by the user and the neighbour keys.
#include "liste_yardim.h"
#include "radyo_ortak.h"

namespace {

class RadyoCalmaTesti : public RadyoTesti
{
protected:
    void SetUp() override
    {
        RadyoTesti::SetUp();
        katalogYukle();
        ASSERT_EQ(veri.radyolar().size(), 20);
    }

    // Enter on the highlighted station; the screen has asked for the stream once this returns.
    void calVeBekle(RadyoEkran &e)
    {
        const int istekler = akisIstekleri();
        e._tus(Qt::Key_Return);
        ASSERT_TRUE(bekle([&] { return akisIstekleri() > istekler; }));
    }
    static bool caliyor(const RadyoEkran &e) { return bekle([&] { return e.caliyor(); }, 20000); }
};

TEST_F(RadyoCalmaTesti, KendiOynaticisiyleCalar)
{
    // The live screen's settings do not reach the radio player.
    ayar.bicim = S("m3u8");
    ayar.tampon = 128;
    ayar.radyoSes = 35;
    ayar.sonRadyo = veri.radyolar()[2].sid();
    auto e = ekranAc();
    ASSERT_EQ(e->istIndeks(), 2);
    Oynatici &o = *e->oynatici();
    EXPECT_EQ(QCoro::waitFor(o.sayiOku(S("demuxer-max-bytes"))), std::optional<double>(33554432));
    EXPECT_EQ(QCoro::waitFor(o.sayiOku(S("demuxer-max-back-bytes"))), std::optional<double>(33554432));
    EXPECT_EQ(QCoro::waitFor(o.sayiOku(S("network-timeout"))), std::optional<double>(15));
    EXPECT_EQ(QCoro::waitFor(o.ozellikOku(S("title"))), std::optional<QString>(S("Velmora Radyo")));
    EXPECT_EQ(QCoro::waitFor(o.ozellikOku(S("vo"))), std::optional<QString>(S("null")));
    const QString lavf = QCoro::waitFor(o.ozellikOku(S("stream-lavf-o"))).value_or(QString());
    for (const char *parca : {"reconnect=1", "reconnect_streamed=1", "reconnect_on_network_error=1", "reconnect_delay_max=5"})
        EXPECT_TRUE(lavf.contains(S(parca))) << lavf.toStdString();
    EXPECT_TRUE(bekle([&] { return o.ses() == 35; }));

    calVeBekle(*e);
    ASSERT_TRUE(e->calan().has_value());
    EXPECT_EQ(e->calan()->sid(), veri.radyolar()[2].sid());
    ASSERT_TRUE(caliyor(*e));
    EXPECT_EQ(e->durumYazisi(), S("Çalıyor"));
    EXPECT_TRUE(bekle([&] { return !e->halka(); })) << "the busy ring ends once the stream has filled its cache";
    const QString yol = QCoro::waitFor(o.ozellikOku(S("path"))).value_or(QString());
    EXPECT_TRUE(yol.endsWith(u'/' + veri.radyolar()[2].sid() + S(".ts"))) << "always the TS form";
    EXPECT_EQ(kayitliAyar().value(S("sonRadyo")).toString(), veri.radyolar()[2].sid());
    EXPECT_TRUE(bekle([&] { return o.konum() > 1.0; })) << "the stream advances";

    // Page Down plays the next station at once.
    const int istekler = akisIstekleri();
    e->_tus(Qt::Key_PageDown);
    EXPECT_EQ(e->calan()->sid(), veri.radyolar()[3].sid());
    EXPECT_EQ(e->istIndeks(), 3);
    EXPECT_TRUE(bekle([&] { return akisIstekleri() > istekler; }));
    EXPECT_TRUE(caliyor(*e));
}

// Every drop here is reported 3 s or more after the opening (the clock is moved on at once), so each
// one counts: the waits grow 1, 2, 4, 8, 15, 15 s, the message shows from the fourth attempt, and
// playing again clears it; 20 s of playing start the schedule again from 1 s.
TEST_F(RadyoCalmaTesti, YenidenBaglanmaPlaniVeMesaji)
{
    akisArizasi(S("kind=status&value=404"));
    auto e = ekranAc();
    calVeBekle(*e);
    saat.ilerlet(3s);

    const int beklemeler[] = {1, 2, 4, 8, 15, 15};
    for (int i = 0; i < 6; ++i) {
        const int deneme = i + 1;
        SCOPED_TRACE(deneme);
        ASSERT_TRUE(bekle([&] { return e->denemeSayisi() == deneme && e->yenidenBekliyor(); }));
        EXPECT_EQ(e->durumMesaji(), deneme >= 4 ? S("Bağlantı koptu, yeniden bağlanıyor…") : QString());
        EXPECT_EQ(e->durumYazisi(), S("Bağlanıyor…"));
        const int istekler = akisIstekleri();
        saat.ilerlet(std::chrono::seconds(beklemeler[i]) - 1ms);
        EXPECT_TRUE(e->yenidenBekliyor()) << "not yet";
        EXPECT_EQ(akisIstekleri(), istekler);
        if (i == 5) {
            // The station comes back, and drops again 6 s after its first byte, once.
            akisArizasi(S("clear=1"));
            akisArizasi(S("kind=drop&value=6&count=1"));
        }
        saat.ilerlet(1ms);
        EXPECT_FALSE(e->yenidenBekliyor());
        ASSERT_TRUE(bekle([&] { return akisIstekleri() == istekler + 1; })) << "opened again";
        saat.ilerlet(3s);
    }

    ASSERT_TRUE(caliyor(*e));
    EXPECT_EQ(e->durumMesaji(), QString()) << "playing clears the message";
    EXPECT_EQ(e->durumYazisi(), S("Çalıyor"));
    EXPECT_EQ(e->denemeSayisi(), 6);
    // After the drop libavformat's own reconnect finds the station gone.
    akisArizasi(S("kind=status&value=404"));
    saat.ilerlet(20s - 1ms);
    EXPECT_EQ(e->denemeSayisi(), 6);
    saat.ilerlet(1ms);
    EXPECT_EQ(e->denemeSayisi(), 0) << "20 s of playing";

    // The drop starts the schedule again at 1 s.
    ASSERT_TRUE(bekle([&] { return e->denemeSayisi() == 1 && e->yenidenBekliyor(); }, 30000));
    EXPECT_EQ(e->durumMesaji(), QString());
    akisArizasi(S("clear=1"));
    const int istekler = akisIstekleri();
    saat.ilerlet(999ms);
    EXPECT_TRUE(e->yenidenBekliyor());
    saat.ilerlet(1ms);
    ASSERT_TRUE(bekle([&] { return akisIstekleri() == istekler + 1; }));
    EXPECT_TRUE(caliyor(*e));
}

// A failure right after opening is looked at again after 3 s before it counts as an attempt.
TEST_F(RadyoCalmaTesti, HemenKopanAkisUcSaniyeSonraYenidenBakilir)
{
    akisArizasi(S("kind=status&value=404&count=1"));
    auto e = ekranAc();
    calVeBekle(*e);
    ASSERT_TRUE(bekle([&] { return e->yenidenBekliyor(); }));
    EXPECT_EQ(e->denemeSayisi(), 0);
    EXPECT_EQ(e->durumYazisi(), S("Bağlanıyor…"));

    const int istekler = akisIstekleri();
    saat.ilerlet(3s - 1ms);
    EXPECT_TRUE(e->yenidenBekliyor());
    EXPECT_EQ(e->denemeSayisi(), 0);
    saat.ilerlet(1ms);
    // Still not playing: now it counts, with the first wait of the schedule.
    EXPECT_EQ(e->denemeSayisi(), 1);
    EXPECT_TRUE(e->yenidenBekliyor());
    EXPECT_EQ(akisIstekleri(), istekler);
    saat.ilerlet(1s);
    ASSERT_TRUE(bekle([&] { return akisIstekleri() == istekler + 1; }));
    EXPECT_TRUE(caliyor(*e));
    EXPECT_EQ(e->denemeSayisi(), 1) << "kept until 20 s of playing";

    // A station chosen by the user starts counting afresh.
    e->_tus(Qt::Key_PageDown);
    EXPECT_EQ(e->denemeSayisi(), 0);
}

TEST_F(RadyoCalmaTesti, KullaniciDurdurunceYenidenBaglanilmaz)
{
    auto e = ekranAc();
    calVeBekle(*e);
    ASSERT_TRUE(caliyor(*e));

    e->_tus(Qt::Key_Space);
    EXPECT_TRUE(e->kullaniciDurdurdu());
    EXPECT_EQ(e->durumYazisi(), S("Duraklatıldı"));
    ASSERT_TRUE(bekle([&] { return !e->caliyor(); }));
    // Closed, not paused: libmpv holds no stream any more.
    EXPECT_FALSE(e->oynatici()->duraklatildi());
    EXPECT_EQ(QCoro::waitFor(e->oynatici()->ozellikOku(S("idle-active"))), std::optional<QString>(S("yes")));
    EXPECT_EQ(e->durumYazisi(), S("Duraklatıldı"));

    // However long it waits, nothing reopens the stream.
    const int istekler = akisIstekleri();
    for (int i = 0; i < 6; ++i) {
        saat.ilerlet(10s);
        QTest::qWait(100);
    }
    EXPECT_FALSE(e->yenidenBekliyor());
    EXPECT_EQ(akisIstekleri(), istekler);
    EXPECT_EQ(e->denemeSayisi(), 0);
    EXPECT_TRUE(e->calan().has_value()) << "the station stays chosen";

    // Space again opens the stream afresh.
    e->_tus(Qt::Key_Space);
    EXPECT_FALSE(e->kullaniciDurdurdu());
    EXPECT_TRUE(bekle([&] { return akisIstekleri() == istekler + 1; }));
    EXPECT_TRUE(caliyor(*e));
    EXPECT_EQ(e->durumYazisi(), S("Çalıyor"));
}

// The sample catalogue with the demo server's client: the neighbour keys open real streams.
class RadyoKomsuTesti : public RadyoTesti
{
protected:
    void SetUp() override
    {
        RadyoTesti::SetUp();
        ornekKatalog(veri, istemci());
    }
};

TEST_F(RadyoKomsuTesti, KomsuIstasyonlarSararak)
{
    auto e = ekranAc();
    struct Adim
    {
        int delta;
        const char *calan;
        int istIndeks;
    };
    // No station yet: the base is the highlighted row (0).
    const Adim adimlar[] = {{-1, "207", 5}, {+1, "201", 0}, {+1, "202", 1}, {-1, "201", 0}};
    for (const Adim &a : adimlar) {
        SCOPED_TRACE(a.calan);
        e->_komsu(a.delta);
        ASSERT_TRUE(e->calan().has_value());
        EXPECT_EQ(e->calan()->sid(), S(a.calan));
        EXPECT_EQ(e->istIndeks(), a.istIndeks);
    }

    // The playing station is not in the chosen category: the base is the highlighted row.
    e->katTikla(1); // Pop: 201, 205
    e->_tus(Qt::Key_Down);
    e->katTikla(3); // Caz: 206 only
    ASSERT_EQ(sidler(e->_liste()), QStringList{S("206")});
    e->_komsu(+1);
    EXPECT_EQ(e->calan()->sid(), S("206"));
    // A one-station list plays the same station again, opened afresh.
    const int oncesi = akisIstekleri();
    e->_komsu(+1);
    EXPECT_EQ(e->calan()->sid(), S("206"));
    EXPECT_EQ(e->istIndeks(), 0);
    EXPECT_TRUE(bekle([&] { return akisIstekleri() > oncesi; })) << "the stream was opened again";
}


} // namespace

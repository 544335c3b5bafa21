// The programme guide against the demo server and its panel over loopback: when the panel is
// asked, whose list wins, and the ten-minute cache with its 200-channel limit. "Now" is moved by
// hand; the demo server's guide runs from yesterday to tomorrow around the real date.
#include "demo_panel_testi.h"
#include "epg.h"
#include "panel.h"
#include "veri.h"

#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

class EpgTest : public DemoPanelTesti<260>
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DemoPanelTesti::SetUp());
        const auto saat = [this] { return an; };
        veri.kur(Xtream(sunucu->adres(), sunucu->kullanici(), sunucu->sifre(), {1.0, saat}), {}, {}, {}, {}, {});
        panel.tabanlarKur(QStringList{DemoPanel::taban(*sunucu)});
        epg.saatKur(saat);
    }

    static Kanal kanal(int sid) { return Kanal(QString::number(sid), QStringLiteral("Kanal %1").arg(sid)); }
    QList<Program> kisa(int sid) { return QCoro::waitFor(epg.kisa(kanal(sid))); }
    QList<Program> tum(int sid) { return QCoro::waitFor(epg.tum(kanal(sid))); }
    qint64 tabloIstekleri() const
    {
        return DemoPanel::getir(*sunucu, QStringLiteral("_demo/requests?action=get_simple_data_table")).toLongLong();
    }
    qsizetype panelIstekleri() const { return DemoPanel::alinan(*sunucu, QStringLiteral("epg")).size(); }
    // A panel answer with one programme "Panelden" for `sid`, running around `an`.
    QByteArray panelYaniti(const QString &sid) const
    {
        const qint64 b = an.toSecsSinceEpoch() - 600;
        return QStringLiteral(R"({"programlar":{"%1":[{"t":"Panelden","b":%2,"s":%3,"a":"ek"}]}})")
            .arg(sid)
            .arg(b)
            .arg(b + 3600)
            .toUtf8();
    }

    QDateTime an = QDateTime::currentDateTime();
    Veri veri;
    Panel panel;
    Epg epg{veri, panel};
};

TEST_F(EpgTest, IstemciYokkenBosDoner)
{
    Veri bos;
    Epg e(bos, panel);
    EXPECT_TRUE(QCoro::waitFor(e.kisa(kanal(1))).isEmpty());
    EXPECT_TRUE(QCoro::waitFor(e.tum(kanal(1))).isEmpty());
    EXPECT_EQ(panelIstekleri(), 0);
}

TEST_F(EpgTest, SunucuRehberiGuncelkenPanelSorulmaz)
{
    const QList<Program> k = kisa(1);
    const QList<Program> t = tum(2); // listed out of order by the server
    ASSERT_FALSE(k.isEmpty());
    ASSERT_GT(t.size(), k.size());
    EXPECT_TRUE(Epg::dolu(k, an));
    EXPECT_TRUE(std::is_sorted(t.cbegin(), t.cend(), [](const Program &a, const Program &b) { return a.bas < b.bas; }));
    EXPECT_EQ(panelIstekleri(), 0);
}

// Whose list each operation gives when the server's guide has nothing current.
struct Kaynak
{
    const char *ad;
    bool tumListe;     // Epg.tum, else Epg.kisa
    int sid;
    const char *panelSid; // the channel the panel answers for
    bool panelinki;       // the panel's list is the result
};

class EpgKaynakTest : public EpgTest, public ::testing::WithParamInterface<Kaynak>
{
};

TEST_P(EpgKaynakTest, SunucudaGuncelProgramYokkenPanelSorulur)
{
    const Kaynak &d = GetParam();
    an = an.addDays(3); // every programme the server lists has ended
    DemoPanel::yanitKur(*sunucu, QStringLiteral("epg"), panelYaniti(QString::fromLatin1(d.panelSid)));
    const QList<Program> l = d.tumListe ? tum(d.sid) : kisa(d.sid);

    const QJsonArray alinan = DemoPanel::alinan(*sunucu, QStringLiteral("epg"));
    ASSERT_EQ(alinan.size(), 1);
    const QJsonObject istek = alinan.at(0).toObject();
    const qint64 bas = istek.value(QStringLiteral("bas")).toString().toLongLong();
    const qint64 son = istek.value(QStringLiteral("son")).toString().toLongLong();
    // Now to +12 h for the short guide, -6 h to +96 h for the full listing.
    EXPECT_EQ(bas - an.toSecsSinceEpoch(), d.tumListe ? -6 * 3600 : 0);
    EXPECT_EQ(son - an.toSecsSinceEpoch(), d.tumListe ? 96 * 3600 : 12 * 3600);

    if (d.panelinki) {
        ASSERT_EQ(l.size(), 1);
        EXPECT_EQ(l.at(0).ad, QStringLiteral("Panelden"));
    } else {
        // The server's outdated listing stays (empty for a channel the server has no guide for).
        EXPECT_FALSE(Epg::dolu(l, an));
        EXPECT_EQ(l.isEmpty(), d.sid % 10 == 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Durumlar, EpgKaynakTest,
                         ::testing::Values(Kaynak{"kisaPaneldenGelir", false, 1, "1", true},
                                           Kaynak{"tumPaneldenGelir", true, 1, "1", true},
                                           Kaynak{"kisaPanelKanalsizEskiKalir", false, 1, "999", false},
                                           Kaynak{"tumPanelKanalsizEskiKalir", true, 1, "999", false},
                                           Kaynak{"rehbersizKanalPaneldenGelir", true, 20, "20", true},
                                           Kaynak{"rehbersizKanalPanelKanalsizBos", false, 20, "999", false}),
                         [](const auto &bilgi) { return std::string(bilgi.param.ad); });

TEST_F(EpgTest, TumListeOnDakikaSaklanir)
{
    const QList<Program> ilk = tum(3);
    ASSERT_FALSE(ilk.isEmpty());
    const qint64 istek = tabloIstekleri();

    an = an.addSecs(9 * 60 + 59);
    EXPECT_EQ(tum(3), ilk);
    EXPECT_EQ(tabloIstekleri(), istek);

    an = an.addSecs(1); // ten whole minutes
    EXPECT_EQ(tum(3), ilk);
    EXPECT_EQ(tabloIstekleri(), istek + 1);

    // An empty listing is never kept: asked again every time.
    const qint64 bos = tabloIstekleri();
    DemoPanel::yanitKur(*sunucu, QStringLiteral("epg"), "{}");
    EXPECT_TRUE(tum(13).isEmpty());
    EXPECT_TRUE(tum(13).isEmpty());
    EXPECT_EQ(tabloIstekleri(), bos + 2);
}

TEST_F(EpgTest, IkiYuzdenFazlaKayitVarkenSonrakiEksikOnbellegiBosaltir)
{
    panel.tabanlarKur(QStringList{}); // only the server's listings
    int sid = 0;
    while (epg.onbellekBoyutu() <= Epg::onbellekSiniri) {
        ++sid;
        ASSERT_LT(sid, 260);
        tum(sid);
    }
    ASSERT_EQ(epg.onbellekBoyutu(), Epg::onbellekSiniri + 1);
    const qint64 istek = tabloIstekleri();
    tum(1);
    EXPECT_EQ(tabloIstekleri(), istek); // still kept

    int yeni = sid + 1;
    while (yeni % 10 == 0 || yeni % 13 == 0)
        ++yeni;
    tum(yeni);
    EXPECT_EQ(epg.onbellekBoyutu(), 1);
    tum(1);
    EXPECT_EQ(tabloIstekleri(), istek + 2);
    EXPECT_EQ(epg.onbellekBoyutu(), 2);
}

TEST_F(EpgTest, HesapDegisinceSaklananListelerKullanilmaz)
{
    tum(4);
    const qint64 istek = tabloIstekleri();
    veri.kur(Xtream(sunucu->adres(), QStringLiteral("baska"), sunucu->sifre(), {1.0, [this] { return an; }}), {}, {}, {}, {}, {});
    tum(4);
    EXPECT_EQ(tabloIstekleri(), istek + 1);
}

} // namespace

// The update view's state against the demo panel: the result lines, the size part of the offer,
// a failed check, a failed download, a download that ends in the installer, and a view closed
// during its download (the download finishes, nothing is started). Then the automatic check:
// once per run, silent on failure, and only for a page that still exists.
#include "demo_panel_testi.h"
#include "dil.h"
#include "elle_saat.h"
#include "guncelle_paneli.h"
#include "guncelleme.h"
#include "guncelleme_hizmeti.h"
#include "panel.h"
#include "test_yuzeyi.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QString S(const char *s) { return QString::fromUtf8(s); }

QString kapaliTaban()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost);
    const quint16 port = s.serverPort();
    s.close();
    return S("http://127.0.0.1:%1").arg(port);
}

QByteArray teklifYaniti(qint64 boyut)
{
    return QByteArray(R"({"durum":"ok","surum":"1.8.1","url":"/indir/VelmoraPlayer-1.8.1-setup.exe","boyut":)")
        + QByteArray::number(boyut) + "}";
}

class GuncellePaneliTest : public DemoPanelTesti<4>
{
protected:
    static void SetUpTestSuite()
    {
        sunucuyuBaslat({S("--radio"), S("1"), S("--films"), S("2"), S("--series"), S("1"), S("--update"), S("1.8.1")});
    }
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DemoPanelTesti::SetUp());
        ASSERT_TRUE(gecici.isValid());
        Dil::ortak().kur(S("tr"));
        panel.tabanlarKur(QStringList{DemoPanel::taban(*sunucu)});
        panel.saatKur(&saat);
        g.geciciKlasorKur(gecici.path());
        g.bitisKur([this](int kod) { bitisler.append(kod); });
    }

    // A view as the update window or the settings tab makes it, shown (its check running).
    std::unique_ptr<GuncellePaneli> ac()
    {
        auto p = std::make_unique<GuncellePaneli>();
        p->guncellemeKur(&g);
        p->ac();
        return p;
    }
    static bool denetimBitsin(GuncellePaneli &p)
    {
        return QTest::qWaitFor([&] { return !p.denetleniyor(); }, 30000);
    }
    // The record the demo installer writes beside itself when it runs, in whatever folder the
    // download was made in; empty while there is none.
    QString argumanKaydi() const
    {
        QDirIterator it(gecici.path(), {S("*.argumanlar")}, QDir::Files, QDirIterator::Subdirectories);
        return it.hasNext() ? it.next() : QString();
    }

    QTemporaryDir gecici;
    ElleSaat saat;
    Panel panel;
    Guncelleme g{panel};
    QList<int> bitisler;
};


TEST(GuncellePaneliBoyut, TamMebibaytVeBirinAltindaHicbirSey)
{
    const struct { qint64 bayt; const char *ek; } durumlar[] = {
        {52'428'800, " (50 MB)"}, {900'000, ""}, {0, ""}, {1'048'575, ""}, {1'048'576, " (1 MB)"},
        {1'572'864, " (2 MB)"},  {1'572'863, " (1 MB)"},
    };
    for (const auto &d : durumlar)
        EXPECT_EQ(GuncellePaneli::boyutEki(d.bayt), S(d.ek)) << d.bayt;
}

// The three result lines, and the offer's button text with and without its size.
TEST_F(GuncellePaneliTest, DenetimSonuclari)
{
    const struct
    {
        const char *ad;
        QByteArray yanit;
        QString sonuc, indir;
    } durumlar[] = {
        {"offer of 50 MiB", teklifYaniti(52'428'800), S("Yeni sürüm var: 1.8.1"), S("İndir ve kur 1.8.1 (50 MB)")},
        {"offer under 1 MiB", teklifYaniti(900'000), S("Yeni sürüm var: 1.8.1"), S("İndir ve kur 1.8.1")},
        {"current", R"({"durum":"ok","surum":"1.8.0"})", S("Uygulama güncel (1.8.0)."), QString()},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        DemoPanel::yanitKur(*sunucu, S("surum-platform"), d.yanit);
        auto p = ac();
        EXPECT_TRUE(p->denetleniyor());
        EXPECT_EQ(p->sonuc(), QString());
        ASSERT_TRUE(denetimBitsin(*p));
        EXPECT_EQ(p->sonuc(), d.sonuc);
        EXPECT_EQ(p->yeniVar(), !d.indir.isEmpty());
        EXPECT_EQ(p->indirYazisi(), d.indir);
        EXPECT_EQ(p->kuruluYazisi(), S("Kurulu sürüm: 1.8.0"));
    }

    // Unreachable: the fixed text, not the updater's reason; the ring goes away and a new check
    // may start.
    panel.tabanlarKur(QStringList{kapaliTaban()});
    auto p = ac();
    ASSERT_TRUE(denetimBitsin(*p));
    EXPECT_EQ(p->sonuc(), S("Denetlenemedi: güncelleme sunucusuna ulaşılamadı."));
    EXPECT_FALSE(p->yeniVar());
    panel.tabanlarKur(QStringList{DemoPanel::taban(*sunucu)});
    DemoPanel::yanitKur(*sunucu, S("surum-platform"), {});
    p->_denetle();
    EXPECT_TRUE(p->denetleniyor());
    p->_denetle(); // ignored while the check runs
    ASSERT_TRUE(denetimBitsin(*p));
    EXPECT_EQ(p->sonuc(), S("Yeni sürüm var: 1.8.1"));
    EXPECT_EQ(DemoPanel::alinan(*sunucu, S("surum-platform")).size(), 4);

    // The texts follow the language.
    Dil::ortak().kur(S("en"));
    EXPECT_EQ(p->sonuc(), S("New version available: 1.8.1"));
    Dil::ortak().kur(S("tr"));
}

// A download answered 404 names it and brings the buttons back; the next try downloads, shows
// rising progress and starts the installer.
TEST_F(GuncellePaneliTest, IndirmeHatasiVeKurulum)
{
    auto p = ac();
    ASSERT_TRUE(denetimBitsin(*p));
    ASSERT_TRUE(p->yeniVar());

    DemoPanel::ariza(*sunucu, S("indir"), S("status"), 404);
    QSignalSpy bitti(p.get(), &GuncellePaneli::indirmeBitti);
    p->_indirKur();
    EXPECT_TRUE(p->indiriliyor());
    EXPECT_EQ(p->indirmeYazisi(), S("İndiriliyor… %0"));
    ASSERT_TRUE(bitti.wait(20000));
    EXPECT_FALSE(p->indiriliyor());
    EXPECT_EQ(p->sonuc(), S("HTTP 404"));
    EXPECT_TRUE(p->yeniVar());
    EXPECT_TRUE(bitisler.isEmpty());

    DemoPanel::sifirla(*sunucu);
    QList<double> oranlar;
    QObject::connect(p.get(), &GuncellePaneli::degisti, p.get(), [&] {
        if (p->indiriliyor())
            oranlar.append(p->indirmeOrani());
    });
    p->_indirKur();
    p->_indirKur(); // ignored while the download runs
    ASSERT_TRUE(bitti.wait(20000));
    EXPECT_EQ(DemoPanel::alinan(*sunucu, S("indir")).size(), 1);
    EXPECT_EQ(bitisler, QList<int>{0});
    EXPECT_EQ(p->sonuc(), S("Kuruluyor… Uygulama kapanıp yeniden açılacak."));
    ASSERT_FALSE(oranlar.isEmpty());
    EXPECT_DOUBLE_EQ(oranlar.last(), 1.0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !argumanKaydi().isEmpty(); }, 20000));
}

// The view goes away (the tab is left, the window closed) while its download runs: the download
// finishes and keeps its file, the installer is never started.
TEST_F(GuncellePaneliTest, KapananGorunumunIndirmesiBitiyorAmaKurulmuyor)
{
    auto p = ac();
    ASSERT_TRUE(denetimBitsin(*p));
    ASSERT_TRUE(p->yeniVar());
    DemoPanel::ariza(*sunucu, S("indir"), S("delay"), 1500);
    QSignalSpy indirme(&g, &Guncelleme::indirmeBitti);
    p->_indirKur();
    ASSERT_TRUE(p->indiriliyor());
    p.reset();
    ASSERT_TRUE(indirme.wait(20000));
    EXPECT_EQ(indirme.first().first().toBool(), true);
    EXPECT_TRUE(QFile::exists(g.indirilen()));
    QTest::qWait(300);
    EXPECT_TRUE(bitisler.isEmpty());
    EXPECT_TRUE(argumanKaydi().isEmpty());
}

// The automatic check runs once per run whatever happens; it opens the update window only when a
// newer version exists and the page that asked still exists, and never shows a failure.
TEST_F(GuncellePaneliTest, OtomatikDenetimCalismaBasinaBirKez)
{
    {
        TestYuzeyi yuzey;
        GuncellemeHizmeti h(g);
        h.yuzeyKur(&yuzey);
        QObject sayfa;
        QSignalSpy bitti(&h, &GuncellemeHizmeti::otomatikDenetimBitti);
        h.otomatikGuncellemeDenetle(QPointer<QObject>(&sayfa));
        ASSERT_TRUE(yuzey.bekle(1));
        EXPECT_EQ(yuzey.gorunumler, QStringList{S("GuncellemePenceresi")});
        EXPECT_TRUE(h.otomatikDenetlendi());
        // The home screen built again: no second check, no second window.
        QObject ikinci;
        h.otomatikGuncellemeDenetle(QPointer<QObject>(&ikinci));
        yuzey.kapat();
        ASSERT_TRUE(bitti.size() == 1 || bitti.wait(20000));
        QTest::qWait(200);
        EXPECT_EQ(yuzey.gorunumler.size(), 1);
        EXPECT_EQ(DemoPanel::alinan(*sunucu, S("surum-platform")).size(), 1);
    }
    {
        // A failed check: nothing shown, and not repeated.
        TestYuzeyi yuzey;
        GuncellemeHizmeti h(g);
        h.yuzeyKur(&yuzey);
        panel.tabanlarKur(QStringList{kapaliTaban()});
        QObject sayfa;
        QSignalSpy bitti(&h, &GuncellemeHizmeti::otomatikDenetimBitti);
        h.otomatikGuncellemeDenetle(QPointer<QObject>(&sayfa));
        ASSERT_TRUE(bitti.wait(30000));
        h.otomatikGuncellemeDenetle(QPointer<QObject>(&sayfa));
        QTest::qWait(200);
        EXPECT_TRUE(yuzey.gorunumler.isEmpty());
        EXPECT_EQ(bitti.size(), 1);
        panel.tabanlarKur(QStringList{DemoPanel::taban(*sunucu)});
    }
    {
        // The page is gone by the time the answer comes: no window.
        TestYuzeyi yuzey;
        GuncellemeHizmeti h(g);
        h.yuzeyKur(&yuzey);
        DemoPanel::ariza(*sunucu, S("surum-platform"), S("delay"), 800);
        auto sayfa = std::make_unique<QObject>();
        QSignalSpy bitti(&h, &GuncellemeHizmeti::otomatikDenetimBitti);
        h.otomatikGuncellemeDenetle(QPointer<QObject>(sayfa.get()));
        sayfa.reset();
        ASSERT_TRUE(bitti.wait(20000));
        EXPECT_TRUE(yuzey.gorunumler.isEmpty());
    }
}

} // namespace

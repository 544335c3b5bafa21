// The video player page with real libmpv on the demo server's 60-second film, driven by a
// hand-moved clock: seeking, speed, volume, items and their positions, the end of an item, the
// error box, the bars.
#include "test_koku.h"
#include "elle_saat.h"
#include "gezgin.h"
#include "oynatici.h"
#include "vod_ortak.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>

#include <cmath>

using namespace std::chrono_literals;

namespace {

// Fixture that runs the player page on real libmpv against the demo server, with a clock moved by
// hand so timer-driven behaviour can be stepped exactly.
class OynaticiEkranTesti : public VodTesti
{
protected:
    void SetUp() override
    {
        VodTesti::SetUp();
        // Null video and audio outputs let libmpv play with no window and no sound device. Each
        // test starts with this setting.
        testKoku().oynaticiAyari = [](OynaticiAyar &a) {
            a.vo = QStringLiteral("null");
            a.ao = QStringLiteral("null");
        };
    }

    // Builds a stream address from the server address, the kind, the credentials and the file. The
    // key is where that item's position is stored.
    static Parca parca(const QString &tur, const QString &dosya, const QString &anahtar)
    {
        Parca p;
        p.adres = sunucu->adres() + tur + u'/' + sunucu->kullanici() + u'/' + sunucu->sifre() + u'/' + dosya;
        p.baslik = QStringLiteral("Başlık");
        p.anahtar = anahtar;
        return p;
    }
    static Parca film() { return parca(QStringLiteral("movie"), QStringLiteral("1.mp4"), QStringLiteral("f1")); }
    // The episode number is zero-padded to two digits, so bolum(1) is file 20101.mp4 with key
    // b20101.
    static Parca bolum(int no) { return parca(QStringLiteral("series"), QStringLiteral("201%1.mp4").arg(no, 2, 10, QLatin1Char('0')), QStringLiteral("b201%1").arg(no, 2, 10, QLatin1Char('0'))); }

    // A started page; waits until its item plays.
    std::unique_ptr<OynaticiEkran> ac(QList<Parca> parcalar, int baslangic = 0, std::optional<qint64> konum = {})
    {
        auto e = std::make_unique<OynaticiEkran>(testKoku());
        // The clock is installed before baslat, so the page's timers run on the hand-moved clock
        // from the start.
        e->saatKur(saat);
        e->setIstek({parcalar, baslangic, konum});
        e->baslat();
        EXPECT_TRUE(e->oynatici() && e->oynatici()->hazir());
        return e;
    }
    bool oynuyor(OynaticiEkran &e)
    {
        // Polls until the duration is known and playback has started.
        return bekle([&] { return e.oynatici()->sure() > 0 && e.oynatici()->oynuyor(); });
    }
    // Paused at a position.
    bool yerlestir(OynaticiEkran &e, double saniye)
    {
        // Pausing first stops the position from drifting, so the wait can require it within 0.3 s
        // of the target.
        if (!e.oynatici()->duraklatildi())
            e.oynatici()->duraklat();
        e.oynatici()->sar(saniye);
        return bekle([&] { return e.oynatici()->duraklatildi() && std::abs(e.oynatici()->konum() - saniye) < 0.3; });
    }

    // Timers on this clock fire only when the test calls ilerlet.
    ElleSaat saat;
};

} // namespace

TEST_F(OynaticiEkranTesti, SeekStaysInsideTheItem)
{
    auto e = ac({film()});
    ASSERT_TRUE(oynuyor(*e));
    const double d = e->oynatici()->sure();
    // The demo film is about 60 seconds long.
    ASSERT_NEAR(d, 60, 1);
    const struct
    {
        const char *ne;
        double bas;
        int tus;
        Qt::KeyboardModifiers mod;
        double hedef;
    } durumlar[] = {
        {"Left at 00:05", 5, Qt::Key_Left, {}, 0},
        {"Right 5 s before the end", d - 5, Qt::Key_Right, {}, d - 1},
        {"Right 10 s", 20, Qt::Key_Right, {}, 30},
        {"Shift+Right skips 60 s, past the end", 2, Qt::Key_Right, Qt::ShiftModifier, d - 1},
        {"Shift+Left", 50, Qt::Key_Left, Qt::ShiftModifier, 0},
        {"Left 10 s", 40, Qt::Key_Left, {}, 30},
    };
    // Each case pauses at a start point, presses the key and expects the position clamped to the
    // item: never below 0 and at most one second before the end.
    for (const auto &c : durumlar) {
        SCOPED_TRACE(c.ne);
        ASSERT_TRUE(yerlestir(*e, c.bas));
        // _tus reports whether the page took the key.
        EXPECT_TRUE(e->_tus(c.tus, int(c.mod)));
        EXPECT_TRUE(bekle([&] { return std::abs(e->oynatici()->konum() - c.hedef) < 0.3; }))
            << "at " << e->oynatici()->konum();
    }

    // Presses faster than libmpv seeks add up: three times Right from 00:05 is 00:35.
    ASSERT_TRUE(yerlestir(*e, 5));
    // Three quick presses from 5 s add up to 5 + 3×10 = 35 s, checked within 1 s.
    for (int i = 0; i < 3; ++i)
        e->_tus(Qt::Key_Right);
    EXPECT_TRUE(bekle([&] { return std::abs(e->oynatici()->konum() - 35) < 1; })) << "at " << e->oynatici()->konum();
}

TEST_F(OynaticiEkranTesti, SpeedStepsStopAtTheEndsAndCarryOverToTheNextPage)
{
    {
        auto e = ac({film()});
        ASSERT_TRUE(oynuyor(*e));
        QStringList adlar, bildirimler;
        for (int i = 0; i < 6; ++i) {
            // Both keys step the speed up: 1.25, 1.5, 2, 3, 5, then 5 again at the top.
            EXPECT_TRUE(e->_tus(i % 2 ? Qt::Key_Period : Qt::Key_BracketRight));
            adlar << e->hizAdiMetni();
            bildirimler << testKoku().bildirim.metin();
        }
        EXPECT_EQ(adlar, (QStringList{"1.25x", "1.5x", "2x", "3x", "5x", "5x"}));
        EXPECT_EQ(bildirimler.last(), QStringLiteral("Hız: 5x")) << "the same speed again, with its notice";
        EXPECT_TRUE(bekle([&] { return e->oynatici()->hiz() == 5.0; }));
        // Ten Comma presses reach the lowest step, 0.5x, and Less at that point stays there.
        for (int i = 0; i < 10; ++i)
            e->_tus(Qt::Key_Comma);
        EXPECT_EQ(e->hizAdiMetni(), QStringLiteral("0.5x"));
        e->_tus(Qt::Key_Less);
        EXPECT_EQ(e->hizAdiMetni(), QStringLiteral("0.5x"));
        e->_tus(Qt::Key_Period);
        EXPECT_EQ(e->hizAdiMetni(), QStringLiteral("0.75x"));
        // The chosen 1.25 is kept in the static oynatmaHizi, which outlives this page.
        e->_hizAyarla(1.25);
        e->kapat();
    }
    // A later page (another item) starts at the chosen speed; 0 returns to normal.
    auto e = ac({bolum(1)});
    ASSERT_TRUE(oynuyor(*e));
    // A new page with a different item starts at the kept speed.
    EXPECT_TRUE(bekle([&] { return e->oynatici()->hiz() == 1.25; }));
    EXPECT_EQ(e->hizAdiMetni(), QStringLiteral("1.25x"));
    // Key 0 resets both the kept speed and the player's speed to 1.
    EXPECT_TRUE(e->_tus(Qt::Key_0));
    EXPECT_EQ(OynaticiEkran::oynatmaHizi, 1.0);
    EXPECT_TRUE(bekle([&] { return e->oynatici()->hiz() == 1.0; }));
}

TEST_F(OynaticiEkranTesti, VolumeKeysAndMute)
{
    auto e = ac({film()});
    ASSERT_TRUE(oynuyor(*e));
    e->sesAyarla(35);
    ASSERT_TRUE(bekle([&] { return e->oynatici()->ses() == 35; }));
    // Volume moves in steps of 5: 35 becomes 40, then two Downs give 30.
    EXPECT_TRUE(e->_tus(Qt::Key_Up));
    EXPECT_EQ(testKoku().bildirim.metin(), QStringLiteral("Ses: 40"));
    EXPECT_TRUE(e->_tus(Qt::Key_Down));
    EXPECT_TRUE(e->_tus(Qt::Key_Down));
    EXPECT_EQ(testKoku().bildirim.metin(), QStringLiteral("Ses: 30"));
    // The first M mutes, and the second sets 100 instead of restoring 30.
    EXPECT_TRUE(e->_tus(Qt::Key_M));
    EXPECT_TRUE(bekle([&] { return e->oynatici()->ses() == 0; }));
    EXPECT_TRUE(e->_tus(Qt::Key_M));
    EXPECT_TRUE(bekle([&] { return e->oynatici()->ses() == 100; })) << "mute off goes to 100, not back to 30";
    // Three Ups at 100 stay at 100.
    for (int i = 0; i < 3; ++i)
        e->_tus(Qt::Key_Up);
    EXPECT_EQ(testKoku().bildirim.metin(), QStringLiteral("Ses: 100"));
}

TEST_F(OynaticiEkranTesti, PositionIsSavedEveryTenSecondsAndWhenLeaving)
{
    auto e = ac({film()});
    ASSERT_TRUE(oynuyor(*e));
    ASSERT_TRUE(yerlestir(*e, 33));
    // Nothing is saved right after seeking. The save waits for the 10-second tick.
    EXPECT_FALSE(testKoku().izleme.konum(QStringLiteral("f1")));
    saat.ilerlet(9s);
    EXPECT_FALSE(testKoku().izleme.konum(QStringLiteral("f1")));
    // The tenth second stores the paused position, 33.
    saat.ilerlet(1s);
    EXPECT_EQ(testKoku().izleme.konum(QStringLiteral("f1")), 33);

    ASSERT_TRUE(yerlestir(*e, 41));
    // Going back saves 41 at once and releases the player.
    e->_geri();
    EXPECT_TRUE(e->kapandi());
    EXPECT_EQ(e->oynatici(), nullptr) << "the player is released";
    EXPECT_EQ(testKoku().izleme.konum(QStringLiteral("f1")), 41);
    saat.ilerlet(30s); // late timers find the page closed
    EXPECT_EQ(testKoku().izleme.konum(QStringLiteral("f1")), 41);

    // Resumed there; "Baştan izle" after the end plays from 0 again.
    e = ac({film()}, 0, 41);
    // Started with a position of 41, the page resumes there.
    EXPECT_TRUE(bekle([&] { return e->oynatici()->konum() >= 40.5; }));
}

TEST_F(OynaticiEkranTesti, EndOfAnEpisodeStartsTheNextAtItsOwnPosition)
{
    // Episode 2 already has a saved position of 35 out of 60.
    testKoku().izleme.konumYaz(bolum(2).anahtar, 35, 60);
    // Starting episode 1 at 55 lets it end within seconds, but the wait allows up to 30000 ms.
    auto e = ac({bolum(1), bolum(2), bolum(3)}, 0, 55);
    QSignalSpy degisen(e.get(), &OynaticiEkran::bolumDegisti);
    EXPECT_TRUE(e->cokParca());
    ASSERT_TRUE(bekle([&] { return e->sira() == 1; }, 30000)) << "moved on at the end";
    EXPECT_TRUE(testKoku().izleme.bitti(bolum(1).anahtar)) << "the finished episode is marked";
    EXPECT_EQ(testKoku().bildirim.metin(), QStringLiteral("Sonraki bölüm"));
    ASSERT_EQ(degisen.count(), 1);
    EXPECT_EQ(degisen[0][0].toInt(), 1);
    // The next episode starts at its own saved 35, not at 0.
    EXPECT_TRUE(bekle([&] { return e->oynatici()->konum() >= 34.5 && e->oynatici()->oynuyor(); }))
        << "the next episode starts at its own position";
    EXPECT_FALSE(e->sonaErdi());

    // N moves on without a notice; at the last item N is not taken.
    testKoku().bildirim.bildir(QStringLiteral("-"));
    // N moves to the third item and leaves the notice text alone.
    EXPECT_TRUE(e->_tus(Qt::Key_N));
    EXPECT_EQ(e->sira(), 2);
    EXPECT_EQ(testKoku().bildirim.metin(), QStringLiteral("-"));
    EXPECT_FALSE(e->_sonrakiVar());
    EXPECT_FALSE(e->_tus(Qt::Key_N));
    EXPECT_EQ(e->sira(), 2);
    // Two changes in all: the automatic one and the N press.
    EXPECT_EQ(degisen.count(), 2);
    e->kapat();

    // The end of the last item: "Bitti", the bars stay; "Baştan izle" plays it from 0.
    e = ac({film()}, 0, 55);
    // A single film started at 55 reaches its end, and there is no next item.
    ASSERT_TRUE(bekle([&] { return e->sonaErdi(); }, 30000));
    EXPECT_TRUE(e->cubukGorunur());
    EXPECT_TRUE(testKoku().izleme.bitti(film().anahtar));
    // At the end the bars stay even after 5 s, unlike during playback.
    saat.ilerlet(5s);
    EXPECT_TRUE(e->cubukGorunur());
    // This button restarts the finished item from 0.
    e->mesajDugmesi();
    EXPECT_FALSE(e->sonaErdi());
    EXPECT_TRUE(bekle([&] { return e->oynatici()->oynuyor() && e->oynatici()->konum() > 0 && e->oynatici()->konum() < 10; }));
}

TEST_F(OynaticiEkranTesti, ErrorBoxOnlyWhenPlaybackDidNotRecover)
{
    Parca kotu = film();
    // The query asks the demo server for a 404, so the first item fails to open.
    kotu.adres += QStringLiteral("?status=404");
    for (const bool kurtulur : {false, true}) {
        SCOPED_TRACE(kurtulur ? "recovers" : "stays broken");
        auto e = ac({kotu, film()});
        QSignalSpy hatalar(e->oynatici(), &Oynatici::hata);
        ASSERT_TRUE(bekle([&] { return hatalar.count() > 0; }));
        // At 3.9 s no error box is shown yet. At 4.0 s it appears unless playback recovered.
        saat.ilerlet(3900ms);
        EXPECT_EQ(e->hata(), QString()) << "not before 4 s";
        if (kurtulur) {
            // Jumping to the second, working item counts as recovery, so no box appears.
            e->_git(1);
            ASSERT_TRUE(oynuyor(*e));
        }
        saat.ilerlet(100ms);
        EXPECT_EQ(e->hata(), kurtulur ? QString() : QStringLiteral("Video açılamadı"));
    }
}

TEST_F(OynaticiEkranTesti, BarsHideAfterThreeSecondsOnlyWhilePlaying)
{
    auto e = ac({film()});
    ASSERT_TRUE(oynuyor(*e));
    EXPECT_TRUE(e->cubukGorunur());
    // After 3 s of playback the bars hide.
    saat.ilerlet(3s);
    EXPECT_FALSE(e->cubukGorunur());
    e->_cubukGoster();
    saat.ilerlet(2s);
    EXPECT_TRUE(e->cubukGorunur());
    // Each call restarts the 3-second countdown, so 2 s + 2 s keeps them visible and one more
    // second hides them.
    e->_cubukGoster(); // the pointer moved again: 3 s from now
    saat.ilerlet(2s);
    EXPECT_TRUE(e->cubukGorunur());
    saat.ilerlet(1s);
    EXPECT_FALSE(e->cubukGorunur());

    // Paused: the bars stay. Dragging the slider: they stay until the drag ends.
    e->_tus(Qt::Key_Space);
    ASSERT_TRUE(bekle([&] { return !e->oynatici()->oynuyor(); }));
    EXPECT_TRUE(e->cubukGorunur());
    saat.ilerlet(10s);
    EXPECT_TRUE(e->cubukGorunur());
    // K resumes playback after the pause from Space.
    e->_tus(Qt::Key_K);
    ASSERT_TRUE(bekle([&] { return e->oynatici()->oynuyor(); }));
    // The drag values are in milliseconds. The bars stay while dragging, and the seek to 20 s
    // happens only when the drag ends.
    e->surukleBasla(10000);
    e->surukle(20000);
    saat.ilerlet(5s);
    EXPECT_TRUE(e->cubukGorunur());
    e->surukleBitir(20000);
    EXPECT_TRUE(bekle([&] { return std::abs(e->oynatici()->konum() - 20) < 1.5; })) << "sought at the end of the drag";
    saat.ilerlet(3s);
    EXPECT_FALSE(e->cubukGorunur());
}

TEST_F(OynaticiEkranTesti, TrackMenuAndLabels)
{
    // The labels' own cases are in tests/media/iz_etiketi_test.cpp.
    // The film has two audio languages and a Turkish subtitle track.
    auto e = ac({film()});
    ASSERT_TRUE(oynuyor(*e));
    // The wait lets the track list fill before the menu is read.
    ASSERT_TRUE(bekle([&] { return e->oynatici()->sesIzleri().size() >= 4; }));
    QStringList yazilar, turler;
    for (const QVariant &v : e->izMenusu()) {
        yazilar << v.toMap().value(QStringLiteral("yazi")).toString();
        turler << v.toMap().value(QStringLiteral("tur")).toString();
    }
    EXPECT_EQ(turler.first(), QStringLiteral("baslik"));
    EXPECT_EQ(yazilar.first(), QStringLiteral("SES"));
    EXPECT_EQ(turler.count(QStringLiteral("ses")), 3) << yazilar.join(u'|').toStdString();
    EXPECT_TRUE(yazilar.contains(QStringLiteral("ALTYAZI")));
    EXPECT_EQ(turler.count(QStringLiteral("altyazi")), 3) << yazilar.join(u'|').toStdString();
    // A row starts with four spaces, or with a check mark when that choice is selected.
    EXPECT_TRUE(yazilar.contains(QStringLiteral("    Kapalı")) || yazilar.contains(QStringLiteral("✓ Kapalı")));
    // Tracks are listed by their language's name: the film's Turkish and English audio, its
    // Turkish subtitles.
    const auto satirlar = [&](const QString &etiket) {
        return yazilar.count(QStringLiteral("    ") + etiket) + yazilar.count(QStringLiteral("✓ ") + etiket);
    };
    EXPECT_EQ(satirlar(QStringLiteral("Türkçe")), 2) << yazilar.join(u'|').toStdString();
    EXPECT_EQ(satirlar(QStringLiteral("İngilizce")), 1) << yazilar.join(u'|').toStdString();
    EXPECT_EQ(OynaticiEkran::_hizAdi(0.75), QStringLiteral("0.75x"));
    // The third row of the speed menu is 1x, marked as normal and checked.
    EXPECT_EQ(e->hizMenusu()[2].toMap().value(QStringLiteral("yazi")).toString(), QStringLiteral("✓ 1x  (normal)"));
}

// The page's view takes the request the navigator hands it as it is: the playlist, the first item
// and its start position reach the screen. The stack stands in no window: nothing is drawn.
TEST_F(OynaticiEkranTesti, PageViewTakesTheRequestAsHandedOver)
{
    QQmlEngine motor;
    // The Velmora module is found through the resource import path.
    motor.addImportPath(QStringLiteral("qrc:/qt/qml"));
    // Makes the test objects available to the engine, so the QML below can reach Gezgin.
    testKoku().motoraBagla(&motor);
    QQmlComponent bilesen(&motor);
    bilesen.setData(R"(
        import QtQuick
        import QtQuick.Templates as T
        import Velmora
        T.StackView {
            id: yigin
            width: 1280; height: 720
            initialItem: Item {}
            Connections {
                target: Gezgin
                function onEkle(b, o) { yigin.push(b, o, T.StackView.Immediate) }
            }
        })", QUrl());
    // create returns null when the QML fails. The error string is printed by the assertion below.
    std::unique_ptr<QQuickItem> yigin(qobject_cast<QQuickItem *>(bilesen.create()));
    ASSERT_NE(yigin, nullptr) << bilesen.errorString().toStdString();
    // Binds the navigator to this stack. It is unbound at the end, before the stack is destroyed.
    testKoku().gezgin.bagla(yigin.get());
    // Three episodes, starting at index 1, the second episode, at 20 s.
    const OynatmaIstegi istek{{bolum(1), bolum(2), bolum(3)}, 1, 20};
    // The stack pushes in onEkle with Immediate, so currentItem is already the player page on the
    // next line.
    testKoku().gezgin.ac(Gezgin::Sayfa::Oynatici, {{QStringLiteral("istek"), QVariant::fromValue(istek)}});
    QQuickItem *sayfa = yigin->property("currentItem").value<QQuickItem *>();
    ASSERT_NE(sayfa, nullptr);
    ASSERT_EQ(sayfa->objectName(), QStringLiteral("oynaticiEkrani"));
    auto *e = sayfa->property("ekran").value<OynaticiEkran *>();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->istek(), istek);
    EXPECT_EQ(e->sira(), 1);
    ASSERT_TRUE(e->oynatici());
    // Playback starts at the requested 20 s, within half a second.
    EXPECT_TRUE(bekle([&] { return e->oynatici()->konum() >= 19.5; })) << e->oynatici()->konum();
    testKoku().gezgin.bagla(nullptr);
}

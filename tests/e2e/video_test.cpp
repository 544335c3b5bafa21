// The video view in a real window (Xvfb, software OpenGL): the picture of a solid-colour test
// channel (a 4:3 picture in a white frame) fitted three ways into a 16:9 window.
#include "test_koku.h"
#include "ayar.h"
#include "demo_sunucu.h"
#include "oynatici.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryFile>
#include <QTest>

#include <qcorotask.h>

#include <gtest/gtest.h>

#include <QScopeGuard>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace {

enum class Renk { Kirmizi, Yesil, Mavi, Beyaz, Siyah, Baska };

Renk renk(const QImage &resim, int x, int y)
{
    const QColor c = resim.pixelColor(x, y);
    const int r = c.red(), g = c.green(), b = c.blue();
    if (r < 40 && g < 40 && b < 40)
        return Renk::Siyah;
    if (r > 190 && g > 190 && b > 190)
        return Renk::Beyaz;
    if (r > 170 && g < 90 && b < 90)
        return Renk::Kirmizi;
    if (g > 90 && r < 90 && b < 90)
        return Renk::Yesil;
    if (b > 170 && r < 90 && g < 90)
        return Renk::Mavi;
    return Renk::Baska;
}

// The moving test pattern has its dark clock box at the top left, bright colours at the bottom left
// (at these places in a 640x360 picture, or the same share of `alan` when it fills that).
bool dikDuruyor(const QImage &r, const QRect &alan)
{
    const auto parlaklik = [&](int x, int y) {
        const QColor c = r.pixelColor(alan.x() + x * alan.width() / 640, alan.y() + y * alan.height() / 360);
        return c.red() + c.green() + c.blue();
    };
    return parlaklik(20, 62) < 200 && parlaklik(20, 298) > 200;
}

bool dikDuruyor(const QImage &r)
{
    return dikDuruyor(r, QRect(0, 0, 640, 360));
}

const char *qml = R"(
import QtQuick
import Velmora

Rectangle {
    color: "black"
    property alias oynatici: video.oynatici
    property alias oran: video.oran
    VideoGorunumu {
        id: video
        anchors.fill: parent
        donanim: Ayar.donanim
    }
}
)";

// The view anywhere in the window, in a black window.
const char *yerlesikQml = R"(
import QtQuick
import Velmora

Rectangle {
    color: "black"
    property alias oynatici: video.oynatici
    property alias alan: video.alan
    property alias saydamlik: video.opacity
    VideoGorunumu {
        id: video
        property rect alan
        x: alan.x; y: alan.y; width: alan.width; height: alan.height
        oran: "uzat"
    }
}
)";

class VideoPenceresi
{
public:
    explicit VideoPenceresi(const char *kaynak = qml)
    {
        _dosya.setFileTemplate(QDir::tempPath() + QStringLiteral("/video_XXXXXX.qml"));
        _dosya.open();
        _dosya.write(kaynak);
        _dosya.flush();
        gorunum = std::make_unique<QQuickView>();
        gorunum->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        testKoku().motoraBagla(gorunum->engine());
        gorunum->setResizeMode(QQuickView::SizeRootObjectToView);
        gorunum->setColor(Qt::black);
        gorunum->setSource(QUrl::fromLocalFile(_dosya.fileName()));
        gorunum->resize(640, 360);
        gorunum->show();
    }

    QQuickItem *kok() const { return gorunum->rootObject(); }
    void bagla(Oynatici *o) { kok()->setProperty("oynatici", QVariant::fromValue(o)); }

    // Grabs the window until `uygun` holds for the picture (the stream keeps drawing new frames).
    QImage bekle(const std::function<bool(const QImage &)> &uygun, int ms = 10000)
    {
        QImage resim;
        QTest::qWaitFor(
            [&] {
                resim = gorunum->grabWindow();
                return !resim.isNull() && uygun(resim);
            },
            ms);
        return resim;
    }

    std::unique_ptr<QQuickView> gorunum;

private:
    QTemporaryFile _dosya;
};

OynaticiAyar resimliAyar()
{
    OynaticiAyar a;
    a.ao = QStringLiteral("null");
    return a;
}

void kaydet(const QImage &resim, const QString &ad)
{
    const QString klasor = QStringLiteral(VELMORA_BUILD_DIR "/screenshots");
    QDir().mkpath(klasor);
    resim.save(klasor + u'/' + ad + QStringLiteral(".png"));
}

class VideoTesti : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs a display (scripts/test runs these under Xvfb)";
        ASSERT_TRUE(_sunucu.calisiyor());
    }
    QString kanal(int sid) const
    {
        return _sunucu.adres() + QStringLiteral("live/%1/%2/%3.ts").arg(_sunucu.kullanici(), _sunucu.sifre()).arg(sid);
    }

    DemoSunucu _sunucu;
};

} // namespace

TEST_F(VideoTesti, RenkliKanalUcSigdirmeKipindeDogruYerlesir)
{
    VideoPenceresi p;
    Oynatici o(resimliAyar());
    p.bagla(&o);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(p.gorunum.get()));
    ASSERT_TRUE(QCoro::waitFor(o.ac(kanal(7))));
    kaydet(p.bekle([](const QImage &r) { return dikDuruyor(r); }), QStringLiteral("video_desen"));
    EXPECT_TRUE(dikDuruyor(p.gorunum->grabWindow())) << "the picture is upright";
    ASSERT_TRUE(QCoro::waitFor(o.ac(kanal(1))));

    // 640x360 window, 240x180 picture with a 12-pixel white frame.
    struct Beklenen
    {
        const char *oran;
        Renk sol;      // (12, 180): black bar, or the frame's left edge
        Renk solIc;    // (90, 180): inside the picture when fitted, beside the frame otherwise
        Renk ust;      // (320, 8): the frame's top edge unless cropped
    };
    const Beklenen kipler[] = {
        {"sigdir", Renk::Siyah, Renk::Beyaz, Renk::Beyaz},
        {"doldur", Renk::Beyaz, Renk::Kirmizi, Renk::Kirmizi},
        {"uzat", Renk::Beyaz, Renk::Kirmizi, Renk::Beyaz},
    };
    for (const Beklenen &b : kipler) {
        SCOPED_TRACE(b.oran);
        p.kok()->setProperty("oran", QString::fromLatin1(b.oran));
        const QImage resim = p.bekle([&](const QImage &r) {
            return renk(r, 320, 180) == Renk::Kirmizi && renk(r, 12, 180) == b.sol && renk(r, 628, 180) == b.sol
                && renk(r, 90, 180) == b.solIc && renk(r, 320, 8) == b.ust && renk(r, 320, 352) == b.ust;
        });
        kaydet(resim, QStringLiteral("video_%1").arg(QLatin1String(b.oran)));
        EXPECT_EQ(renk(resim, 320, 180), Renk::Kirmizi) << "the middle shows the channel's colour";
        EXPECT_EQ(renk(resim, 12, 180), b.sol);
        EXPECT_EQ(renk(resim, 628, 180), b.sol);
        EXPECT_EQ(renk(resim, 90, 180), b.solIc);
        EXPECT_EQ(renk(resim, 320, 8), b.ust);
        EXPECT_EQ(renk(resim, 320, 352), b.ust);
    }
}

// Full, under a strip at the top, in a corner or faded in: the picture lands upright in the view's
// own place and nowhere else. (Libmpv draws straight into the window only when the view covers it
// from its lower left corner, unfaded, at about the picture's size, as in the lower left case;
// elsewhere the picture goes through a framebuffer.)
TEST_F(VideoTesti, GorunumPencereninNeresindeOlursaResmiKendiYerineCizer)
{
    VideoPenceresi p(yerlesikQml);
    Oynatici o(resimliAyar());
    p.bagla(&o);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(p.gorunum.get()));
    ASSERT_TRUE(QCoro::waitFor(o.ac(kanal(7))));

    struct Yer
    {
        const char *ad;
        QRect alan;
        QPoint disari; // a point of the window outside the view: black
    };
    const Yer yerler[] = {
        {"full", QRect(0, 0, 640, 360), QPoint(-1, -1)},
        {"under-strip", QRect(0, 40, 640, 320), QPoint(320, 20)},
        {"right-half", QRect(320, 0, 320, 360), QPoint(160, 180)},
        {"top-left", QRect(0, 0, 320, 180), QPoint(480, 270)},
        {"middle", QRect(160, 90, 320, 180), QPoint(80, 300)},
        {"lower-left", QRect(0, 180, 320, 180), QPoint(480, 90)},
    };
    for (const Yer &y : yerler) {
        SCOPED_TRACE(y.ad);
        p.kok()->setProperty("alan", QRectF(y.alan));
        const auto disariSiyah = [&](const QImage &r) { return y.disari.x() < 0 || renk(r, y.disari.x(), y.disari.y()) == Renk::Siyah; };
        const QImage resim = p.bekle([&](const QImage &r) { return dikDuruyor(r, y.alan) && disariSiyah(r); });
        kaydet(resim, QStringLiteral("video_yer_%1").arg(QLatin1String(y.ad)));
        EXPECT_TRUE(dikDuruyor(resim, y.alan)) << "the picture is upright in the view";
        EXPECT_TRUE(disariSiyah(resim)) << "nothing is drawn outside the view";
    }

    // Faded to half over black: half as bright (the red channel's picture inside its white frame).
    ASSERT_TRUE(QCoro::waitFor(o.ac(kanal(1))));
    p.kok()->setProperty("alan", QRectF(0, 0, 640, 360));
    p.kok()->setProperty("saydamlik", 0.5);
    const auto yariKirmizi = [](const QImage &r) {
        const QColor c = r.pixelColor(320, 180);
        return c.red() > 100 && c.red() < 160 && c.green() < 40 && c.blue() < 40;
    };
    const QImage soluk = p.bekle(yariKirmizi);
    kaydet(soluk, QStringLiteral("video_yer_soluk"));
    EXPECT_TRUE(yariKirmizi(soluk)) << soluk.pixelColor(320, 180).name().toStdString();
    p.kok()->setProperty("saydamlik", 1.0);
    EXPECT_EQ(renk(p.bekle([](const QImage &r) { return renk(r, 320, 180) == Renk::Kirmizi; }), 320, 180), Renk::Kirmizi)
        << "full strength again once the fade is over";
}

TEST_F(VideoTesti, GorunumdenOnceAcilanYayinGorunumGelinceCizilir)
{
    Oynatici o(resimliAyar());
    ASSERT_TRUE(QCoro::waitFor(o.ac(kanal(2))));
    // It plays a while without a picture output.
    ASSERT_TRUE(QTest::qWaitFor([&] { return o.konum() > 0.5; }, 20000));
    VideoPenceresi p;
    p.kok()->setProperty("oran", QStringLiteral("doldur"));
    p.bagla(&o);
    const QImage resim = p.bekle([](const QImage &r) { return renk(r, 320, 180) == Renk::Yesil; });
    kaydet(resim, QStringLiteral("video_gec_gorunum"));
    EXPECT_EQ(renk(resim, 320, 180), Renk::Yesil);
}

TEST_F(VideoTesti, GorunumVeOynaticiHerSiradaBirakilir)
{
    for (int i = 0; i < 6; ++i) {
        auto p = std::make_unique<VideoPenceresi>();
        auto o = std::make_unique<Oynatici>(resimliAyar());
        p->bagla(o.get());
        ASSERT_TRUE(QCoro::waitFor(o->ac(kanal(3))));
        const QImage resim = p->bekle([](const QImage &r) { return renk(r, 320, 180) == Renk::Mavi; }, 5000);
        EXPECT_EQ(renk(resim, 320, 180), Renk::Mavi);
        if (i % 2 == 0) {
            o.reset();
            const QImage bos = p->bekle([](const QImage &r) { return renk(r, 320, 180) == Renk::Siyah; }, 3000);
            EXPECT_EQ(renk(bos, 320, 180), Renk::Siyah) << "a view without a player is black";
            p.reset();
        } else {
            p.reset();
            QTest::qWait(50);
            o.reset();
        }
    }
    QTest::qWait(100);
}

TEST_F(VideoTesti, DonanimCizimiKapaliykenResimBellektenGelir)
{
    testKoku().ayar.donanim = false;
    VideoPenceresi p;
    Oynatici o(resimliAyar());
    p.bagla(&o);
    testKoku().ayar.donanim = true;
    p.kok()->setProperty("oran", QStringLiteral("sigdir"));
    ASSERT_TRUE(QCoro::waitFor(o.ac(kanal(7))));
    kaydet(p.bekle([](const QImage &r) { return dikDuruyor(r); }), QStringLiteral("video_yazilim_desen"));
    EXPECT_TRUE(dikDuruyor(p.gorunum->grabWindow())) << "the picture is upright";
    ASSERT_TRUE(QCoro::waitFor(o.ac(kanal(1))));
    const QImage resim = p.bekle([](const QImage &r) {
        return renk(r, 320, 180) == Renk::Kirmizi && renk(r, 12, 180) == Renk::Siyah && renk(r, 90, 180) == Renk::Beyaz;
    });
    kaydet(resim, QStringLiteral("video_yazilim"));
    EXPECT_EQ(renk(resim, 320, 180), Renk::Kirmizi);
    EXPECT_EQ(renk(resim, 12, 180), Renk::Siyah);
    EXPECT_EQ(renk(resim, 90, 180), Renk::Beyaz);
    EXPECT_EQ(QCoro::waitFor(o.ozellikOku(QStringLiteral("hwdec"))), std::optional<QString>(QStringLiteral("no")));
}

// Screens make and release their view and player in every order, often with an open under way or
// a frame being drawn, while the machine is busy. Every release must return and the next pair must
// draw again: a wait between the view's render thread and the player would freeze the window at
// a screen change.
TEST_F(VideoTesti, GorunumVeOynaticiYukAltindaDefalarcaAcilipBirakilir)
{
    // Two busy threads stand for a build running beside the player.
    std::atomic_bool yukBitsin{false};
    std::vector<std::thread> yuk;
    for (int i = 0; i < 2; ++i)
        yuk.emplace_back([&] {
            volatile unsigned long n = 0;
            while (!yukBitsin.load(std::memory_order_relaxed))
                n = n + 1;
        });
    const auto yukuKaldir = qScopeGuard([&] {
        yukBitsin = true;
        for (std::thread &t : yuk)
            t.join();
    });

    enum Sira { OynaticiOnce, GorunumOnce, AcilirkenOynaticiOnce, AcilirkenGorunumOnce, OynaticiDegisir, SiraSayisi };
    for (int i = 0; i < 2 * SiraSayisi; ++i) {
        const Sira sira = Sira(i % SiraSayisi);
        SCOPED_TRACE(testing::Message() << "round " << i << ", order " << int(sira));
        const bool gorunumOnceGelir = (i / SiraSayisi) % 2 == 1;
        std::unique_ptr<VideoPenceresi> p;
        if (gorunumOnceGelir)
            p = std::make_unique<VideoPenceresi>();
        auto o = std::make_unique<Oynatici>(resimliAyar());
        if (!p)
            p = std::make_unique<VideoPenceresi>();
        p->bagla(o.get());
        const int sid = 1 + i % 3;
        const Renk renkBeklenen = sid == 1 ? Renk::Kirmizi : sid == 2 ? Renk::Yesil : Renk::Mavi;
        auto acilis = o->ac(kanal(sid));

        if (sira == AcilirkenOynaticiOnce || sira == AcilirkenGorunumOnce) {
            // Released while the open is under way and the view sets up its render context.
            p->gorunum->grabWindow();
            if (sira == AcilirkenOynaticiOnce) {
                o.reset();
                p->gorunum->grabWindow();
                p.reset();
            } else {
                p.reset();
                o.reset();
            }
            EXPECT_FALSE(QCoro::waitFor(acilis));
            continue;
        }

        ASSERT_TRUE(QCoro::waitFor(acilis));
        const QImage resim = p->bekle([&](const QImage &r) { return renk(r, 320, 180) == renkBeklenen; }, 20000);
        ASSERT_EQ(renk(resim, 320, 180), renkBeklenen) << "the pair draws";
        switch (sira) {
        case OynaticiOnce:
            o.reset();
            p->gorunum->grabWindow();
            p.reset();
            break;
        case GorunumOnce:
            p.reset();
            o.reset();
            break;
        case OynaticiDegisir: {
            // The view moves to a second player while the first still plays, then both go.
            auto ikinci = std::make_unique<Oynatici>(resimliAyar());
            p->bagla(ikinci.get());
            const int sid2 = sid % 3 + 1;
            const Renk renk2 = sid2 == 1 ? Renk::Kirmizi : sid2 == 2 ? Renk::Yesil : Renk::Mavi;
            ASSERT_TRUE(QCoro::waitFor(ikinci->ac(kanal(sid2))));
            const QImage r2 = p->bekle([&](const QImage &r) { return renk(r, 320, 180) == renk2; }, 20000);
            EXPECT_EQ(renk(r2, 320, 180), renk2) << "the view shows the second player";
            o.reset();
            p.reset();
            ikinci.reset();
            break;
        }
        default:
            break;
        }
    }
    // Every libmpv core ends: a core stuck on a render context would hold this forever.
    QThreadPool::globalInstance()->waitForDone();
}

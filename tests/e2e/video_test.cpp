// The video view in a real window (Xvfb, software OpenGL): the picture of a solid-colour test
// channel (a 4:3 picture in a white frame) fitted three ways into a 16:9 window.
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

#include <functional>
#include <memory>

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

// The moving test pattern has its dark clock box at the top left, bright colours at the bottom left.
bool dikDuruyor(const QImage &r)
{
    const auto parlaklik = [&](int x, int y) {
        const QColor c = r.pixelColor(x, y);
        return c.red() + c.green() + c.blue();
    };
    return parlaklik(20, 62) < 200 && parlaklik(20, 298) > 200;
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
    }
}
)";

class VideoPenceresi
{
public:
    VideoPenceresi()
    {
        _dosya.setFileTemplate(QDir::tempPath() + QStringLiteral("/video_XXXXXX.qml"));
        _dosya.open();
        _dosya.write(qml);
        _dosya.flush();
        gorunum = std::make_unique<QQuickView>();
        gorunum->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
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
    kaydet(p.bekle(dikDuruyor), QStringLiteral("video_desen"));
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

TEST_F(VideoTesti, GorunumdenOnceAcilanYayinGorunumGelinceCizilir)
{
    Oynatici o(resimliAyar());
    ASSERT_TRUE(QCoro::waitFor(o.ac(kanal(2))));
    QTest::qWait(800);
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
    Ayar::ortak().donanim = false;
    VideoPenceresi p;
    Oynatici o(resimliAyar());
    p.bagla(&o);
    Ayar::ortak().donanim = true;
    p.kok()->setProperty("oran", QStringLiteral("sigdir"));
    ASSERT_TRUE(QCoro::waitFor(o.ac(kanal(7))));
    kaydet(p.bekle(dikDuruyor), QStringLiteral("video_yazilim_desen"));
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

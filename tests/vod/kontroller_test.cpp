// The shared controls: one base for highlight, focus movement, activation and tooltips.
#include "qml_pencere.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

QString S(const char *s) { return QString::fromUtf8(s); }

struct Kontrol
{
    const char *ad;
    const char *ozellikler;
    bool odaklanir;
};

// Every shared control, as its owners make it.
const Kontrol kontroller[] = {
    {"KirmiziDugme", "yazi: \"Oynat\"", true},
    {"IkinciDugme", "yazi: \"Fragman\"", true},
    {"KatSatir", "ad: \"Aksiyon\"; sayi: 12", true},
    {"AfisKarti", "afis: ({ ad: \"Film\", resim: \"\", puan: \"7\" })", true},
    {"GeriDugme", "sayfayiKapatir: false", false},
    {"AnaAfisKarosu", "afis: ({ ad: \"Film\", resim: \"\", puan: \"0\" })", false},
};

// Two of a control side by side, so the arrow keys have somewhere to go.
QByteArray ikili(const Kontrol &k)
{
    return QStringLiteral(R"(
        import QtQuick
        import Velmora
        Row {
            spacing: 40
            %1 { objectName: "a"; width: 160; height: 160; %2 }
            %1 { objectName: "b"; width: 160; height: 160; %2 }
        })").arg(S(k.ad), S(k.ozellikler)).toUtf8();
}

TEST(Kontroller, ClickEnterAndSpaceEmitOneSignalAndTheArrowsMoveTheFocus)
{
    for (const Kontrol &k : kontroller) {
        SCOPED_TRACE(k.ad);
        QmlPencere p;
        ASSERT_TRUE(p.kur(ikili(k)));
        QQuickItem *a = p.bul("a");
        QQuickItem *b = p.bul("b");
        ASSERT_TRUE(a && b);
        QSignalSpy basildi(a, SIGNAL(basildi()));

        QTest::mouseClick(p.pencere.get(), Qt::LeftButton, {}, p.merkez(a));
        EXPECT_EQ(basildi.count(), 1);
        // Only focusable controls take the focus; the others leave it where it was.
        EXPECT_EQ(a->hasActiveFocus(), k.odaklanir);
        if (!k.odaklanir)
            continue;

        p.tus(Qt::Key_Return);
        p.tus(Qt::Key_Enter);
        p.tus(Qt::Key_Space);
        EXPECT_EQ(basildi.count(), 4);

        p.tus(Qt::Key_Right);
        EXPECT_TRUE(b->hasActiveFocus());
        p.tus(Qt::Key_Left);
        EXPECT_TRUE(a->hasActiveFocus());
        // Nothing further left: the key is not taken, the focus stays.
        p.tus(Qt::Key_Left);
        EXPECT_TRUE(a->hasActiveFocus());
        EXPECT_EQ(basildi.count(), 4);
    }
}

// Focus and pointer both highlight; the last of their events wins.
TEST(Kontroller, HighlightFollowsTheLastOfFocusAndPointer)
{
    for (const Kontrol &k : kontroller) {
        SCOPED_TRACE(k.ad);
        QmlPencere p;
        ASSERT_TRUE(p.kur(ikili(k)));
        QQuickItem *a = p.bul("a");
        QQuickItem *b = p.bul("b");
        const auto vurgu = [](QQuickItem *o) { return o->property("vurgu").toBool(); };
        QTest::mouseMove(p.pencere.get(), QPoint(790, 590));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !vurgu(a) && !vurgu(b); }));

        QTest::mouseMove(p.pencere.get(), p.merkez(a));
        EXPECT_TRUE(QTest::qWaitFor([&] { return vurgu(a); }));
        QTest::mouseMove(p.pencere.get(), p.merkez(b));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !vurgu(a) && vurgu(b); }));
        if (!k.odaklanir)
            continue;

        // A focused control loses its highlight when the pointer leaves it.
        a->forceActiveFocus();
        EXPECT_TRUE(vurgu(a));
        QTest::mouseMove(p.pencere.get(), p.merkez(a));
        QTest::mouseMove(p.pencere.get(), QPoint(p.merkez(b).x(), 500));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !vurgu(a); }));
        EXPECT_TRUE(a->hasActiveFocus());
    }
}

// The home tile keeps its own rules: no badge for "0", the card shows any rating.
TEST(Kontroller, RatingBadgeRules)
{
    const struct
    {
        const char *kontrol, *puan;
        bool rozet;
    } durumlar[] = {
        {"AfisKarti", "", false},     {"AfisKarti", "0", true},      {"AfisKarti", "7.5", true},
        {"AnaAfisKarosu", "", false}, {"AnaAfisKarosu", "0", false}, {"AnaAfisKarosu", "7.5", true},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(std::string(d.kontrol) + " '" + d.puan + "'");
        QmlPencere p;
        ASSERT_TRUE(p.kur(QStringLiteral(R"(
            import QtQuick
            import Velmora
            %1 { width: 123; height: 178; afis: ({ ad: "Film", resim: "", puan: "%2" }) })")
                              .arg(S(d.kontrol), S(d.puan))
                              .toUtf8()));
        QQuickItem *rozet = p.bul("puanRozeti");
        ASSERT_TRUE(rozet);
        EXPECT_EQ(rozet->isVisible(), d.rozet);
        EXPECT_TRUE(p.bul("afisYedek")->isVisible());
    }
}

// Every tooltip waits the theme's delay. The shared base carries it; any other tooltip in the
// module must set it itself.
TEST(Kontroller, TooltipsWaitTheThemeDelay)
{
    QmlPencere p;
    ASSERT_TRUE(p.kur(R"(
        import QtQuick
        import QtQuick.Controls
        import Velmora
        Item {
            readonly property int gecikme: geri.ToolTip.delay
            readonly property int temelGecikme: temel.ToolTip.delay
            GeriDugme { id: geri }
            TemelDugme { id: temel; ipucu: "Temizle" }
        })"));
    EXPECT_EQ(p.oge->property("gecikme").toInt(), 600);
    EXPECT_EQ(p.oge->property("temelGecikme").toInt(), 600);

    const QRegularExpression gosterim(S(R"(ToolTip\.visible\s*:)"));
    const QRegularExpression gecikmeSatiri(S(R"(ToolTip\.delay\s*:\s*Tema\.ipucuGecikme)"));
    int dosya = 0;
    for (QDirIterator it(S(":/qt/qml/Velmora"), {S("*.qml")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString yol = it.next();
        QFile f(yol);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString metin = QString::fromUtf8(f.readAll());
        ++dosya;
        const auto sayi = [&](const QRegularExpression &r) {
            int n = 0;
            for (auto m = r.globalMatch(metin); m.hasNext(); m.next())
                ++n;
            return n;
        };
        EXPECT_GE(sayi(gecikmeSatiri), sayi(gosterim)) << yol.toStdString() << ": a tooltip without the theme's delay";
    }
    EXPECT_GT(dosya, 10);
}

} // namespace

// Editing the live TV lists in the real program. One run shows both context menus, move mode, the
// search box and, with "Tümü" hidden, the search window and its highlight moved with the arrows
// (screenshots); another moves, deletes and adds a favourite, closes the program, starts it again
// on the same store file and looks.
#include "demo_sunucu.h"
#include "depo.h"
#include "shell_oturum.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

QJsonObject kayitliDuzen(const ShellOturum &oturum)
{
    Depo depo;
    if (!depo.ac(oturum.veriKlasoru() + QStringLiteral("/velmora.db")))
        return {};
    return QJsonDocument::fromJson(depo.oku(QStringLiteral("duzen")).value_or(QString()).toUtf8()).object();
}

QStringList metinler(const QJsonValue &v)
{
    QStringList l;
    for (const QJsonValue &m : v.toArray())
        l << m.toString();
    return l;
}

// A started player on the live TV screen, the first channel of "Tümü" playing.
class CanliDuzenleme : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!oturum.hazir() || !oturum.pencereYoneticisiVar())
            GTEST_SKIP() << "Xvfb and openbox are needed (scripts/setup installs them)";
        ASSERT_TRUE(sunucu.calisiyor());
        ac();
        ASSERT_TRUE(oturum.izBekle(QStringLiteral("live-playing 1"), 60000)) << oturum.iz().toStdString();
        QThread::msleep(1000);
    }
    void ac()
    {
        ASSERT_TRUE(oturum.anaEkranaGel(sunucu)) << oturum.iz().toStdString();
        oturum.tus({QStringLiteral("Return")});
    }
    QString sonKanal() { return kayitliDuzen(oturum)[QStringLiteral("sonKanal")].toString(); }

    ShellOturum oturum;
    DemoSunucu sunucu;
};

TEST_F(CanliDuzenleme, MenusMoveModeAndSearch)
{
    // Column: Favoriler, Tümü, Test, … — to "Test", second channel, its context menu.
    oturum.tus({QStringLiteral("Left"), QStringLiteral("Down"), QStringLiteral("Right"), QStringLiteral("Down"),
                QStringLiteral("Menu")});
    QThread::msleep(700);
    oturum.goruntu(QStringLiteral("canli_kanal_menusu"));
    oturum.tus({QStringLiteral("Escape")});
    QThread::msleep(300);

    // Move mode: "Yeşil 4:3" two rows down, with the strip.
    oturum.tus({QStringLiteral("t"), QStringLiteral("Down"), QStringLiteral("Down")});
    QThread::msleep(500);
    oturum.goruntu(QStringLiteral("canli_tasima_modu"));
    oturum.tus({QStringLiteral("Return"), QStringLiteral("Up"), QStringLiteral("Up"), QStringLiteral("Delete")});
    QThread::msleep(300);

    // The category menu of "Test", with its one deleted channel.
    oturum.tus({QStringLiteral("Left"), QStringLiteral("Menu")});
    QThread::msleep(700);
    oturum.goruntu(QStringLiteral("canli_kategori_menusu"));
    oturum.tus({QStringLiteral("Escape")});
    QThread::msleep(300);

    // The in-place search, then "Tümü" hidden through its menu and the search window instead.
    oturum.tus({QStringLiteral("ctrl+f"), QStringLiteral("h"), QStringLiteral("a"), QStringLiteral("b"),
                QStringLiteral("e"), QStringLiteral("r")});
    QThread::msleep(600);
    oturum.goruntu(QStringLiteral("canli_arama_kutusu"));
    oturum.tus({QStringLiteral("Escape"), QStringLiteral("Left"), QStringLiteral("Menu")});
    QThread::msleep(500);
    oturum.tus({QStringLiteral("Down"), QStringLiteral("Return")});
    ASSERT_TRUE(ShellOturum::bekle([&] {
        return metinler(kayitliDuzen(oturum)[QStringLiteral("katGizli")]).contains(QStringLiteral("__tum__"));
    })) << QJsonDocument(kayitliDuzen(oturum)).toJson().toStdString();
    oturum.tus({QStringLiteral("ctrl+f")});
    QThread::msleep(500);
    oturum.tus({QStringLiteral("h"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("e"), QStringLiteral("r")});
    QThread::msleep(800);
    oturum.goruntu(QStringLiteral("canli_arama_penceresi"));
    // Down moves the highlight to the second result; Up brings it back to the first.
    oturum.tus({QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Up")});
    QThread::msleep(500);
    oturum.goruntu(QStringLiteral("canli_arama_penceresi_ikinci"));
    oturum.tus({QStringLiteral("Up")});
    QThread::msleep(300);
    // Enter takes the highlighted result, the first one, "TRT Haber": it plays and becomes the
    // last channel.
    oturum.tus({QStringLiteral("Return")});
    ASSERT_TRUE(ShellOturum::bekle([&] { return sonKanal() == QStringLiteral("33"); })) << sonKanal().toStdString();
    QThread::msleep(800);
    oturum.goruntu(QStringLiteral("canli_arama_sonrasi"));
}

// A channel row of "Tümü" dragged to the bottom edge of the list and held there: the list scrolls
// under it (screenshot while held); dropped, "Tümü" keeps its order and the list stays where it went.
TEST_F(CanliDuzenleme, DraggingToTheEdgeScrollsTheList)
{
    const QRect g = oturum.geometri();
    // The channel column of the list panel (the left 46 % of the window; categories take a third).
    const int panel = int(g.width() * 0.46);
    const int x = g.x() + 10 + int((panel - 20) * 0.34) + 40;
    const int y = g.y() + g.height() / 2;
    const QRect sutun(x - 30, g.y() + g.height() / 4, 60, g.height() / 2);
    const QImage once = oturum.goruntu(QStringLiteral("canli_surukleme_oncesi")).copy(sutun);

    const auto fare = [&](const QStringList &a) { oturum.xdotool(a); };
    fare({QStringLiteral("mousemove"), QString::number(x), QString::number(y)});
    QThread::msleep(150);
    fare({QStringLiteral("mousedown"), QStringLiteral("1")});
    for (int dy = 8; dy <= 48; dy += 8) {
        QThread::msleep(40);
        fare({QStringLiteral("mousemove"), QString::number(x), QString::number(y + dy)});
    }
    // Just above the list's bottom edge, and held.
    fare({QStringLiteral("mousemove"), QString::number(x), QString::number(g.bottom() - 14)});
    QThread::msleep(1500);
    oturum.goruntu(QStringLiteral("canli_surukleme_kenar"));
    fare({QStringLiteral("mousemove"), QString::number(x), QString::number(y)});
    QThread::msleep(150);
    fare({QStringLiteral("mouseup"), QStringLiteral("1")});
    QThread::msleep(400);
    const QImage sonra = oturum.goruntu(QStringLiteral("canli_surukleme_sonrasi")).copy(sutun);
    // Other rows under the same place: the list has scrolled.
    EXPECT_NE(once, sonra);
    EXPECT_FALSE(kayitliDuzen(oturum)[QStringLiteral("sira")].toObject().contains(QStringLiteral("__tum__")));
}

TEST_F(CanliDuzenleme, ChangesSurviveARestart)
{
    // In "Test": "Yeşil 4:3" two rows down (1 3 4 2 5 …), "Mavi 4:3" deleted, then "Örgülü
    // (interlaced)", which takes its row, made a favourite and played.
    oturum.tus({QStringLiteral("Left"), QStringLiteral("Down"), QStringLiteral("Right"), QStringLiteral("Down"),
                QStringLiteral("t"), QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return"),
                QStringLiteral("Up"), QStringLiteral("Up"), QStringLiteral("Delete"), QStringLiteral("F3"),
                QStringLiteral("Return")});
    ASSERT_TRUE(ShellOturum::bekle([&] { return sonKanal() == QStringLiteral("4"); })) << sonKanal().toStdString();
    const QJsonObject d = kayitliDuzen(oturum);
    EXPECT_EQ(metinler(d[QStringLiteral("sira")][QStringLiteral("1")]).mid(0, 4),
              (QStringList{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("2")}));
    EXPECT_EQ(metinler(d[QStringLiteral("gizli")][QStringLiteral("1")]), QStringList{QStringLiteral("3")});
    EXPECT_EQ(metinler(d[QStringLiteral("fav")]), QStringList{QStringLiteral("4")});

    // Closed with the title bar's close button, started again on the same store.
    const QRect g = oturum.geometri();
    oturum.tikla(QPoint(g.right() - 23, g.y() + 16));
    ASSERT_EQ(oturum.cikisBekle(), 0);
    ac();
    // The last channel again, in "Test" in the new order, without "Mavi 4:3", with the star.
    ASSERT_TRUE(oturum.izBekle(QStringLiteral("live-playing 4"), 60000)) << oturum.iz().toStdString();
    QThread::msleep(1200);
    oturum.goruntu(QStringLiteral("canli_yeniden_acilis"));
    const QJsonObject sonra = kayitliDuzen(oturum);
    EXPECT_EQ(sonra[QStringLiteral("sira")], d[QStringLiteral("sira")]);
    EXPECT_EQ(sonra[QStringLiteral("gizli")], d[QStringLiteral("gizli")]);
    EXPECT_EQ(sonra[QStringLiteral("fav")], d[QStringLiteral("fav")]);
}

} // namespace

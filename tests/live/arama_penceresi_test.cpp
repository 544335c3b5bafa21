// The search window's highlight: Up and Down move it through the results and stop at the ends,
// every change of the text puts it back on the first result, and Enter takes the highlighted one.

#include "arama_penceresi.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

TEST(AramaPenceresi, ArrowsMoveTheHighlightAndEnterTakesIt)
{
    QList<Kanal> kanallar;
    for (int i = 1; i <= 60; ++i)
        kanallar.append(Kanal(QString::number(i), i % 2 ? QStringLiteral("Haber %1").arg(i) : QStringLiteral("Spor %1").arg(i)));
    AramaPenceresi p(kanallar);
    EXPECT_EQ(p.secili(), -1);
    p.secimTasi(1); // nothing to move through
    EXPECT_EQ(p.secili(), -1);

    p.metinDegis(QStringLiteral("spor 1"));
    ASSERT_EQ(p.sonuclar().size(), 5); // 10, 12, 14, 16, 18
    EXPECT_EQ(p.secili(), 0);
    struct Adim
    {
        int yon, secili;
    };
    for (const Adim &a : {Adim{-1, 0}, Adim{1, 1}, Adim{1, 2}, Adim{1, 3}, Adim{1, 4}, Adim{1, 4}, Adim{-1, 3}}) {
        p.secimTasi(a.yon);
        EXPECT_EQ(p.secili(), a.secili) << a.yon;
    }
    // A new text: back on the first result; no result: no highlight, and Enter does nothing.
    p.metinDegis(QStringLiteral("spor"));
    EXPECT_EQ(p.secili(), 0);
    p.secimTasi(1);
    p.metinDegis(QStringLiteral("yok"));
    EXPECT_EQ(p.secili(), -1);
    QSignalSpy bitti(&p, &AramaPenceresi::bitti);
    p.gonder();
    EXPECT_TRUE(bitti.isEmpty());

    // Enter takes the highlighted result.
    p.metinDegis(QStringLiteral("haber 3"));
    p.secimTasi(1);
    p.secimTasi(1);
    ASSERT_EQ(p.secili(), 2);
    const QString beklenen = p.sonuclar()[2].sid();
    p.gonder();
    ASSERT_EQ(bitti.size(), 1);
    EXPECT_EQ(bitti.first().first().value<Kanal>().sid(), beklenen);
    // Answered once: later keys change nothing.
    p.secimTasi(-1);
    EXPECT_EQ(p.secili(), 2);
}

} // namespace

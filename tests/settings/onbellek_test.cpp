// "Önbelleği temizle" against the demo server: the picture drawn after clearing comes from the
// server again, counted where the server answers it, and no store changes.
#include "test_koku.h"
#include "ayarlar_ortami.h"

#include "ag_resim.h"
#include "demo_panel.h"
#include "demo_sunucu.h"
#include "genel_ayarlari.h"

#include <QDir>
#include <QStandardPaths>
#include <QTest>

#include <qcorotask.h>

namespace {

TEST_F(AyarlarTest, ClearingTheCacheMakesTheNextDrawFetchThePictureAgain)
{
    AgResim &resimler = testKoku().resimler;
    resimler.temizle();
    DemoSunucu sunucu;
    ASSERT_TRUE(sunucu.calisiyor());
    const auto istekler = [&] { return DemoPanel::getir(sunucu, S("_demo/image-requests")).trimmed().toInt(); };
    const QUrl url(sunucu.adres() + S("images/arka/f1.png"));
    const auto ciz = [&] {
        auto t = resimler.getir(url, QSize(200, 0));
        return QCoro::waitFor(std::move(t));
    };

    ASSERT_FALSE(ciz().isNull());
    EXPECT_EQ(istekler(), 1);
    // Drawn again from memory, then (memory emptied) from the disk copy: the server is not asked.
    ASSERT_FALSE(ciz().isNull());
    resimler.bosalt();
    ASSERT_FALSE(ciz().isNull());
    EXPECT_EQ(istekler(), 1);

    testKoku().duzen.favoriDegis(S("11"));
    testKoku().ayar.tampon = 128;
    testKoku().ayar.kaydet();
    depo.depo.bekle();
    const QString duzenOnce = depo.kayitli(S("duzen"));
    const QString ayarOnce = depo.kayitli(S("ayar"));

    GenelAyarlari tab(testKoku());
    tab.onbellekTemizle();
    EXPECT_EQ(sonBildirim(), S("Önbellek temizlendi"));
    EXPECT_EQ(resimler.bellekteki(), 0);
    const QDir klasor(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + S("/resim"));
    EXPECT_TRUE(klasor.entryList(QDir::Files).isEmpty());

    // The next draw fetches the picture, once; after it, the caches serve it again.
    ASSERT_FALSE(ciz().isNull());
    EXPECT_EQ(istekler(), 2);
    ASSERT_FALSE(ciz().isNull());
    EXPECT_EQ(istekler(), 2);

    // No store is touched.
    depo.depo.bekle();
    EXPECT_EQ(depo.kayitli(S("duzen")), duzenOnce);
    EXPECT_EQ(depo.kayitli(S("ayar")), ayarOnce);
    EXPECT_EQ(testKoku().duzen.fav(), QStringList{S("11")});
}

} // namespace

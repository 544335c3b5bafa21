// The settings views loaded for real (offscreen window): every tab builds without a QML error,
// and the password prompt's fields take digits only, at most 8, typed as keys.
#include "test_koku.h"
#include "ayarlar_ortami.h"

#include "ayarlar_ekran.h"
#include "kategori_ayarlari.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>
#include <string_view>

namespace {

// Builds on the shared fixture with a real QML engine and an offscreen window, and collects every
// engine warning so that each test can end by requiring there were none.
class GorunumTest : public AyarlarTest
{
protected:
    void SetUp() override
    {
        AyarlarTest::SetUp();
        // The engine gets the module's import path and the root's objects before any view is
        // created, because the views' QML refers to them while it is being built.
        motor.addImportPath(S("qrc:/qt/qml"));
        testKoku().motoraBagla(&motor);
        // Warnings are gathered here rather than failing the test at once, so one message can
        // report all of them together.
        QObject::connect(&motor, &QQmlEngine::warnings, [this](const QList<QQmlError> &u) {
            for (const QQmlError &e : u)
                uyarilar.append(e.toString());
        });
        // The size is set before any view exists so that yap can give each root item the window's
        // size.
        pencere.resize(1280, 728);
    }

    // Creates a view from QML text inside the window.
    QQuickItem *yap(const char *qml)
    {
        QQmlComponent bilesen(&motor);
        bilesen.setData(qml, QUrl(S("qrc:/qt/qml/Velmora/test.qml")));
        // Creation is split in two so the item can be parented and sized before completeCreate
        // runs its completion handlers.
        QObject *nesne = bilesen.beginCreate(motor.rootContext());
        EXPECT_TRUE(nesne) << bilesen.errorString().toStdString();
        auto *oge = qobject_cast<QQuickItem *>(nesne);
        // A root that is not an item is left without a parent; the null return is what the callers
        // assert on.
        if (oge) {
            oge->setParentItem(pencere.contentItem());
            oge->setSize(pencere.size());
        }
        bilesen.completeCreate();
        return oge;
    }

    QQmlEngine motor;
    QQuickWindow pencere;
    QStringList uyarilar;
};

TEST_F(GorunumTest, EveryTabBuilds)
{
    // Tab 7 lies past the last tab, so the screen falls back to Guncelle, as the next check
    // expects.
    std::unique_ptr<QQuickItem> sayfa(yap("import Velmora\nAyarlarGorunum { sekme: 7 }"));
    ASSERT_TRUE(sayfa);
    pencere.show();
    auto *ekran = sayfa->findChild<AyarlarEkran *>();
    ASSERT_TRUE(ekran);
    EXPECT_EQ(ekran->gosterilen(), int(AyarlarEkran::Guncelle));
    auto *icerik = sayfa->findChild<QQuickItem *>(S("sekmeIcerigi"));
    ASSERT_TRUE(icerik);
    // One marker object per tab, in tab order; the null entry checks only that the last tab loads.
    const char *const isaretler[] = {"uyelik", "kategoriListesi", "tamponlar", "sifreBelirle", "diller", nullptr};
    for (int i = 0; i < AyarlarEkran::SekmeSayisi; ++i) {
        ekran->sekmeSec(i);
        QQuickItem *sekme = icerik->property("item").value<QQuickItem *>();
        ASSERT_TRUE(sekme) << i;
        if (isaretler[i])
            EXPECT_TRUE(sekme->findChild<QObject *>(S(isaretler[i]))) << isaretler[i];
    }
    // Each tab is made anew when shown: the categories tab's controller is gone on another tab.
    ekran->sekmeSec(1);
    QPointer<KategoriAyarlari> kategori = sayfa->findChild<KategoriAyarlari *>();
    ASSERT_TRUE(kategori);
    ekran->sekmeSec(2);
    // Deleted objects go only when deferred-delete events are delivered, so without this the
    // QPointer would still hold the controller.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(kategori);
    EXPECT_TRUE(uyarilar.isEmpty()) << uyarilar.join(S("\n")).toStdString();
}

TEST_F(GorunumTest, PromptFieldsTakeDigitsOnlyAtMostEight)
{
    std::unique_ptr<QQuickItem> kok(yap("import QtQuick\nimport Velmora\nItem { SifreSorKutusu {} }"));
    ASSERT_TRUE(kok);
    pencere.show();
    // Key clicks reach the items only once the window is exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pencere));

    auto soru = testKoku().sifreKutusu.sor(S("Yeni şifre (en az 4 hane)"), true);
    SifreSor *s = testKoku().sifreKutusu.soru();
    ASSERT_TRUE(s);
    auto *alan = kok->findChild<QQuickItem *>(S("sifreAlani"));
    ASSERT_TRUE(alan);
    // Typing starts only after the field has focus; keys sent earlier would go to another item.
    ASSERT_TRUE(QTest::qWaitFor([&] { return alan->hasActiveFocus(); }, 5000));
    // Nine digits, a letter, a dash and a space: the three others are dropped and only the first
    // eight digits stay, giving "12345678".
    for (const char c : std::string_view("12a3-4567 89"))
        QTest::keyClick(&pencere, c);
    EXPECT_EQ(s->alan1(), S("12345678"));
    EXPECT_EQ(alan->property("displayText").toString(), QString(8, QChar(0x2022)));

    // Enter runs Tamam: the repeat is missing, so the error shows and the prompt stays.
    QTest::keyClick(&pencere, Qt::Key_Return);
    // The repeat field was never typed into, so the two entries differ.
    EXPECT_EQ(s->hata(), S("Şifreler aynı değil"));
    auto *hata = kok->findChild<QQuickItem *>(S("sifreHatasi"));
    ASSERT_TRUE(hata);
    EXPECT_TRUE(hata->isVisible());
    EXPECT_FALSE(soru.isReady());

    // Escape is a cancel.
    QTest::keyClick(&pencere, Qt::Key_Escape);
    // Escape finishes the pending prompt, and it yields no value.
    EXPECT_TRUE(QTest::qWaitFor([&] { return soru.isReady(); }, 5000));
    EXPECT_EQ(QCoro::waitFor(std::move(soru)), std::nullopt);
    EXPECT_TRUE(uyarilar.isEmpty()) << uyarilar.join(S("\n")).toStdString();
}

} // namespace

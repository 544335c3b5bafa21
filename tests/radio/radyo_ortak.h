#pragma once

// What the radio screen's tests share: a demo server for the program run, a settings store in the
// test's own temp folder, the catalogue loaded from the server, and the hand-moved clock.
#include "test_koku.h"
#include "ayar.h"
#include "demo_sunucu.h"
#include "elle_saat.h"
#include "../stores/gecici_depo.h"
#include "oynatici.h"
#include "radyo_ekran.h"
#include "veri.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace std::chrono_literals;

inline QString S(const char *s) { return QString::fromUtf8(s); }

// A catalogue with a radio-only category, a mixed one, an adult one, a TV-only one and stations
// whose category the server does not list. The station sids are radio sids of the demo server.
inline void ornekKatalog(Veri &veri, std::optional<Xtream> istemci)
{
    const auto istasyon = [](const char *sid, const char *kategori) {
        return Kanal(S(sid), S("İstasyon ") + S(sid), {}, S(kategori), {}, true);
    };
    veri.kur(std::move(istemci),
             {{S("1"), S("Pop")}, {S("2"), S("Haber")}, {S("3"), S("Yetişkin 18+")}, {S("4"), S("Spor TV")},
              {S("5"), S("Caz")}},
             {istasyon("201", "1"), Kanal(S("7"), S("Haber TV"), {}, S("2")), istasyon("202", "2"),
              istasyon("203", "3"), istasyon("204", "99"), istasyon("205", "1"), Kanal(S("8"), S("Spor"), {}, S("4")),
              istasyon("206", "5"), istasyon("207", "")},
             {}, {}, {});
}

class RadyoTesti : public ::testing::Test, protected GeciciDepo
{
public:
    // Extra arguments of the demo server; one server per test program run.
    static void sunucuAc(const QStringList &argumanlar = {})
    {
        if (!_sunucu)
            _sunucu = new DemoSunucu(argumanlar);
    }
    static void TearDownTestSuite()
    {
        delete _sunucu;
        _sunucu = nullptr;
    }

protected:
    void SetUp() override
    {
        sunucuAc();
        ASSERT_TRUE(_sunucu->calisiyor());
        // No sound device is needed for what the tests look at.
        testKoku().oynaticiAyari = [](OynaticiAyar &a) { a.ao = QStringLiteral("null"); };
        ayar.yukle(depo);
    }

    // The catalogue of the demo server's account, loaded as the splash loads it.
    void katalogYukle()
    {
        const KaynakHesap hesap{_sunucu->adres(), _sunucu->kullanici(), _sunucu->sifre()};
        const auto hata = QCoro::waitFor(veri.yukle(hesap));
        ASSERT_FALSE(hata.has_value());
    }
    // A client of the demo server's account, for catalogues a test fills itself.
    static Xtream istemci() { return Xtream(_sunucu->adres(), _sunucu->kullanici(), _sunucu->sifre()); }

    std::unique_ptr<RadyoEkran> ekranAc() { return std::make_unique<RadyoEkran>(testKoku(), saat); }

    // A GET of one of the demo server's control or counter routes; the body.
    static QByteArray kontrol(const QString &yol)
    {
        static auto *ag = new QNetworkAccessManager; // outlives the application object
        std::unique_ptr<QNetworkReply> r(ag->get(QNetworkRequest(QUrl(_sunucu->adres() + yol))));
        EXPECT_TRUE(QTest::qWaitFor([&] { return r->isFinished(); }, 10000)) << yol.toStdString();
        EXPECT_EQ(r->error(), QNetworkReply::NoError) << yol.toStdString();
        return r->readAll();
    }
    static int akisIstekleri() { return kontrol(S("_demo/stream-requests")).trimmed().toInt(); }
    static void akisArizasi(const QString &sorgu) { kontrol(S("_demo/stream-fault?") + sorgu); }

    // What the store holds under "ayar", as a fresh start would read it.
    QJsonObject kayitliAyar() { return QJsonDocument::fromJson(kayitli(S("ayar")).toUtf8()).object(); }

    static bool bekle(const std::function<bool()> &kosul, int ms = 15000) { return QTest::qWaitFor(kosul, ms); }

    static inline DemoSunucu *_sunucu = nullptr;
    // The test root's settings and catalogue, which the screen uses.
    Ayar &ayar = testKoku().ayar;
    Veri &veri = testKoku().veri;
    ElleSaat saat;
};

/*
 * Tests for the settings store: loading from a temporary store, saving in a fixed member order,
 * the aspect-mode cycle, the video setup taken from the hardware flag, the adult-name check, the
 * password kept as a salted digest, and the autostart entry. The fixture pairs a GeciciDepo with
 * one Ayar; yukle writes raw text into the store before loading, and kayitli reads back whatever
 * the last save wrote. Loading also sets the shared interface language, so TearDown puts it back
 * to Turkish.
 */
#include "ayar.h"
#include "dil.h"
#include "gecici_depo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

// A fresh store file in a temp folder, and a settings object loaded from it.
class AyarTest : public ::testing::Test, protected GeciciDepo
{
protected:
    // Loading sets Dil::ortak() from arayuzDili (LoadRules checks this), so it is reset here to
    // keep the language from leaking into later tests.
    void TearDown() override { Dil::ortak().kur(QStringLiteral("tr")); }

    // Loads settings stored as `metin` (nothing stored when null).
    void yukle(const char *metin)
    {
        // Null writes nothing, so whatever the store already holds stays; LoadRules deletes the
        // entry first for its null case.
        if (metin)
            depo.yaz(QStringLiteral("ayar"), QString::fromUtf8(metin));
        ayar.yukle(depo);
    }
    QString kayitli() { return GeciciDepo::kayitli(QStringLiteral("ayar")); }

    // One object is reused across every LoadRules case, so the expectations also show that each
    // load brings back defaults for members the new text does not set.
    Ayar ayar;
};

TEST_F(AyarTest, LoadRules)
{
    struct Durum
    {
        const char *metin;
        QString bicim;
        bool donanim;
        QString oran;
        int tampon;
        bool yetiskin;
        QString sonRadyo;
        double radyoSes;
        QString arayuzDili;
    };
    const QString ts = QStringLiteral("ts"), m3u8 = QStringLiteral("m3u8"), sigdir = QStringLiteral("sigdir");
    // The first three rows (nothing stored, not JSON, an array) give all defaults: ts, hardware
    // on, sigdir, tampon 32, not adult, no last radio, volume 80, empty language. Wrong-case
    // strings and booleans written as strings fall back to defaults. tampon is clamped (8 → 16,
    // 1000 and 9999999999 → 256) and radyoSes too (150 → 100, -5 → 0). A tampon of 32.5, "64" or
    // even 48.0 leaves 32. An unknown language "es" stays empty.
    const Durum durumlar[] = {
        {nullptr, ts, true, sigdir, 32, false, {}, 80, {}},
        {"kayıt değil", ts, true, sigdir, 32, false, {}, 80, {}},
        {"[1,2]", ts, true, sigdir, 32, false, {}, 80, {}},
        {R"({"bicim":"m3u8","donanim":false,"oran":"uzat","tampon":48,"yetiskin":true,"sonRadyo":"77","radyoSes":55,"arayuzDili":"de"})",
         m3u8, false, QStringLiteral("uzat"), 48, true, QStringLiteral("77"), 55, QStringLiteral("de")},
        {R"({"bicim":"M3U8","donanim":"false","oran":"UZAT","tampon":8,"yetiskin":"true","radyoSes":150,"arayuzDili":"es"})",
         ts, true, sigdir, 16, false, {}, 100, {}},
        {R"({"tampon":1000,"radyoSes":-5})", ts, true, sigdir, 256, false, {}, 0, {}},
        {R"({"tampon":32.5})", ts, true, sigdir, 32, false, {}, 80, {}},
        {R"({"tampon":"64"})", ts, true, sigdir, 32, false, {}, 80, {}},
        {R"({"tampon":48.0})", ts, true, sigdir, 32, false, {}, 80, {}},
        {R"({"tampon":9999999999})", ts, true, sigdir, 256, false, {}, 80, {}},
        {R"({"radyoSes":12.5,"sonRadyo":null})", ts, true, sigdir, 32, false, {}, 12.5, {}},
        // A member of the wrong kind ends the reading: what came before stays, the rest default.
        {R"({"bicim":"m3u8","tampon":64,"sonRadyo":5,"radyoSes":10,"arayuzDili":"fr"})", m3u8, true, sigdir, 64, false, {}, 80, {}},
        {R"({"yetiskin":true,"sonRadyo":"9","radyoSes":"50","arayuzDili":"fr"})", ts, true, sigdir, 32, true, QStringLiteral("9"), 80, {}},
    };
    // In the last two rows, sonRadyo given as a number and radyoSes given as a string stop the
    // reading: bicim and tampon, or yetiskin and sonRadyo, are kept, and the members after them
    // keep their defaults.
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.metin ? d.metin : "(nothing stored)");
        // The previous case left text in the store; deleting it makes the null case a truly empty
        // store.
        if (!d.metin)
            depo.sil(QStringLiteral("ayar"));
        yukle(d.metin);
        EXPECT_EQ(ayar.bicim, d.bicim);
        EXPECT_EQ(ayar.donanim, d.donanim);
        EXPECT_EQ(ayar.oran, d.oran);
        EXPECT_EQ(ayar.tampon, d.tampon);
        EXPECT_EQ(ayar.yetiskin, d.yetiskin);
        EXPECT_EQ(ayar.sonRadyo, d.sonRadyo);
        EXPECT_DOUBLE_EQ(ayar.radyoSes, d.radyoSes);
        EXPECT_EQ(ayar.arayuzDili, d.arayuzDili);
        // The interface language is set in every case; empty means the system's.
        EXPECT_EQ(Dil::ortak().kod(), d.arayuzDili.isEmpty() ? Dil::sistem() : d.arayuzDili);
    }
}

TEST_F(AyarTest, SaveWritesAllNineMembersInOrder)
{
    // Saving defaults writes sifre as empty and radyoSes as 80.0; the second save shows the quotes
    // in sonRadyo escaped in the JSON.
    yukle(nullptr);
    ayar.kaydet();
    EXPECT_EQ(kayitli(), QStringLiteral(R"({"bicim":"ts","donanim":true,"oran":"sigdir","tampon":32,"yetiskin":false,)"
                                        R"("sifre":"","sonRadyo":"","radyoSes":80.0,"arayuzDili":""})"));

    ayar.bicim = QStringLiteral("m3u8");
    ayar.tampon = 128;
    ayar.sonRadyo = QStringLiteral("Şarkı \"1\"");
    ayar.radyoSes = 42.5;
    ayar.arayuzDili = QStringLiteral("fr");
    ayar.kaydet();
    EXPECT_EQ(kayitli(), QStringLiteral(R"({"bicim":"m3u8","donanim":true,"oran":"sigdir","tampon":128,"yetiskin":false,)"
                                        R"("sifre":"","sonRadyo":"Şarkı \"1\"","radyoSes":42.5,"arayuzDili":"fr"})"));

    // And it loads back as saved.
    Ayar geri;
    geri.yukle(depo);
    EXPECT_EQ(geri.sonRadyo, ayar.sonRadyo);
    EXPECT_EQ(geri.tampon, 128);
    EXPECT_DOUBLE_EQ(geri.radyoSes, 42.5);
}

TEST_F(AyarTest, SaveBeforeLoadWritesNothing)
{
    // Nothing was loaded, so kaydet leaves the store untouched and kayitli reads back an empty
    // string.
    ayar.kaydet();
    EXPECT_EQ(kayitli(), QString());
}

TEST_F(AyarTest, AspectModesCycleAndPersist)
{
    // From uzat the cycle goes sigdir → doldur → uzat, and each step is saved at once; an unknown
    // value starts the cycle again at sigdir.
    yukle(R"({"oran":"uzat"})");
    EXPECT_EQ(ayar.sonrakiOran(), QStringLiteral("sigdir"));
    EXPECT_TRUE(kayitli().contains(QStringLiteral(R"("oran":"sigdir")")));
    EXPECT_EQ(ayar.sonrakiOran(), QStringLiteral("doldur"));
    EXPECT_EQ(ayar.sonrakiOran(), QStringLiteral("uzat"));
    ayar.oran = QStringLiteral("bilinmez");
    EXPECT_EQ(ayar.sonrakiOran(), QStringLiteral("sigdir"));

    // Labels follow the current language, and an unknown mode gets the sigdir label.
    Dil::ortak().kur(QStringLiteral("tr"));
    EXPECT_EQ(Ayar::oranAdi(QStringLiteral("doldur")), QStringLiteral("Doldur (kırp)"));
    EXPECT_EQ(Ayar::oranAdi(QStringLiteral("uzat")), QStringLiteral("Ekrana yay"));
    EXPECT_EQ(Ayar::oranAdi(QStringLiteral("x")), QStringLiteral("Sığdır (oranı koru)"));
    Dil::ortak().kur(QStringLiteral("en"));
    EXPECT_EQ(Ayar::oranAdi(QStringLiteral("doldur")), QStringLiteral("Fill (crop)"));
}

TEST_F(AyarTest, VideoConfigurationFollowsHardwareSetting)
{
    // videoAyar is derived on each call: hwdec "auto-safe" with hardware drawing when donanim is
    // set, "no" without it; the scale stays 1.0 either way.
    ayar.donanim = true;
    EXPECT_EQ(ayar.videoAyar().hwdec, QStringLiteral("auto-safe"));
    EXPECT_TRUE(ayar.videoAyar().donanimCizim);
    ayar.donanim = false;
    EXPECT_EQ(ayar.videoAyar().hwdec, QStringLiteral("no"));
    EXPECT_FALSE(ayar.videoAyar().donanimCizim);
    EXPECT_DOUBLE_EQ(ayar.videoAyar().olcek, 1.0);
}

TEST(AyarDesen, AdultNames)
{
    // Matches include "+18", "18+" and "18 +" (with a plain or a non-breaking space), xxx in any
    // case, "adult" inside a longer word, and yetişkin spelt with or without Turkish letters.
    // "YETİŞKİN" with a dotted capital İ, a lone 18 and an empty name do not match.
    const std::pair<const char *, bool> durumlar[] = {
        {"+18 Filmler", true},      {"Kanal 18 +", true},     {"18+", true},
        {"XXX HD", true},           {"xXx", true},            {"BADULTS", true},
        {"Yetişkin", true},         {"Yetiskin Kanallar", true}, {"YETİŞKİN", false},
        {"EROTIK", true},           {"pornhub", true},        {"18 Yaş Altı", false},
        {"Spor 18", false},         {"Belgesel", false},      {"", false},
        {"yetışkın", true}, // dotless ı folds to I on its own
        {"18\u00a0+", true},
    };
    for (const auto &[ad, beklenen] : durumlar)
        EXPECT_EQ(Ayar::yetiskinMi(QString::fromUtf8(ad)), beklenen) << ad;
}

TEST_F(AyarTest, PasswordIsKeptAsSaltedDigest)
{
    // With no password set, even an empty guess is rejected.
    yukle(nullptr);
    EXPECT_FALSE(ayar.sifreVarMi());
    EXPECT_FALSE(ayar.sifreDogruMu(QString()));

    ayar.sifreKoy(QStringLiteral("1234"));
    EXPECT_TRUE(ayar.sifreVarMi());
    EXPECT_TRUE(ayar.sifreDogruMu(QStringLiteral("1234")));
    EXPECT_FALSE(ayar.sifreDogruMu(QStringLiteral("12345")));
    EXPECT_FALSE(ayar.sifreDogruMu(QString()));

    const QString ilk = kayitli();
    EXPECT_FALSE(ilk.contains(QStringLiteral("1234\""))) << ilk.toStdString();
    // The stored value is an Argon2id encoded string, not the password itself.
    EXPECT_TRUE(ilk.contains(QStringLiteral(R"("sifre":"$argon2id$v=19$m=19456,t=2,p=1$)"))) << ilk.toStdString();

    // Reloaded from the file it still checks; the same password again gets a new salt.
    Ayar geri;
    geri.yukle(depo);
    EXPECT_TRUE(geri.sifreDogruMu(QStringLiteral("1234")));
    // Setting the same password again changes the saved text, because each digest gets a fresh
    // salt.
    geri.sifreKoy(QStringLiteral("1234"));
    EXPECT_NE(kayitli(), ilk);

    // Removing the password saves sifre as an empty string, and no guess matches after that.
    geri.sifreKaldir();
    EXPECT_FALSE(geri.sifreVarMi());
    EXPECT_FALSE(geri.sifreDogruMu(QStringLiteral("1234")));
    EXPECT_TRUE(kayitli().contains(QStringLiteral(R"("sifre":"")")));
}

TEST_F(AyarTest, ClearPasswordOfOlderStoreIsAcceptedAndReplacedOnSave)
{
    // A plain-text sifre in an older store is still accepted, but only an exact match counts; the
    // next save, for any member, replaces it with a digest that checks the same way.
    yukle(R"({"sifre":"4321"})");
    EXPECT_TRUE(ayar.sifreVarMi());
    EXPECT_TRUE(ayar.sifreDogruMu(QStringLiteral("4321")));
    EXPECT_FALSE(ayar.sifreDogruMu(QStringLiteral("432")));
    EXPECT_FALSE(ayar.sifreDogruMu(QStringLiteral("43210")));

    ayar.yetiskin = true;
    ayar.kaydet();
    const QString metin = kayitli();
    EXPECT_FALSE(metin.contains(QStringLiteral("4321"))) << metin.toStdString();
    EXPECT_TRUE(metin.contains(QStringLiteral(R"("sifre":"$argon2id$)")));
    EXPECT_TRUE(ayar.sifreDogruMu(QStringLiteral("4321")));
}

TEST(AyarAcilis, AutostartEntry)
{
    const QString yol = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                        + QStringLiteral("/autostart/velmora-player.desktop");
    // Start with no entry; removing again when nothing is there must still report success.
    ASSERT_TRUE(Ayar::acilistaYaz(false));
    EXPECT_FALSE(Ayar::acilistaMi());
    EXPECT_TRUE(Ayar::acilistaYaz(false)); // nothing to remove is still success

    // The entry names the launcher when one lies beside the running program, since on Linux the
    // player is started through it; otherwise the running program.
    const QString baslatici = QCoreApplication::applicationDirPath() + QStringLiteral("/VelmoraPlayer");
    // The launcher must not exist beforehand, or the "no launcher" case would test the wrong path.
    ASSERT_FALSE(QFile::exists(baslatici));
    for (const bool baslaticiVar : {false, true}) {
        SCOPED_TRACE(baslaticiVar ? "launcher beside" : "no launcher");
        if (baslaticiVar) {
            QFile b(baslatici);
            ASSERT_TRUE(b.open(QIODevice::WriteOnly));
            b.close();
            // An empty file made executable by its owner stands in as the launcher beside the
            // program.
            ASSERT_TRUE(b.setPermissions(b.permissions() | QFileDevice::ExeOwner));
        }
        const bool yazildi = Ayar::acilistaYaz(true);
        // Removed right after writing and before any assertion, so a failed check cannot leave the
        // file behind for later runs.
        if (baslaticiVar)
            QFile::remove(baslatici);
        ASSERT_TRUE(yazildi);
        EXPECT_TRUE(Ayar::acilistaMi());
        QFile f(yol);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString govde = QString::fromUtf8(f.readAll());
        EXPECT_TRUE(govde.startsWith(QStringLiteral("[Desktop Entry]\n")));
        const QString program = baslaticiVar ? baslatici : QCoreApplication::applicationFilePath();
        // The Exec line quotes the chosen program's full path.
        EXPECT_TRUE(govde.contains(QStringLiteral("\nExec=\"") + program + QStringLiteral("\"\n"))) << govde.toStdString();
    }

    // Cleanup: turning autostart off deletes the entry file.
    ASSERT_TRUE(Ayar::acilistaYaz(false));
    EXPECT_FALSE(QFile::exists(yol));
    EXPECT_FALSE(Ayar::acilistaMi());
}

} // namespace

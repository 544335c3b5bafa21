#include "test_koku.h"
#include "ayar.h"
#include "depo.h"
#include "duzen.h"
#include "hesap.h"
#include "hesap_kaynagi.h"
#include "izleme.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <qcorotask.h>

namespace {

QString S(const char *s) { return QString::fromUtf8(s); }

KaynakHesap hesap(const char *alan, const char *kullanici)
{
    return {S(alan), S(kullanici), S("p")};
}

// Account changes forget the previous account's own data and nothing else.
TEST(Hesap, UserChangeResetsLayoutProgressAndLastRadioOnly)
{
    Depo &depo = testKoku().depo;
    depo.sil(S("hesap"));
    testKoku().duzen.yukle(depo);
    testKoku().izleme.yukle(depo);
    testKoku().ayar.yukle(depo);

    Duzen &duzen = testKoku().duzen;
    Izleme &izleme = testKoku().izleme;
    Ayar &ayar = testKoku().ayar;
    const auto doldur = [&] {
        duzen.sifirla();
        duzen.favoriDegis(S("11"));
        duzen.kanalSil(S("3"), S("12"));
        duzen.izlendi(S("13"));
        izleme.konumYaz(S("f7"), 600, 3600);
        izleme.devamEkle(Izleme::filmGirdisi(S("7"), S("Film"), S(""), S("7.5"), S("mp4")));
        ayar.sonRadyo = S("501");
        ayar.bicim = S("m3u8");
        ayar.tampon = 64;
        ayar.kaydet();
    };
    const auto bosMu = [&] {
        return duzen.fav().isEmpty() && duzen.son().isEmpty() && duzen.silinenSayisi(S("3")) == 0 && !izleme.konum(S("f7"))
               && izleme.devamListesi(S("film")).isEmpty() && ayar.sonRadyo.isEmpty();
    };
    doldur();

    // First run: the key is stored, nothing is reset.
    EXPECT_TRUE(QCoro::waitFor(Hesap::denetle(hesap("http://demo.example:80/", "ali"), depo, izleme, duzen, ayar)));
    EXPECT_EQ(depo.oku(S("hesap")), S("demo.example:80|ali"));
    EXPECT_FALSE(bosMu());

    // The same account written differently is no change.
    QCoro::waitFor(Hesap::denetle(hesap("HTTPS://DEMO.example:80", " ali "), depo, izleme, duzen, ayar));
    EXPECT_FALSE(bosMu());
    EXPECT_EQ(duzen.fav(), QStringList{S("11")});

    // Another user name is a change.
    QCoro::waitFor(Hesap::denetle(hesap("demo.example:80", "Ali"), depo, izleme, duzen, ayar));
    EXPECT_TRUE(bosMu());
    EXPECT_EQ(ayar.bicim, S("m3u8"));
    EXPECT_EQ(ayar.tampon, 64);
    EXPECT_EQ(depo.oku(S("hesap")), S("demo.example:80|Ali"));

    // What was reset is reset in the store too.
    Duzen yeniDuzen;
    yeniDuzen.yukle(depo);
    Ayar yeniAyar;
    yeniAyar.yukle(depo);
    EXPECT_TRUE(yeniDuzen.fav().isEmpty());
    EXPECT_TRUE(yeniAyar.sonRadyo.isEmpty());
    EXPECT_EQ(yeniAyar.bicim, S("m3u8"));
    ayar.bicim = S("ts");
    ayar.tampon = 32;
    ayar.kaydet();
}

TEST(HesapKaynagi, CommandLine)
{
    const struct { QStringList argumanlar; const char *alan, *kullanici, *sifre; } durumlar[] = {
        {{S("prog"), S("--server"), S("http://h:1/"), S("--username"), S("u"), S("--password"), S("p w")},
         "http://h:1/", "u", "p w"},
        {{S("prog"), S("--server=h.example:8080"), S("--username=u")}, "http://h.example:8080", "u", ""},
        {{S("prog"), S("https://h.example/a/get.php?username=%C3%BC&password=p%26q&type=m3u_plus")},
         "https://h.example/a/", "ü", "p&q"},
        // A form query: "+" is a space, "%2B" a plus.
        {{S("prog"), S("http://h/get.php?username=u&password=a+b%2Bc")}, "http://h/", "u", "a b+c"},
        // "user:password@" gives the account when nothing else names it, and never stays in the address.
        {{S("prog"), S("http://ali:gi%40zli@h.example:8/get.php?type=m3u")}, "http://h.example:8/", "ali", "gi@zli"},
        {{S("prog"), S("http://ali:x@h.example/get.php?username=veli&password=y")}, "http://h.example/", "veli", "y"},
        {{S("prog"), S("--server"), S("ali:gizli@h:1/")}, "http://h:1/", "ali", "gizli"},
        {{S("prog"), S("--server"), S("http://h/")}, nullptr, nullptr, nullptr},
        {{S("prog"), S("http://h/list.m3u?username=u&password=p")}, nullptr, nullptr, nullptr},
        {{S("prog")}, nullptr, nullptr, nullptr},
    };
    for (const auto &d : durumlar) {
        const auto h = HesapKaynagi::argumanlardan(d.argumanlar);
        if (!d.alan) {
            EXPECT_FALSE(h.has_value()) << d.argumanlar.join(' ').toStdString();
            continue;
        }
        ASSERT_TRUE(h.has_value()) << d.argumanlar.join(' ').toStdString();
        EXPECT_EQ(*h, (KaynakHesap{S(d.alan), S(d.kullanici), S(d.sifre)}));
    }
}

// The password can stay out of the process list: read from a file or from standard input, its
// first line without the line end.
TEST(HesapKaynagi, PasswordFromFileOrStandardInput)
{
    QTemporaryDir klasor;
    ASSERT_TRUE(klasor.isValid());
    const QString yol = klasor.filePath(S("parola"));
    QFile dosya(yol);
    ASSERT_TRUE(dosya.open(QIODevice::WriteOnly));
    dosya.write("s3cr3t p\r\nikinci satır\n");
    dosya.close();
    const QStringList temel{S("prog"), S("--server"), S("http://h/"), S("--username"), S("u")};

    auto h = HesapKaynagi::argumanlardan(temel + QStringList{S("--password-file"), yol});
    ASSERT_TRUE(h.has_value());
    EXPECT_EQ(h->sifre, S("s3cr3t p"));
    h = HesapKaynagi::argumanlardan(temel + QStringList{S("--password-file=") + yol});
    ASSERT_TRUE(h.has_value());
    EXPECT_EQ(h->sifre, S("s3cr3t p"));

    QBuffer girdi;
    girdi.setData("gizli\n");
    h = HesapKaynagi::argumanlardan(temel + QStringList{S("--password"), S("-")}, &girdi);
    ASSERT_TRUE(h.has_value());
    EXPECT_EQ(h->sifre, S("gizli"));

    // An unreadable file gives no password rather than the file's name or a stale one.
    h = HesapKaynagi::argumanlardan(temel + QStringList{S("--password"), S("p"), S("--password-file"), klasor.filePath(S("yok"))});
    ASSERT_TRUE(h.has_value());
    EXPECT_EQ(h->sifre, QString());
}

// The password goes to the credential store, never into the key-value store. The credential store
// is the test session's own (scripts/test starts one); elsewhere the test keeps away from it.
TEST(HesapKaynagi, StoredAccountKeepsPasswordOutOfTheStore)
{
    if (!qEnvironmentVariableIsSet("VELMORA_TEST_ANAHTARLIK"))
        GTEST_SKIP() << "no private credential store in this session (scripts/test provides one)";
    const KaynakHesap h{S("http://kayit.example:81/"), S("veli"), S("gizli-parola-42")};
    const bool saklandi = QCoro::waitFor(testKoku().hesaplar.kaydet(h));
    const auto kayit = testKoku().depo.oku(S("kaynak"));
    ASSERT_TRUE(kayit.has_value());
    EXPECT_FALSE(kayit->contains(S("gizli-parola-42")));
    EXPECT_TRUE(kayit->contains(S("veli")));
    ASSERT_TRUE(saklandi) << "the private credential store did not keep the password";
    const auto geri = QCoro::waitFor(testKoku().hesaplar.kayitli());
    ASSERT_TRUE(geri.has_value());
    EXPECT_EQ(*geri, h);
    testKoku().depo.sil(S("kaynak"));
}

} // namespace

// Addresses built by the client: the request address, the stream addresses and the masked form
// used in diagnostics.
#include "xtream.h"

#include <gtest/gtest.h>

TEST(Adres, TabanVeIstekAdresi)
{
    // taban adds a trailing slash only where one is missing, so the first two rows give the same
    // base.
    const std::pair<const char *, const char *> tabanlar[] = {
        {"http://h:8080", "http://h:8080/"},
        {"http://h:8080/", "http://h:8080/"},
        {"https://h/yol", "https://h/yol/"},
        {" http://h", " http://h/"}, // nothing but the slash is changed
    };
    for (const auto &[girdi, beklenen] : tabanlar)
        EXPECT_EQ(Xtream(QString::fromUtf8(girdi), {}, {}).taban(), QString::fromUtf8(beklenen)) << girdi;

    // The credentials hold a space, '&', '+', '=', '/', '?', '#', '%' and a non-ASCII letter, to
    // check form encoding in the query.
    const Xtream x(QStringLiteral("http://h:8080/p"), QStringLiteral("a b&c"), QStringLiteral("ş+=/?#%"));
    // The expected query puts username and password first, then the given pairs in their order. A
    // space becomes '+', and 'ş' becomes its UTF-8 bytes %C5%9F.
    EXPECT_EQ(x.istekAdresi({{QStringLiteral("action"), QStringLiteral("get_vod_info")}, {QStringLiteral("vod_id"), QStringLiteral("7 8")}})
                  .toEncoded(),
              QByteArray("http://h:8080/p/player_api.php?username=a+b%26c&password=%C5%9F%2B%3D%2F%3F%23%25"
                         "&action=get_vod_info&vod_id=7+8"));
    // formKodla leaves letters, digits and "*-._" as they are, but encodes '~' and '!' and turns
    // the space into '+'.
    EXPECT_EQ(Xtream::formKodla(QStringLiteral("aZ09*-._~ !")), QByteArray("aZ09*-._%7E+%21"));
}

TEST(Adres, AkisAdresleri)
{
    // Ordinary credentials go in byte for byte; only characters that would change the address's
    // structure are percent-encoded.
    struct Durum
    {
        const char *kullanici, *sifre, *kullaniciParcasi, *sifreParcasi;
    };
    // '@', ':' and the sub-delimiters stay raw, and non-ASCII letters stay as characters. Only the
    // space, '/', '?', '#', '%', tab, backslash and DEL are escaped.
    const Durum durumlar[] = {
        {"ali", "12345", "ali", "12345"},
        {"user@mail.com", "p@ss:w0rd!$&'()*+,;=~", "user@mail.com", "p@ss:w0rd!$&'()*+,;=~"},
        {"Çağrı", "şifreÜ", "Çağrı", "şifreÜ"},
        {"a b", "x/y", "a%20b", "x%2Fy"},
        {"q?r#s", "50%", "q%3Fr%23s", "50%25"},
        {"t\tu\\v", "\x7f", "t%09u%5Cv", "%7F"},
    };
    const Kanal kanal(QStringLiteral("77"), {});
    Bolum bolum;
    bolum.id = QStringLiteral("9");
    for (const Durum &d : durumlar) {
        const QString k = QString::fromUtf8(d.kullanici), s = QString::fromUtf8(d.sifre);
        // parca is the expected user and password path segments joined by '/', shared by every
        // address form checked below.
        const QString parca = QString::fromUtf8(d.kullaniciParcasi) + QLatin1Char('/') + QString::fromUtf8(d.sifreParcasi);
        const Xtream x(QStringLiteral("http://h:1"), k, s);
        SCOPED_TRACE(d.kullanici);
        // A live address ends in .ts by default; a given extension such as m3u8 replaces it.
        EXPECT_EQ(x.yayinAdresi(kanal), QStringLiteral("http://h:1/live/") + parca + QStringLiteral("/77.ts"));
        EXPECT_EQ(x.yayinAdresi(kanal, QStringLiteral("m3u8")), QStringLiteral("http://h:1/live/") + parca + QStringLiteral("/77.m3u8"));
        EXPECT_EQ(x.filmAdresi(QStringLiteral("5"), QStringLiteral("mkv")), QStringLiteral("http://h:1/movie/") + parca + QStringLiteral("/5.mkv"));
        // An empty film extension falls back to mp4, and the episode, whose uzanti is still unset,
        // also gets .mp4.
        EXPECT_EQ(x.filmAdresi(QStringLiteral("5"), {}), QStringLiteral("http://h:1/movie/") + parca + QStringLiteral("/5.mp4"));
        EXPECT_EQ(x.bolumAdresi(bolum), QStringLiteral("http://h:1/series/") + parca + QStringLiteral("/9.mp4"));
    }
    bolum.uzanti = QStringLiteral("avi");
    // A base ending in '/' gives no doubled slash, and the episode's own extension now replaces
    // mp4.
    EXPECT_EQ(Xtream(QStringLiteral("http://h/"), QStringLiteral("u"), QStringLiteral("p")).bolumAdresi(bolum),
              QStringLiteral("http://h/series/u/p/9.avi"));
}

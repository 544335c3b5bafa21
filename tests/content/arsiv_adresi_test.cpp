// Catch-up addresses: the programme's start as the server's wall clock, the minutes asked for,
// both address forms and containers, and credentials that would break the address.
#include "arsiv_adresi.h"
#include "xtream.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

QString S(const char *s)
{
    return QString::fromUtf8(s);
}

QDateTime utc(const char *metin)
{
    // The format carries no zone, so setTimeZone afterwards labels the same date and clock fields
    // as UTC rather than shifting them.
    QDateTime t = QDateTime::fromString(S(metin), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    t.setTimeZone(QTimeZone::utc());
    return t;
}

QVariantMap bilgi(const char *bolge, const char *simdi = "", const char *damga = "")
{
    // Builds a server_info-like map with the three keys these tests give SunucuSaati::bilgiden:
    // the zone name, the server's clock as text and its epoch timestamp. The last two default to
    // empty.
    return {{S("timezone"), S(bolge)}, {S("time_now"), S(simdi)}, {S("timestamp_now"), S(damga)}};
}

} // namespace

// When the zone is unknown or empty, the offset comes from time_now against timestamp_now. When
// neither is usable ("yesterday" cannot be parsed), the clock stays at UTC.
TEST(ArsivAdresi, ServerWallClockFromItsZoneOrItsOffset)
{
    // timestamp_now 1535230022 is 2018-08-25 20:47:02 UTC.
    const struct
    {
        const char *ad;
        QVariantMap bilgi;
        const char *an;       // UTC
        const char *beklenen; // the server's wall clock
    } durumlar[] = {
        {"zone name", bilgi("Europe/Istanbul"), "2024-06-01 17:00:00", "2024-06-01:20-00"},
        {"zone name, summer", bilgi("America/New_York"), "2024-06-01 17:00:00", "2024-06-01:13-00"},
        {"zone name, winter", bilgi("America/New_York"), "2024-01-15 17:00:00", "2024-01-15:12-00"},
        // The night clocks go forward in New York: 2:00 local does not exist; 06:30 UTC is 01:30
        // EST, 07:30 UTC is 03:30 EDT.
        {"summer time change, before", bilgi("America/New_York"), "2024-03-10 06:30:00", "2024-03-10:01-30"},
        {"summer time change, after", bilgi("America/New_York"), "2024-03-10 07:30:00", "2024-03-10:03-30"},
        {"summer time ends", bilgi("Europe/London"), "2024-10-27 00:30:00", "2024-10-27:01-30"},
        {"summer time ended", bilgi("Europe/London"), "2024-10-27 01:30:00", "2024-10-27:01-30"},
        // Unknown zone: the offset between the server's clock and the timestamp, a few seconds
        // apart, rounded to the quarter hour.
        {"unknown zone, offset +3", bilgi("Mars/Olympus", "2018-08-25 23:47:05", "1535230022"), "2024-06-01 17:00:00",
         "2024-06-01:20-00"},
        {"unknown zone, offset -4", bilgi("", "2018-08-25 16:46:59", "1535230022"), "2024-06-01 17:00:00",
         "2024-06-01:13-00"},
        {"unknown zone, offset +5:30", bilgi("x", "2018-08-26 02:17:02", "1535230022"), "2024-06-01 17:00:00",
         "2024-06-01:22-30"},
        {"nothing usable: UTC", bilgi("", "yesterday", "1535230022"), "2024-06-01 17:00:00", "2024-06-01:17-00"},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Each row turns a UTC moment into the server's clock in the form yyyy-MM-dd:HH-mm. For
        // the +5:30 row, 2018-08-26 02:17:02 minus 20:47:02 UTC is 5 h 30 min, so 17:00 UTC
        // becomes 22-30. In the two London rows, 00:30 UTC (summer time, +1) and 01:30 UTC (winter
        // time) both show 01:30 on the wall.
        EXPECT_EQ(SunucuSaati::bilgiden(d.bilgi).adresZamani(utc(d.an)), S(d.beklenen));
    }
}

TEST(ArsivAdresi, MinutesAreTheLengthRoundedAndAtLeastOne)
{
    const QDateTime bas = utc("2024-06-01 20:00:00");
    const struct
    {
        int saniye, dakika;
    } durumlar[] = {{59, 1}, {61, 1}, {90, 2}, {0, 1}, {-60, 1}, {3600, 60}, {3629, 60}, {3630, 61}};
    // Seconds are rounded to the nearest minute with a floor of one. 61 gives 1, 90 gives 2, 3629
    // gives 60, 3630 gives 61, and 0 or a negative length gives 1.
    for (const auto &d : durumlar)
        EXPECT_EQ(arsivDakikasi(bas, bas.addSecs(d.saniye)), d.dakika) << d.saniye;
}

TEST(ArsivAdresi, BothFormsBothContainersAndHostileCredentials)
{
    // Built straight from a zone rather than from server_info, so every row starts at 20-00 on the
    // server's clock.
    const SunucuSaati istanbul(QTimeZone("Europe/Istanbul"));
    // 17:00:00 to 17:45:20 rounds to the 45 minutes in every expected address.
    const QDateTime bas = utc("2024-06-01 17:00:00"), bit = utc("2024-06-01 17:45:20");
    const struct
    {
        const char *kullanici, *sifre;
        ArsivYolu yol;
        const char *beklenen;
    } durumlar[] = {
        {"ali", "123", {ArsivBicimi::Yol, ArsivKabi::Ts}, "http://h:8080/timeshift/ali/123/45/2024-06-01:20-00/7.ts"},
        {"ali", "123", {ArsivBicimi::Yol, ArsivKabi::M3u8},
         "http://h:8080/timeshift/ali/123/45/2024-06-01:20-00/7.m3u8"},
        {"ali", "123", {ArsivBicimi::Php, ArsivKabi::Ts},
         "http://h:8080/streaming/timeshift.php?username=ali&password=123&stream=7&start=2024-06-01%3A20-00"
         "&duration=45"},
        {"a b/c", "p?q#r%s@t", {ArsivBicimi::Yol, ArsivKabi::Ts},
         "http://h:8080/timeshift/a%20b%2Fc/p%3Fq%23r%25s@t/45/2024-06-01:20-00/7.ts"},
        {"a b/c", "p?q#r%s@t&u=v", {ArsivBicimi::Php, ArsivKabi::Ts},
         "http://h:8080/streaming/timeshift.php?username=a+b%2Fc&password=p%3Fq%23r%25s%40t%26u%3Dv&stream=7"
         "&start=2024-06-01%3A20-00&duration=45"},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.beklenen);
        // The last two rows use credentials with a space, '/', '?', '#', '%', '@', '&' and '=',
        // characters that could break either address form.
        const Xtream x(S("http://h:8080"), S(d.kullanici), S(d.sifre));
        // The path form escapes only what would break a path segment, so '@' stays raw. The query
        // form form-encodes each value, so '@', '&', '=' and the ':' in the start time are escaped
        // as well.
        EXPECT_EQ(arsivAdresi(x, S("7"), bas, bit, istanbul, d.yol), S(d.beklenen));
    }
}

// Credentials in log lines and error texts: one masking rule for every address form.
#include "adres_gizle.h"

#include <gtest/gtest.h>

namespace {

TEST(AdresGizle, HerBicimdeKimlikGizlenir)
{
    const std::pair<const char *, const char *> durumlar[] = {
        // Path credentials of every stream kind, also inside a longer text.
        {"http://h:8080/live/ali/s3cr3t/12.ts", "http://h:8080/live/***/***/12.ts"},
        {"open http://h/movie/ali/s3cr3t/5.mp4 failed", "open http://h/movie/***/***/5.mp4 failed"},
        {"http://h/series/a/b/10101.mkv", "http://h/series/***/***/10101.mkv"},
        {"http://h/timeshift/a/b/60/2024-01-01:10-00/7.ts", "http://h/timeshift/***/***/60/2024-01-01:10-00/7.ts"},
        {"https://h:1/p/movie/a%20b/x/5.mkv", "https://h:1/p/movie/***/***/5.mkv"},
        {"http://h/LIVE/ali/s3cr3t/1.m3u8", "http://h/LIVE/***/***/1.m3u8"},
        {"http://h/live//s3cr3t/1.ts", "http://h/live/***/***/1.ts"},
        // Query values, in any letter case, wherever they stand.
        {"http://h/player_api.php?username=ali&password=s3cr3t&action=x",
         "http://h/player_api.php?username=***&password=***&action=x"},
        {"http://h/get.php?Username=ali&Password=s3cr3t#x", "http://h/get.php?Username=***&Password=***#x"},
        {"GET /player_api.php?PASSWORD=s3cr3t HTTP/1.1", "GET /player_api.php?PASSWORD=*** HTTP/1.1"},
        {"http-header-fields: password=s3cr3t", "http-header-fields: password=***"},
        // User and password before the host.
        {"http://ali:s3cr3t@h/x", "http://***@h/x"},
        {"rtmp://ali:s3cr3t@h:1935/live/ali/s3cr3t/1", "rtmp://***@h:1935/live/***/***/1"},
        // Forms that hide the separators: no segment after the password, an address escaped for
        // JSON, one percent-encoded inside another's query, a raw "@" in the password.
        {"http://h/live/ali/s3cr3t", "http://h/live/***/***"},
        {"open http://h/live/ali/s3cr3t failed", "open http://h/live/***/*** failed"},
        {"http://h/live/ali/s3cr3t?x=1", "http://h/live/***/***?x=1"},
        {R"({"url":"http:\/\/ali:s3cr3t@h\/live\/ali\/s3cr3t\/1.ts"})",
         R"({"url":"http:\/\/***@h\/live\/***\/***\/1.ts"})"},
        {"go?to=http%3A%2F%2Fh%2Flive%2Fali%2Fs3cr3t%2F1.ts&x=1", "go?to=http%3A%2F%2Fh%2Flive%2F***%2F***%2F1.ts&x=1"},
        {"go?to=http%3A%2F%2Fh%2Fa.php%3Fusername%3Dali%26password%3Ds3cr3t%26x%3D1",
         "go?to=http%3A%2F%2Fh%2Fa.php%3Fusername%3D***%26password%3D***%26x%3D1"},
        {"go?to=http%3A%2F%2Fali%3As%40cr%40t%40h%2Fx", "go?to=http%3A%2F%2F***%40h%2Fx"},
        {"http://ali:s@cr@t@h/x", "http://***@h/x"},
        // Addresses without credentials stay as they are.
        {"http://h/hls/7/s3.ts", "http://h/hls/7/s3.ts"},
        {"http://h/images/logo/12.png", "http://h/images/logo/12.png"},
        {"Sunucuya bağlanılamadı (ConnectionRefusedError)", "Sunucuya bağlanılamadı (ConnectionRefusedError)"},
        {"", ""},
    };
    for (const auto &[girdi, beklenen] : durumlar)
        EXPECT_EQ(adresiGizle(QString::fromUtf8(girdi)).toStdString(), beklenen) << girdi;
}

} // namespace

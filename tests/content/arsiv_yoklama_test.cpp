// Finding the catch-up address form a server answers, against the demo server with forms turned
// off: the remembered form first, refusals rule a form out, any other answer ends the search.
#include "arsiv_yoklama.h"
#include "demo_sunucu.h"
#include "indir.h"
#include "saat.h"
#include "xtream.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <qcorotask.h>

#include <gtest/gtest.h>

#include <optional>

namespace {

QString S(const char *s)
{
    return QString::fromUtf8(s);
}

} // namespace

TEST(ArsivYoklamasi, FindsTheServedFormAndStopsOnAnswersThatProveNothing)
{
    // Starts the demo server with 20 live channels and no radio. The test reaches its control
    // paths under _demo/ through getir.
    DemoSunucu sunucu({S("--live"), S("20"), S("--radio"), S("0")});
    ASSERT_TRUE(sunucu.calisiyor());
    // getir blocks on the coroutine download and returns the body, so every step below runs in
    // order.
    const auto getir = [&](const QString &yol) { return QCoro::waitFor(indir(QUrl(sunucu.adres() + yol))); };
    const QJsonObject hesap = QJsonDocument::fromJson(getir(S("player_api.php?username=") + sunucu.kullanici()
                                                            + S("&password=") + sunucu.sifre()))
                                  .object();
    // The server's clock comes from the account answer's server_info, the same source the address
    // code is given.
    const SunucuSaati saat = SunucuSaati::bilgiden(hesap[S("server_info")].toObject().toVariantMap());

    const Xtream istemci(sunucu.adres(), sunucu.kullanici(), sunucu.sifre());
    // A programme of channel 5 (archived) that ended yesterday.
    std::optional<Program> program;
    // Each archived programme that ended more than a day ago overwrites the previous one, so the
    // last such programme in the guide is kept.
    for (const Program &p : QCoro::waitFor(istemci.tumEpg(S("5"))))
        if (p.arsiv == 1 && p.bit < QDateTime::currentDateTime().addDays(-1))
            program = p;
    ASSERT_TRUE(program);
    // Reads the first space-separated field of the demo's request counter. The difference after
    // each row is the number of catch-up requests the search made.
    const int onceki = getir(S("_demo/timeshift-requests")).split(' ').value(0).toInt();
    int sayac = onceki;

    const ArsivYolu yol{ArsivBicimi::Yol, ArsivKabi::Ts}, php{ArsivBicimi::Php, ArsivKabi::Ts},
        m3u8{ArsivBicimi::Yol, ArsivKabi::M3u8};
    const Xtream yanlis(sunucu.adres(), sunucu.kullanici(), S("yanlis"));
    const struct
    {
        const char *ad;
        QStringList kapali;
        std::optional<ArsivYolu> bilinen;
        const Xtream *x;
        const char *sid;
        // hata is the expected source text of the error; istek is the expected number of catch-up
        // requests for the row.
        std::optional<ArsivYolu> beklenen; // none: the search fails
        const char *hata;
        int istek;
    } durumlar[] = {
        {"first form works", {}, {}, &istemci, "5", yol, "", 1},
        {"path form off: the query form", {S("path")}, {}, &istemci, "5", php, "", 2},
        {"playlists off: the path form still", {S("m3u8")}, {}, &istemci, "5", yol, "", 1},
        {"remembered form first", {}, php, &istemci, "5", php, "", 1},
        {"remembered form refused: the others", {S("php")}, php, &istemci, "5", yol, "", 2},
        {"query form and path form off", {S("path"), S("php")}, {}, &istemci, "5", {}, "Bu program arşivde yok", 3},
        {"channel without archive", {}, {}, &istemci, "6", {}, "Bu program arşivde yok", 3},
        {"refused account proves nothing", {}, {}, &yanlis, "5", {}, "HTTP 403", 1},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Clears every switched-off form first, so a row's settings do not carry into the next
        // row.
        getir(S("_demo/timeshift?clear=1"));
        for (const QString &k : d.kapali)
            getir(S("_demo/timeshift?off=") + k);
        const Sonuc<ArsivYolu> s = QCoro::waitFor(
            ArsivYoklamasi::bul(*d.x, S(d.sid), program->bas, program->bit, saat, d.bilinen, Saat::gercek()));
        if (d.beklenen) {
            // what() prints the search's error when a row that should succeed fails.
            ASSERT_TRUE(s) << s.hata().what();
            EXPECT_TRUE(*s == *d.beklenen);
        } else {
            ASSERT_FALSE(s);
            EXPECT_EQ(s.hata().kaynak(), S(d.hata));
        }
        const int simdiki = getir(S("_demo/timeshift-requests")).split(' ').value(0).toInt();
        // "path form off" costs 2 requests: the path form is refused, then the query form answers.
        // A remembered form that works costs 1. The rows failing with "Bu program arşivde yok"
        // make 3 requests before giving up, and a 403 for a wrong password ends the search after
        // 1.
        EXPECT_EQ(simdiki - sayac, d.istek);
        sayac = simdiki;
    }
}

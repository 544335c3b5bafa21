// Conversion of content-server answers into records: the value rules as tables, whole answers
// from the recorded samples of real servers, and malformed bodies.
#include "icerik_hatasi.h"
#include "json_cevir.h"

#include <QDir>
#include <QFile>
#include <QMap>

#include <gtest/gtest.h>

namespace {

// Keeps the simdjson parser alive together with the root it produced, because DOM elements point
// into the parser's buffers. The parser is declared first, so it is built before kok is filled.
struct Belge
{
    simdjson::dom::parser ayristirici;
    Cevir::Eleman kok;
    explicit Belge(const QByteArray &govde) { kok = Cevir::ayristir(ayristirici, govde); }
    // value() reports an error when the root is not an object; the tests call nesne() only on
    // object documents.
    Cevir::Nesne nesne() const { return kok.get_object().value(); }
};

QByteArray ornek(const QString &ad)
{
    // Samples come from the directory in VELMORA_SAMPLES_DIR. A missing file records a failure and
    // gives an empty body, which ayristir then rejects.
    QFile f(QStringLiteral(VELMORA_SAMPLES_DIR) + QLatin1Char('/') + ad);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << ad.toStdString();
    return f.readAll();
}

// The default duration patterns, passed wherever a converter needs SureMetinleri. Their output is
// the "sa"/"dk" form seen in the expectations.
const Cevir::SureMetinleri m;

} // namespace

TEST(Cevir, JsonDegeriMetneCevrilir)
{
    // Integers come back as digits and doubles keep a decimal part, so 8.0 stays "8.0" and 1e2
    // becomes "100.0". Null and a missing key give an empty text, and the largest unsigned 64-bit
    // value survives whole.
    const std::pair<const char *, const char *> durumlar[] = {
        {R"({"v": "abc"})", "abc"},      {R"({"v": " a "})", " a "},     {R"({"v": 42})", "42"},
        {R"({"v": -7})", "-7"},          {R"({"v": 8.0})", "8.0"},       {R"({"v": 7.25})", "7.25"},
        {R"({"v": 0.1})", "0.1"},        {R"({"v": 1e2})", "100.0"},     {R"({"v": true})", "true"},
        {R"({"v": false})", "false"},    {R"({"v": null})", ""},         {R"({"x": 1})", ""},
        {R"({"v": 18446744073709551615})", "18446744073709551615"},
    };
    for (const auto &[json, beklenen] : durumlar) {
        Belge b(json);
        EXPECT_EQ(Cevir::metin(b.nesne(), "v"), QString::fromUtf8(beklenen)) << json;
    }
}

TEST(Cevir, PuanKurali)
{
    // Zero, negatives, non-numbers, nan and empty text give no rating. Other values are rounded to
    // one decimal and a trailing ".0" is dropped: 7.25 gives 7.3, 6.199 gives 6.2, 8.0 gives 8.
    // Surrounding spaces are ignored.
    const std::pair<const char *, const char *> durumlar[] = {
        {"0", ""},     {"", ""},         {"abc", ""},      {"-3", ""},  {"0.0", ""}, {"N/A", ""}, {"nan", ""},
        {"8", "8"},    {"8.0", "8"},     {"7.25", "7.3"},  {"6.199", "6.2"}, {"5.5", "5.5"}, {" 7.6 ", "7.6"},
    };
    for (const auto &[girdi, beklenen] : durumlar)
        EXPECT_EQ(Cevir::puan(QString::fromUtf8(girdi)), QString::fromUtf8(beklenen)) << girdi;
    // Through the value rule: the JSON number 8.0 and the text "8" agree.
    Belge b(R"({"a": 8.0, "b": "8", "c": null})");
    // metin gives "8.0" for the JSON number, and puan then drops the ".0".
    EXPECT_EQ(Cevir::puan(Cevir::metin(b.nesne(), "a")), QStringLiteral("8"));
    EXPECT_EQ(Cevir::puan(Cevir::metin(b.nesne(), "b")), QStringLiteral("8"));
    EXPECT_EQ(Cevir::puan(Cevir::metin(b.nesne(), "c")), QString());
}

TEST(Cevir, SureKurali)
{
    struct Durum
    {
        const char *saniye, *sure, *beklenen;
    };
    // Positive seconds win: 5400 s is 90 min, "1 sa 30 dk"; 3599 s drops its leftover seconds,
    // giving "59 dk". Otherwise an H:MM:SS text is converted (0:05:00 gives "5 dk", with hours
    // shown only from one hour up). Bare digits get " dk" as they stand, so "088" is kept.
    // Anything else passes through, "100:00:00" included. Zero and negative seconds count as
    // unusable.
    const Durum durumlar[] = {
        {"5400", "", "1 sa 30 dk"},       {"1500", "", "25 dk"},          {"", "01:45:00", "1 sa 45 dk"},
        {"", "00:50:00", "50 dk"},        {"", "0:05:00", "5 dk"},        {"0", "02:00:00", "2 sa 0 dk"},
        {"", "088", "088 dk"},            {"", "256", "256 dk"},          {"", "1h 30m", "1h 30m"},
        {"", "", ""},                     {"abc", "100:00:00", "100:00:00"}, {"-5", "45", "45 dk"},
        {"3599", "", "59 dk"},            {"9120", "02:32:00", "2 sa 32 dk"},
    };
    for (const Durum &d : durumlar)
        EXPECT_EQ(Cevir::sure(QString::fromUtf8(d.saniye), QString::fromUtf8(d.sure), m), QString::fromUtf8(d.beklenen))
            << d.saniye << " / " << d.sure;
    // Translated patterns are filled the same way.
    Cevir::SureMetinleri en{QStringLiteral("{0} min"), QStringLiteral("{0} h {1} min")};
    // {0} takes the hours and {1} the minutes in the two-part pattern; 5400 s gives 1 and 30.
    EXPECT_EQ(Cevir::sure(QStringLiteral("5400"), {}, en), QStringLiteral("1 h 30 min"));
}

TEST(Cevir, YilVeTamsayi)
{
    // A four-digit year is picked out of a longer text. "98" is too short, and 2101 is rejected.
    const std::pair<const char *, const char *> yillar[] = {
        {"2008-07-16", "2008"}, {"Released in 1951, restored", "1951"}, {"1951", "1951"},
        {"98", ""},             {"", ""},                                {"2101", ""},
    };
    for (const auto &[girdi, beklenen] : yillar)
        EXPECT_EQ(Cevir::yil(QString::fromUtf8(girdi)), QString::fromUtf8(beklenen)) << girdi;
    // Only whole integers parse. "12.5", empty text and "x" all give the fallback passed as the
    // second argument.
    EXPECT_EQ(Cevir::tamsayi(QStringLiteral("1527267703"), 0), 1527267703);
    EXPECT_EQ(Cevir::tamsayi(QStringLiteral("12.5"), 7), 7);
    EXPECT_EQ(Cevir::tamsayi(QStringLiteral(""), 1), 1);
    EXPECT_EQ(Cevir::tamsayi(QStringLiteral("x"), 0), 0);
}

TEST(Cevir, KanallarOrnekCevaplardan)
{
    // A trimmed real answer holding 159 channels, some radio and some without a guide id.
    Belge b(ornek(QStringLiteral("get_live_streams.tellytv-hellraiser.trimmed.json")));
    const QList<Kanal> l = Cevir::kanallar(b.kok);
    ASSERT_EQ(l.size(), 159);
    EXPECT_EQ(l[0].sid(), QStringLiteral("112233")); // a JSON number
    EXPECT_EQ(l[0].ad(), QStringLiteral("UK: BBC Red Button 1 (SG)"));
    EXPECT_EQ(l[0].epgId(), QStringLiteral("BBCRedButton.uk"));
    EXPECT_EQ(l[0].kategoriId(), QStringLiteral("36"));
    EXPECT_FALSE(l[0].radyo());
    EXPECT_TRUE(std::any_of(l.begin(), l.end(), [](const Kanal &k) { return k.radyo(); }));
    EXPECT_TRUE(std::any_of(l.begin(), l.end(), [](const Kanal &k) { return k.epgId().isEmpty(); }));

    // A sid given as text equals the same sid given as a number; names are trimmed; a missing
    // guide id is empty; elements that are not objects are skipped.
    Belge c(R"([{"stream_id": "36011", "name": "  BBC ONE \n", "stream_type": "radio_streams"},
               {"stream_id": 36011, "name": null, "epg_channel_id": null, "category_id": 5}, 3, "x", null, []])");
    // Of the six elements, the four that are not objects (3, "x", null, []) are dropped.
    const QList<Kanal> k = Cevir::kanallar(c.kok);
    ASSERT_EQ(k.size(), 2);
    // The text "36011" and the number 36011 give equal sids.
    EXPECT_EQ(k[0].sid(), k[1].sid());
    EXPECT_EQ(k[0].ad(), QStringLiteral("BBC ONE"));
    EXPECT_TRUE(k[0].radyo());
    EXPECT_EQ(k[1].ad(), QString());
    EXPECT_EQ(k[1].epgId(), QString());
    // stream_type "radio_streams" marked the first channel as radio, and the numeric category_id 5
    // becomes the text "5".
    EXPECT_EQ(k[1].kategoriId(), QStringLiteral("5"));
}

TEST(Cevir, ArsivliKanallarVeProgramlar)
{
    // The samples' archived channels keep 2, 3 and 6 days.
    const struct
    {
        const char *dosya;
        // Maps days kept to the number of channels, where 0 means no archive.
        QMap<int, int> gunSayilari; // days -> channels
    } ornekler[] = {
        {"get_live_streams.tellytv-eternal.trimmed.json", {{0, 162}, {2, 1}, {3, 3}}},
        {"get_live_streams.tellytv-iris.trimmed.json", {{0, 131}, {6, 37}}},
        {"get_live_streams.tellytv-tnt.trimmed.json", {{0, 163}}},
    };
    for (const auto &o : ornekler) {
        Belge b(ornek(QString::fromUtf8(o.dosya)));
        QMap<int, int> sayilar;
        for (const Kanal &k : Cevir::kanallar(b.kok))
            ++sayilar[k.arsivGun()];
        EXPECT_EQ(sayilar, o.gunSayilari) << o.dosya;
    }

    // Numbers or texts; archived only with tv_archive 1 and days above 0; at most 14 days.
    Belge c(R"([{"stream_id": 1, "tv_archive": 1, "tv_archive_duration": 5},
        {"stream_id": 2, "tv_archive": "1", "tv_archive_duration": " 7 "},
        {"stream_id": 3, "tv_archive": 0, "tv_archive_duration": "3"},
        {"stream_id": 4, "tv_archive": 1, "tv_archive_duration": "gün"},
        {"stream_id": 5, "tv_archive": 1, "tv_archive_duration": 30},
        {"stream_id": 6, "tv_archive": 1, "tv_archive_duration": -2},
        {"stream_id": 7, "tv_archive": 1, "tv_archive_duration": null},
        {"stream_id": 8, "tv_archive": 2, "tv_archive_duration": 3},
        {"stream_id": 9}])");
    QList<int> gunler;
    for (const Kanal &k : Cevir::kanallar(c.kok))
        gunler.append(k.arsivGun());
    // Row by row: 5; " 7 " trimmed to 7; tv_archive 0 gives 0; "gün" is no number, 0; 30 is capped
    // at 14; -2 gives 0; null gives 0; tv_archive 2 is not 1, 0; no keys, 0.
    EXPECT_EQ(gunler, QList<int>({5, 7, 0, 0, 14, 0, 0, 0, 0}));

    // has_archive as a number or a text; absent or anything else: not said.
    const QDateTime simdi = QDateTime::currentDateTime();
    for (const char *dosya : {"get_simple_data_table.iptv-xtream-api-mock.json",
                              "get_simple_data_table.xtream_code_client-allstrings.json"}) {
        Belge b(ornek(QString::fromUtf8(dosya)));
        // Every programme of these two samples must come out with arsiv 0.
        const QList<Program> l = Cevir::epg(b.kok, simdi);
        ASSERT_FALSE(l.isEmpty()) << dosya;
        for (const Program &p : l)
            EXPECT_EQ(p.arsiv, 0) << dosya;
    }
    Belge d(R"({"epg_listings": [{"has_archive": 1}, {"has_archive": "1"}, {"has_archive": "0"}, {}, {"has_archive": "evet"}]})");
    QList<int> arsiv;
    for (const Program &p : Cevir::epg(d.kok, simdi))
        arsiv.append(p.arsiv);
    // 1 and "1" give 1 and "0" gives 0. A missing key and "evet" give -1, "not said".
    EXPECT_EQ(arsiv, QList<int>({1, 1, 0, -1, -1}));
}

TEST(Cevir, HerOrnekCevapDonusur)
{
    // Every recorded answer goes through the converter of its action without failing, and list
    // answers keep one record per object element.
    const QStringList dosyalar = QDir(QStringLiteral(VELMORA_SAMPLES_DIR)).entryList({QStringLiteral("*.json")});
    // Requiring more than 40 samples makes an empty or wrong directory fail instead of passing
    // with nothing checked.
    ASSERT_GT(dosyalar.size(), 40);
    for (const QString &ad : dosyalar) {
        Belge b(ornek(ad));
        // Counts every element of an array root and gives 0 for any other root. Equal counts below
        // therefore also require the list samples to hold only objects.
        const qsizetype nesneler = b.kok.is_array() ? qsizetype(b.kok.get_array().value().size()) : 0;
        SCOPED_TRACE(ad.toStdString());
        // Order matters. "_categories" is tested before the stream and series lists, "get_series."
        // with its dot leaves get_series_info to its own branch, and "get_s" last takes the
        // remaining guide actions. Branches without a count only require the converter not to
        // throw.
        if (ad.startsWith(QLatin1String("get_live_streams")))
            EXPECT_EQ(Cevir::kanallar(b.kok).size(), nesneler);
        else if (ad.contains(QLatin1String("_categories")))
            EXPECT_EQ(Cevir::kategoriler(b.kok).size(), nesneler);
        else if (ad.startsWith(QLatin1String("get_vod_streams")))
            EXPECT_EQ(Cevir::filmler(b.kok).size(), nesneler);
        else if (ad.startsWith(QLatin1String("get_series.")))
            EXPECT_EQ(Cevir::diziler(b.kok).size(), nesneler);
        else if (ad.startsWith(QLatin1String("get_vod_info")))
            Cevir::filmBilgi(b.kok, m);
        else if (ad.startsWith(QLatin1String("get_series_info")))
            Cevir::diziBilgi(b.kok, m);
        else if (ad.startsWith(QLatin1String("get_s")))
            Cevir::epg(b.kok, QDateTime::currentDateTime());
        else if (ad.startsWith(QLatin1String("auth")))
            EXPECT_FALSE(Cevir::hesap(b.kok).isEmpty());
    }
}

TEST(Cevir, FilmVeDiziListeleri)
{
    // rating and stream_icon are null here, so both come back empty; the film still has a
    // container extension.
    Belge f(ornek(QStringLiteral("get_vod_streams.xctv-movian-comment.one_item.json"))); // rating and icon null
    const QList<Afis> filmler = Cevir::filmler(f.kok);
    ASSERT_EQ(filmler.size(), 1);
    EXPECT_EQ(filmler[0].puan(), QString());
    EXPECT_EQ(filmler[0].resim(), QString());
    EXPECT_FALSE(filmler[0].dizi());
    EXPECT_FALSE(filmler[0].uzanti().isEmpty());

    Belge x(ornek(QStringLiteral("get_vod_streams.xcvm-docs.json"))); // added and rating are numbers
    const Afis film = Cevir::filmler(x.kok).value(0);
    EXPECT_GT(film.eklenme(), 0);
    EXPECT_EQ(film.puan(), QStringLiteral("8.5"));

    // Every series is marked as one and carries no extension.
    Belge d(ornek(QStringLiteral("get_series.tellytv-hellraiser.json")));
    const QList<Afis> diziler = Cevir::diziler(d.kok);
    ASSERT_EQ(diziler.size(), 52);
    for (const Afis &a : diziler) {
        EXPECT_TRUE(a.dizi());
        EXPECT_TRUE(a.uzanti().isEmpty());
    }
    // A numeric-looking name such as "24" stays as its text.
    EXPECT_TRUE(std::any_of(diziler.begin(), diziler.end(), [](const Afis &a) { return a.ad() == QLatin1String("24"); }));
}

TEST(Cevir, EnYeniAfisler)
{
    // 25 films with rising "added"; the 20 newest come first; names stay untrimmed; "added" null
    // falls back to last_modified.
    QByteArray json = "[";
    // Films 1 to 25 get added 1001 to 1025 and names padded with spaces. Then come film 99, whose
    // added is null, and a bare 7 that is not an object.
    for (int i = 1; i <= 25; ++i)
        json += QStringLiteral(R"({"stream_id": %1, "name": " F%1 ", "added": "%2", "stream_icon": "i%1"},)")
                    .arg(i)
                    .arg(1000 + i)
                    .toUtf8();
    json += R"({"stream_id": 99, "name": "son", "added": null, "last_modified": "5000"}, 7])";
    Belge b(json);
    const QList<Afis> l = Cevir::sonAfisler(b.kok, false);
    ASSERT_EQ(l.size(), 20);
    // Newest first: 99 leads because its last_modified 5000 exceeds 1025. Index i >= 1 then holds
    // film 26 - i, so index 19 is film 7 (added 1007) and films 1 to 6 are cut.
    EXPECT_EQ(l[0].id(), QStringLiteral("99"));
    EXPECT_EQ(l[0].eklenme(), 5000);
    EXPECT_EQ(l[1].ad(), QStringLiteral(" F25 "));
    EXPECT_EQ(l[1].resim(), QStringLiteral("i25"));
    EXPECT_EQ(l[19].id(), QStringLiteral("7"));

    // Series take their id from series_id, their picture from cover, and their date from
    // last_modified when added is absent.
    Belge d(R"([{"series_id": 3, "name": "D", "cover": "c", "last_modified": "10"}])");
    const QList<Afis> dl = Cevir::sonAfisler(d.kok, true);
    ASSERT_EQ(dl.size(), 1);
    EXPECT_TRUE(dl[0].dizi());
    EXPECT_EQ(dl[0].resim(), QStringLiteral("c"));
    EXPECT_EQ(dl[0].eklenme(), 10);

    Belge bos(R"({"user_info": {"auth": 0}})");
    // An object root yields no posters.
    EXPECT_TRUE(Cevir::sonAfisler(bos.kok, false).isEmpty());
}

TEST(Cevir, FilmBilgisi)
{
    Belge b(ornek(QStringLiteral("get_vod_info.xcvm-docs.json")));
    const Bilgi i = Cevir::filmBilgi(b.kok, m);
    EXPECT_TRUE(i.ozet.startsWith(QLatin1String("Batman raises")));
    EXPECT_EQ(i.yil, QStringLiteral("2008"));
    EXPECT_EQ(i.sure, QStringLiteral("2 sa 32 dk"));
    EXPECT_EQ(i.puan, QStringLiteral("8.5"));
    // backdrop_path is a list in this sample; its first element is used.
    EXPECT_TRUE(i.arkaPlan.startsWith(QLatin1String("http://"))); // first element of the list
    EXPECT_EQ(i.uzanti, QStringLiteral("mp4"));

    // "info" as an empty list, answers that are not objects: empty details.
    Belge bos(ornek(QStringLiteral("get_vod_info.iptv-xtream-api-mock.info_empty_list.json")));
    // An "info" that is an empty list, and an array root, both give a default Bilgi.
    EXPECT_EQ(Cevir::filmBilgi(bos.kok, m), Bilgi());
    Belge liste("[1,2]");
    EXPECT_EQ(Cevir::filmBilgi(liste.kok, m), Bilgi());

    // The first present key wins; an empty text counts as present; null does not.
    Belge k(R"({"info": {"plot": null, "description": " D ", "cast": "", "actors": "A", "year": 1999,
              "backdrop_path": "b", "cover_big": null, "cover": "c", "episode_run_time": "42"},
              "movie_data": {"container_extension": "mkv"}})");
    // plot is null, so description is taken and trimmed to "D". cast "" counts as present, so
    // actors is never read and oyuncular is empty. The number 1999 becomes "1999", and cover_big
    // null falls to cover. "42" goes through the duration rule to "42 dk", and the extension comes
    // from movie_data.
    const Bilgi j = Cevir::filmBilgi(k.kok, m);
    EXPECT_EQ(j.ozet, QStringLiteral("D"));
    EXPECT_EQ(j.oyuncular, QString());
    EXPECT_EQ(j.yil, QStringLiteral("1999"));
    EXPECT_EQ(j.arkaPlan, QStringLiteral("b"));
    EXPECT_EQ(j.resim, QStringLiteral("c"));
    EXPECT_EQ(j.sure, QStringLiteral("42 dk"));
    EXPECT_EQ(j.uzanti, QStringLiteral("mkv"));
}

TEST(Cevir, DiziBilgisi)
{
    // Episodes as an object of season lists and as a list of lists give the same seasons.
    const char *nesne = R"({"info": {"name": "S", "backdrop_path": []}, "episodes": {
        "2": [{"id": "21", "season": 2, "episode_num": "1", "title": " Bir ", "container_extension": "mkv",
               "info": {"duration_secs": "1500", "plot": " P ", "movie_image": "r"}}],
        "1": [{"id": "12", "season": "1", "episode_num": 2}, {"id": "11", "episode_num": 1, "info": []},
              {"id": "11b", "season": 1, "episode_num": 1}],
        "x": "not a list"}})";
    const char *liste = R"({"info": {"name": "S", "backdrop_path": []}, "episodes": [
        [{"id": "12", "season": "1", "episode_num": 2}, {"id": "11", "episode_num": 1, "info": []}],
        {"id": "11b", "season": 1, "episode_num": 1},
        [{"id": "21", "season": 2, "episode_num": "1", "title": " Bir ", "container_extension": "mkv",
          "info": {"duration_secs": "1500", "plot": " P ", "movie_image": "r"}}], 5]})";
    Belge a(nesne), b(liste);
    // In both shapes the non-list season "x" and the bare 5 are skipped.
    const DiziBilgi da = Cevir::diziBilgi(a.kok, m), db = Cevir::diziBilgi(b.kok, m);
    ASSERT_EQ(da.sezonNumaralari(), (QList<int>{1, 2}));
    ASSERT_EQ(db.sezonNumaralari(), (QList<int>{1, 2}));
    for (const DiziBilgi *d : {&da, &db}) {
        const QList<Bolum> s1 = d->bolumler(1);
        ASSERT_EQ(s1.size(), 3); // the episode without "season" lands in 1; equal numbers both kept
        // Within a season episodes are ordered by number, so the two episode-1 entries come before
        // id 12, which is episode 2.
        EXPECT_EQ(s1[0].no, 1);
        EXPECT_EQ(s1[1].no, 1);
        EXPECT_EQ(s1[2].id, QStringLiteral("12"));
        const Bolum &b21 = d->bolumler(2).at(0);
        EXPECT_EQ(b21.ad, QStringLiteral("Bir"));
        // duration_secs 1500 gives 25 minutes; title and plot lose their spaces.
        EXPECT_EQ(b21.sure, QStringLiteral("25 dk"));
        EXPECT_EQ(b21.ozet, QStringLiteral("P"));
        EXPECT_EQ(b21.resim, QStringLiteral("r"));
        EXPECT_EQ(b21.uzanti, QStringLiteral("mkv"));
        // A backdrop_path that is an empty list gives no background.
        EXPECT_EQ(d->bilgi.arkaPlan, QString());
    }

    Belge x(ornek(QStringLiteral("get_series_info.xcvm-docs.json")));
    const DiziBilgi dx = Cevir::diziBilgi(x.kok, m);
    EXPECT_EQ(dx.bilgi.yil, QStringLiteral("2001"));
    EXPECT_EQ(dx.bilgi.puan, QStringLiteral("7"));
    ASSERT_FALSE(dx.sezonlar.isEmpty());
    // The sample's first season starts with the episode whose id is "2".
    EXPECT_EQ(dx.sezonlar.first().first().id, QStringLiteral("2"));

    Belge yok(ornek(QStringLiteral("get_series_info.iptv-xtream-api-mock.not_found.json")));
    // The not-found sample has no seasons, and a text root gives a default DiziBilgi.
    EXPECT_TRUE(Cevir::diziBilgi(yok.kok, m).sezonlar.isEmpty());
    Belge metin(R"("x")");
    EXPECT_EQ(Cevir::diziBilgi(metin.kok, m), DiziBilgi());
}

TEST(Cevir, RehberGirdileri)
{
    const QDateTime simdi = QDateTime::currentDateTime();
    Belge b(ornek(QStringLiteral("get_short_epg.iptv-xtream-api-mock.json")));
    const QList<Program> l = Cevir::epg(b.kok, simdi);
    ASSERT_FALSE(l.isEmpty());
    EXPECT_EQ(l[0].ad, QStringLiteral("fake programme"));
    EXPECT_EQ(l[0].aciklama, QStringLiteral("fake description"));
    // Start and end come from the epoch timestamps.
    EXPECT_EQ(l[0].bas, QDateTime::fromSecsSinceEpoch(1741010222));
    EXPECT_EQ(l[0].bit, QDateTime::fromSecsSinceEpoch(1741012393));

    // Not Base64 / not UTF-8 after decoding: unchanged. Date texts without timestamps are read as
    // local time; nothing usable gives the moment of reading.
    Belge c(R"({"epg_listings": [
        {"title": "Haberler!", "description": "/w==", "start": "2025-03-03 13:57:02", "end": "2025-03-03T14:30:00Z"},
        {"title": "SGVsbG8=", "description": null}, 4]})");
    const QList<Program> k = Cevir::epg(c.kok, simdi);
    ASSERT_EQ(k.size(), 2);
    EXPECT_EQ(k[0].ad, QStringLiteral("Haberler!"));
    EXPECT_EQ(k[0].aciklama, QStringLiteral("/w=="));
    // A start with no zone is local time, and the end's trailing Z makes it UTC.
    EXPECT_EQ(k[0].bas, QDateTime(QDate(2025, 3, 3), QTime(13, 57, 2)));
    EXPECT_EQ(k[0].bit, QDateTime(QDate(2025, 3, 3), QTime(14, 30), Qt::UTC));
    EXPECT_EQ(k[1].ad, QStringLiteral("Hello"));
    // The entry has neither start nor end, so both take the passed moment simdi.
    EXPECT_EQ(k[1].bas, simdi);
    EXPECT_EQ(k[1].bit, simdi);

    // An object under epg_listings, an empty array root and an object without the key all give no
    // programmes.
    for (const char *bos : {R"({"epg_listings": {}})", R"([])", R"({"x": 1})"}) {
        Belge e(bos);
        EXPECT_TRUE(Cevir::epg(e.kok, simdi).isEmpty()) << bos;
    }
}

TEST(Cevir, RehberMetniYalnizcaGecerliBase64IseCozulur)
{
    // Guide titles and descriptions are Base64 on most servers and plain text on some: decoded only
    // when padded standard Base64 that gives UTF-8 text without control characters (tab and line
    // feed allowed); anything else is shown as it came.
    const struct
    {
        const char *ne, *girdi, *beklenen;
    } durumlar[] = {
        {"padded, two '='", "R8O8bmRlbQ==", "Gündem"},
        {"padded, one '='", "SGFiZXI=", "Haber"},
        {"no padding needed", "U2luZW1h", "Sinema"},
        {"tab and line feed kept", "U2F0xLFyIDEKU2F0xLFyCTI=", "Satır 1\nSatır\t2"},
        {"plain word (length not a multiple of 4)", "Sinema", "Sinema"},
        {"plain words", "Haber 24", "Haber 24"},
        {"plain text outside Latin-1", "Gündem", "Gündem"},
        {"Base64 without its padding", "SGFiZXI", "SGFiZXI"},
        {"decodes to invalid UTF-8", "/w==", "/w=="},
        {"plain word decoding to invalid UTF-8", "Spor", "Spor"},
        {"decodes to a control character", "YQFi", "YQFi"},
        {"plain word decoding to a control character", "Film", "Film"},
        {"decodes to a carriage return", "YQ0KYg==", "YQ0KYg=="},
        {"decodes to a C1 control character", "woV4", "woV4"},
        {"'=' inside", "SG=sbG8=", "SG=sbG8="},
        {"three '='", "S===", "S==="},
        {"only padding", "====", "===="},
        {"white space inside", "SGFi ZXI=", "SGFi ZXI="},
        {"URL-safe alphabet", "-_8=", "-_8="},
        {"empty", "", ""},
    };
    // The inputs hold no '"' or '\', so they can be pasted into the JSON text unescaped.
    QByteArray liste = R"({"epg_listings": [)";
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ne);
        EXPECT_EQ(Cevir::coz(QString::fromUtf8(d.girdi)), QString::fromUtf8(d.beklenen));
        // Puts a comma before every entry except the first, found by comparing the row's address
        // with the array's start.
        if (&d != durumlar)
            liste += ',';
        liste += R"({"title":")" + QByteArray(d.girdi) + R"(","description":")" + QByteArray(d.girdi) + R"("})";
    }
    // The same through a guide answer, for titles and descriptions alike.
    Belge b(liste + "]}");
    const QList<Program> l = Cevir::epg(b.kok, QDateTime::currentDateTime());
    // One object per row in order, so l[i] is checked against durumlar[i].
    ASSERT_EQ(l.size(), qsizetype(std::size(durumlar)));
    for (qsizetype i = 0; i < l.size(); ++i) {
        SCOPED_TRACE(durumlar[i].ne);
        EXPECT_EQ(l[i].ad, QString::fromUtf8(durumlar[i].beklenen));
        EXPECT_EQ(l[i].aciklama, QString::fromUtf8(durumlar[i].beklenen));
    }
}

TEST(Cevir, HesapBilgisi)
{
    Belge b(ornek(QStringLiteral("auth.tellytv-hellraiser.json")));
    const QVariantMap h = Cevir::hesap(b.kok);
    EXPECT_FALSE(h.value(QStringLiteral("exp_date")).toString().isEmpty());
    EXPECT_EQ(h.value(QStringLiteral("is_trial")).toString(), QStringLiteral("0"));
    Belge c(R"({"user_info": [1]})");
    // A user_info that is a list gives an empty map, and so does an array root.
    EXPECT_TRUE(Cevir::hesap(c.kok).isEmpty());
    Belge d(R"([{"user_info": {}}])");
    EXPECT_TRUE(Cevir::hesap(d.kok).isEmpty());
}

TEST(Cevir, BozukGovdeler)
{
    // Malformed UTF-8 is replaced, the rest of the answer survives.
    Belge b(QByteArray("[{\"stream_id\": 1, \"name\": \"A\xff\xfe" "B\"}]"));
    const QList<Kanal> l = Cevir::kanallar(b.kok);
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].ad(), QStringLiteral("A\uFFFD\uFFFDB"));

    // An empty body, a truncated one, HTML and a trailing comma must each raise IcerikHatasi of
    // type Bozuk with a message.
    for (const char *bozuk : {"", "[{\"stream_id\": 1", "<html>oops</html>", "[1,]"}) {
        simdjson::dom::parser p;
        try {
            Cevir::ayristir(p, QByteArray(bozuk));
            ADD_FAILURE() << "parsed: " << bozuk;
        } catch (const IcerikHatasi &h) {
            EXPECT_EQ(h.tur(), IcerikHatasi::Tur::Bozuk);
            EXPECT_FALSE(h.metin().isEmpty());
        }
    }
}

// A byte order mark before the answer, and numbers that fit no 64-bit integer or double: the
// answer is read, such a number becomes its text, and nothing else changes.
TEST(Cevir, BomVeSigmayanSayilar)
{
    // The byte order mark is skipped. 99999999999999999999 exceeds the unsigned 64-bit range,
    // -9223372036854775809 is below the signed range, and 1e400 overflows a double, so each comes
    // back as its source text. The exact limits 18446744073709551615 and -9223372036854775808
    // still read as numbers.
    const std::pair<QByteArray, const char *> durumlar[] = {
        {"\xEF\xBB\xBF{\"v\": 5}", "5"},
        {"{\"v\": 99999999999999999999}", "99999999999999999999"},
        {"{\"v\": -9223372036854775809}", "-9223372036854775809"},
        {"{\"v\": 1e400}", "1e400"},
        {"{\"v\": -2.5E+999, \"w\": \"99999999999999999999\"}", "-2.5E+999"},
        {"\xEF\xBB\xBF{\"a\": [1e999], \"v\": 18446744073709551615}", "18446744073709551615"},
        {"{\"a\": \"x\\\" 1e999\", \"b\": 1e999, \"v\": -9223372036854775808}", "-9223372036854775808"},
        {"{\"a\": 1e-400, \"b\": 99999999999999999999, \"v\": 0.5}", "0.5"},
    };
    for (const auto &[json, beklenen] : durumlar) {
        Belge b(json);
        EXPECT_EQ(Cevir::metin(b.nesne(), "v"), QString::fromUtf8(beklenen)) << json.constData();
    }
    // Texts keep what they hold, even a number too large beside a real one.
    Belge metinler(QByteArray("{\"a\": \"x\\\" 1e999\", \"b\": 1e999}"));
    // The escaped quote is unescaped, and the "1e999" inside the string stays text.
    EXPECT_EQ(Cevir::metin(metinler.nesne(), "a"), QStringLiteral("x\" 1e999"));
    EXPECT_EQ(Cevir::metin(metinler.nesne(), "b"), QStringLiteral("1e999"));

    // One such number in a member nobody reads no longer fails the whole list.
    Belge liste(QByteArray("\xEF\xBB\xBF[{\"stream_id\": 1, \"name\": \"A\", \"added\": 123456789012345678901234},"
                           " {\"stream_id\": 2, \"name\": \"B\", \"added\": \"1700000000\"}]"));
    // The 24-digit added in the first object is never read by the channel converter, and both
    // channels are still converted.
    const QList<Kanal> l = Cevir::kanallar(liste.kok);
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].ad(), QStringLiteral("A"));
    EXPECT_EQ(l[1].sid(), QStringLiteral("2"));

    // A malformed number is still a malformed body.
    simdjson::dom::parser p;
    // "1.e5x" is not an out-of-range number but malformed JSON, so the parse still fails.
    EXPECT_THROW(Cevir::ayristir(p, QByteArray("[1.e5x]")), IcerikHatasi);
}

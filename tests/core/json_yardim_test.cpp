// The one reading of small JSON documents (panel answers, stored settings and lists): a member
// read as text, a member looked up, the byte order mark, parsing (hostile shapes included: deep
// nesting, tens of thousands of members, repeated names) and writing.
#include "json_yardim.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

using JsonYardim::Json;

TEST(JsonYardim, MetinReadsTextsAndNumbersAndNothingElse)
{
    // Covers each number kind: 18446744073709551615 is the largest unsigned 64-bit value, 2.0 is a
    // float with no fraction, and 1e300 is too large for any integer.
    const Json belge = JsonYardim::ayristir(R"({"metin":"Gündem","bos":"","tam":42,"eksi":-7,"buyuk":18446744073709551615,)"
                                            R"("kesir":1.5,"tamKesir":2.0,"ondalik":0.1,"us":1e300,"yok":null,)"
                                            R"("evet":true,"hayir":false,"dizi":[1,"a"],"nesne":{"a":1}})");
    ASSERT_TRUE(belge.is_object());
    // Each entry is a member name and the text metin must give for it.
    const struct
    {
        const char *uye, *beklenen;
    } durumlar[] = {
        {"metin", "Gündem"},
        {"bos", ""},
        // A number where a text is expected is read as its JSON text.
        {"tam", "42"},
        {"eksi", "-7"},
        {"buyuk", "18446744073709551615"},
        {"kesir", "1.5"},
        {"tamKesir", "2.0"},
        {"ondalik", "0.1"},
        {"us", "1e+300"},
        // Null, absence and every other kind are empty: never JSON text on the screen.
        {"yok", ""},
        {"eksik", ""},
        {"evet", ""},
        {"hayir", ""},
        {"dizi", ""},
        {"nesne", ""},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.uye);
        // Reading by member name and reading the looked-up member must agree, so both paths give
        // the same text.
        EXPECT_EQ(JsonYardim::metin(belge, d.uye), QString::fromUtf8(d.beklenen));
        EXPECT_EQ(JsonYardim::metin(JsonYardim::uye(belge, d.uye)), QString::fromUtf8(d.beklenen));
    }
}

TEST(JsonYardim, UyeIsNullWhenAbsentOrNotAnObject)
{
    // "n" holds an explicit null, while "x" is absent; uye must treat the two alike.
    const Json nesne = Json::parse(R"({"a":{"b":3},"n":null})");
    EXPECT_EQ(JsonYardim::uye(nesne, "a"), Json::parse(R"({"b":3})"));
    EXPECT_EQ(JsonYardim::uye(JsonYardim::uye(nesne, "a"), "b"), Json(3));
    EXPECT_TRUE(JsonYardim::uye(nesne, "n").is_null());
    EXPECT_TRUE(JsonYardim::uye(nesne, "x").is_null());
    // Looked up in whatever came instead of an object: null, never an exception.
    for (const Json &baska : {Json(), Json(5), Json("a"), Json::parse(R"([{"a":1}])"), Json(true)}) {
        SCOPED_TRACE(baska.dump());
        // A value that is not an object gives null rather than throwing, and metin then gives an
        // empty QString.
        EXPECT_TRUE(JsonYardim::uye(baska, "a").is_null());
        EXPECT_EQ(JsonYardim::metin(baska, "a"), QString());
    }
}

TEST(JsonYardim, ByteOrderMarkAndParsing)
{
    const struct
    {
        const char *ne;
        // govde is the input and bomsuz the bytes that bomsuz() must leave.
        std::string_view govde, bomsuz;
    } bomlar[] = {
        {"mark and JSON", "\xEF\xBB\xBF{}", "{}"},
        {"no mark", "{}", "{}"},
        {"only the mark", "\xEF\xBB\xBF", ""},
        {"empty", "", ""},
        {"two marks: one taken", "\xEF\xBB\xBF\xEF\xBB\xBF[]", "\xEF\xBB\xBF[]"},
        {"part of a mark stays", "\xEF\xBB{}", "\xEF\xBB{}"},
        {"a mark later stays", " \xEF\xBB\xBF", " \xEF\xBB\xBF"},
    };
    for (const auto &d : bomlar) {
        SCOPED_TRACE(d.ne);
        // Only one whole UTF-8 mark (EF BB BF) at the very start is removed; a partial mark, or a
        // mark after a space, stays.
        EXPECT_EQ(JsonYardim::bomsuz(d.govde), d.bomsuz);
    }

    // The mark is removed before parsing, and the literal "null" parses to a null value, not a
    // discarded one.
    EXPECT_EQ(JsonYardim::ayristir("\xEF\xBB\xBF{\"durum\":\"ok\"}"), Json::parse(R"({"durum":"ok"})"));
    EXPECT_TRUE(JsonYardim::ayristir("null").is_null());
    // HTML, a cut-off object, a 0xFF byte inside a string, empty input and a bare mark are all
    // discarded rather than thrown.
    for (const QByteArray bozuk : {QByteArray("<html>"), QByteArray("{\"a\":"), QByteArray("{\"a\":\"\xFF\"}"),
                                   QByteArray(), QByteArray("\xEF\xBB\xBF")}) {
        SCOPED_TRACE(bozuk.toStdString());
        EXPECT_TRUE(JsonYardim::ayristir(bozuk).is_discarded());
    }
}

TEST(JsonYardim, YaziIsCompactKeepsOrderAndReplacesBadUtf8)
{
    Json j;
    j["z"] = 80.0;
    j["a"] = Json::array({1, "iki"});
    j["k"] = std::string("a\xFF" "b");
    // Insertion order is kept ("z" before "a"), 80.0 stays a float written as 80.0, and the byte
    // 0xFF is replaced by U+FFFD.
    EXPECT_EQ(JsonYardim::yazi(j), QStringLiteral(u"{\"z\":80.0,\"a\":[1,\"iki\"],\"k\":\"a\uFFFDb\"}"));
    EXPECT_EQ(JsonYardim::yazi(Json()), QStringLiteral("null"));
}

// Writes derinlik copies of ac, then ortasi, then derinlik copies of kapa: ic(2, "[", "1", "]")
// gives "[[1]]".
std::string ic(int derinlik, std::string_view ac, std::string_view ortasi, std::string_view kapa)
{
    std::string s;
    // Reserves the exact final length, so building 100 000 levels does not reallocate.
    s.reserve(size_t(derinlik) * (ac.size() + kapa.size()) + ortasi.size());
    for (int i = 0; i < derinlik; ++i)
        s += ac;
    s += ortasi;
    for (int i = 0; i < derinlik; ++i)
        s += kapa;
    return s;
}

QByteArrayView gorunum(const std::string &s)
{
    // Wraps the string's bytes without copying, so the string must outlive the view.
    return QByteArrayView(s.data(), qsizetype(s.size()));
}

TEST(JsonYardim, DeeperThanTheLimitIsNotReadWithoutRecursion)
{
    // Every case below is sized for a limit of 64.
    ASSERT_EQ(JsonYardim::derinlikSiniri, 64);
    const struct
    {
        const char *ne;
        std::string govde;
        // okunur means parsing must succeed and equal nlohmann's own parse; otherwise the result
        // must be discarded.
        bool okunur;
    } durumlar[] = {
        {"lists 64 deep", ic(64, "[", "1", "]"), true},
        {"lists 65 deep", ic(65, "[", "1", "]"), false},
        {"objects and lists 64 deep", ic(32, "{\"a\":[", "null", "]}"), true},
        {"objects and lists 66 deep", ic(33, "{\"a\":[", "null", "]}"), false},
        {"a message text 10 000 deep (20 kB)",
         R"({"durum":"ok","mesajlar":[{"id":1,"metin":)" + ic(10000, "[", "", "]") + "}]}", false},
        {"100 000 deep (200 kB)", ic(100000, "[", "", "]"), false},
        {"100 000 deep objects", ic(100000, "{\"a\":", "1", "}"), false},
        {"100 000 unclosed", ic(100000, "[", "", ""), false},
        // Brackets inside texts are text.
        {"brackets in a text", "{\"t\":\"" + ic(100000, "[{", "", "}]") + "\"}", true},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ne);
        const Json j = JsonYardim::ayristir(gorunum(d.govde));
        // The 10 000 to 100 000 level cases must come back discarded rather than being parsed
        // level by level.
        EXPECT_EQ(!j.is_discarded(), d.okunur);
        if (d.okunur)
            EXPECT_EQ(j, Json::parse(d.govde));
    }
}

TEST(JsonYardim, ManyMembersKeepTheirOrderAndARepeatedNameKeepsItsLastValue)
{
    // 40 000 members (the size that took seconds on the UI thread), the answer's own first.
    std::string cok = R"({"durum":"ok","mesajlar":[{"id":7,"metin":"ilk","metin":"son"}])";
    for (int i = 0; i < 40000; ++i)
        cok += ",\"k" + std::to_string(i) + "\":" + std::to_string(i);
    cok += R"(,"durum":"hâlâ ok"})";
    // Each "k" member is appended as text, so this builds 40 000 distinct members before the
    // closing repeat of "durum".
    const Json j = JsonYardim::ayristir(gorunum(cok));
    ASSERT_TRUE(j.is_object());
    // This is 40 000 "k" members plus "durum" and "mesajlar"; the repeated "durum" adds no member.
    ASSERT_EQ(j.size(), 40002u);
    // "durum" keeps its first position although its later value wins.
    EXPECT_EQ(j.begin().key(), "durum");
    EXPECT_EQ(JsonYardim::metin(j, "durum"), QStringLiteral("hâlâ ok"));
    // "k0" is third, after "durum" and "mesajlar".
    EXPECT_EQ(std::next(j.begin(), 2).key(), "k0");
    EXPECT_EQ(j.back(), Json(39999));
    EXPECT_EQ(JsonYardim::metin(JsonYardim::uye(j, "mesajlar").at(0), "metin"), QStringLiteral("son"));
    EXPECT_EQ(j, Json::parse(cok));

    // Read as nlohmann's own parser reads them, small objects and big ones alike.
    std::string tekrarli = "{";
    for (int i = 0; i < 100; ++i)
        tekrarli += "\"a" + std::to_string(i % 30) + "\":" + std::to_string(i) + ",";
    tekrarli += R"("z":{"y":1,"y":[2],"x":3,"y":{}}})";
    // Repeated names, repeats nested inside objects and arrays, empty names and an empty object
    // must all match nlohmann's parse, both as values and as written text.
    for (const std::string &belge : {tekrarli, std::string(R"({"a":1,"b":2,"a":3})"),
                                     std::string(R"([{"q":[],"q":{"r":1,"r":2}},{"":0,"":1}])"), std::string("{}")}) {
        SCOPED_TRACE(belge.substr(0, 60));
        EXPECT_EQ(JsonYardim::ayristir(gorunum(belge)), Json::parse(belge));
        EXPECT_EQ(JsonYardim::yazi(JsonYardim::ayristir(gorunum(belge))), JsonYardim::yazi(Json::parse(belge)));
    }
}

} // namespace

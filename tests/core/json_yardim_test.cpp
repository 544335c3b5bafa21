// The one reading of small JSON documents (panel answers, stored settings and lists): a member
// read as text, a member looked up, the byte order mark, parsing and writing.
#include "json_yardim.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

using JsonYardim::Json;

TEST(JsonYardim, MetinReadsTextsAndNumbersAndNothingElse)
{
    const Json belge = JsonYardim::ayristir(R"({"metin":"Gündem","bos":"","tam":42,"eksi":-7,"buyuk":18446744073709551615,)"
                                            R"("kesir":1.5,"tamKesir":2.0,"ondalik":0.1,"us":1e300,"yok":null,)"
                                            R"("evet":true,"hayir":false,"dizi":[1,"a"],"nesne":{"a":1}})");
    ASSERT_TRUE(belge.is_object());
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
        EXPECT_EQ(JsonYardim::metin(belge, d.uye), QString::fromUtf8(d.beklenen));
        EXPECT_EQ(JsonYardim::metin(JsonYardim::uye(belge, d.uye)), QString::fromUtf8(d.beklenen));
    }
}

TEST(JsonYardim, UyeIsNullWhenAbsentOrNotAnObject)
{
    const Json nesne = Json::parse(R"({"a":{"b":3},"n":null})");
    EXPECT_EQ(JsonYardim::uye(nesne, "a"), Json::parse(R"({"b":3})"));
    EXPECT_EQ(JsonYardim::uye(JsonYardim::uye(nesne, "a"), "b"), Json(3));
    EXPECT_TRUE(JsonYardim::uye(nesne, "n").is_null());
    EXPECT_TRUE(JsonYardim::uye(nesne, "x").is_null());
    // Looked up in whatever came instead of an object: null, never an exception.
    for (const Json &baska : {Json(), Json(5), Json("a"), Json::parse(R"([{"a":1}])"), Json(true)}) {
        SCOPED_TRACE(baska.dump());
        EXPECT_TRUE(JsonYardim::uye(baska, "a").is_null());
        EXPECT_EQ(JsonYardim::metin(baska, "a"), QString());
    }
}

TEST(JsonYardim, ByteOrderMarkAndParsing)
{
    const struct
    {
        const char *ne;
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
        EXPECT_EQ(JsonYardim::bomsuz(d.govde), d.bomsuz);
    }

    EXPECT_EQ(JsonYardim::ayristir("\xEF\xBB\xBF{\"durum\":\"ok\"}"), Json::parse(R"({"durum":"ok"})"));
    EXPECT_TRUE(JsonYardim::ayristir("null").is_null());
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
    EXPECT_EQ(JsonYardim::yazi(j), QStringLiteral(u"{\"z\":80.0,\"a\":[1,\"iki\"],\"k\":\"a\uFFFDb\"}"));
    EXPECT_EQ(JsonYardim::yazi(Json()), QStringLiteral("null"));
}

} // namespace

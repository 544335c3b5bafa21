// Big list answers are read a slice of elements at a time, cut without parsing. Whatever the cut
// meets (strings holding brackets, commas and escaped quotes, nested values, odd elements, broken
// text), the records, or the error, must be those of the whole body parsed at once.
#include "icerik_hatasi.h"
#include "json_cevir.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>

#include <gtest/gtest.h>

namespace {

// Every list conversion of one body, or the error each one gave.
struct Donusumler
{
    QList<Kanal> kanallar;
    QList<Afis> filmler, diziler, sonFilmler, sonDiziler;
    QStringList hatalar;

    bool operator==(const Donusumler &) const = default;
};

template <typename T, typename F>
QList<T> hataylaOku(F f, QStringList &hatalar)
{
    try {
        return f();
    } catch (const IcerikHatasi &h) {
        EXPECT_EQ(h.tur(), IcerikHatasi::Tur::Bozuk);
        hatalar.append(h.metin());
        return {};
    }
}

Donusumler butunOkunan(const QByteArray &govde)
{
    Donusumler d;
    const auto oku = [&](auto cevir) {
        simdjson::dom::parser p;
        return cevir(Cevir::ayristir(p, govde));
    };
    d.kanallar = hataylaOku<Kanal>([&] { return oku(&Cevir::kanallar); }, d.hatalar);
    d.filmler = hataylaOku<Afis>([&] { return oku(&Cevir::filmler); }, d.hatalar);
    d.diziler = hataylaOku<Afis>([&] { return oku(&Cevir::diziler); }, d.hatalar);
    d.sonFilmler = hataylaOku<Afis>([&] { return oku([](Cevir::Eleman e) { return Cevir::sonAfisler(e, false); }); },
                                    d.hatalar);
    d.sonDiziler = hataylaOku<Afis>([&] { return oku([](Cevir::Eleman e) { return Cevir::sonAfisler(e, true); }); },
                                    d.hatalar);
    return d;
}

Donusumler dilimliOkunan(const QByteArray &govde, qsizetype dilim)
{
    using namespace Cevir::Dilimli;
    Donusumler d;
    d.kanallar = hataylaOku<Kanal>([&] { return kanallar(govde, dilim); }, d.hatalar);
    d.filmler = hataylaOku<Afis>([&] { return filmler(govde, dilim); }, d.hatalar);
    d.diziler = hataylaOku<Afis>([&] { return diziler(govde, dilim); }, d.hatalar);
    d.sonFilmler = hataylaOku<Afis>([&] { return sonAfisler(govde, false, dilim); }, d.hatalar);
    d.sonDiziler = hataylaOku<Afis>([&] { return sonAfisler(govde, true, dilim); }, d.hatalar);
    return d;
}

// Counts the notes that a list had to be read whole after all: a list that is JSON never should,
// or the slices bring nothing.
class ButunOkumalar
{
public:
    ButunOkumalar() { _onceki = qInstallMessageHandler(&yakala); }
    ~ButunOkumalar() { qInstallMessageHandler(_onceki); }
    int sayi() const { return _sayi; }

private:
    static void yakala(QtMsgType, const QMessageLogContext &baglam, const QString &)
    {
        if (baglam.category && QByteArrayView(baglam.category) == "velmora.content.slices")
            ++_sayi;
    }
    QtMessageHandler _onceki;
    static inline int _sayi = 0;
};

// The body read whole and read in slices of every size given (1: each element its own slice).
// A body that is a list and is JSON must have been read in slices.
void ayniOkunur(const QByteArray &govde, std::initializer_list<qsizetype> dilimler = {1, 2, 5, 64, 4096,
                                                                                      Cevir::Dilimli::dilimBayt})
{
    const Donusumler beklenen = butunOkunan(govde);
    const QByteArray bom = "\xEF\xBB\xBF";
    const bool dilimlenmeli =
        beklenen.hatalar.isEmpty() && (govde.startsWith(bom) ? govde.mid(3) : govde).trimmed().startsWith('[');
    for (const qsizetype dilim : dilimler) {
        const ButunOkumalar butun;
        const int once = butun.sayi();
        const Donusumler d = dilimliOkunan(govde, dilim);
        if (dilimlenmeli)
            EXPECT_EQ(butun.sayi(), once) << "read whole, slice " << dilim << ": " << govde.left(200).constData();
        EXPECT_EQ(d.hatalar, beklenen.hatalar) << "slice " << dilim << ": " << govde.left(200).constData();
        EXPECT_TRUE(d == beklenen) << "slice " << dilim << ": " << govde.left(200).constData();
    }
}

} // namespace

TEST(DilimliCevir, OrnekCevaplarAyniOkunur)
{
    const QStringList dosyalar = QDir(QStringLiteral(VELMORA_SAMPLES_DIR))
                                     .entryList({QStringLiteral("get_live_streams*"), QStringLiteral("get_vod_streams*"),
                                                 QStringLiteral("get_series.*")});
    ASSERT_GT(dosyalar.size(), 15);
    for (const QString &ad : dosyalar) {
        SCOPED_TRACE(ad.toStdString());
        QFile f(QStringLiteral(VELMORA_SAMPLES_DIR) + QLatin1Char('/') + ad);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray govde = f.readAll();
        ayniOkunur(govde);
        // Not an empty comparison: the lists do hold records.
        if (govde.trimmed().startsWith('[') && govde.size() > 10)
            EXPECT_FALSE(Cevir::Dilimli::kanallar(govde, 1).isEmpty());
    }
}

TEST(DilimliCevir, TuhafBicimlerAyniOkunur)
{
    const char *const govdeler[] = {
        // Numbers given as texts and texts as numbers, nulls, missing members, fractions.
        R"([{"stream_id": "36011", "name": "  A \n", "stream_type": "radio_streams", "added": "1700000000"},
            {"stream_id": 36011, "name": null, "epg_channel_id": null, "category_id": 5, "added": 1700000000},
            {"series_id": 7.0, "name": 12, "rating": 8.0, "last_modified": "17e2"}, {}, {"rating": "7.25", "added": null}])",
        // Elements that are not objects, nested values with brackets and commas inside.
        R"([3, "x", null, [], [[1, 2], {"a": "]"}], true, -0.5e3,
            {"stream_id": 1, "backdrop_path": ["a,b", "c]"], "info": {"x": [1, {"y": "},{"}]}, "name": "N"}])",
        // Strings holding quotes, backslashes, brackets and commas, and escaped keys.
        R"([{"name": "a\"],[{\"", "stream_id": "\\"}, {"name": "\\\\\"\\", "stream_icon": "http:\/\/x\/y.png"},
            {"stream\u005fid": 9, "name": "\u00c7ocuk \ud83d\ude00", "category_id": "{[,]}"}])",
        // Equal ages across the cut (the newest keep their order), duplicate members.
        R"([{"stream_id": 1, "added": "5", "name": "a"}, {"stream_id": 2, "added": "5"}, {"stream_id": 3, "added": "5"},
            {"stream_id": 4, "added": "9", "added": "1"}, {"series_id": 5, "last_modified": "5"}, {"stream_id": 6}])",
        // Numbers too large for any type, beside ordinary ones.
        R"([{"stream_id": 1, "added": 123456789012345678901234, "rating": 1e999},
            {"stream_id": 99999999999999999999, "name": "B", "added": "1700000000"}])",
        // White space everywhere it may be, an empty list, a list holding one empty list.
        "\r\n\t [ \n{ \"stream_id\" : 1 } \t,\r\n { \"stream_id\" : 2 }\n ] \n\t",
        "[]",
        " [ ] ",
        "[[]]",
        // A root that is not a list gives no records.
        R"({"user_info": {"auth": 0}})",
        R"("[1, 2]")",
        "17",
    };
    for (const char *g : govdeler)
        ayniOkunur(QByteArray(g));

    // A byte order mark; malformed UTF-8 in a text is replaced.
    ayniOkunur(QByteArray("\xEF\xBB\xBF[{\"stream_id\": 1, \"name\": \"x\"}, {\"stream_id\": 2}]"));
    ayniOkunur(QByteArray("[{\"stream_id\": 1, \"name\": \"A\xff\xfe" "B\"}, {\"stream_id\": 2, \"name\": \"\xc3\"}]"));
}

TEST(DilimliCevir, BozukGovdeAyniHatayiVerir)
{
    const char *const bozuklar[] = {
        "", "[", "[{\"stream_id\": 1", "[1,]", "[1, ]", "[1,,2]", "[,1]", "[{}}", "[{]}", "[{} {}]", "[{}]x",
        "[{}],", "[{}]]", "<html>oops</html>", "[\"a]", "[{\"a\": \"\\\"}]", "[{\"a\" 1}]", "[1.e5x]",
        "[{\"a\": \"\x01\"}]", "[{\"a\": tru}]", "[{}, {\"a\": [1, 2}]",
    };
    for (const char *g : bozuklar) {
        const QByteArray govde(g);
        ayniOkunur(govde);
        EXPECT_EQ(butunOkunan(govde).hatalar.size(), 5) << g; // every conversion failed
    }
}

// Long enough for several slices of the real size, with one odd element in the middle.
TEST(DilimliCevir, UzunListeninOrtasindakiTuhafOge)
{
    const auto liste = [](const QByteArray &orta) {
        QByteArray g = "[";
        for (int i = 0; i < 6000; ++i) {
            if (i == 3000)
                g += orta + ',';
            g += QStringLiteral(R"({"num": %1, "name": "Kanal %1 HD", "stream_type": "live", "stream_id": %1, )"
                                R"("stream_icon": "http:\/\/logo.example\/%1.png", "epg_channel_id": "k%1.uk", )"
                                R"("added": "%2", "category_id": "%3", "rating": "6.5"},)")
                     .arg(i)
                     .arg(1700000000 + i % 40)
                     .arg(i % 50)
                     .toUtf8();
        }
        g.chop(1);
        return g + ']';
    };
    const QByteArray ortalar[] = {
        "7",
        "null",
        R"({"stream_id": "x", "name": "\"],[{\"\\", "info": {"a": [1, {"b": "]},"}]}})",
        "{\"stream_id\": 1, \"name\": \"A\xff" "B\", \"added\": 123456789012345678901234}",
        R"({"stream_id": 5, "added": "1700000039", "name": "tie"})",
    };
    for (const QByteArray &orta : ortalar) {
        const QByteArray g = liste(orta);
        ASSERT_GT(g.size(), 3 * Cevir::Dilimli::dilimBayt);
        ayniOkunur(g, {1000, Cevir::Dilimli::dilimBayt});
    }
    // A broken element in the middle fails the whole list, as it always did.
    const QByteArray bozuk = liste(R"({"stream_id": 1, "name" "x"})");
    EXPECT_THROW(Cevir::Dilimli::kanallar(bozuk), IcerikHatasi);
    ayniOkunur(bozuk, {1000, Cevir::Dilimli::dilimBayt});
}

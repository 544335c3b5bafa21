// velmora-probe: asks a content server through the application's own client and catalogue and
// prints what they made of the answers, as one JSON document on stdout.
//
//   velmora-probe --server URL --username U --password P COMMAND [ARG]
//
// COMMAND: catalogue | films | series | film ID | series ID | epg SID | epg-full SID
// A failed load prints the error text on stderr and exits with 1; wrong usage exits with 2.
// The password may come from VELMORA_PROBE_PASSWORD instead of the command line.
#include "veri.h"
#include "xtream.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <nlohmann/json.hpp>
#include <qcorotask.h>

#include <cstdio>
#include <iostream>

using Json = nlohmann::ordered_json;

namespace {

// Converts through QString::toStdString, which produces UTF-8, so non-ASCII names reach the JSON
// unchanged.
std::string u8(const QString &s)
{
    return s.toStdString();
}

// Shifts the time to the machine's local zone before formatting it as ISO 8601, so printed times
// match the local clock and not UTC.
std::string zaman(const QDateTime &t)
{
    return u8(t.toLocalTime().toString(Qt::ISODate));
}

// Maps a QVariant by its type id, recursing into lists and maps. Any type not listed, such as UInt
// or Float, falls to the default branch and is printed as its toString text.
Json json(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return nullptr;
    case QMetaType::Bool:
        return v.toBool();
    case QMetaType::LongLong:
    case QMetaType::Int:
        return v.toLongLong();
    case QMetaType::ULongLong:
        return v.toULongLong();
    case QMetaType::Double:
        return v.toDouble();
    case QMetaType::QVariantList: {
        Json l = Json::array();
        for (const QVariant &x : v.toList())
            l.push_back(json(x));
        return l;
    }
    case QMetaType::QVariantMap: {
        Json o = Json::object();
        const QVariantMap m = v.toMap();
        // QVariantMap iterates in key order, and ordered_json keeps insertion order, so the
        // printed object's keys come out sorted.
        for (auto it = m.begin(); it != m.end(); ++it)
            o[u8(it.key())] = json(it.value());
        return o;
    }
    default:
        return u8(v.toString());
    }
}

Json json(const Kategori &k)
{
    return {{"id", u8(k.id)}, {"ad", u8(k.ad)}};
}

Json json(const Kanal &k)
{
    return {{"sid", u8(k.sid())},       {"ad", u8(k.ad())},       {"logo", u8(k.logo())},
            {"kategoriId", u8(k.kategoriId())}, {"epgId", u8(k.epgId())}, {"radyo", k.radyo()}};
}

Json json(const Afis &a)
{
    return {{"id", u8(a.id())},           {"ad", u8(a.ad())},           {"resim", u8(a.resim())},   {"puan", u8(a.puan())},
            {"eklenme", a.eklenme()},    {"kategoriId", u8(a.kategoriId())}, {"uzanti", u8(a.uzanti())}, {"dizi", a.dizi()}};
}

Json json(const Bilgi &b)
{
    return {{"ozet", u8(b.ozet)}, {"oyuncular", u8(b.oyuncular)}, {"yonetmen", u8(b.yonetmen)}, {"turler", u8(b.turler)},
            {"yil", u8(b.yil)},   {"sure", u8(b.sure)},           {"puan", u8(b.puan)},         {"resim", u8(b.resim)},
            {"arkaPlan", u8(b.arkaPlan)}, {"uzanti", u8(b.uzanti)}};
}

Json json(const Bolum &b)
{
    return {{"id", u8(b.id)},         {"sezon", b.sezon},     {"no", b.no},           {"ad", u8(b.ad)},
            {"uzanti", u8(b.uzanti)}, {"sure", u8(b.sure)},   {"ozet", u8(b.ozet)},   {"resim", u8(b.resim)}};
}

Json json(const DiziBilgi &d)
{
    Json sezonlar = Json::object();
    for (auto it = d.sezonlar.begin(); it != d.sezonlar.end(); ++it) {
        Json l = Json::array();
        for (const Bolum &b : it.value())
            l.push_back(json(b));
        // JSON object keys must be strings, so the season number becomes text. Season 2 is printed
        // under "2", in the order d.sezonlar iterates.
        sezonlar[std::to_string(it.key())] = std::move(l);
    }
    return {{"bilgi", json(d.bilgi)}, {"sezonlar", std::move(sezonlar)}};
}

Json json(const Program &p)
{
    return {{"ad", u8(p.ad)}, {"bas", zaman(p.bas)}, {"bit", zaman(p.bit)}, {"aciklama", u8(p.aciklama)}};
}

// Serves any list whose element type has a json overload above, so QList<Kanal>, QList<Afis> and
// the others all print as arrays.
template <typename T>
Json json(const QList<T> &l)
{
    Json j = Json::array();
    for (const T &x : l)
        j.push_back(json(x));
    return j;
}

// Passes a failure's error through untouched and converts only a successful value, so the caller
// sees one Sonuc<Json> either way.
template <typename T>
Sonuc<Json> jsonOlarak(const Sonuc<T> &s)
{
    if (!s)
        return s.hata();
    return json(*s);
}

QCoro::Task<Sonuc<Json>> calistir(KaynakHesap hesap, QString komut, QString arguman)
{
    // A function static, so it outlives each call of this coroutine. main runs the coroutine once
    // per process.
    static Veri veri;
    auto yukleme = veri.yukle(hesap);
    // A non-empty result from the load is the error. When it is set, every command stops here
    // before touching the client.
    if (const auto hata = co_await std::move(yukleme))
        co_return *hata;
    // Copies the client only after a successful load. The single-item and EPG commands use this
    // copy, while the list commands go through veri itself.
    const Xtream x = *veri.istemci();
    if (komut == QLatin1String("catalogue")) {
        co_return Json{{"kategoriler", json(veri.kategoriler())}, {"kanallar", json(veri.kanallar())},
                       {"radyolar", json(veri.radyolar())},       {"filmler", json(veri.filmler())},
                       {"diziler", json(veri.diziler())},         {"hesap", json(QVariant(veri.hesap()))},
                       {"bitis", veri.bitisZamani() ? Json(zaman(*veri.bitisZamani())) : Json(nullptr)}};
    }
    if (komut == QLatin1String("films") || komut == QLatin1String("series")) {
        const bool dizi = komut == QLatin1String("series");
        // A named task: GCC 12 destroys a conditional's temporary task too early inside co_await.
        QCoro::Task<Sonuc<Veri::Listeler>> is = dizi ? veri.diziListesi() : veri.filmListesi();
        // Awaits the named task declared above rather than a temporary.
        const Sonuc<Veri::Listeler> l = co_await is;
        if (!l)
            co_return l.hata();
        co_return Json{{"kategoriler", json(l->kategoriler)}, {dizi ? "diziler" : "filmler", json(l->afisler)}};
    }
    if (komut == QLatin1String("film")) {
        auto bilgi = x.filmBilgi(arguman);
        co_return jsonOlarak(co_await std::move(bilgi));
    }
    // main renames "series ID" to this command, which keeps it apart from the plain "series" list.
    if (komut == QLatin1String("series-info")) {
        auto bilgi = x.diziBilgi(arguman);
        co_return jsonOlarak(co_await std::move(bilgi));
    }
    if (komut == QLatin1String("epg")) {
        auto akis = x.kisaEpg(arguman);
        // The EPG result goes straight to json with no error branch, so a failed or empty guide
        // prints as an empty array.
        co_return json(co_await std::move(akis));
    }
    // main admits only the listed commands, so anything reaching this point is epg-full.
    auto akis = x.tumEpg(arguman); // epg-full
    co_return json(co_await std::move(akis));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velmora-probe"));

    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("Loads content with Velmora's client and prints it as JSON."));
    p.addHelpOption();
    const QCommandLineOption sunucu(QStringLiteral("server"), QStringLiteral("Server base address."), QStringLiteral("URL"));
    const QCommandLineOption kullanici(QStringLiteral("username"), QStringLiteral("User name."), QStringLiteral("U"));
    const QCommandLineOption sifre(QStringLiteral("password"),
                                   QStringLiteral("Password (or set VELMORA_PROBE_PASSWORD)."), QStringLiteral("P"));
    p.addOptions({sunucu, kullanici, sifre});
    p.addPositionalArgument(QStringLiteral("command"),
                            QStringLiteral("catalogue | films | series | film ID | series ID | epg SID | epg-full SID"));
    // process() prints help and exits by itself for --help or an unknown option, before any of the
    // checks below run.
    p.process(app);

    const QStringList konum = p.positionalArguments();
    static const QStringList tek{QStringLiteral("catalogue"), QStringLiteral("films"), QStringLiteral("series")};
    static const QStringList ikili{QStringLiteral("film"), QStringLiteral("series"), QStringLiteral("epg"),
                                   QStringLiteral("epg-full")};
    // "series" is in both lists: alone it asks for the series list, and with an ID it asks for one
    // series. "film" is accepted only with an ID.
    const bool gecerli = !konum.isEmpty()
        && ((konum.size() == 1 && tek.contains(konum[0])) || (konum.size() == 2 && ikili.contains(konum[0])));
    // The password is not required here. Without the option or the environment variable, it is an
    // empty string.
    if (!gecerli || !p.isSet(sunucu) || !p.isSet(kullanici)) {
        std::fputs(qPrintable(p.helpText()), stderr);
        return 2;
    }
    QString komut = konum[0];
    if (komut == QLatin1String("series") && konum.size() == 2)
        komut = QStringLiteral("series-info");

    const KaynakHesap hesap{p.value(sunucu), p.value(kullanici),
                            p.isSet(sifre) ? p.value(sifre) : qEnvironmentVariable("VELMORA_PROBE_PASSWORD")};
    // waitFor runs an event loop until the coroutine finishes, so the network replies can arrive
    // inside this synchronous main.
    const Sonuc<Json> sonuc = QCoro::waitFor(calistir(hesap, komut, konum.value(1)));
    if (!sonuc) {
        std::cerr << sonuc.hata().metin().toStdString() << std::endl;
        return 1;
    }
    // Indents by two spaces and keeps non-ASCII as is. The replace handler substitutes invalid
    // UTF-8 rather than letting dump throw.
    std::cout << sonuc->dump(2, ' ', false, Json::error_handler_t::replace) << std::endl;
    return 0;
}

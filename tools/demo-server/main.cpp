// velmora-demo-server: a local content server for the demo and the tests, on loopback only.
//
//   velmora-demo-server [--port N] [--live N] [--radio N] [--films N] [--series N]
//                       [--user U] [--password P] [--fault ACTION:KIND[:VALUE[:COUNT]]]...
//                       [--panel-message 'TITLE|TEXT']... [--update VERSION] [--tz ZONE]
//
// The same port serves the panel (/api/v1/...; panel_api.h).
// When it listens it prints one line "ADDRESS USER PASSWORD" and runs until it is terminated.
#include "arsiv_akislari.h"
#include "gorseller.h"
#include "icerik_api.h"
#include "katalog.h"
#include "panel_api.h"
#include "sonlandirma.h"
#include "sonsuz_yanit.h"
#include "streams.h"

#include <QCommandLineParser>
#include <QDateTime>
#include <QGuiApplication>
#include <QHostAddress>
#include <QHttpServer>
#include <QRegularExpression>
#include <QTimeZone>

#include <cstdio>
#include <optional>

namespace {

// Holds the handler Qt had before mesaj was installed; mesaj forwards every message it does not
// drop to it.
QtMessageHandler oncekiIsleyici = nullptr;

// The offscreen platform's note about XDG_RUNTIME_DIR says nothing useful here and would show up in
// every test's output; everything else passes through.
void mesaj(QtMsgType tur, const QMessageLogContext &baglam, const QString &metin)
{
    // A prefix match, so the rest of that note does not matter.
    if (metin.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    oncekiIsleyici(tur, baglam, metin);
}

// Prints the message to stderr and gives exit code 2 for main to return.
int hata(const QString &metin)
{
    std::fprintf(stderr, "velmora-demo-server: %s\n", qPrintable(metin));
    return 2;
}

// A zone name the system knows, or an offset "+3", "-04:30", "+0530".
std::optional<QTimeZone> bolgeCoz(const QString &metin)
{
    // A known zone id wins; the text is read as an offset only when it is not one.
    if (QTimeZone::isTimeZoneIdAvailable(metin.toUtf8()))
        return QTimeZone(metin.toUtf8());
    static const QRegularExpression kayma(QStringLiteral("^([+-])(\\d{1,2})(?::?(\\d{2}))?$"));
    const auto m = kayma.match(metin.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    // Hours and optional minutes are combined, then the sign is applied: "-04:30" gives -(4·3600 +
    // 30·60) = -16200 s, "+0530" gives 19800, and "+3" gives 10800, since a missing minute group
    // reads as 0.
    const int saniye = (m.captured(2).toInt() * 3600 + m.captured(3).toInt() * 60) * (m.captured(1) == u"-" ? -1 : 1);
    // Offsets of more than 14 hours either way are refused.
    if (saniye < -14 * 3600 || saniye > 14 * 3600)
        return std::nullopt;
    return QTimeZone(saniye);
}

} // namespace

int main(int argc, char *argv[])
{
    // Images are drawn with fonts, which need a GUI application; it never shows a window.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Installed before the application object exists, so messages from platform start-up are
    // filtered too.
    oncekiIsleyici = qInstallMessageHandler(mesaj);
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velmora-demo-server"));

    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("Local content server for Velmora Player (loopback only)."));
    p.addHelpOption();
    // The default 0 lets the system pick a free port; the port actually chosen is printed on the
    // ready line.
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port, 0 for a free one."), QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption tv(QStringLiteral("live"), QStringLiteral("TV channels."), QStringLiteral("N"), QStringLiteral("200"));
    const QCommandLineOption radyo(QStringLiteral("radio"), QStringLiteral("Radio stations."), QStringLiteral("N"), QStringLiteral("20"));
    const QCommandLineOption film(QStringLiteral("films"), QStringLiteral("Films."), QStringLiteral("N"), QStringLiteral("300"));
    const QCommandLineOption dizi(QStringLiteral("series"), QStringLiteral("Series."), QStringLiteral("N"), QStringLiteral("60"));
    const QCommandLineOption kullanici(QStringLiteral("user"), QStringLiteral("User name."), QStringLiteral("U"), QStringLiteral("demo"));
    const QCommandLineOption sifre(QStringLiteral("password"), QStringLiteral("Password."), QStringLiteral("P"), QStringLiteral("demo"));
    const QCommandLineOption ariza(QStringLiteral("fault"), QStringLiteral("A fault: action:kind[:value[:count]]."), QStringLiteral("SPEC"));
    const QCommandLineOption panelMesaji(QStringLiteral("panel-message"), QStringLiteral("A panel message: TITLE|TEXT."), QStringLiteral("SPEC"));
    const QCommandLineOption guncelleme(QStringLiteral("update"), QStringLiteral("The version the panel offers (1.8.0: none newer)."), QStringLiteral("VERSION"), QStringLiteral("1.8.0"));
    const QCommandLineOption bolge(QStringLiteral("tz"),
                                   QStringLiteral("The server's zone: a zone name (Europe/Istanbul) or an offset (+03:00); "
                                                  "three hours ahead of this machine's when not given."),
                                   QStringLiteral("ZONE"));
    p.addOptions({port, tv, radyo, film, dizi, kullanici, sifre, ariza, panelMesaji, guncelleme, bolge});
    p.process(app);

    DemoAyari ayar;
    // Reads one option as a whole number from 0 to 10 000 000. The target changes only when the
    // value fits, and the result tells whether it did.
    const auto sayi = [&](const QCommandLineOption &secenek, int &hedef) {
        bool tamam = false;
        const int n = p.value(secenek).toInt(&tamam);
        if (tamam && n >= 0 && n <= 10'000'000)
            hedef = n;
        return tamam && n >= 0 && n <= 10'000'000;
    };
    int portNo = 0;
    // Checks stop at the first bad value. A port above 65535 passes sayi and is refused here, with
    // the same message.
    if (!sayi(port, portNo) || portNo > 65535 || !sayi(tv, ayar.tv) || !sayi(radyo, ayar.radyo) || !sayi(film, ayar.film)
        || !sayi(dizi, ayar.dizi))
        return hata(QStringLiteral("numbers must be whole and not negative"));
    ayar.kullanici = p.value(kullanici).toUtf8();
    ayar.sifre = p.value(sifre).toUtf8();
    // The ready line separates address, user and password with spaces, so neither may contain one;
    // the user must also not be empty.
    if (ayar.kullanici.isEmpty() || ayar.kullanici.contains(' ') || ayar.sifre.contains(' '))
        return hata(QStringLiteral("user and password must not contain spaces"));

    if (p.isSet(bolge)) {
        const auto b = bolgeCoz(p.value(bolge));
        if (!b)
            return hata(QStringLiteral("unknown zone: %1").arg(p.value(bolge)));
        ayar.bolge = *b;
    } else {
        // Apart from the machine's, so that a client that writes times in its own zone is caught.
        ayar.bolge = QTimeZone(QDateTime::currentDateTime().offsetFromUtc() + 3 * 3600);
    }

    // Katalog keeps its own copy of the settings, so every setting, the zone included, must be
    // final before this line.
    Katalog katalog(ayar);
    IcerikApi api(katalog);
    // Each --fault is parsed into the content API's fault list; one bad spec ends the program.
    for (const QString &tanim : p.values(ariza)) {
        const auto a = Ariza::cozumle(tanim);
        if (!a)
            return hata(QStringLiteral("bad fault: %1").arg(tanim));
        api.arizalar().ekle(*a);
    }
    // The panel shares that same list, so faults given on the command line also apply to panel
    // actions.
    PanelApi panel(api.arizalar());
    for (const QString &tanim : p.values(panelMesaji)) {
        const qsizetype ayrac = tanim.indexOf(QLatin1Char('|'));
        // The text before the first '|' is the title and the rest is the text: "A|B|C" gives "A"
        // and "B|C". Without a '|', the title is empty and the whole spec is the text.
        panel.mesajEkle(tanim.left(ayrac < 0 ? 0 : ayrac).toUtf8(), tanim.mid(ayrac + 1).toUtf8());
    }
    panel.surumKur(p.value(guncelleme).toUtf8());
    Gorseller gorseller(katalog);
    Akislar akislar(katalog);
    ArsivAkislari arsiv(katalog);

    QHttpServer sunucu;
    api.kaydet(sunucu);
    panel.kaydet(sunucu);
    gorseller.kaydet(sunucu);
    akislar.kaydet(sunucu);
    arsiv.kaydet(sunucu);
    SonsuzYanit::kaydet(sunucu);
    // Loopback only; listen returns the bound port, or 0 when binding fails.
    const quint16 dinlenen = sunucu.listen(QHostAddress::LocalHost, quint16(portNo));
    if (dinlenen == 0)
        return hata(QStringLiteral("cannot listen on 127.0.0.1:%1").arg(portNo));
    // The base address needs the real port, which is known only now. Requests are served once the
    // event loop runs, so image addresses always see it set.
    katalog.setTaban("http://127.0.0.1:" + QByteArray::number(dinlenen) + '/');

    sonlandirmayiYakala();
    // Flushed because a piped stdout is buffered, and a process waiting for this line would
    // otherwise keep waiting.
    std::printf("%s %s %s\n", katalog.taban().constData(), ayar.kullanici.constData(), ayar.sifre.constData());
    std::fflush(stdout);
    return app.exec();
}

#include "uygulama.h"

#include "arka_plan.h"
#include "gezgin_diyalog.h"
#include "iz.h"
#include "kapanis.h"
#include "kok.h"
#include "pencere_hizmeti.h"
#include "takilma_olcer.h"
#include "tema.h"

#include <QFont>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickView>
#include <QTimer>

#include <clocale>
#include <utility>

Q_LOGGING_CATEGORY(lcUygulama, "velmora.shell")

namespace Uygulama {

namespace {
// How long the window may wait for home when the catalogue was asked for before it (see main).
constexpr int evBeklemesiMs = 150;
} // namespace

QString argumanDegeri(const QStringList &argumanlar, const QString &ad)
{
    const QString uzun = QStringLiteral("--") + ad;
    for (int i = 0; i < argumanlar.size(); ++i) {
        const QString &a = argumanlar.at(i);
        if (a == uzun && i + 1 < argumanlar.size())
            return argumanlar.at(i + 1);
        if (a.startsWith(uzun + QLatin1Char('=')))
            return a.mid(uzun.size() + 1);
    }
    return {};
}

bool onHazirlik(Kok &kok, const QStringList &argumanlar, std::optional<KaynakHesap> hesap)
{
    // Lowered once the window has drawn its first frame (see main).
    ArkaPlan::dusurmeyiErtele();
    // Whole-window tests and benches run without a sound device.
    if (const QString ao = argumanDegeri(argumanlar, QStringLiteral("ao")); !ao.isEmpty())
        kok.sesCikisiKur(ao);
    kok.hesaplar.oturumKur(std::move(hesap));
    // An account given on the command line: its catalogue is asked for now, while the window and
    // the splash are made; the splash's first attempt takes the answers.
    if (const std::optional<KaynakHesap> hesap = kok.hesaplar.oturum()) {
        kok.veri.onYukle(*hesap);
        return true;
    }
    return false;
}

QCoro::Task<> main(Kok &kok, PencereHizmeti &pencere, bool katalogOnceIstendi)
{

    // libmpv parses numbers with the C locale; Qt sets the user's locale when the application
    // object is made (a Turkish locale writes 1,5), so put it back before any player exists.
    std::setlocale(LC_NUMERIC, "C");
    // The catalogue work started before the window ran at full priority; from the first frame on,
    // the frames come first.
    QObject::connect(&pencere, &PencereHizmeti::ilkKare, &pencere, [] { ArkaPlan::ertelenenleriDusur(); });
    // libmpv itself is loaded on a worker once the home screen is fully drawn (AnaEkran), or by
    // the first player that needs it earlier: the dynamic loader lets one library load at a time in
    // the whole process, and loaded here it would hold the window's own libraries back.
    if (Iz::acik())
        QObject::connect(&pencere, &PencereHizmeti::ilkKare, &pencere, [] {
            Iz::yaz(QStringLiteral("first-frame"));
            TakilmaOlcer::baslat();
        });

    kok.pencere.bagla(&pencere);
    Tema::yaziKur();
    QGuiApplication::setFont(QFont(QStringLiteral("Orlix")));
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    if (QQuickView *v = pencere.pencere())
        kok.motoraBagla(v->engine());
    Iz::yaz(QStringLiteral("fonts-style-images"));

    // The settings load ends by setting the interface language, so no view starts before it.
    auto depolar = kok.yukle();
    co_await std::move(depolar);
    Iz::yaz(QStringLiteral("stores"));

    PencereHizmeti::Secenekler secenek;
    secenek.baslik = QStringLiteral("Velmora Player");
    // The page colour is the colour the window is cleared to before every frame: no rectangle is
    // drawn under the pages, and so none under a playing picture either.
    secenek.arkaPlan = Tema::ortak().sayfa;
    pencere.kapatmayiEngelle(true);
    new Kapanis(pencere, kok.mesajlar, &pencere);

    pencere.uygula(secenek);
    if (!pencere.icerikKur(QUrl(QStringLiteral("qrc:/qt/qml/Velmora/shell/OrlixUygulama.qml"))))
        qCWarning(lcUygulama) << "the root view could not be loaded";
    Iz::yaz(QStringLiteral("root-view"));

    // Shown once home has taken the splash's place when the catalogue was asked for before the
    // window, so that home is the first frame; after evBeklemesiMs at the latest (the answers are
    // slow, or the attempt failed), and otherwise at the next turn of the event loop: a window shown
    // at once could draw the splash in the moment the account check and the catalogue's hand-over
    // take, and home would then come after the cross-fade. Both ways end here, the second finding
    // the window shown. Called only while `pencere`, their context, exists.
    const auto goster = [&pencere] {
        const QQuickView *v = pencere.pencere();
        if (!v || v->isVisible())
            return;
        pencere.goster();
        pencere.odakla();
    };
    QTimer::singleShot(katalogOnceIstendi ? evBeklemesiMs : 0, &pencere, goster);
    if (katalogOnceIstendi)
        QObject::connect(&kok.gezgin, &Gezgin::degistirIstendi, &pencere, goster, Qt::SingleShotConnection);

    // The panel message service, for the life of the process, showing its dialogs over the
    // navigator's top page.
    auto *diyaloglar = new GezginDiyalog(pencere, kok.gezgin);
    QObject::connect(&pencere, &QObject::destroyed, [diyaloglar] { delete diyaloglar; });
    kok.mesajlar.baslat(diyaloglar);
    // The update window (GÜNCELLE on the splash, the home screen's automatic check) on the same
    // surface.
    kok.guncellemeHizmeti.yuzeyKur(diyaloglar);
}

} // namespace Uygulama

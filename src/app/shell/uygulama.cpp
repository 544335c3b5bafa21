#include "uygulama.h"

#include "ag_resim.h"
#include "arka_plan.h"
#include "ayar.h"
#include "cihaz_kimligi.h"
#include "duzen.h"
#include "gezgin.h"
#include "gezgin_diyalog.h"
#include "guncelleme_hizmeti.h"
#include "hesap_kaynagi.h"
#include "iz.h"
#include "izleme.h"
#include "kapanis.h"
#include "mesajlar.h"
#include "pencere.h"
#include "pencere_hizmeti.h"
#include "takilma_olcer.h"
#include "tema.h"
#include "veri.h"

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
bool onHazirlikYapildi = false;
// The catalogue of an account given on the command line was asked for before the window.
bool katalogOnceIstendi = false;
// How long the window may wait for home when the catalogue was asked for before it (see main).
constexpr int evBeklemesiMs = 150;
} // namespace

void onHazirlik(const QStringList &argumanlar)
{
    if (std::exchange(onHazirlikYapildi, true))
        return;
    // Lowered once the window has drawn its first frame (see main).
    ArkaPlan::dusurmeyiErtele();
    HesapKaynagi::ortak().oturumKur(HesapKaynagi::argumanlardan(argumanlar));
    // An account given on the command line: its catalogue is asked for now, while the window and
    // the splash are made; the splash's first attempt takes the answers.
    if (const std::optional<KaynakHesap> hesap = HesapKaynagi::ortak().oturum()) {
        Veri::ortak().onYukle(*hesap);
        katalogOnceIstendi = true;
    }
}

QCoro::Task<> main(PencereHizmeti &pencere, QStringList args)
{
    onHazirlik(args);

    // libmpv parses numbers with the C locale; Qt sets the user's locale when the application
    // object is made (a Turkish locale writes 1,5), so put it back before any player exists.
    std::setlocale(LC_NUMERIC, "C");
    // The catalogue work started before the window ran at full priority; from the first frame on,
    // the frames come first.
    QObject::connect(&pencere, &PencereHizmeti::ilkKare, &pencere, [] { ArkaPlan::ertelenenleriDusur(); });
    // libmpv itself is loaded on a worker once the home screen is fully drawn (AnaEkran), or by
    // the first player that needs it earlier. The dynamic loader lets one library load at a time
    // in the whole process and the machine may have no core to spare: begun here, its loading
    // made the window wait for the store's SQLite driver, the QML modules and the image plugins
    // (1.84 s to the home screen instead of 1.39 s with it linked); begun at the first frame it
    // slowed the catalogue load as much as it saved (1.49 s).
    if (Iz::acik())
        QObject::connect(&pencere, &PencereHizmeti::ilkKare, &pencere, [] {
            Iz::yaz(QStringLiteral("first-frame"));
            TakilmaOlcer::baslat();
        });

    Pencere::ortak().bagla(&pencere);
    Tema::yaziKur();
    QGuiApplication::setFont(QFont(QStringLiteral("Orlix")));
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    if (QQuickView *v = pencere.pencere())
        AgResim::kur(v->engine());
    Iz::yaz(QStringLiteral("fonts-style-images"));

    // The device identity and the three stores are prepared together (each task starts at once);
    // none of them can fail. The settings load ends by setting the interface language, so no view
    // starts before it.
    auto kimlik = CihazKimligi::ortak().hazirla();
    auto duzen = Duzen::ortak().yukle();
    auto izleme = Izleme::ortak().yukle();
    auto ayar = Ayar::ortak().yukle();
    co_await std::move(kimlik);
    co_await std::move(duzen);
    co_await std::move(izleme);
    co_await std::move(ayar);
    Iz::yaz(QStringLiteral("stores"));

    PencereHizmeti::Secenekler secenek;
    secenek.baslik = QStringLiteral("Velmora Player");
    // The page colour is the colour the window is cleared to before every frame: no rectangle is
    // drawn under the pages, and so none under a playing picture either.
    secenek.arkaPlan = Tema::ortak().sayfa;
    pencere.kapatmayiEngelle(true);
    new Kapanis(pencere, &pencere);

    pencere.uygula(secenek);
    if (!pencere.icerikKur(QUrl(QStringLiteral("qrc:/qt/qml/Velmora/shell/OrlixUygulama.qml"))))
        qCWarning(lcUygulama) << "the root view could not be loaded";
    Iz::yaz(QStringLiteral("root-view"));

    // Shown once home has taken the splash's place when the catalogue was asked for before the
    // window, so that home is the first frame; after evBeklemesiMs at the latest (the answers are
    // slow, or the attempt failed), and otherwise at the next turn of the event loop. Shown at once,
    // the window sometimes drew the splash in the few milliseconds the account check and the
    // catalogue's hand-over take (from one start in nine to one in two in our runs), and home then
    // came after the 200 ms cross-fade: 340-450 ms to home instead of 150-180 ms (20 000 channels).
    // Both ways end here, the second finding the window shown. Called only while `pencere`, their
    // context, exists.
    const auto goster = [&pencere] {
        const QQuickView *v = pencere.pencere();
        if (!v || v->isVisible())
            return;
        pencere.goster();
        pencere.odakla();
    };
    QTimer::singleShot(katalogOnceIstendi ? evBeklemesiMs : 0, &pencere, goster);
    if (katalogOnceIstendi)
        QObject::connect(&Gezgin::ortak(), &Gezgin::degistirIstendi, &pencere, goster, Qt::SingleShotConnection);

    // The panel message service, for the life of the process, showing its dialogs over the
    // navigator's top page.
    static GezginDiyalog diyaloglar(pencere);
    Mesajlar::ortak().baslat(&diyaloglar);
    // The update window (GÜNCELLE on the splash, the home screen's automatic check) on the same
    // surface.
    GuncellemeHizmeti::ortak().yuzeyKur(&diyaloglar);
}

} // namespace Uygulama

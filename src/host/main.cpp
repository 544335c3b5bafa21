// VelmoraPlayer: the host program. It prepares the process, creates the window hidden, registers
// the native services the application reaches the window through, hands its arguments to the
// application's entry and runs the event loop.
#include "pencere_hizmeti.h"
#include "depo.h"
#include "hesap_kaynagi.h"
#include "iz.h"
#include "kok.h"
#include "tek_kopya.h"
#include "uygulama.h"

#include <QFileInfo>

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickView>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <cstdio>

#ifdef _WIN32
#include "argumanlar.h"
#include "boru_sahibi.h"
#include "konsol.h"
#include "qt_pencere.h"

#include <windows.h>
#endif

int main(int argc, char *argv[])
{
#ifdef _WIN32
    Win32::konsolaBaglan();
    Win32::ComOturumu com;
#endif
    Iz::yaz(QStringLiteral("process"));
    // libmpv draws with OpenGL; the scene graph must use it too (Windows defaults to Direct3D).
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);

    QGuiApplication uygulama(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("Velmora"));
    QGuiApplication::setApplicationName(QStringLiteral("VelmoraPlayer"));
    QGuiApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION));
    Iz::yaz(QStringLiteral("app-object"));

#ifdef _WIN32
    // argv is in the ANSI code page there; the UTF-16 command line holds every character.
    QStringList argumanlar{QGuiApplication::applicationFilePath()};
    for (const std::string &a : Win32::komutSatiri(GetCommandLineW()))
        argumanlar << QString::fromStdString(a);
#else
    // Qt decodes argv with the local 8-bit codec; on Linux that is UTF-8.
    QStringList argumanlar = QGuiApplication::arguments();
#endif
    const std::optional<KaynakHesap> hesap = HesapKaynagi::argumanlardan(argumanlar);

    // One player per user and data folder: a later start hands its account to the running copy,
    // which comes to the front, and ends.
    TekKopya tekKopya(TekKopya::ad(QFileInfo(Depo::varsayilanYol()).absolutePath()));
#ifdef _WIN32
    // Windows lets the running copy come to the front only with the leave of the foreground
    // process: this one, just started by the user.
    AllowSetForegroundWindow(ASFW_ANY);
    tekKopya.sahipDenetimi = [](qintptr boru) { return Win32::boruSahibiBiz(reinterpret_cast<void *>(boru)); };
#endif
    switch (tekKopya.baslat(hesap)) {
    case TekKopya::Sonuc::Devredildi:
        Iz::yaz(QStringLiteral("handed-over"));
        return 0;
    case TekKopya::Sonuc::Cevapsiz:
        std::fputs("VelmoraPlayer: another copy runs on the same data folder but did not answer.\n", stderr);
        return 1;
    case TekKopya::Sonuc::Ilk:
        break;
    }

    // The composition root: every service of the application, for the life of the process.
    Kok kok;
    // Before the window: an account on the command line has its catalogue asked for now.
    const bool katalogOnceIstendi = Uygulama::onHazirlik(kok, argumanlar, hesap);

    auto *pencere = new QQuickView;
    pencere->setColor(Qt::black);
    pencere->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    PencereHizmeti hizmet(pencere);
    tekKopya.isleyiciKur([&kok, &hizmet](const std::optional<KaynakHesap> &h) { TekKopya::isle(kok, &hizmet, h); });
    Iz::yaz(QStringLiteral("view"));

#ifdef _WIN32
    Win32::pencereHazirla(pencere);
#endif
    auto giris = Uygulama::main(kok, hizmet, katalogOnceIstendi);

    return QGuiApplication::exec();
}

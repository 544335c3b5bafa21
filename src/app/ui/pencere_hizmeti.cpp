#include "pencere_hizmeti.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickGraphicsConfiguration>
#include <QQuickView>
#include <QScreen>
#include <QSurfaceFormat>

PencereHizmeti::PencereHizmeti(QQuickView *pencere, QObject *parent)
    : QObject(parent)
    , _pencere(pencere)
{
    // No depth or stencil buffer: a playing picture is drawn straight into the window, after which
    // the scene can no longer sort its items by depth, and clearing those buffers is a noticeable
    // part of every frame's CPU in a software-rendered window. No page clips a rotated item, which
    // is what the stencil is for.
    QSurfaceFormat bicim = _pencere->requestedFormat();
    bicim.setDepthBufferSize(0);
    bicim.setStencilBufferSize(0);
    _pencere->setFormat(bicim);
    QQuickGraphicsConfiguration grafik = _pencere->graphicsConfiguration();
    grafik.setDepthBufferFor2D(false);
    _pencere->setGraphicsConfiguration(grafik);
    _pencere->installEventFilter(this);
    connect(_pencere, &QWindow::windowStateChanged, this, &PencereHizmeti::durumDegisti);
    connect(_pencere, &QQuickWindow::frameSwapped, this, &PencereHizmeti::ilkKare, Qt::SingleShotConnection);
    // On the render thread while the UI thread waits for it: read on the UI thread, the flag says
    // whether anything the view held has been drawn.
    connect(_pencere, &QQuickWindow::beforeSynchronizing, this, [this] { _sahneVerildi.store(true); },
            static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::SingleShotConnection));
}

void PencereHizmeti::uygula(const Secenekler &s)
{
    if (!_pencere)
        return;
    _pencere->setWindowStates(Qt::WindowNoState);
    if (s.yerelBaslikGizli)
        _pencere->setFlags(_pencere->flags() | Qt::FramelessWindowHint);
    _pencere->setMinimumSize(s.enAz);
    _pencere->resize(s.boyut);
    if (s.ortala) {
        if (QScreen *ekran = _pencere->screen() ? _pencere->screen() : QGuiApplication::primaryScreen()) {
            const QRect alan = ekran->availableGeometry();
            _pencere->setPosition(alan.center() - QPoint(s.boyut.width() / 2, s.boyut.height() / 2));
        }
    }
    _pencere->setColor(s.arkaPlan);
    _pencere->setTitle(s.baslik);
}

void PencereHizmeti::goster()
{
    if (_pencere)
        _pencere->show();
}

void PencereHizmeti::odakla()
{
    if (_pencere)
        _pencere->requestActivate();
}

bool PencereHizmeti::icerikKur(const QUrl &kok)
{
    if (!_pencere)
        return false;
    _pencere->setResizeMode(QQuickView::SizeRootObjectToView);
    _pencere->setSource(kok);
    if (_pencere->status() == QQuickView::Error) {
        for (const auto &e : _pencere->errors())
            qWarning().noquote() << e.toString();
        return false;
    }
    return true;
}

void PencereHizmeti::yokEt()
{
    _engelle = false;
    if (_pencere) {
        _pencere->removeEventFilter(this);
        _pencere->close();
        _pencere->deleteLater();
    }
    QCoreApplication::quit();
}

void PencereHizmeti::tamEkran(bool acik)
{
    if (!_pencere)
        return;
    if (acik)
        _pencere->setWindowStates(_pencere->windowStates() | Qt::WindowFullScreen);
    else
        _pencere->setWindowStates(_pencere->windowStates() & ~Qt::WindowFullScreen);
}

bool PencereHizmeti::tamEkranMi() const
{
    return _pencere && (_pencere->windowStates() & Qt::WindowFullScreen);
}

void PencereHizmeti::buyut()
{
    if (_pencere)
        _pencere->showMaximized();
}

void PencereHizmeti::kucult()
{
    if (_pencere)
        _pencere->showMinimized();
}

void PencereHizmeti::geriYukle()
{
    if (_pencere)
        _pencere->showNormal();
}

bool PencereHizmeti::buyukMu() const
{
    return _pencere && (_pencere->windowStates() & Qt::WindowMaximized);
}

void PencereHizmeti::surukle()
{
    if (_pencere)
        _pencere->startSystemMove();
}

void PencereHizmeti::kenardanBoyutla(Qt::Edges kenarlar)
{
    if (_pencere)
        _pencere->startSystemResize(kenarlar);
}

bool PencereHizmeti::eventFilter(QObject *nesne, QEvent *olay)
{
    if (nesne == _pencere && olay->type() == QEvent::Close && _engelle) {
        olay->ignore();
        emit kapatmaIstendi();
        return true;
    }
    return QObject::eventFilter(nesne, olay);
}

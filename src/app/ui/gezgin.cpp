/*
 * Maps page kinds to QML files in the resources and drives a stack item bound through bagla. It
 * acts on the stack only by signals (ekle, yerineKoy, cikar, yenidenKur) and by reading its depth
 * and currentItem properties. Page components are made once per address and cached until another
 * stack is bound. ac, degistir and bastanKur first emit their request signal whatever follows,
 * even when no stack is bound or the page fails to load.
 */
#include "gezgin.h"

#include "motor_hizmeti.h"
#include "ekran.h"
#include "pencere.h"

#include <QFile>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

Q_LOGGING_CATEGORY(lcGezgin, "velmora.gezgin")

Gezgin *Gezgin::create(QQmlEngine *motor, QJSEngine *)
{
    return MotorHizmeti::tekil<Gezgin>(motor);
}

Gezgin::Gezgin(QObject *parent)
    : QObject(parent)
{
}

QUrl Gezgin::adres(Sayfa sayfa)
{
    switch (sayfa) {
    case Sayfa::Acilis:
        return Gezgin::sayfa(QStringLiteral("shell/AcilisGorunum.qml"));
    case Sayfa::Ana:
        return Gezgin::sayfa(QStringLiteral("shell/AnaEkranGorunum.qml"));
    case Sayfa::Canli:
        return Gezgin::sayfa(QStringLiteral("live/CanliEkranGorunum.qml"));
    case Sayfa::Icerik:
        return Gezgin::sayfa(QStringLiteral("vod/IcerikEkranGorunum.qml"));
    case Sayfa::FilmDetay:
        return Gezgin::sayfa(QStringLiteral("vod/FilmDetayGorunum.qml"));
    case Sayfa::DiziDetay:
        return Gezgin::sayfa(QStringLiteral("vod/DiziDetayGorunum.qml"));
    case Sayfa::Oynatici:
        return Gezgin::sayfa(QStringLiteral("vod/OynaticiEkranGorunum.qml"));
    case Sayfa::Radyo:
        return Gezgin::sayfa(QStringLiteral("radio/RadyoEkranGorunum.qml"));
    case Sayfa::Ayarlar:
        return Gezgin::sayfa(QStringLiteral("settings/AyarlarGorunum.qml"));
    }
    return {};
}

QUrl Gezgin::sayfa(const QString &yol)
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Velmora/") + yol);
}

bool Gezgin::varMi(const QString &yol)
{
    return QFile::exists(QStringLiteral(":/qt/qml/Velmora/") + yol);
}

bool Gezgin::varMi(Sayfa sayfa)
{
    // adres gives a qrc URL whose path starts at /qt/qml/Velmora; the ':' prefix turns it into the
    // resource path, e.g. ":/qt/qml/Velmora/live/CanliEkranGorunum.qml".
    return QFile::exists(QLatin1Char(':') + adres(sayfa).path());
}

void Gezgin::bagla(QQuickItem *yigin)
{
    // Cuts the old stack's connections so its depth changes stop arriving here.
    if (_yigin)
        disconnect(_yigin, nullptr, this, nullptr);
    _yigin = yigin;
    // Components belong to the engine of the stack they were made for.
    qDeleteAll(_bilesenler);
    _bilesenler.clear();
    if (_yigin) {
        // Connected by name: the stack is a plain QQuickItem here, so its depthChanged signal has
        // no C++ declaration to point at.
        connect(_yigin, SIGNAL(depthChanged()), this, SLOT(_derinlikOku()));
        // A destroyed stack unbinds itself, and the pointer, components and depth go back to
        // empty.
        connect(_yigin, &QObject::destroyed, this, [this] { bagla(nullptr); });
    }
    _derinlikOku();
    emit hazirChanged();
}

void Gezgin::_derinlikOku()
{
    const int d = _yigin ? _yigin->property("depth").toInt() : 0;
    if (d == _derinlik)
        return;
    const bool azaldi = d < _derinlik;
    _derinlik = d;
    emit derinlikChanged();
    // Only a decrease that leaves a page counts: 3 to 2 emits sayfaKapandi, while 1 to 0 (stack
    // gone) does not.
    if (azaldi && d > 0)
        emit sayfaKapandi();
}

QQmlComponent *Gezgin::_bilesen(const QUrl &adres)
{
    if (QQmlComponent *b = _bilesenler.value(adres))
        return b;
    QQmlEngine *motor = qmlEngine(_yigin);
    if (!motor)
        return nullptr;
    auto *b = new QQmlComponent(motor, adres, QQmlComponent::PreferSynchronous, this);
    // A component that failed or is not yet ready is deleted rather than cached, so the next
    // request for the address tries again.
    if (b->status() != QQmlComponent::Ready) {
        qCWarning(lcGezgin) << "page not loaded:" << adres << b->errorString();
        delete b;
        return nullptr;
    }
    _bilesenler.insert(adres, b);
    return b;
}

QQuickItem *Gezgin::_ustSayfa() const
{
    return _yigin ? _yigin->property("currentItem").value<QQuickItem *>() : nullptr;
}

void Gezgin::ac(const QUrl &adres, const QVariantMap &ozellikler)
{
    emit acIstendi(adres, ozellikler);
    if (QQmlComponent *b = _yigin ? _bilesen(adres) : nullptr)
        emit ekle(b, ozellikler);
}

void Gezgin::degistir(const QUrl &adres, const QVariantMap &ozellikler)
{
    emit degistirIstendi(adres, ozellikler);
    QQmlComponent *b = _yigin ? _bilesen(adres) : nullptr;
    if (!b)
        return;
    // Before the window has drawn anything the new page simply takes the old one's place: a
    // cross-fade from a page nobody has seen would only hold back the first picture.
    const PencereHizmeti *hizmet = _pencere ? _pencere->hizmet() : nullptr;
    emit yerineKoy(b, ozellikler, hizmet && !hizmet->sahneVerildi());
}

void Gezgin::geri()
{
    // At depth 1 the root page stays and geri does nothing.
    QQuickItem *sayfa = _derinlik > 1 ? _ustSayfa() : nullptr;
    if (!sayfa)
        return;
    // Only an Ekran directly under the page is asked; a page without one always closes.
    if (Ekran *ekran = sayfa->findChild<Ekran *>(QString(), Qt::FindDirectChildrenOnly))
        if (!ekran->kapanabilir())
            return;
    emit cikar();
}

void Gezgin::kapat()
{
    // kapat closes without asking the page's kapanabilir.
    if (_yigin && _derinlik > 1)
        emit cikar();
}

void Gezgin::bastanKur(const QVariantList &sayfalar)
{
    emit bastanKurIstendi(sayfalar);
    if (!_yigin)
        return;
    QVariantList kurulacak;
    for (const QVariant &s : sayfalar) {
        const QVariantMap m = s.toMap();
        // A missing address reads as an empty URL, which fails to load and stops the rebuild.
        QQmlComponent *b = _bilesen(m.value(QStringLiteral("adres")).toUrl());
        if (!b)
            return; // nothing changes rather than a stack without its first page
        // Each page becomes a map of its component and its properties, the form yenidenKur
        // carries.
        kurulacak.append(QVariantMap{{QStringLiteral("bilesen"), QVariant::fromValue(b)},
                                     {QStringLiteral("ozellikler"), m.value(QStringLiteral("ozellikler")).toMap()}});
    }
    // Later, not now: the request usually comes from a control on one of the pages that go.
    QMetaObject::invokeMethod(
        this, [this, kurulacak] { if (_yigin) emit yenidenKur(kurulacak); }, Qt::QueuedConnection);
}

/*
 * Holds one process-wide navigator that turns page requests into signals for the root view. Back
 * and close are sent only after the root view has set hazir, while open and replace are always
 * emitted.
 */
#include "gezgin.h"

#include <QFile>
#include <QQmlEngine>

Gezgin &Gezgin::ortak()
{
    static Gezgin *tek = new Gezgin;
    return *tek;
}

Gezgin *Gezgin::create(QQmlEngine *, QJSEngine *)
{
    // Keeps the QML engine from deleting the shared instance it is given.
    QQmlEngine::setObjectOwnership(&ortak(), QQmlEngine::CppOwnership);
    return &ortak();
}

Gezgin::Gezgin(QObject *parent)
    : QObject(parent)
{
}

QUrl Gezgin::sayfa(const QString &yol)
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Velmora/") + yol);
}

bool Gezgin::varMi(const QString &yol)
{
    return QFile::exists(QStringLiteral(":/qt/qml/Velmora/") + yol);
}

void Gezgin::ac(const QUrl &adres, const QVariantMap &ozellikler)
{
    emit acIstendi(adres, ozellikler);
}

void Gezgin::degistir(const QUrl &adres, const QVariantMap &ozellikler)
{
    emit degistirIstendi(adres, ozellikler);
}

void Gezgin::geri()
{
    if (_hazir)
        emit geriIstendi();
}

void Gezgin::kapat()
{
    if (_hazir)
        emit kapatIstendi();
}

void Gezgin::setDerinlik(int d)
{
    if (d == _derinlik)
        return;
    // Only a shrinking stack emits sayfaKapandi. For example, going from 3 pages to 2 emits it,
    // while a push from 2 to 3 only updates derinlik.
    const bool azaldi = d < _derinlik;
    _derinlik = d;
    emit derinlikChanged();
    if (azaldi)
        emit sayfaKapandi();
}

void Gezgin::setHazir(bool h)
{
    if (h == _hazir)
        return;
    _hazir = h;
    emit hazirChanged();
}

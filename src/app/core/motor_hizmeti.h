#pragma once

#include <QObject>
#include <QQmlEngine>

// The services a QML engine hands to its singletons and to the objects it makes. Whoever owns the
// services (the application's root) puts each on the engine before the engine loads anything; a
// singleton's create() and an object made by QML then take the one of their own engine, so two
// engines with two roots never share a service.
namespace MotorHizmeti {

// Puts `hizmet` on `motor` under its class name; the engine does not take it over.
void koy(QQmlEngine *motor, QObject *hizmet);
// The service of that class name on `motor`, or null.
QObject *bul(const QQmlEngine *motor, const char *sinif);

// The service of type T on `motor`, or null.
template <class T>
T *al(const QQmlEngine *motor)
{
    return static_cast<T *>(bul(motor, T::staticMetaObject.className()));
}

// For a singleton's create(): the service of type T on `motor`, kept in C++ ownership. Null (and
// a warning) when the engine has none, which the engine reports as an error of the view.
template <class T>
T *tekil(QQmlEngine *motor)
{
    T *t = al<T>(motor);
    if (t)
        QQmlEngine::setObjectOwnership(t, QQmlEngine::CppOwnership);
    return t;
}

} // namespace MotorHizmeti

#pragma once

#include <QQuickImageProvider>

class QQmlEngine;

// The application's own pictures (logo, icon, background), read from its resources as
// "image://varlik/<file>". Each is decoded by the reader its file suffix names. A resource file
// given to an Image directly makes Qt Quick first ask for every image format Qt supports, and so
// load every image plugin with its libraries (TIFF, WebP, MNG, ...) while the first frame waits.
class VarlikResmi : public QQuickImageProvider
{
public:
    VarlikResmi();

    // Registers the provider "varlik" on the engine, once.
    static void kur(QQmlEngine *motor);

    QImage requestImage(const QString &id, QSize *boyut, const QSize &istenen) override;
};

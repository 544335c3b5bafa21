#pragma once

#include <QCache>
#include <QImage>
#include <QObject>
#include <QQuickImageProvider>
#include <QtQml/qqmlregistration.h>

#include <qcorotask.h>

class QQmlEngine;
class QJSEngine;

// Network images for every view: posters, channel and station logos. Downloaded pictures are kept
// in a disk folder (a second start shows them without the network), decoded off the UI thread
// at the width the view asks for (`sourceSize`), and kept in a memory cache that can be emptied.
// Views load them as `AgResim.adres(url)` with `cache: false` (this cache is the only one).
class AgResim : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static AgResim *create(QQmlEngine *, QJSEngine *);

    // Registers the image provider "ag" on the engine, answered by this object.
    void kur(QQmlEngine *motor);

    // The image source for a view: "image://ag/…" for an http(s) address, empty otherwise.
    Q_INVOKABLE QString adres(const QString &url) const;

    // Empties the memory cache (the disk cache stays).
    Q_INVOKABLE void bosalt();
    // Empties the memory and the disk cache: every picture is downloaded again ("Önbelleği
    // temizle" in the settings).
    Q_INVOKABLE void temizle();
    int bellekteki() const { return _bellek.count(); }

    // Downloads (or takes from a cache) and decodes an image at width `en` (height `boy` when
    // `en` is 0; both 0 = natural size). A null image on failure.
    QCoro::Task<QImage> getir(QUrl url, QSize istenen);

private:
    // Made by the application's root only: QML takes the root's through create().
    friend class Kok;
    explicit AgResim(QObject *parent = nullptr);
    QString _dosya(const QUrl &url) const;
    // Worker-thread parts: the disk copy decoded; a download stored and decoded.
    static QImage _diskten(const QString &dosya, QSize istenen);
    static QImage _sakla(const QString &dosya, const QByteArray &veri, QSize istenen);

    QString _klasor;
    QCache<QString, QImage> _bellek; // cost in KiB
};

#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <qcorotask.h>

class QQmlEngine;

// How a new player draws video: libmpv's "hwdec" value, hardware rendering on/off, output scale.
struct VideoAyar
{
    QString hwdec = QStringLiteral("auto-safe");
    bool donanimCizim = true;
    double olcek = 1.0;
};
class QJSEngine;

// The user's settings, kept in memory and saved whole as one JSON text under "ayar" after every
// change. Screens assign a value and call kaydet() at once.
class Ayar : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString bicim MEMBER bicim)
    Q_PROPERTY(bool donanim MEMBER donanim)
    Q_PROPERTY(QString oran MEMBER oran)
    Q_PROPERTY(int tampon MEMBER tampon)
    Q_PROPERTY(bool yetiskin MEMBER yetiskin)
    Q_PROPERTY(QString sonRadyo MEMBER sonRadyo)
    Q_PROPERTY(double radyoSes MEMBER radyoSes)
    Q_PROPERTY(QString arayuzDili MEMBER arayuzDili)
public:
    static Ayar &ortak();
    static Ayar *create(QQmlEngine *, QJSEngine *);

    // Values (the names are also the JSON keys).
    QString bicim = QStringLiteral("ts");
    bool donanim = true;
    QString oran = QStringLiteral("sigdir");
    int tampon = 32;
    bool yetiskin = false;
    QString sonRadyo;
    double radyoSes = 80;
    QString arayuzDili;

    // Loads "ayar"; never fails. Ends by setting the interface language.
    QCoro::Task<> yukle();
    // Starts the write of all settings and returns at once.
    Q_INVOKABLE void kaydet();

    // The video output configuration for a new player, from `donanim`.
    VideoAyar videoAyar() const;

    // True when the adult-name pattern is found anywhere in the text.
    Q_INVOKABLE static bool yetiskinMi(const QString &metin);

private:
    explicit Ayar(QObject *parent = nullptr);
    QString _sifre; // stored form of the settings password; only set/clear/check reach it
};

#pragma once

#include "video_ayar.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>

#include <qcorotask.h>

class Depo;
class QQmlEngine;
class QJSEngine;


// The user's settings, kept in memory and saved whole as one JSON text under "ayar" after every
// change. Screens assign a value and call kaydet() at once; `degisti` is announced on load and on
// every save (and on QML writes to a property).
class Ayar : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString bicim MEMBER bicim NOTIFY degisti)
    Q_PROPERTY(bool donanim MEMBER donanim NOTIFY degisti)
    Q_PROPERTY(QString oran MEMBER oran NOTIFY degisti)
    Q_PROPERTY(int tampon MEMBER tampon NOTIFY degisti)
    Q_PROPERTY(bool yetiskin MEMBER yetiskin NOTIFY degisti)
    Q_PROPERTY(QString sonRadyo MEMBER sonRadyo NOTIFY degisti)
    Q_PROPERTY(double radyoSes MEMBER radyoSes NOTIFY degisti)
    Q_PROPERTY(QString arayuzDili MEMBER arayuzDili NOTIFY degisti)
    Q_PROPERTY(bool sifreVar READ sifreVarMi NOTIFY degisti)
public:

    explicit Ayar(QObject *parent = nullptr);

    // Values (the names are also the JSON keys).
    QString bicim = QStringLiteral("ts");
    bool donanim = true;
    QString oran = QStringLiteral("sigdir");
    int tampon = 32;
    bool yetiskin = false;
    QString sonRadyo;
    double radyoSes = 80;
    QString arayuzDili;

    // Loads "ayar" from `depo`, which later saves go to; never fails. Values not read stay at their
    // defaults. Ends by setting the interface language.
    void yukle(Depo &depo);
    // Starts the write of all settings and returns at once; does nothing before a load.
    Q_INVOKABLE void kaydet();

    // The settings password. Only a salted Argon2id digest is kept; these four are the only way
    // to reach it. sifreKoy/sifreKaldir save. A check against no password answers false.
    bool sifreVarMi() const { return !_sifre.isEmpty(); }
    Q_INVOKABLE void sifreKoy(const QString &sifre);
    Q_INVOKABLE void sifreKaldir();
    Q_INVOKABLE bool sifreDogruMu(const QString &girilen) const;

    // The video output configuration for a new player, from `donanim`.
    VideoAyar videoAyar() const;

    // The adult-name rule (yetiskinAdi), for the views.
    Q_INVOKABLE static bool yetiskinMi(const QString &metin);

    // Display name of a picture fit ("sigdir", "doldur", "uzat"), translated.
    Q_INVOKABLE static QString oranAdi(const QString &oran);
    // Steps `oran` to the next fit (sigdir → doldur → uzat → sigdir), saves, answers the new fit.
    Q_INVOKABLE QString sonrakiOran();

    // Start with the system: the Run value on Windows, an XDG autostart entry elsewhere.
    // Both answer false on any error.
    Q_INVOKABLE static bool acilistaMi();
    Q_INVOKABLE static bool acilistaYaz(bool acik);

signals:
    void degisti();

private:
    void _varsayilan();
    void _oku(const QString &metin);

    QPointer<Depo> _depo;
    QString _sifre; // PHC digest, or the clear password of an older store until the next save
};

// The settings as the QML singleton `Ayar`: the engine's own (see MotorHizmeti), not a new object.
struct AyarQml
{
    Q_GADGET
    QML_FOREIGN(Ayar)
    QML_NAMED_ELEMENT(Ayar)
    QML_SINGLETON
public:
    static Ayar *create(QQmlEngine *motor, QJSEngine *);
};

#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The floating notice at the bottom of the window. One notice at a time: a new one replaces the
// one shown and stays 1800 ms from its own start. The root view is the notice host; while no host
// is attached (no window, a closing view) a notice shows nothing.
class Bildirim : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString metin READ metin NOTIFY degisti)
    Q_PROPERTY(bool gorunur READ gorunur NOTIFY degisti)
    // Increases with every notice, so the view can restart its entry animation.
    Q_PROPERTY(int sayac READ sayac NOTIFY degisti)
    Q_PROPERTY(bool evSahibi READ evSahibi WRITE setEvSahibi NOTIFY evSahibiChanged)
public:
    static constexpr int sure = 1800;

    static Bildirim *create(QQmlEngine *, QJSEngine *);

    Q_INVOKABLE void bildir(const QString &metin);

    QString metin() const { return _metin; }
    bool gorunur() const { return _gorunur; }
    int sayac() const { return _sayac; }
    bool evSahibi() const { return _evSahibi; }
    void setEvSahibi(bool var);

signals:
    void degisti();
    void evSahibiChanged();

private:
    // Made by the application's root only: QML takes the root's through create().
    friend class Kok;
    explicit Bildirim(QObject *parent = nullptr);
    void _kapat();

    QString _metin;
    bool _gorunur = false;
    bool _evSahibi = false;
    int _sayac = 0;
    QTimer _zaman;
};

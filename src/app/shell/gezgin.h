#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The application's one navigator, reachable from C++ screens. Screens ask for pages by the URL
// of their QML view; the root view owns the page stack and performs the requests. Until the root
// view is attached, requests are dropped.
class Gezgin : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Pages on the stack (the first page counts); kept up to date by the root view.
    Q_PROPERTY(int derinlik READ derinlik WRITE setDerinlik NOTIFY derinlikChanged)
    Q_PROPERTY(bool hazir READ hazir WRITE setHazir NOTIFY hazirChanged)
public:
    static Gezgin &ortak();
    static Gezgin *create(QQmlEngine *, QJSEngine *);

    // The URL of a view in the application's module, for example sayfa("shell/AnaEkranGorunum.qml").
    static QUrl sayfa(const QString &yol);
    // Whether the module holds that view.
    static bool varMi(const QString &yol);

    // Pushes a page. When it is removed again, sayfaKapandi() tells the page below.
    Q_INVOKABLE void ac(const QUrl &adres, const QVariantMap &ozellikler = {});
    // Replaces the top page (cross-fade), so nothing returns to it.
    Q_INVOKABLE void degistir(const QUrl &adres, const QVariantMap &ozellikler = {});
    // Asks the top page to close. A page refuses by defining `function kapanabilir()` that
    // answers false (it may do something else instead, such as leaving its full view).
    // The first page stays.
    Q_INVOKABLE void geri();
    // Removes the top page without asking it (the first page stays).
    Q_INVOKABLE void kapat();

    int derinlik() const { return _derinlik; }
    void setDerinlik(int d);
    bool hazir() const { return _hazir; }
    void setHazir(bool h);

signals:
    void acIstendi(const QUrl &adres, const QVariantMap &ozellikler);
    void degistirIstendi(const QUrl &adres, const QVariantMap &ozellikler);
    void geriIstendi();
    void kapatIstendi();
    // A page was removed from the stack; the page below it is shown again.
    void sayfaKapandi();
    void derinlikChanged();
    void hazirChanged();

private:
    explicit Gezgin(QObject *parent = nullptr);
    int _derinlik = 0;
    bool _hazir = false;
};

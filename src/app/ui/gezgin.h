#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlComponent;
class QQmlEngine;
class QJSEngine;
class QQuickItem;

class Pencere;

// The application's navigator. Screens ask for pages by name (Sayfa); the navigator makes the
// page's component, decides whether the top page may close, and hands the root view's page stack
// (a StackView) what to show. Until the root view has handed over its stack, requests are dropped.
class Gezgin : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Pages on the stack (the first page counts), as the stack reports it.
    Q_PROPERTY(int derinlik READ derinlik NOTIFY derinlikChanged)
    // The root view's stack is attached.
    Q_PROPERTY(bool hazir READ hazir NOTIFY hazirChanged)
public:
    // The application's pages.
    enum class Sayfa {
        Acilis,
        Ana,
        Canli,
        Icerik,
        FilmDetay,
        DiziDetay,
        Oynatici,
        Radyo,
        Ayarlar,
    };
    Q_ENUM(Sayfa)

    static Gezgin *create(QQmlEngine *, QJSEngine *);

    // The window whose first frame decides whether a replacement fades (none: it always fades).
    void pencereKur(const Pencere *pencere) { _pencere = pencere; }

    // The URL of a page's view.
    static QUrl adres(Sayfa sayfa);
    // The URL of a view in the application's module, for example sayfa("ui/MesajPenceresi.qml").
    static QUrl sayfa(const QString &yol);
    // Whether the module holds that view.
    static bool varMi(const QString &yol);
    static bool varMi(Sayfa sayfa);

    void ac(Sayfa sayfa, const QVariantMap &ozellikler = {}) { ac(adres(sayfa), ozellikler); }
    void degistir(Sayfa sayfa, const QVariantMap &ozellikler = {}) { degistir(adres(sayfa), ozellikler); }

    // The root view hands over its page stack once built, and null before it goes away.
    Q_INVOKABLE void bagla(QQuickItem *yigin);

    // Pushes a page. When it is removed again, sayfaKapandi() tells the page below.
    Q_INVOKABLE void ac(const QUrl &adres, const QVariantMap &ozellikler = {});
    // Replaces every page by this one (cross-fade), so nothing returns to them.
    Q_INVOKABLE void degistir(const QUrl &adres, const QVariantMap &ozellikler = {});
    // Asks the top page to close: its screen (an Ekran among the page's own children) may refuse.
    // The first page stays.
    Q_INVOKABLE void geri();
    // Removes the top page without asking it (the first page stays).
    Q_INVOKABLE void kapat();
    // Replaces every page by the given ones, bottom first, at once (no transition): a list of
    // {adres, ozellikler}. The pages removed are not asked. Done from the event loop, so a page
    // may ask for it from its own controls. Used to show everything again in a new language.
    Q_INVOKABLE void bastanKur(const QVariantList &sayfalar);

    int derinlik() const { return _derinlik; }
    bool hazir() const { return !_yigin.isNull(); }

signals:
    // The requests as asked (also without a stack).
    void acIstendi(const QUrl &adres, const QVariantMap &ozellikler);
    void degistirIstendi(const QUrl &adres, const QVariantMap &ozellikler);
    void bastanKurIstendi(const QVariantList &sayfalar);
    // For the root view: push the component with these initial properties, replace the whole
    // stack by it, take the top page off.
    void ekle(QQmlComponent *bilesen, const QVariantMap &ozellikler);
    // `aninda`: without the transition (nothing has been drawn yet).
    void yerineKoy(QQmlComponent *bilesen, const QVariantMap &ozellikler, bool aninda);
    void cikar();
    // Empty the stack, then push each {bilesen, ozellikler} of `sayfalar`, all without transition.
    void yenidenKur(const QVariantList &sayfalar);
    // A page was removed from the stack; the page below it is shown again.
    void sayfaKapandi();
    void derinlikChanged();
    void hazirChanged();

private slots:
    void _derinlikOku();

private:
    // Made by the application's root only: QML takes the root's through create().
    friend class Kok;
    explicit Gezgin(QObject *parent = nullptr);
    // The component of a view, made once per URL; null (and a warning) when it does not load.
    QQmlComponent *_bilesen(const QUrl &adres);
    QQuickItem *_ustSayfa() const;

    const Pencere *_pencere = nullptr;
    QPointer<QQuickItem> _yigin;
    QHash<QUrl, QQmlComponent *> _bilesenler;
    int _derinlik = 0;
};

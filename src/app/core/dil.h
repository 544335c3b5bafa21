#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The interface language. Every text shown to the user is a Turkish source text that passes
// through dil(); for English, French or German it is looked up in the translation table.
//
// In QML a call to Dil.dil() is not a binding dependency on its own. Append `Dil.bos` (always the
// empty text, announced as changed on every language change) so the binding is produced again:
//     text: Dil.dil("Ayarlar") + Dil.bos
//     text: Dil.dil("Kanal: {0}", [kanal.ad]) + Dil.bos
// Anything else that must follow the language can read `Dil.surum` in its binding.
class Dil : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString kod READ kod NOTIFY surumChanged)
    // Increased on every language change; bindings that read it are produced again.
    Q_PROPERTY(int surum READ surum NOTIFY surumChanged)
    Q_PROPERTY(QString bos READ bos NOTIFY surumChanged)
public:
    static Dil &ortak();
    static Dil *create(QQmlEngine *, QJSEngine *);

    QString kod() const { return _kod; }
    int surum() const { return _surum; }
    QString bos() const { return {}; }

    // The displayed form of a Turkish source text, with {0}, {1}, … filled from `degerler` in
    // order (each filling works on the result of the previous one; numbers in plain decimal).
    // Texts that are not in the table (names from the server) pass unchanged.
    Q_INVOKABLE QString dil(const QString &metin, const QVariantList &degerler = {}) const;
    // Selects the interface language; an unsupported or empty code selects the system's.
    Q_INVOKABLE void kur(const QString &kod);
    // The operating system's language as one of the supported codes ("en" when none matches).
    Q_INVOKABLE static QString sistem();
    // The same rule over a given locale name (for example "de_DE").
    static QString sistemden(const QString &yerelAd);

    static const QStringList &desteklenenler();

signals:
    void surumChanged();

private:
    explicit Dil(QObject *parent = nullptr);
    QString _kod = QStringLiteral("tr");
    int _surum = 0;
};

// Shorthand for C++ callers.
QString dil(const QString &metin, const QVariantList &degerler = {});

#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The application's look: colours, the font family and the settings of pop-up menus and tooltips.
// One instance for the whole run; every view reads it as the QML singleton `Tema`.
class Tema : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString yazi READ yazi CONSTANT)
    Q_PROPERTY(QColor sayfa MEMBER sayfa CONSTANT)
    Q_PROPERTY(QColor vurgu MEMBER vurgu CONSTANT)
    Q_PROPERTY(QColor vurguKoyu MEMBER vurguKoyu CONSTANT)
    Q_PROPERTY(QColor secimBas MEMBER secimBas CONSTANT)
    Q_PROPERTY(QColor secimSon MEMBER secimSon CONSTANT)
    Q_PROPERTY(QColor birincil MEMBER birincil CONSTANT)
    Q_PROPERTY(QColor birincilUstu MEMBER birincilUstu CONSTANT)
    Q_PROPERTY(QColor hata MEMBER hata CONSTANT)
    Q_PROPERTY(QColor hataUstu MEMBER hataUstu CONSTANT)
    Q_PROPERTY(QColor yuzey MEMBER yuzey CONSTANT)
    Q_PROPERTY(QColor yuzeyUstu MEMBER yuzeyUstu CONSTANT)
    Q_PROPERTY(QColor menuZemin MEMBER menuZemin CONSTANT)
    Q_PROPERTY(int menuYaziBoyu MEMBER menuYaziBoyu CONSTANT)
    Q_PROPERTY(int ipucuGecikme MEMBER ipucuGecikme CONSTANT)
    Q_PROPERTY(int gecisSuresi MEMBER gecisSuresi CONSTANT)
    Q_PROPERTY(QString logo MEMBER logo CONSTANT)
    Q_PROPERTY(QString simge MEMBER simge CONSTANT)
    Q_PROPERTY(QString arkaPlanResmi MEMBER arkaPlanResmi CONSTANT)
public:
    static Tema &ortak();
    static Tema *create(QQmlEngine *, QJSEngine *);

    // Registers the bundled font files under the family "Orlix". Call once after the
    // application object exists; later calls do nothing.
    static void yaziKur();

    QString yazi() const { return QStringLiteral("Orlix"); }

    const QColor sayfa{0xFF000000};
    const QColor vurgu{0xFF7B6CFF};
    const QColor vurguKoyu{0xFF5B46D8};
    const QColor secimBas{0xFF3A2E8C};
    const QColor secimSon{0xFF5B46D8};
    const QColor birincil{0xFF7B6CFF};
    const QColor birincilUstu{0xFF000000};
    const QColor hata{0xFFCF6679};
    const QColor hataUstu{0xFF000000};
    const QColor yuzey{0xFF121212};
    const QColor yuzeyUstu{0xFFFFFFFF};
    const QColor menuZemin{0xFF2B2B2B};
    const int menuYaziBoyu = 15;
    const int ipucuGecikme = 600;
    const int gecisSuresi = 200;
    const QString logo = QStringLiteral("qrc:/qt/qml/Velmora/assets/img/logo.png");
    const QString simge = QStringLiteral("qrc:/qt/qml/Velmora/assets/img/simge.png");
    const QString arkaPlanResmi = QStringLiteral("qrc:/qt/qml/Velmora/assets/img/bg.jpg");

private:
    explicit Tema(QObject *parent = nullptr);
};

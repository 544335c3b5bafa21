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
    Q_PROPERTY(QColor metin MEMBER metin CONSTANT)
    Q_PROPERTY(QColor solukYazi MEMBER solukYazi CONSTANT)
    Q_PROPERTY(QColor bitisYazi MEMBER bitisYazi CONSTANT)
    Q_PROPERTY(QColor formIpucu MEMBER formIpucu CONSTANT)
    Q_PROPERTY(QColor saydam MEMBER saydam CONSTANT)
    Q_PROPERTY(QColor cerceve MEMBER cerceve CONSTANT)
    Q_PROPERTY(QColor kartCerceve MEMBER kartCerceve CONSTANT)
    Q_PROPERTY(QColor solukCerceve MEMBER solukCerceve CONSTANT)
    Q_PROPERTY(QColor panelCerceve MEMBER panelCerceve CONSTANT)
    Q_PROPERTY(QColor dugmeZemin MEMBER dugmeZemin CONSTANT)
    Q_PROPERTY(QColor dugmeZeminVurgu MEMBER dugmeZeminVurgu CONSTANT)
    Q_PROPERTY(QColor alanZemin MEMBER alanZemin CONSTANT)
    Q_PROPERTY(QColor geriZemin MEMBER geriZemin CONSTANT)
    Q_PROPERTY(QColor golge MEMBER golge CONSTANT)
    Q_PROPERTY(QColor afisZeminBas MEMBER afisZeminBas CONSTANT)
    Q_PROPERTY(QColor afisZeminSon MEMBER afisZeminSon CONSTANT)
    Q_PROPERTY(QColor seritSon MEMBER seritSon CONSTANT)
    Q_PROPERTY(QColor rozetZemin MEMBER rozetZemin CONSTANT)
    Q_PROPERTY(QColor yildiz MEMBER yildiz CONSTANT)
    Q_PROPERTY(QColor ilerlemeZemin MEMBER ilerlemeZemin CONSTANT)
    Q_PROPERTY(QColor anaKaroZemin MEMBER anaKaroZemin CONSTANT)
    Q_PROPERTY(QColor anaSeritSon MEMBER anaSeritSon CONSTANT)
    Q_PROPERTY(QColor menuSutunBas MEMBER menuSutunBas CONSTANT)
    Q_PROPERTY(QColor menuSutunSon MEMBER menuSutunSon CONSTANT)
    Q_PROPERTY(QColor kanalKaroZemin MEMBER kanalKaroZemin CONSTANT)
    Q_PROPERTY(QColor kanalKaroCerceve MEMBER kanalKaroCerceve CONSTANT)
    Q_PROPERTY(QColor diyalogZemin MEMBER diyalogZemin CONSTANT)
    Q_PROPERTY(QColor bildirimZemin MEMBER bildirimZemin CONSTANT)
    Q_PROPERTY(QColor logoZemin MEMBER logoZemin CONSTANT)
    Q_PROPERTY(QColor perde MEMBER perde CONSTANT)
    Q_PROPERTY(QColor durumZemin MEMBER durumZemin CONSTANT)
    Q_PROPERTY(QColor panelZemin MEMBER panelZemin CONSTANT)
    Q_PROPERTY(QColor baslikZemin MEMBER baslikZemin CONSTANT)
    Q_PROPERTY(QColor baslikUzeri MEMBER baslikUzeri CONSTANT)
    Q_PROPERTY(QColor baslikKapat MEMBER baslikKapat CONSTANT)
    Q_PROPERTY(QColor baslikYazi MEMBER baslikYazi CONSTANT)
    Q_PROPERTY(QColor baslikSimge MEMBER baslikSimge CONSTANT)
    Q_PROPERTY(QColor guncellemeZemin MEMBER guncellemeZemin CONSTANT)
    Q_PROPERTY(QColor olumluYazi MEMBER olumluYazi CONSTANT)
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

    // Colours of the shared views and screens; views take every colour from here.
    const QColor metin = QColor::fromRgba(0xFFFFFFFFu); // text on pictures, panels and buttons
    const QColor solukYazi = QColor::fromRgba(0xFF9E9E9Eu); // secondary text: counts, empty-list texts
    const QColor bitisYazi = QColor::fromRgba(0xFFBDBDBDu); // the account expiry under the home menu
    const QColor formIpucu = QColor::fromRgba(0xFF9A9AB0u); // hint text of empty form fields
    const QColor saydam = QColor::fromRgba(0x00000000u);
    const QColor cerceve = QColor::fromRgba(0xFFFFFFFFu); // the border of a highlighted control
    const QColor kartCerceve = QColor::fromRgba(0x21FFFFFFu); // the border of a poster card at rest
    const QColor solukCerceve = QColor::fromRgba(0x33FFFFFFu); // faint borders: back button, form fields
    const QColor panelCerceve = QColor::fromRgba(0x26FFFFFFu); // the border of the splash account panel
    const QColor dugmeZemin = QColor::fromRgba(0x33FFFFFFu); // secondary button, highlighted category row
    const QColor dugmeZeminVurgu = QColor::fromRgba(0x54FFFFFFu); // secondary button while highlighted
    const QColor alanZemin = QColor::fromRgba(0x14FFFFFFu); // form fields
    const QColor geriZemin = QColor::fromRgba(0xB3000000u); // the back button at rest
    const QColor golge = QColor::fromRgba(0xFF000000u); // the soft shadow of a highlighted card
    const QColor afisZeminBas = QColor::fromRgba(0xFF1E2233u); // behind a poster picture, top
    const QColor afisZeminSon = QColor::fromRgba(0xFF0E101Au); // behind a poster picture, bottom
    const QColor seritSon = QColor::fromRgba(0xEB000000u); // the dark end of a poster card name strip
    const QColor rozetZemin = QColor::fromRgba(0xFF000000u); // the rating badge
    const QColor yildiz = QColor::fromRgba(0xFFFFC107u); // the rating star
    const QColor ilerlemeZemin = QColor::fromRgba(0x40FFFFFFu); // the track of the watch progress bar
    const QColor anaKaroZemin = QColor::fromRgba(0xFF151726u); // behind a home poster tile picture
    const QColor anaSeritSon = QColor::fromRgba(0xE6000000u); // the dark end of a home poster tile name strip
    const QColor menuSutunBas = QColor::fromRgba(0xD9000000u); // the home menu column, left
    const QColor menuSutunSon = QColor::fromRgba(0x73000000u); // the home menu column, right
    const QColor kanalKaroZemin = QColor::fromRgba(0x66000000u); // a recent channel tile
    const QColor kanalKaroCerceve = QColor::fromRgba(0xFF777777u); // a recent channel tile at rest
    const QColor diyalogZemin = QColor::fromRgba(0xFF3A3A3Au); // confirmation dialogs
    const QColor bildirimZemin = QColor::fromRgba(0xF2282828u); // the notice
    const QColor logoZemin = QColor::fromRgba(0xFF111111u); // behind a channel logo
    const QColor perde = QColor::fromRgba(0x8C000000u); // darkening over the splash background
    const QColor durumZemin = QColor::fromRgba(0x80000000u); // the splash status box
    const QColor panelZemin = QColor::fromRgba(0xEB0D0A1Fu); // the splash account panel
    const QColor baslikZemin = QColor::fromRgba(0xFF0D0B1Fu); // the title bar
    const QColor baslikUzeri = QColor::fromRgba(0x22FFFFFFu); // a title bar button under the pointer
    const QColor baslikKapat = QColor::fromRgba(0xFFE81123u); // the close button under the pointer
    const QColor baslikYazi = QColor::fromRgba(0xFFC7CBEFu); // the title bar text
    const QColor baslikSimge = QColor::fromRgba(0xFFEEF0FFu); // the title bar symbols
    const QColor guncellemeZemin = QColor::fromRgba(0xF2121212u); // the update window
    const QColor olumluYazi = QColor::fromRgba(0xFF81C784u); // good news: a newer version is offered
    const int menuYaziBoyu = 15;
    const int ipucuGecikme = 600;
    const int gecisSuresi = 200;
    // Through the provider "varlik" (VarlikResmi), which the theme registers on each engine.
    const QString logo = QStringLiteral("image://varlik/logo.png");
    const QString simge = QStringLiteral("image://varlik/simge.png");
    const QString arkaPlanResmi = QStringLiteral("image://varlik/bg.jpg");

private:
    explicit Tema(QObject *parent = nullptr);
};

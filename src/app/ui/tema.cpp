#include "tema.h"

#include "varlik_resmi.h"

#include <QFont>
#include <QFontDatabase>
#include <QLoggingCategory>
#include <QQmlEngine>
#include <QResource>

Q_LOGGING_CATEGORY(lcTema, "velmora.theme")

Tema &Tema::ortak()
{
    static Tema *tek = new Tema;
    return *tek;
}

Tema *Tema::create(QQmlEngine *motor, QJSEngine *)
{
    // The theme's pictures are read through this provider, so an engine that has the theme has it.
    VarlikResmi::kur(motor);
    QQmlEngine::setObjectOwnership(&ortak(), QQmlEngine::CppOwnership);
    return &ortak();
}

Tema::Tema(QObject *parent)
    : QObject(parent)
{
}

void Tema::yaziKur()
{
    static bool kuruldu = false;
    if (kuruldu)
        return;
    kuruldu = true;
    // The files carry their own family name; "Orlix" is made an alias of it so views only ever
    // name "Orlix".
    QString aile;
    for (const char *dosya : {":/qt/qml/Velmora/assets/font/Orlix-Regular.ttf",
                              ":/qt/qml/Velmora/assets/font/Orlix-Bold.ttf"}) {
        // Handed over where the resource lies: read through a file, each font was first copied
        // into fresh memory, page by page, while the window waited.
        const QResource kaynak(QString::fromLatin1(dosya));
        const int no = kaynak.isValid() && kaynak.compressionAlgorithm() == QResource::NoCompression
                           ? QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
                                 reinterpret_cast<const char *>(kaynak.data()), qsizetype(kaynak.size())))
                           : QFontDatabase::addApplicationFont(QString::fromLatin1(dosya));
        const QStringList aileler = QFontDatabase::applicationFontFamilies(no);
        if (no < 0 || aileler.isEmpty())
            qCWarning(lcTema) << "font not loaded:" << dosya;
        else if (aile.isEmpty())
            aile = aileler.first();
    }
    if (!aile.isEmpty() && aile != QLatin1String("Orlix"))
        QFont::insertSubstitution(QStringLiteral("Orlix"), aile);
}

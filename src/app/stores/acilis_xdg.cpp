// Autostart on Linux and other XDG desktops: an autostart entry
// <config>/autostart/velmora-player.desktop whose Exec is the quoted path of the program to start.
#ifndef _WIN32

#include "ayar.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

QString girdiYolu()
{
    const QString klasor = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (klasor.isEmpty())
        return {};
    return klasor + QStringLiteral("/autostart/velmora-player.desktop");
}

// One quoted Exec argument: inside double quotes ", `, $ and \ take a backslash, % is doubled
// (field codes); then the string-value escapes apply, so a literal backslash ends up as four.
QString execArgumani(const QString &yol)
{
    QString a = QStringLiteral("\"");
    for (QChar c : yol) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            a += QLatin1Char('\\');
        else if (c == QLatin1Char('%'))
            a += QLatin1Char('%');
        a += c;
    }
    a += QLatin1Char('"');
    QString deger;
    for (QChar c : a) {
        switch (c.unicode()) {
        case '\\': deger += QStringLiteral("\\\\"); break;
        case '\n': deger += QStringLiteral("\\n"); break;
        case '\r': deger += QStringLiteral("\\r"); break;
        case '\t': deger += QStringLiteral("\\t"); break;
        default: deger += c;
        }
    }
    return deger;
}

// The program the entry starts: the launcher beside the running program when there is one (on
// Linux the player is started through it, and it sets the allocator up before the player starts),
// otherwise the running program itself.
QString baslatilacakProgram()
{
    const QFileInfo baslatici(QCoreApplication::applicationDirPath() + QStringLiteral("/VelmoraPlayer"));
    return baslatici.isFile() && baslatici.isExecutable() ? baslatici.absoluteFilePath()
                                                          : QCoreApplication::applicationFilePath();
}

} // namespace

bool Ayar::acilistaMi()
{
    QFile dosya(girdiYolu());
    if (dosya.fileName().isEmpty() || !dosya.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    while (!dosya.atEnd()) {
        const QByteArray satir = dosya.readLine().trimmed();
        if (satir.startsWith("Exec="))
            return satir.size() > 5;
    }
    return false;
}

bool Ayar::acilistaYaz(bool acik)
{
    const QString yol = girdiYolu();
    if (yol.isEmpty())
        return false;
    if (!acik)
        return !QFile::exists(yol) || QFile::remove(yol);
    if (!QDir().mkpath(QFileInfo(yol).absolutePath()))
        return false;
    QSaveFile dosya(yol);
    if (!dosya.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    const QString govde = QStringLiteral("[Desktop Entry]\n"
                                         "Type=Application\n"
                                         "Name=Velmora Player\n"
                                         "Exec=%1\n"
                                         "Terminal=false\n"
                                         "X-GNOME-Autostart-enabled=true\n")
                              .arg(execArgumani(baslatilacakProgram()));
    dosya.write(govde.toUtf8());
    return dosya.commit();
}

#endif

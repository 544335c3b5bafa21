// Autostart on Windows: the string value "VelmoraPlayer" under the current user's Run key, holding
// the quoted path of the running executable.
#ifdef _WIN32

#include "acilis_kaydi_win.h"
#include "ayar.h"

#include <QCoreApplication>
#include <QDir>

bool Ayar::acilistaMi()
{
    const auto veri = AcilisKaydi::oku();
    return veri && !veri->empty();
}

bool Ayar::acilistaYaz(bool acik)
{
    if (!acik)
        return AcilisKaydi::sil();
    const std::wstring yol = QDir::toNativeSeparators(QCoreApplication::applicationFilePath()).toStdWString();
    return AcilisKaydi::yaz(yol);
}

#endif

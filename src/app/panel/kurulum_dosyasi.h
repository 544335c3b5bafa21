#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <memory>

class QFile;
class QTemporaryDir;

// The installer of one download: a folder made for it alone (a new, unpredictable name that only
// this user may enter), the file in it created by this process, written, then held open for
// reading so that the bytes checked are the bytes that start. On Windows the held handle shares
// reading only: nobody can write, rename or delete the file while it is held. On Linux the folder
// keeps other users out and the digest is read through the held descriptor.
//
// Destroyed without having been started, it closes the file and removes it with its folder, so
// nothing of a failed or abandoned download stays behind. UI thread only.
class KurulumDosyasi
{
public:
    // Makes the folder under `ust` and creates the file named `ad` in it for writing. Null when
    // either cannot be made.
    static std::unique_ptr<KurulumDosyasi> olustur(const QString &ust, const QString &ad);
    ~KurulumDosyasi();
    KurulumDosyasi(const KurulumDosyasi &) = delete;
    KurulumDosyasi &operator=(const KurulumDosyasi &) = delete;

    QString yol() const { return _yol; }
    QString klasor() const;

    // Appends `veri`; false when the disk refused it.
    bool yaz(QByteArrayView veri);
    // Ends writing and holds the file open for reading from now on. False when it cannot be
    // reopened (it was removed or replaced meanwhile).
    bool tut();
    // The SHA-256 of the file read from its start through the held handle, in lower-case
    // hexadecimal; empty when it could not be read or tut() has not succeeded.
    QByteArray ozet();

#ifdef Q_OS_WIN
    // Whether the held file's Authenticode signature is intact, trusted and made by `yayinci`;
    // an empty text when it is, otherwise the reason (for the log).
    QString imzaHatasi(const QString &yayinci) const;
#endif

    // Starts the held file with `argumanlar`, its folder as the working folder, and returns once
    // its process exists; the file is then let go and the folder stays for the installer. Gives
    // the system's error text when it did not start (the file stays held).
    QString baslat(const QStringList &argumanlar);

private:
    KurulumDosyasi() = default;
    void _kapat();

    std::unique_ptr<QTemporaryDir> _klasor;
    QString _yol;
    bool _tutuluyor = false;
#ifdef Q_OS_WIN
    void *_yazan = nullptr; // HANDLE while writing
    void *_tutan = nullptr; // HANDLE once held
#else
    std::unique_ptr<QFile> _yazan;
    std::unique_ptr<QFile> _tutan;
#endif
};

/*
 * Keeps one downloaded installer from creation to start. olustur makes a private temporary folder
 * and creates the file there exclusively, yaz appends bytes, and tut closes the writer and reopens
 * the file for reading. After that, ozet, imzaHatasi and baslat all work through the held handle.
 * `_tutuluyor` gates those three steps, so they answer "not held" or empty until tut succeeds. On
 * Windows the handles are raw HANDLEs kept as void* and passed to KurulumWin; elsewhere they are
 * QFile objects. Destruction and a successful start both go through _kapat, and the folder is
 * removed unless baslat turned off its auto-removal.
 */
#include "kurulum_dosyasi.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#ifdef Q_OS_WIN
#include "imza_win.h"
#include "kurulum_win.h"

#include <windows.h>
#endif

namespace {

#ifdef Q_OS_WIN
// A null (never set) handle becomes INVALID_HANDLE_VALUE, which KurulumWin::kapat skips.
HANDLE tutamac(void *h)
{
    return h ? static_cast<HANDLE>(h) : INVALID_HANDLE_VALUE;
}

std::wstring yerel(const QString &yol)
{
    // Win32 calls take wide text with backslash separators.
    return QDir::toNativeSeparators(yol).toStdWString();
}
#endif

} // namespace

std::unique_ptr<KurulumDosyasi> KurulumDosyasi::olustur(const QString &ust, const QString &ad)
{
    std::unique_ptr<KurulumDosyasi> d(new KurulumDosyasi);
    // A new folder with a random name, made only if nothing has that name (mode 0700 on Linux; on
    // Windows it takes the per-user temporary folder's access rules).
    d->_klasor = std::make_unique<QTemporaryDir>(QDir(ust).absoluteFilePath(QStringLiteral("velmora-guncelleme-XXXXXX")));
    // Every early null return destroys `d`, and its destructor closes any handle while the
    // QTemporaryDir removes the folder.
    if (!d->_klasor->isValid())
        return nullptr;
    const QDir klasor(d->_klasor->path());
    d->_yol = klasor.absoluteFilePath(ad);
    // Rejects any `ad` with a directory part. For example, "sub/x.exe" has the absolute path of
    // klasor/sub, which differs from the folder.
    if (QFileInfo(d->_yol).absolutePath() != klasor.absolutePath())
        return nullptr;
#ifdef Q_OS_WIN
    // CREATE_NEW with no sharing fails if the name already exists.
    const HANDLE h = KurulumWin::yeniDosya(yerel(d->_yol));
    if (h == INVALID_HANDLE_VALUE)
        return nullptr;
    d->_yazan = h;
#else
    d->_yazan = std::make_unique<QFile>(d->_yol);
    // NewOnly fails on an existing file. Unbuffered passes each write straight to the system, so
    // the count write returns is what was accepted, not what was buffered.
    if (!d->_yazan->open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        return nullptr;
#endif
    return d;
}

KurulumDosyasi::~KurulumDosyasi()
{
    // The handles go before the folder, which is removed with the file unless the installer
    // started from it.
    _kapat();
}

void KurulumDosyasi::_kapat()
{
#ifdef Q_OS_WIN
    // Closing both is harmless when either is already null.
    KurulumWin::kapat(tutamac(_yazan));
    KurulumWin::kapat(tutamac(_tutan));
    _yazan = _tutan = nullptr;
#else
    _yazan.reset();
    _tutan.reset();
#endif
    // From here on, ozet, imzaHatasi and baslat answer as if nothing were held.
    _tutuluyor = false;
}

QString KurulumDosyasi::klasor() const
{
    return _klasor ? _klasor->path() : QString();
}

bool KurulumDosyasi::yaz(QByteArrayView veri)
{
#ifdef Q_OS_WIN
    // After tut, `_yazan` is null, so any later write fails.
    return _yazan && KurulumWin::yaz(tutamac(_yazan), veri.data(), std::size_t(veri.size()));
#else
    // A short write counts as a failure.
    return _yazan && _yazan->isOpen() && _yazan->write(veri.data(), veri.size()) == veri.size();
#endif
}

bool KurulumDosyasi::tut()
{
    // The writer closes first: a file still open for writing cannot be started (Windows refuses
    // it for sharing, Linux with "text file busy").
#ifdef Q_OS_WIN
    KurulumWin::kapat(tutamac(_yazan));
    // The writer is gone even if reopening fails, so no write can follow tut.
    _yazan = nullptr;
    const HANDLE h = KurulumWin::tut(yerel(_yol));
    if (h == INVALID_HANDLE_VALUE)
        return false;
    _tutan = h;
#else
    if (!_yazan)
        return false;
    // flush's result is kept because destroying the QFile closes it without reporting an error.
    const bool yazildi = _yazan->flush();
    _yazan.reset();
    if (!yazildi)
        return false;
    _tutan = std::make_unique<QFile>(_yol);
    if (!_tutan->open(QIODevice::ReadOnly)) {
        _tutan.reset();
        return false;
    }
#endif
    _tutuluyor = true;
    return true;
}

QByteArray KurulumDosyasi::ozet()
{
    if (!_tutuluyor)
        return {};
    QCryptographicHash h(QCryptographicHash::Sha256);
#ifdef Q_OS_WIN
    const HANDLE t = tutamac(_tutan);
    // Rewinds so every call hashes from the first byte, even after an earlier ozet has read to the
    // end.
    if (!KurulumWin::basaDon(t))
        return {};
    // A 1 MiB buffer: a read of 0 bytes ends the loop, and a negative count drops the partial
    // digest.
    QByteArray tampon(1 << 20, Qt::Uninitialized);
    for (;;) {
        const long long n = KurulumWin::oku(t, tampon.data(), std::size_t(tampon.size()));
        if (n < 0)
            return {};
        if (n == 0)
            break;
        h.addData(QByteArrayView(tampon.constData(), qsizetype(n)));
    }
#else
    // addData reads the device to its end and returns false on a read error.
    if (!_tutan->seek(0) || !h.addData(_tutan.get()))
        return {};
#endif
    // The 32-byte digest becomes 64 lower-case hex characters.
    return h.result().toHex();
}

#ifdef Q_OS_WIN
QString KurulumDosyasi::imzaHatasi(const QString &yayinci) const
{
    if (!_tutuluyor)
        return QStringLiteral("not held");
    // The held handle is passed, so the signature is checked on the bytes that will start.
    const Imza::Sonuc s = Imza::denetle(yerel(_yol), tutamac(_tutan), yayinci.toStdWString());
    if (s.karar == Imza::Karar::Gecerli)
        return {};
    // `kod` is printed in hex from its unsigned 32-bit form, so a negative error code shows its
    // eight hex digits instead of a minus sign.
    return QStringLiteral("%1 (0x%2, signer \"%3\")")
        .arg(QString::fromLatin1(Imza::ad(s.karar)), QString::number(quint32(s.kod), 16),
             QString::fromStdWString(s.imzalayan));
}
#endif

QString KurulumDosyasi::baslat(const QStringList &argumanlar)
{
    if (!_tutuluyor)
        return QStringLiteral("not held");
#ifdef Q_OS_WIN
    std::vector<std::wstring> a;
    for (const QString &s : argumanlar)
        a.push_back(s.toStdWString());
    const KurulumWin::Baslatma b = KurulumWin::baslat(yerel(_yol), a, yerel(klasor()));
    // The Windows error number is turned into the system's message text.
    if (!b.tamam)
        return qt_error_string(int(b.hata));
#else
    // Owner read, write and execute, so the created file can be started.
    QFile::setPermissions(_yol, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcess surec;
    surec.setProgram(_yol);
    surec.setArguments(argumanlar);
    surec.setWorkingDirectory(klasor());
    // Detached, so the installer outlives this process.
    if (!surec.startDetached())
        return surec.errorString();
#endif
    // The installer runs from the folder: it stays.
    _klasor->setAutoRemove(false);
    // Handles are let go only after a successful start. A failed start returns earlier with the
    // file still held and the folder still set for removal.
    _kapat();
    return {};
}

#pragma once

#include "icerik_hatasi.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QUrl>

#include <qcorotask.h>

#include <functional>
#include <optional>

class Panel;
class Saat;

// A newer version the panel offers.
struct YeniSurum
{
    QString surumMetni;
    QString url;          // absolute address of the installer
    qint64 dosyaBoyutu = 0; // as announced; 0 when not announced
    QString sha256;       // expected digest, hexadecimal, any letter case
};

// The updater: asks the panel whether a newer build exists, downloads its installer into the
// temporary folder with progress and a SHA-256 check, and hands over to the installer. It has no
// view; the update panel drives it. UI thread only.
class Guncelleme : public QObject
{
    Q_OBJECT
public:
    using Ilerleme = std::function<void(double)>;

    explicit Guncelleme(Panel &panel, QObject *parent = nullptr);

    // The installed version against `surum`, in four numeric places split at ".", "+" and "-":
    // 1 when `surum` is newer, -1 when older, 0 when equal.
    static int karsilastir(const QString &surum);

    // Asks the panel bases in order. A newer version, or nullopt when the installed one is
    // current or nothing is offered; fails with "Güncelleme sunucusuna ulaşılamadı ({0})" when no
    // base answered usably.
    QCoro::Task<Sonuc<std::optional<YeniSurum>>> denetle();

    // Downloads the installer into the temporary folder and gives the file's path once its
    // SHA-256 matches the announced one (otherwise the file is deleted). `ilerleme` gets the
    // fraction done after each piece when the total is known. A download that receives nothing
    // for 60 s ends.
    QCoro::Task<Sonuc<QString>> indir(YeniSurum surum, Ilerleme ilerleme);

    // Starts a file indir() gave, with the installer's four arguments, and ends the application
    // with status 0. Only a file whose content still has the digest it was verified with is
    // started. Gives the error text when it could not start it (the application runs on).
    QString kur(const QString &dosya);

    // The name the installer is saved under: the last segment of the address's path, or
    // "VelmoraPlayer-setup.exe" when that is empty, "." or "..", or holds a separator or a colon.
    static QString dosyaAdi(const QUrl &adres);
    static constexpr const char *yedekAd = "VelmoraPlayer-setup.exe";

    // Seams for tests: the clock (the panel's when unset), the temporary folder (the system's
    // when empty) and how the application ends after starting the installer.
    void saatKur(Saat *saat) { _saat = saat; }
    void geciciKlasorKur(const QString &klasor) { _geciciKlasor = klasor; }
    void bitisKur(std::function<void(int)> bitis) { _bitis = std::move(bitis); }
    QString geciciKlasor() const;

signals:
    // A download ended, either way (for tests and traces).
    void indirmeBitti(bool tamam);

private:
    Saat &_saatim() const;

    Panel &_panel;
    Saat *_saat = nullptr;
    QString _geciciKlasor;
    std::function<void(int)> _bitis;
    QHash<QString, QByteArray> _dogrulanan; // file → the digest it was verified with (lower-case hex)
};

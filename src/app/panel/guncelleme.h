#pragma once

#include "icerik_hatasi.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QUrl>

#include <qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class KurulumDosyasi;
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

// The updater: asks the panel whether a newer build exists, downloads its installer into a folder
// made for that download with progress, a size limit and a SHA-256 check, and hands over to the
// installer. It has no view; the update panel drives it. UI thread only.
class Guncelleme : public QObject
{
    Q_OBJECT
public:
    using Ilerleme = std::function<void(double)>;

    explicit Guncelleme(Panel &panel, QObject *parent = nullptr);
    ~Guncelleme() override;

    // The installed version against `surum`, in four numeric places split at ".", "+" and "-":
    // 1 when `surum` is newer, -1 when older, 0 when equal.
    static int karsilastir(const QString &surum);

    // Asks the panel bases in order. A newer version, or nullopt when the installed one is
    // current or nothing is offered; fails with "Güncelleme sunucusuna ulaşılamadı ({0})" when no
    // base answered usably.
    QCoro::Task<Sonuc<std::optional<YeniSurum>>> denetle();

    // Downloads the installer into a new private folder under the temporary folder (see
    // KurulumDosyasi) and gives the file's path once its SHA-256 matches the announced one. The
    // body may not exceed the announced size, or varsayilanSinir() when none is announced. On any
    // failure nothing is kept: the file and its folder are removed. `ilerleme` gets the fraction
    // done after each piece when the total is known. A download that receives nothing for 60 s
    // ends. The file stays held open until kur() starts it or the next download replaces it.
    QCoro::Task<Sonuc<QString>> indir(YeniSurum surum, Ilerleme ilerleme);

    // Starts the file the last indir() gave, with the installer's four arguments, from its folder,
    // and ends the application with status 0 once the store's writes are done (kapanisKur). Only
    // that file, read again through the handle held since the download and still of the verified
    // digest, is started; on Windows its Authenticode signature must also be intact, trusted and
    // the publisher's (VELMORA_YAYINCI). Gives the error text when it did not start it (the
    // application runs on, the download is dropped).
    QString kur(const QString &dosya);

    // The name the installer is saved under: the last segment of the address's path, or
    // "VelmoraPlayer-setup.exe" when that is no plain Windows file name: empty, "." or "..",
    // holding a separator, a colon or another character Windows forbids, ending in a dot or a
    // space, naming a device (CON, NUL.exe, COM1 …), or too long.
    static QString dosyaAdi(const QUrl &adres);
    static constexpr const char *yedekAd = "VelmoraPlayer-setup.exe";

    // The largest download without an announced size (the VELMORA_INDIRME_SINIRI_MB build
    // setting, in MiB).
    static qint64 varsayilanSinir();
    // The Authenticode publisher an installer must be signed by (the VELMORA_YAYINCI build setting).
    static QString yayinci();

    // The file the last successful indir() gave and still holds; empty when none.
    QString indirilen() const;

    // What must finish before the application ends after starting the installer (the composition
    // root waits there for the store's writes, within a bound).
    void kapanisKur(std::function<void()> kapanis) { _kapanis = std::move(kapanis); }

    // Seams for tests: the clock (the panel's when unset), the temporary folder (the system's
    // when empty), the limit without an announced size, and how the application ends after
    // starting the installer.
    void saatKur(Saat *saat) { _saat = saat; }
    void geciciKlasorKur(const QString &klasor) { _geciciKlasor = klasor; }
    void sinirKur(qint64 bayt) { _sinir = bayt; }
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
    qint64 _sinir = 0;
    std::function<void(int)> _bitis;
    std::function<void()> _kapanis;
    // The last verified download, held, and the digest it was verified with (lower-case hex).
    std::unique_ptr<KurulumDosyasi> _indirilen;
    QByteArray _indirilenOzet;
};

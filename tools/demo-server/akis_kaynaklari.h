#pragma once

#include <QObject>
#include <QPointer>
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

class QProcess;

// What the demo server plays: ffmpeg command lines for every kind of stream, and the film file
// made once into a cache folder. Nothing binary is kept in the source tree.
//
// TV sids 1..8 are test channels: 1 red, 2 green, 3 blue (4:3 pictures in a white frame, for
// picture-fit checks), 4 interlaced, 5 two audio languages (tur, eng); the others show a moving
// test pattern with a tone. Radio stations are audio only.
namespace AkisKaynaklari {

QString ffmpeg();
// A QProcess for an ffmpeg that ends with the server.
QProcess *surec(QObject *ust);

// Input and encoding arguments of a live channel (without the output part).
QStringList canliGirdi(int sid, bool radyo);
// An endless MPEG-TS on standard output, paced at real time.
QStringList canliTs(int sid, bool radyo);
// A live HLS window in `klasor` ("index.m3u8" and one-second segments "sN.ts").
QStringList canliHls(int sid, bool radyo, const QString &klasor);

// Seconds of the film every film and episode address plays.
inline constexpr int filmSuresi = 60;

} // namespace AkisKaynaklari

// A file ffmpeg makes once into the cache folder (VELMORA_DEMO_CACHE, else the user's cache),
// whose bytes are handed to whoever waits for them. Servers started side by side may make the
// same file at the same time: each writes its own files and renames the result into place.
class UretilenDosya : public QObject
{
    Q_OBJECT
public:
    // `ad`: the file's name in the cache folder; it changes whenever what is made changes.
    UretilenDosya(const QString &ad, QObject *parent = nullptr);

    // Calls `hazir` with the file's bytes (empty when it could not be made), at once when ready.
    void iste(QObject *baglam, std::function<void(const QByteArray &)> hazir);

protected:
    // ffmpeg's arguments writing the file to `gecici`; side files are named `yol() + ek + ...`.
    virtual QStringList arguman(const QString &gecici, const QString &ek) = 0;
    // After ffmpeg ended, whatever the result.
    virtual void temizle(const QString &ek) { Q_UNUSED(ek); }
    const QString &yol() const { return _yol; }

private:
    void _baslat();
    void _bitti(bool basarili);

    QString _yol;
    QByteArray _veri;
    bool _uretiliyor = false;
    bool _denendi = false;
    QList<QPair<QPointer<QObject>, std::function<void(const QByteArray &)>>> _bekleyenler;
};

// The film every film and episode address plays: H.264 picture, two audio languages, a Turkish
// subtitle track; MP4 with the index in front.
class FilmDeposu : public UretilenDosya
{
    Q_OBJECT
public:
    explicit FilmDeposu(QObject *parent = nullptr);

protected:
    QStringList arguman(const QString &gecici, const QString &ek) override;
    void temizle(const QString &ek) override;
};

// A recorded programme as the archive plays it: a 60-second MPEG-TS of one colour with a tone.
// The colour tells the hour (0..23, in the server's zone) the programme started at: red is
// 10 * hour + 5, green 200, blue 40, so a test reads the hour back from the picture.
class ArsivKlibi : public UretilenDosya
{
    Q_OBJECT
public:
    ArsivKlibi(int saat, QObject *parent = nullptr);
    static int kirmizi(int saat) { return 10 * saat + 5; }

protected:
    QStringList arguman(const QString &gecici, const QString &ek) override;

private:
    int _saat;
};

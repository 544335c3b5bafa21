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

// Makes the film file (H.264 picture, two audio languages, a Turkish subtitle track; MP4 with
// the index in front) once per cache folder and hands its bytes to whoever waits for it.
class FilmDeposu : public QObject
{
    Q_OBJECT
public:
    explicit FilmDeposu(QObject *parent = nullptr);

    // Calls `hazir` with the film bytes (empty when it could not be made), at once when ready.
    void iste(QObject *baglam, std::function<void(const QByteArray &)> hazir);

private:
    void _baslat();
    void _bitti(bool basarili);

    QString _yol;
    QByteArray _veri;
    bool _uretiliyor = false;
    bool _denendi = false;
    QList<QPair<QPointer<QObject>, std::function<void(const QByteArray &)>>> _bekleyenler;
};

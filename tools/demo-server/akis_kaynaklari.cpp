/*
 * Builds ffmpeg command lines for live test channels and radio tones, either as an endless MPEG-TS
 * on a pipe or as a rolling HLS window, and produces cached media files on demand. `UretilenDosya`
 * reads its file from the cache folder, or else runs ffmpeg once into a per-process temporary name
 * and renames the result into place, then hands the bytes to every waiting caller. Subclasses only
 * supply ffmpeg's arguments and clean up their side files: `FilmDeposu` writes a subtitle file and
 * makes an MP4 with two audio tracks, and `ArsivKlibi` makes a one-colour MPEG-TS whose red
 * channel encodes an hour.
 */
#include "akis_kaynaklari.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>

#include <cstdio>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/prctl.h>
#endif

namespace AkisKaynaklari {

namespace {

// `-re` comes before `-i`, so each synthetic input is read at its native rate and a live channel
// advances at wall-clock speed instead of as fast as ffmpeg can encode.
QStringList lavfi(const QString &kaynak)
{
    return {QStringLiteral("-re"), QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), kaynak};
}

// A sine tone at 48 kHz; the frequency is the only thing that varies between channels.
QString ton(int hz)
{
    return QStringLiteral("sine=frequency=%1:sample_rate=48000").arg(hz);
}

// Quiet logging plus `-nostdin`, so ffmpeg neither prints a banner nor reads the server's standard
// input.
const QStringList ortakBas = {QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                              QStringLiteral("-nostdin")};

} // namespace

QProcess *surec(QObject *ust)
{
    // The process is parented to `ust` and is destroyed with it.
    auto *p = new QProcess(ust);
#ifdef Q_OS_LINUX
    // An ffmpeg must not outlive the server, even when the server is killed.
    p->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
#endif
    return p;
}

QString ffmpeg()
{
    // When ffmpeg is not found on PATH, the bare name is returned and QProcess does its own
    // lookup; if that also fails, start reports FailedToStart.
    const QString yol = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    return yol.isEmpty() ? QStringLiteral("ffmpeg") : yol;
}

QStringList canliGirdi(int sid, bool radyo)
{
    // Every live line starts from the shared quiet options, before the inputs.
    QStringList a = ortakBas;
    if (radyo) {
        // Radio tones step by 55 Hz over sid % 7, so they range from 330 to 660 Hz; sid 3 gives
        // 330 + 3 * 55 = 495 Hz, and sid 10 repeats sid 3's tone.
        a << lavfi(ton(330 + (sid % 7) * 55));
        a << QStringLiteral("-map") << QStringLiteral("0:a") << QStringLiteral("-c:a") << QStringLiteral("mp2")
          << QStringLiteral("-b:a") << QStringLiteral("96k");
        return a;
    }
    // Indexed by sid - 1, so only sids 1 to 3 may read it, which is what the range check below
    // guarantees.
    static const char *renkler[] = {"red", "green", "blue"};
    if (sid >= 1 && sid <= 3)
        // A white frame inside the picture tells covering (top and bottom cut off) from stretching.
        a << lavfi(QStringLiteral("color=c=%1:size=240x180:rate=25,drawbox=x=0:y=0:w=iw:h=ih:color=white:t=12")
                       .arg(QLatin1String(renkler[sid - 1])));
    else
        a << lavfi(QStringLiteral("testsrc2=size=320x180:rate=25"));
    // Input 1 is the 440 Hz tone on every TV channel; for sid 5, input 2 adds a 660 Hz second
    // language.
    a << lavfi(ton(440));
    if (sid == 5)
        a << lavfi(ton(660));
    // Explicit maps keep the input order fixed: video from input 0, first audio from input 1.
    a << QStringLiteral("-map") << QStringLiteral("0:v") << QStringLiteral("-map") << QStringLiteral("1:a");
    if (sid == 5)
        a << QStringLiteral("-map") << QStringLiteral("2:a") << QStringLiteral("-metadata:s:a:0") << QStringLiteral("language=tur")
          << QStringLiteral("-metadata:s:a:1") << QStringLiteral("language=eng");
    // `-g 25` at 25 frames per second puts a keyframe every second, and `-bf 0` disables B-frames.
    a << QStringLiteral("-c:v") << QStringLiteral("mpeg2video") << QStringLiteral("-q:v") << QStringLiteral("4")
      << QStringLiteral("-g") << QStringLiteral("25") << QStringLiteral("-bf") << QStringLiteral("0")
      << QStringLiteral("-pix_fmt") << QStringLiteral("yuv420p");
    if (sid == 4)
        // Interlaced coding, top field first: decoders mark these frames as interlaced.
        a << QStringLiteral("-vf") << QStringLiteral("setfield=tff") << QStringLiteral("-flags")
          << QStringLiteral("+ildct+ilme") << QStringLiteral("-top") << QStringLiteral("1");
    a << QStringLiteral("-c:a") << QStringLiteral("mp2") << QStringLiteral("-b:a") << QStringLiteral("96k");
    return a;
}

QStringList canliTs(int sid, bool radyo)
{
    // `-muxdelay 0` and `-flush_packets 1` push each packet to the pipe at once instead of
    // buffering it.
    return canliGirdi(sid, radyo) + QStringList{QStringLiteral("-f"), QStringLiteral("mpegts"), QStringLiteral("-muxdelay"),
                                                 QStringLiteral("0"), QStringLiteral("-flush_packets"), QStringLiteral("1"),
                                                 QStringLiteral("pipe:1")};
}

QStringList canliHls(int sid, bool radyo, const QString &klasor)
{
    // One-second segments with six in the playlist give a window of about six seconds;
    // `delete_segments` removes older files, so the folder does not grow without bound.
    return canliGirdi(sid, radyo)
        + QStringList{QStringLiteral("-f"), QStringLiteral("hls"), QStringLiteral("-hls_time"), QStringLiteral("1"),
                      QStringLiteral("-hls_list_size"), QStringLiteral("6"), QStringLiteral("-hls_flags"),
                      QStringLiteral("delete_segments"), QStringLiteral("-hls_segment_filename"),
                      klasor + QStringLiteral("/s%d.ts"), klasor + QStringLiteral("/index.m3u8")};
}

} // namespace AkisKaynaklari

namespace {

QString onbellekKlasoru()
{
    // A non-empty VELMORA_DEMO_CACHE wins; otherwise a subfolder of the user's generic cache
    // location is used, and it is created on every call.
    QString klasor = qEnvironmentVariable("VELMORA_DEMO_CACHE");
    if (klasor.isEmpty())
        klasor = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/velmora-demo-server");
    QDir().mkpath(klasor);
    return klasor;
}

} // namespace

// The path is fixed at construction; nothing is read or made until `iste` is called.
UretilenDosya::UretilenDosya(const QString &ad, QObject *parent)
    : QObject(parent)
    , _yol(onbellekKlasoru() + u'/' + ad)
{
}

void UretilenDosya::iste(QObject *baglam, std::function<void(const QByteArray &)> hazir)
{
    // Production starts only once per object: after one attempt, `_denendi` stays true and a
    // failure is never retried.
    if (!_denendi && !_uretiliyor)
        _baslat();
    // The result is delivered at once when bytes exist or when an attempt has ended, even with
    // empty bytes; otherwise the callback waits for `_bitti`.
    if (!_veri.isEmpty() || (_denendi && !_uretiliyor)) {
        hazir(_veri);
        return;
    }
    // The context is held as a QPointer, so a waiter destroyed in the meantime is skipped rather
    // than called.
    _bekleyenler.append({QPointer<QObject>(baglam), std::move(hazir)});
}

void UretilenDosya::_baslat()
{
    QFile dosya(_yol);
    // An existing cache file is used as is, without running ffmpeg.
    if (dosya.open(QIODevice::ReadOnly)) {
        _veri = dosya.readAll();
        _denendi = true;
        return;
    }
    // The process id makes the temporary name and the side files unique, so servers making the
    // same file at once never write the same path.
    const QString ek = QStringLiteral(".%1").arg(QCoreApplication::applicationPid());
    const QString gecici = _yol + ek + QStringLiteral(".tmp");
    const QStringList a = QStringList{QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                                      QStringLiteral("-nostdin"), QStringLiteral("-y")}
                          + arguman(gecici, ek);
    auto *surec = AkisKaynaklari::surec(this);
    // ffmpeg's errors go to the server's stderr.
    surec->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(surec, &QProcess::finished, this, [this, surec, gecici, ek](int kod, QProcess::ExitStatus durum) {
        surec->deleteLater();
        temizle(ek);
        if (durum == QProcess::NormalExit && kod == 0)
            std::rename(QFile::encodeName(gecici).constData(), QFile::encodeName(_yol).constData()); // replaces atomically
        // After a successful rename this finds nothing; after a failure it removes the partial
        // output.
        QFile::remove(gecici);
        // Success is judged by the final path existing, so a file placed by another server still
        // counts even when this run failed.
        _bitti(QFile::exists(_yol));
    });
    connect(surec, &QProcess::errorOccurred, this, [this, surec](QProcess::ProcessError e) {
        // Only a failure to start is handled here; a process that did start ends through
        // `finished`.
        if (e == QProcess::FailedToStart) {
            surec->deleteLater();
            _bitti(false);
        }
    });
    // The flag is set before `start`, so any `iste` call made while ffmpeg runs queues its
    // callback instead of starting a second process.
    _uretiliyor = true;
    surec->start(AkisKaynaklari::ffmpeg(), a);
}

void UretilenDosya::_bitti(bool basarili)
{
    _uretiliyor = false;
    _denendi = true;
    if (basarili) {
        QFile dosya(_yol);
        if (dosya.open(QIODevice::ReadOnly))
            _veri = dosya.readAll();
    } else {
        std::fprintf(stderr, "velmora-demo-server: %s could not be made (is ffmpeg installed?)\n", qPrintable(_yol));
    }
    // The list is emptied before the callbacks run, so a callback that calls `iste` again gets the
    // result immediately instead of changing the list being iterated.
    const auto bekleyenler = std::exchange(_bekleyenler, {});
    for (const auto &[baglam, hazir] : bekleyenler)
        if (baglam)
            hazir(_veri);
}

// With filmSuresi 60, the file is named "film-v1-60s.mp4".
FilmDeposu::FilmDeposu(QObject *parent)
    : UretilenDosya(QStringLiteral("film-v1-%1s.mp4").arg(AkisKaynaklari::filmSuresi), parent)
{
}

QStringList FilmDeposu::arguman(const QString &gecici, const QString &ek)
{
    // The subtitle file sits beside the cache file with the same per-process suffix and is removed
    // by `temizle` once ffmpeg ends.
    const QString srt = yol() + ek + QStringLiteral(".srt");
    QFile altyazi(srt);
    if (altyazi.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        QTextStream t(&altyazi);
        // There are filmSuresi / 2 cues, 30 for 60 seconds; cue i shows from second 2i to 2i +
        // 1.9, so the last one, i = 29, runs from 58 to 59.9 seconds, and the timestamps have only
        // a seconds field.
        for (int i = 0; i < AkisKaynaklari::filmSuresi / 2; ++i)
            t << i + 1 << "\n00:00:" << QString::number(i * 2).rightJustified(2, u'0') << ",000 --> 00:00:"
              << QString::number(i * 2 + 1).rightJustified(2, u'0') << ",900\nAltyazı " << i + 1 << "\n\n";
    }
    altyazi.close();
    const QString sure = QString::number(AkisKaynaklari::filmSuresi);
    // Inputs 0 to 3 are video, the Turkish and English tones, and the subtitle file; the maps keep
    // that order, so audio stream 0 is Turkish and audio stream 1 is English.
    return {
        QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("testsrc2=size=320x180:rate=25:duration=") + sure,
        QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("sine=frequency=440:duration=") + sure,
        QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("sine=frequency=660:duration=") + sure,
        QStringLiteral("-i"), srt,
        QStringLiteral("-map"), QStringLiteral("0:v"), QStringLiteral("-map"), QStringLiteral("1:a"),
        QStringLiteral("-map"), QStringLiteral("2:a"), QStringLiteral("-map"), QStringLiteral("3:s"),
        QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"), QStringLiteral("ultrafast"),
        QStringLiteral("-g"), QStringLiteral("25"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
        QStringLiteral("-c:a"), QStringLiteral("aac"), QStringLiteral("-b:a"), QStringLiteral("64k"),
        QStringLiteral("-c:s"), QStringLiteral("mov_text"),
        QStringLiteral("-metadata:s:a:0"), QStringLiteral("language=tur"), QStringLiteral("-metadata:s:a:0"), QStringLiteral("title=Türkçe"),
        QStringLiteral("-metadata:s:a:1"), QStringLiteral("language=eng"), QStringLiteral("-metadata:s:a:1"), QStringLiteral("title=English"),
        QStringLiteral("-metadata:s:s:0"), QStringLiteral("language=tur"),
        QStringLiteral("-movflags"), QStringLiteral("+faststart"), QStringLiteral("-f"), QStringLiteral("mp4"), gecici,
    };
}

void FilmDeposu::temizle(const QString &ek)
{
    // The same name `arguman` built from `yol()` and `ek`.
    QFile::remove(yol() + ek + QStringLiteral(".srt"));
}

// The hour is zero-padded to two digits, so hour 7 gives "arsiv-v1-07.ts".
ArsivKlibi::ArsivKlibi(int saat, QObject *parent)
    : UretilenDosya(QStringLiteral("arsiv-v1-%1.ts").arg(saat, 2, 10, QLatin1Char('0')), parent)
    , _saat(saat)
{
}

QStringList ArsivKlibi::arguman(const QString &gecici, const QString &)
{
    const QString sure = QString::number(AkisKaynaklari::filmSuresi);
    // Red is `kirmizi` written as two hex digits before the fixed green and blue; hour 12 gives
    // 125 = 0x7D, so the colour is "0x7DC828", and hour 23 gives 235 = 0xEB, which still fits two
    // digits.
    const QString renk = QStringLiteral("0x%1C828").arg(kirmizi(_saat), 2, 16, QLatin1Char('0'));
    return {
        QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
        QStringLiteral("color=c=%1:size=320x180:rate=25:duration=%2").arg(renk, sure),
        QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("sine=frequency=440:sample_rate=48000:duration=") + sure,
        QStringLiteral("-map"), QStringLiteral("0:v"), QStringLiteral("-map"), QStringLiteral("1:a"),
        QStringLiteral("-c:v"), QStringLiteral("mpeg2video"), QStringLiteral("-q:v"), QStringLiteral("4"),
        QStringLiteral("-g"), QStringLiteral("25"), QStringLiteral("-bf"), QStringLiteral("0"),
        QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
        QStringLiteral("-c:a"), QStringLiteral("mp2"), QStringLiteral("-b:a"), QStringLiteral("96k"),
        QStringLiteral("-f"), QStringLiteral("mpegts"), gecici,
    };
}

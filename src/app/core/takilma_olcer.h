#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

// While the start-up trace is on: how long the UI thread stays away from its event loop. A
// precise 16 ms timer ticks on the UI thread and each gap between two ticks is a stretch in which
// no input, animation step, polish or new scene could happen there. Frames are not what it
// watches: the splash holds still (nothing asks for frames), and with the threaded render loop the
// render thread may swap frames while the UI thread is blocked.
//
// From baslat() (the window's first frame) to evGeldi() (the home screen's first full frame) it
// keeps the longest gap and then writes "ui-longest-gap <ms> ms at <ms since start> after <event>"
// (<event>: the last trace line written before the gap ended). With VELMORA_STARTUP_TRACE=2 it
// also writes "ui-gap <ms> ms after <event>" for each gap over 100 ms as it ends, and keeps
// ticking after home (opening the screens, searching). Only a measuring instrument: nothing
// depends on it, so it runs on a plain timer, not on the clock seam. UI thread only.
class TakilmaOlcer : public QObject
{
    Q_OBJECT
public:
    // Both do nothing while the trace is off.
    static void baslat();
    // May be called from any thread (the frame that shows home is reported by the render
    // thread); the line is written on the UI thread, once.
    static void evGeldi();

private:
    explicit TakilmaOlcer(QObject *parent = nullptr);
    static TakilmaOlcer &_ortak();
    void _tik();
    void _evYaz();

    QTimer _zaman;
    qint64 _sonTik = -1;
    qint64 _enUzun = -1, _enUzunBasi = 0;
    QString _enUzunOlay;
    bool _evde = false;
};

#pragma once

#include <QObject>
#include <QPointer>

#include <qcorotask.h>

#include "saat.h"

class Oynatici;

// Turns libmpv's deinterlacing on for streams whose frames are interlaced: every open starts a
// watch that first switches deinterlacing off and then, for about ten seconds, looks at the
// decoded frames. Each watch supersedes the previous one through the generation counter.
class OrguDenetimi : public QObject
{
    Q_OBJECT
public:
    explicit OrguDenetimi(Oynatici *oynatici, Saat &saat = Saat::gercek(), QObject *parent = nullptr);

    // Starts a watch; the task ends when the watch decides, gives up or is superseded.
    QCoro::Task<> basla();
    // Cancels any running watch (it stops at its next check).
    void birak() { ++_nesil; }
    int nesil() const { return _nesil; }

private:
    QPointer<Oynatici> _oynatici;
    Saat &_saat;
    int _nesil = 0;
};

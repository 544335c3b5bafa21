#pragma once

#include <QString>
#include <QtGlobal>

// What the live screen's editing and search parts ask of the screen that composes them: the steps
// that span the whole screen (rebuilding the lists while the rows on screen keep their place,
// playing, scrolling and focusing the view) and the change signals of everything after a step.
class CanliEkranIstekleri
{
public:
    // Rebuilds the channel list; the rows on screen stay where they were.
    virtual void _kanallariKur() = 0;
    // Rebuilds the category column and then the channel list.
    virtual void _kategorileriKur() = 0;
    // After a rebuild: the highlight goes to channel `sid` where it now is, kept in view.
    virtual void _kanaldaKal(const QString &sid) = 0;
    // Plays the highlighted channel.
    virtual void _oynat() = 0;
    // After the next frame the view scrolls both lists to their highlighted rows.
    virtual void _gorunurYap() = 0;
    // The lists show and their idle fade starts over.
    virtual void _listeUyandir() = 0;
    // The channel list was rebuilt for another category: the view scrolls it to the top.
    virtual void _basaAl() = 0;
    // The keys go back to the screen.
    virtual void _odakla() = 0;
    // The channel list, its viewport `yukseklik` high, scrolls by `adim` pixels, kept within its rows.
    virtual void _kanalKaydir(qreal adim, qreal yukseklik) = 0;
    // Every part's change signals for what changed, then the screen's own.
    virtual void _degisti() = 0;
    // False once the screen has ended: late answers and timers do nothing then.
    virtual bool gosteriliyor() const = 0;

protected:
    ~CanliEkranIstekleri() = default;
};

/*
 * Static keyboard-focus helpers over Qt Quick items, covering directional moves, scrolling into
 * view, and finding and restoring focus. git() walks the window's tab focus chain from the source
 * and keeps tab-focusable items whose whole ancestor chain is visible, enabled and not
 * transparent. It scores each by its distance along the arrow's axis plus twice its sideways
 * offset, measured between clip-aware centres. gorunureGetir() animates contentX/contentY of every
 * Flickable ancestor toward centring the item. The object itself holds no state, and QML takes the
 * root's instance through create().
 */
#include "odak.h"

#include "motor_hizmeti.h"
#include <QPropertyAnimation>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <limits>

Odak *Odak::create(QQmlEngine *motor, QJSEngine *)
{
    return MotorHizmeti::tekil<Odak>(motor);
}

Odak::Odak(QObject *parent)
    : QObject(parent)
{
}

namespace {

// The item counts as hidden if it or any ancestor is invisible, disabled or at zero opacity.
bool gorunurMu(QQuickItem *oge)
{
    for (QQuickItem *p = oge; p; p = p->parentItem())
        if (!p->isVisible() || !p->isEnabled() || p->opacity() <= 0)
            return false;
    return true;
}

// The centre of `oge` clipped to what its clipping ancestors show, in scene coordinates; false
// when nothing of it is shown. A scrolling view's clip does not count: what it hides can be
// scrolled into view (the focused card does that itself).
bool gorunenMerkez(QQuickItem *oge, QPointF *merkez)
{
    QRectF alan = oge->mapRectToScene(QRectF(0, 0, oge->width(), oge->height()));
    for (QQuickItem *p = oge->parentItem(); p; p = p->parentItem()) {
        // inherits() follows the meta-object hierarchy, so types derived from Flickable, such as
        // ListView, are skipped as well.
        if (p->clip() && !p->inherits("QQuickFlickable"))
            alan &= p->mapRectToScene(QRectF(0, 0, p->width(), p->height()));
    }
    // An empty intersection means the clipping ancestors hide the whole item.
    if (alan.isEmpty())
        return false;
    *merkez = alan.center();
    return true;
}

} // namespace

bool Odak::git(QQuickItem *kaynak, int tus)
{
    if (!kaynak || !kaynak->window())
        return false;
    QPointF bas;
    if (!gorunenMerkez(kaynak, &bas))
        bas = kaynak->mapToScene(QPointF(kaynak->width() / 2, kaynak->height() / 2));

    QQuickItem *en = nullptr;
    double enIyi = std::numeric_limits<double>::max();
    QQuickItem *oge = kaynak->nextItemInFocusChain(true);
    // The walk ends when the chain returns to the source or runs out, and after 5000 steps at
    // most, so a chain that never comes back cannot loop forever.
    for (int sayac = 0; oge && oge != kaynak && sayac < 5000; ++sayac, oge = oge->nextItemInFocusChain(true)) {
        if (!oge->activeFocusOnTab() || !gorunurMu(oge))
            continue;
        QPointF m;
        if (!gorunenMerkez(oge, &m))
            continue;
        const double dx = m.x() - bas.x();
        const double dy = m.y() - bas.y();
        double ana = 0, yan = 0;
        switch (tus) {
        case Qt::Key_Left: ana = -dx; yan = dy; break;
        case Qt::Key_Right: ana = dx; yan = dy; break;
        case Qt::Key_Up: ana = -dy; yan = dx; break;
        case Qt::Key_Down: ana = dy; yan = dx; break;
        // Any key other than the four arrows makes the call return false.
        default: return false;
        }
        // `ana` is the distance in the arrow's direction. Items less than one pixel ahead are
        // level with or behind the source and are skipped.
        if (ana < 1)
            continue;
        // For example, with Key_Right from (100,100), an item at (300,110) scores 200 + 2*10 = 220
        // and one at (160,160) scores 60 + 2*60 = 180. The lower score wins, so the second item
        // gets the focus.
        const double puan = ana + 2 * std::abs(yan);
        if (puan < enIyi) {
            enIyi = puan;
            en = oge;
        }
    }
    if (!en)
        return false;
    en->forceActiveFocus(Qt::TabFocusReason);
    return true;
}

void Odak::gorunureGetir(QQuickItem *oge, int sure)
{
    if (!oge)
        return;
    for (QQuickItem *p = oge->parentItem(); p; p = p->parentItem()) {
        if (!p->inherits("QQuickFlickable"))
            continue;
        QQuickItem *icerik = p->property("contentItem").value<QQuickItem *>();
        if (!icerik)
            continue;
        const QRectF r = oge->mapRectToItem(icerik, QRectF(0, 0, oge->width(), oge->height()));
        const struct { const char *konum, *boy, *bas, *kendi; double merkez; } eksen[2] = {
            {"contentX", "contentWidth", "originX", "width", r.center().x()},
            {"contentY", "contentHeight", "originY", "height", r.center().y()}};
        for (const auto &e : eksen) {
            const double boy = p->property(e.boy).toDouble();
            const double kendi = p->property(e.kendi).toDouble();
            const double bas = p->property(e.bas).toDouble();
            // Content no larger than the view cannot scroll on that axis.
            if (boy <= kendi)
                continue;
            // For example, with contentHeight 1000, height 400, originY 0 and an item centre at
            // 900, the target 900 - 200 = 700 is clamped to 600, the last reachable position.
            const double hedef = qBound(bas, e.merkez - kendi / 2, bas + boy - kendi);
            const double simdi = p->property(e.konum).toDouble();
            // No animation starts when the view is less than half a pixel from its target.
            if (qAbs(hedef - simdi) < 0.5)
                continue;
            // The animation is parented to the flickable and deletes itself when it stops.
            auto *anim = new QPropertyAnimation(p, e.konum, p);
            anim->setDuration(sure);
            anim->setEasingCurve(QEasingCurve::OutCubic);
            anim->setStartValue(simdi);
            anim->setEndValue(hedef);
            anim->start(QAbstractAnimation::DeleteWhenStopped);
        }
    }
}

QQuickItem *Odak::odaktaki(QQuickItem *oge)
{
    return oge && oge->window() ? oge->window()->activeFocusItem() : nullptr;
}

void Odak::geriVer(QQuickItem *oge)
{
    if (oge && oge->window() && oge->isVisible())
        oge->forceActiveFocus(Qt::PopupFocusReason);
}

#pragma once

#include <QSize>
#include <QString>

// The size libmpv draws the picture at, for a view of `hedef` pixels showing a picture of
// `video` pixels (its display size, after the pixel aspect) the `oran` way ("sigdir", "doldur",
// "uzat"). A picture the view enlarges at least `asgariBuyutme` times in both directions is
// drawn at its own size, with the view's proportions so libmpv fits, crops or stretches it as it
// would in the view, and the scene stretches that to the view. Otherwise `hedef` itself.
//
// Converting and scaling the picture's planes is the dearest part of a frame in a
// software-rendered window, where its cost follows the pixels drawn; stretching a finished
// picture costs less than half as much per pixel, so the second pass pays once the picture is
// enlarged by about 1.4 times or more; `asgariBuyutme` keeps a margin above that.
QSize cizimBoyutu(QSize hedef, QSize video, const QString &oran);

inline constexpr double asgariBuyutme = 1.5;

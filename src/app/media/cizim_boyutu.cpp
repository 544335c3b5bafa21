#include "cizim_boyutu.h"

#include <algorithm>
#include <cmath>

QSize cizimBoyutu(QSize hedef, QSize video, const QString &oran)
{
    if (hedef.isEmpty() || video.isEmpty())
        return hedef;
    const double yatay = double(hedef.width()) / video.width();
    const double dikey = double(hedef.height()) / video.height();
    // The picture's own enlargement in the view: one factor when it keeps its proportions
    // (filling crops the other direction), the smaller of the two when stretched.
    const double buyutme = oran == QLatin1String("doldur") ? std::max(yatay, dikey) : std::min(yatay, dikey);
    if (buyutme < asgariBuyutme)
        return hedef;
    return QSize(std::max(1, int(std::lround(hedef.width() / buyutme))),
                 std::max(1, int(std::lround(hedef.height() / buyutme))));
}

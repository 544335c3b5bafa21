#include "kucuk.h"

namespace Arama {

QString _kucuk(const QString &metin)
{
    QString s = metin;
    // The two capital I's first: plain lower-casing would turn İ into "i" plus a combining dot and
    // I into "i" where Turkish means ı.
    for (QChar &c : s) {
        if (c == u'\u0130')
            c = u'i';
        else if (c == u'I')
            c = u'\u0131';
    }
    s = std::move(s).toLower();
    for (QChar &c : s) {
        switch (c.unicode()) {
        case u'\u0131': c = u'i'; break;
        case u'\u015F': c = u's'; break;
        case u'\u011F': c = u'g'; break;
        case u'\u00FC': c = u'u'; break;
        case u'\u00F6': c = u'o'; break;
        case u'\u00E7': c = u'c'; break;
        default: break;
        }
    }
    return s;
}

} // namespace Arama

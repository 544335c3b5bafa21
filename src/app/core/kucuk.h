#pragma once

#include <QString>

namespace Arama {

// Folds a name for matching typed text: every form of the letter I becomes "i", the text is
// lower-cased (plain Unicode, no locale), and ı ş ğ ü ö ç become i s g u o c. So ŞİŞLİ, şişli and
// sisli fold alike, and "cagri" finds ÇAĞRI. Matching compares folded texts by substring.
QString _kucuk(const QString &metin);

} // namespace Arama

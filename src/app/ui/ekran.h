#pragma once

#include "kok_nesnesi.h"

#include <QtQml/qqmlregistration.h>

// The C++ side of a page on the navigator: the screen object a page view declares at its top
// level (`CanliEkran { id: ekran }`). The navigator finds it among the page's own children and
// asks it before a polite close.
class Ekran : public KokNesnesi
{
    Q_OBJECT
    QML_ANONYMOUS
public:
    using KokNesnesi::KokNesnesi;

    // Asked when the user closes the page (Escape, back button, mouse back button); false keeps
    // the page, which may do something else instead, such as leaving its full view.
    virtual bool kapanabilir() { return true; }
};

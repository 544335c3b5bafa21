/*
 * Hands a view object its application root once, either from its C++ constructor or from the
 * engine in classBegin.
 */
#include "kok_nesnesi.h"

#include "kok.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcKokNesnesi, "velmora.ui")

void KokNesnesi::kokuKur(Kok &kok)
{
    if (_kok)
        return;
    _kok = &kok;
    kur();
}

void KokNesnesi::classBegin()
{
    // The root was already given by a C++ constructor.
    if (_kok)
        return;
    if (Kok *k = Kok::nesneden(this))
        kokuKur(*k);
    else
        qCCritical(lcKokNesnesi) << metaObject()->className() << "was made by an engine without the application's root";
}

#ifdef _WIN32

#include "qt_pencere.h"

#include "simge.h"
#include "tema.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QPointer>
#include <QWindow>

#include <windows.h>

namespace Win32 {

namespace {

// Applies the theme again when Windows reports a colour or theme change to the window.
class TemaIzleyici final : public QObject, public QAbstractNativeEventFilter
{
public:
    explicit TemaIzleyici(QWindow *pencere)
        : QObject(pencere)
        , _pencere(pencere)
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~TemaIzleyici() override
    {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray &tur, void *ileti, qintptr *) override
    {
        if (tur != "windows_generic_MSG" || !_pencere)
            return false;
        const MSG *m = static_cast<const MSG *>(ileti);
        if (m->hwnd == reinterpret_cast<HWND>(_pencere->winId()) && temaDegistiMi(m->message, m->wParam, m->lParam))
            temaUygula(m->hwnd);
        return false;
    }

private:
    QPointer<QWindow> _pencere;
};

} // namespace

void pencereHazirla(QWindow *pencere)
{
    if (!pencere)
        return;
    // winId() makes the native window (still hidden) so the frame is right before the first show.
    const HWND tutamak = reinterpret_cast<HWND>(pencere->winId());
    simgeUygula(tutamak);
    temaUygula(tutamak);
    new TemaIzleyici(pencere);
}

} // namespace Win32

#endif

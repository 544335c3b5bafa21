#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <deque>
#include <functional>

#include <qcorotask.h>

#include "pencere_hizmeti.h"
class QQmlEngine;
class QJSEngine;

// Window control: full screen, maximise, minimise, close and moving, over the host's
// window-control service. Every change of full screen or maximise is appended to one chain and
// runs after the earlier ones have finished, so changes never interleave. The chain starts on the
// next turn of the event loop: requests made in the same turn collapse into the last one.
class Pencere : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The requested full-screen state, announced at once (before the window has changed).
    Q_PROPERTY(bool tam READ tam NOTIFY tamChanged)
    // Whether the window is maximised, as last read from the window service.
    Q_PROPERTY(bool buyuk READ buyuk NOTIFY buyukChanged)
    // Whether the window has drawn its first frame: what the start-up needs not wait for is made
    // once this is true.
    Q_PROPERTY(bool cizildi READ cizildi NOTIFY cizildiChanged)
public:
    static Pencere *create(QQmlEngine *, QJSEngine *);

    void bagla(PencereHizmeti *hizmet);
    PencereHizmeti *hizmet() const { return _hizmet; }

    bool tam() const { return _tam; }
    bool buyuk() const { return _buyuk; }
    bool cizildi() const { return _cizildi; }
    bool oncekiBuyuk() const { return _oncekiBuyuk; }

    // Sets `tam` and queues the change of the window.
    Q_INVOKABLE void tamEkran(bool acik);
    Q_INVOKABLE void degistir() { tamEkran(!_tam); }
    // Queues a toggle between maximised and normal size; ignored in full screen.
    Q_INVOKABLE void buyutDegistir();
    Q_INVOKABLE void kucult();
    // Asks the window to close; the close guard decides what happens.
    Q_INVOKABLE void kapat();
    // Moves the window with the pointer (call at the start of a drag).
    Q_INVOKABLE void surukle();
    // Resizes from the given edges (Qt::Edges bits) with the pointer.
    Q_INVOKABLE void kenardanBoyutla(int kenarlar);

    // Whether the window is in full screen now (its actual state, not `tam`).
    bool tamMi() const;
    // Completes when every change queued so far has run.
    QCoro::Task<> bekle();

    // Waits until the window reports `istenen` as its maximised state: every 20 ms, at most
    // 75 times, then another 40 ms whatever the answer.
    QCoro::Task<> _bekle(bool istenen);

signals:
    void tamChanged();
    void buyukChanged();
    void cizildiChanged();
    void siraBosaldi();

private:
    // Made by the application's root only: QML takes the root's through create().
    friend class Kok;
    explicit Pencere(QObject *parent = nullptr);
    void _ekle(std::function<QCoro::Task<>()> is);
    QCoro::Task<> _calistir();
    QCoro::Task<> _uygula();
    QCoro::Task<> _buyutDegistir();
    void _oku();

    QPointer<PencereHizmeti> _hizmet;
    bool _tam = false;
    bool _buyuk = false;
    bool _cizildi = false;
    bool _oncekiBuyuk = false;
    // The chain: pieces waiting to run, and whether a runner is active.
    std::deque<std::function<QCoro::Task<>()>> _sira;
    bool _calisiyor = false;
};

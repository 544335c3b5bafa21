/*
 * Controls the window for QML on top of PencereHizmeti. It reads the maximised state back from the
 * service, notes the first drawn frame, and runs full-screen and maximise changes one at a time.
 * _ekle appends a task to _sira and, when no runner is active, starts _calistir on the next
 * event-loop turn. _calistir awaits each task in order, logs any exception, and emits siraBosaldi
 * once the queue is empty, which is what bekle() waits for. Because _uygula reads _tam only when
 * it runs, several tamEkran calls made before then end in the last requested state.
 */
#include "pencere.h"

#include "motor_hizmeti.h"
#include "pencere_hizmeti.h"

#include <QLoggingCategory>
#include <QQmlEngine>
#include <QQuickView>
#include <QTimer>

#include <qcorosignal.h>
#include <qcorotimer.h>

#include <chrono>
#include <utility>

Q_LOGGING_CATEGORY(lcPencere, "velmora.window")

using namespace std::chrono_literals;

Pencere *Pencere::create(QQmlEngine *motor, QJSEngine *)
{
    return MotorHizmeti::tekil<Pencere>(motor);
}

Pencere::Pencere(QObject *parent)
    : QObject(parent)
{
}

void Pencere::bagla(PencereHizmeti *hizmet)
{
    // Rebinding drops the old service's connections, so its signals no longer reach this object.
    if (_hizmet)
        disconnect(_hizmet, nullptr, this, nullptr);
    _hizmet = hizmet;
    if (_hizmet) {
        connect(_hizmet, &PencereHizmeti::durumDegisti, this, &Pencere::_oku);
        // Queued: what waited for the first frame is made after everything else that hears of
        // that frame, such as the start-up's own note of it.
        connect(_hizmet, &PencereHizmeti::ilkKare, this, [this] {
            // std::exchange makes cizildi turn true once; a later rebind and frame cannot announce
            // it again.
            if (!std::exchange(_cizildi, true))
                emit cizildiChanged();
        }, Qt::QueuedConnection);
    }
    // Reads the state at once, so binding a new service, or null, updates buyuk right away.
    _oku();
}

void Pencere::_oku()
{
    const bool b = _hizmet && _hizmet->buyukMu();
    if (b == _buyuk)
        return;
    _buyuk = b;
    emit buyukChanged();
}

void Pencere::tamEkran(bool acik)
{
    if (acik != _tam) {
        _tam = acik;
        emit tamChanged();
    }
    _ekle([this] { return _uygula(); });
}

void Pencere::buyutDegistir()
{
    _ekle([this] { return _buyutDegistir(); });
}

void Pencere::kucult()
{
    if (_hizmet)
        _hizmet->kucult();
}

void Pencere::kapat()
{
    if (_hizmet && _hizmet->pencere())
        _hizmet->pencere()->close();
}

void Pencere::surukle()
{
    if (_hizmet)
        _hizmet->surukle();
}

void Pencere::kenardanBoyutla(int kenarlar)
{
    if (_hizmet)
        _hizmet->kenardanBoyutla(Qt::Edges(kenarlar));
}

bool Pencere::tamMi() const
{
    return _hizmet && _hizmet->tamEkranMi();
}

void Pencere::_ekle(std::function<QCoro::Task<>()> is)
{
    _sira.push_back(std::move(is));
    // A runner is already draining the queue and will reach this task.
    if (_calisiyor)
        return;
    _calisiyor = true;
    QTimer::singleShot(0, this, [this] { _calistir(); });
}

QCoro::Task<> Pencere::_calistir()
{
    while (!_sira.empty()) {
        auto is = std::move(_sira.front());
        _sira.pop_front();
        try {
            auto calisma = is();
            co_await std::move(calisma);
        } catch (const std::exception &e) {
            qCWarning(lcPencere) << "window change failed:" << e.what();
        } catch (...) {
            qCWarning(lcPencere) << "window change failed";
        }
    }
    // The flag is cleared before the signal, so a task that a listener queues starts a new runner.
    _calisiyor = false;
    emit siraBosaldi();
}

QCoro::Task<> Pencere::bekle()
{
    // With nothing running, this completes at once.
    if (_calisiyor) {
        auto bosaldi = qCoro(this, &Pencere::siraBosaldi);
        co_await std::move(bosaldi);
    }
}

QCoro::Task<> Pencere::_uygula()
{
    // Reads the state requested last, so quick toggles collapse.
    const bool v = _tam;
    if (!_hizmet || _hizmet->tamEkranMi() == v)
        co_return;
    if (v) {
        // Entering full screen from a maximised window first restores it and remembers that it was
        // maximised, so leaving full screen maximises it again.
        _oncekiBuyuk = _hizmet->buyukMu();
        if (_oncekiBuyuk) {
            _hizmet->geriYukle();
            auto bekleme = _bekle(false);
            co_await std::move(bekleme);
            // The service may have gone away during the wait.
            if (!_hizmet)
                co_return;
        }
        _hizmet->tamEkran(true);
    } else {
        _hizmet->tamEkran(false);
        if (_oncekiBuyuk) {
            _oncekiBuyuk = false;
            _hizmet->buyut();
            auto bekleme = _bekle(true);
            co_await std::move(bekleme);
        }
    }
    _oku();
}

QCoro::Task<> Pencere::_buyutDegistir()
{
    // Ignored while full screen is requested or already active.
    if (!_hizmet || _tam || _hizmet->tamEkranMi())
        co_return;
    if (_hizmet->buyukMu()) {
        _hizmet->geriYukle();
        auto bekleme = _bekle(false);
        co_await std::move(bekleme);
    } else {
        _hizmet->buyut();
        auto bekleme = _bekle(true);
        co_await std::move(bekleme);
    }
    _oku();
}

QCoro::Task<> Pencere::_bekle(bool istenen)
{
    // The loop also ends as soon as the service is gone; in the worst case the whole wait lasts
    // about 1.54 s.
    for (int i = 0; i < 75 && _hizmet && _hizmet->buyukMu() != istenen; ++i) {
        auto adim = QCoro::sleepFor(20ms);
        co_await std::move(adim);
    }
    auto son = QCoro::sleepFor(40ms);
    co_await std::move(son);
}

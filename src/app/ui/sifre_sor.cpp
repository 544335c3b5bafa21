/*
 * SifreSor holds one prompt's fields and error line, and ends once through _bitir, which emits
 * bitti. SifreKutusu publishes the current prompt with soruChanged, and the coroutine _sor waits
 * on that bitti. denetle wraps _sor with DenemeSiniri: it passes the remaining wait in as the
 * prompt's countdown, then reports a right or wrong entry with the time on the box's own clock.
 * Asking again while a prompt is open cancels the old one first.
 */
#include "sifre_sor.h"

#include "motor_hizmeti.h"
#include "dil.h"
#include "iz.h"

#include <QQmlEngine>

#include <qcorosignal.h>

SifreSor::SifreSor(QString baslik, bool yeni, QObject *parent, qint64 beklemeMs)
    : QObject(parent)
    , _baslik(std::move(baslik))
    , _yeni(yeni)
    , _bekleme(beklemeMs > 0 ? beklemeMs : 0)
{
    // With no wait the timer never starts and the deadline is already expired, so Tamam works at
    // once.
    if (beklemeMs <= 0)
        return;
    // The 200 ms tick keeps the shown seconds current, and the direct call fills the error line
    // before the view first reads it.
    _sayac.setInterval(200);
    connect(&_sayac, &QTimer::timeout, this, &SifreSor::_beklemeGoster);
    _sayac.start();
    _beklemeGoster();
}

void SifreSor::_beklemeGoster()
{
    // Rounds up, so 1500 ms shows 2 s and 1 ms shows 1 s. Zero is never shown while Tamam still
    // refuses; once the time is out the timer stops and the line clears.
    const qint64 kalan = _bekleme.remainingTime();
    QString hata;
    if (kalan > 0)
        hata = dil(QStringLiteral("Çok fazla yanlış deneme. {0} sn bekleyin."), {QString::number((kalan + 999) / 1000)});
    else
        _sayac.stop();
    // Ticks within the same second give the same text and emit nothing.
    if (hata == _hata)
        return;
    _hata = hata;
    emit degisti();
}

// Keeps digits 0-9 in order and stops at 8; for example "12a34567890" keeps "12345678".
QString SifreSor::suz(const QString &metin)
{
    QString s;
    for (const QChar c : metin) {
        if (s.size() == enFazlaHane)
            break;
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            s += c;
    }
    return s;
}

void SifreSor::setAlan1(const QString &metin)
{
    const QString s = suz(metin);
    // Also emits when the typed text held dropped characters, so the view's field is set back to
    // the kept digits.
    if (s == _alan1 && s == metin)
        return;
    _alan1 = s;
    emit degisti();
}

void SifreSor::setAlan2(const QString &metin)
{
    const QString s = suz(metin);
    if (s == _alan2 && s == metin)
        return;
    _alan2 = s;
    emit degisti();
}

void SifreSor::_tamam()
{
    if (_bitti || _bekleme.remainingTime() > 0)
        return;
    if (_yeni) {
        QString hata;
        // Check mode skips these rules, so even an empty entry ends the prompt.
        if (_alan1.size() < enAz)
            hata = dil(QStringLiteral("En az 4 hane"));
        else if (_alan2 != _alan1)
            hata = dil(QStringLiteral("Şifreler aynı değil"));
        if (!hata.isEmpty()) {
            _hata = hata;
            emit degisti();
            return;
        }
    }
    _bitir(_alan1);
}

void SifreSor::vazgec()
{
    // A second end is ignored, so an answer already given stays.
    if (!_bitti)
        _bitir(std::nullopt);
}

void SifreSor::_bitir(std::optional<QString> sonuc)
{
    // Marked before emitting, so a handler that calls _tamam or vazgec again finds the prompt
    // finished.
    _bitti = true;
    _sonuc = std::move(sonuc);
    emit bitti();
}

QCoro::Task<std::optional<QString>> SifreKutusu::sor(QString baslik, bool yeni)
{
    return _sor(std::move(baslik), yeni, 0);
}

QCoro::Task<SifreKutusu::Denetim> SifreKutusu::denetle(QString baslik, std::function<bool(const QString &)> dogruMu)
{
    SifreKutusu &kutu = *this;
    if (!kutu._saat.isValid())
        kutu._saat.start();
    // The clock starts on the first check and runs for the box's life; the limit turns its elapsed
    // milliseconds into the wait still owed.
    auto soru = kutu._sor(std::move(baslik), false, kutu._sinir.kalanMs(kutu._saat.elapsed()));
    const std::optional<QString> giris = co_await std::move(soru);
    if (!giris)
        co_return Denetim::Vazgecildi;
    if (dogruMu(*giris)) {
        kutu._sinir.dogru();
        co_return Denetim::Dogru;
    }
    // Only a wrong entry is recorded with its time; a cancel changes nothing in the limit.
    kutu._sinir.yanlis(kutu._saat.elapsed());
    co_return Denetim::Yanlis;
}

QCoro::Task<std::optional<QString>> SifreKutusu::_sor(QString baslik, bool yeni, qint64 beklemeMs)
{
    SifreKutusu &kutu = *this;
    // The cancelled prompt's own _sor resumes and completes with nothing.
    if (kutu._soru)
        kutu._soru->vazgec();
    QPointer<SifreSor> soru = new SifreSor(std::move(baslik), yeni, &kutu, beklemeMs);
    kutu._soru = soru;
    Iz::yaz(QStringLiteral("password prompt"));
    emit kutu.soruChanged();
    // The view (or a test) may answer at once, while it is told about the prompt.
    if (soru && !soru->bittiMi()) {
        auto bitis = qCoro(soru.data(), &SifreSor::bitti);
        co_await std::move(bitis);
    }
    std::optional<QString> sonuc;
    if (soru) {
        sonuc = soru->sonuc();
        // Deleted later, after control returns to the event loop, so the prompt is not destroyed
        // while the signal that resumed this coroutine may still be running.
        soru->deleteLater();
    }
    // A newer prompt opened meanwhile stays published; only this one, or an already cleared one,
    // is cleared.
    if (kutu._soru == soru || !kutu._soru) {
        kutu._soru = nullptr;
        emit kutu.soruChanged();
    }
    co_return sonuc;
}

SifreKutusu *SifreKutusu::create(QQmlEngine *motor, QJSEngine *)
{
    return MotorHizmeti::tekil<SifreKutusu>(motor);
}

SifreKutusu::SifreKutusu(QObject *parent)
    : QObject(parent)
{
}

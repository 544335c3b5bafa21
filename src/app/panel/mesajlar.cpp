/*
 * Polls the panel for messages and shows them one at a time through the navigator's dialog
 * surface. baslat runs a first poll after 8 seconds and starts a one-minute timer loop, and each
 * tick calls _yokla. While a message is on screen, _yokla only sends _nabiz. Otherwise it tries
 * the bases in turn until one answers, then shows the list and reports each confirmed message
 * through _okundu. The timer stops by generation: durdur clears `_zamanlayiciNesli`, and the loop
 * compares it with its own number after each wait. Each coroutine holds a QPointer to the object
 * and stops touching members once it is gone. cikis stops the timer and sends one logout request
 * to the first base.
 */
#include "mesajlar.h"

#include "dil.h"
#include "diyalog_yuzeyi.h"
#include "iz.h"
#include "mesaj_yaniti.h"
#include "panel.h"
#include "saat.h"

#include <QPointer>

namespace {

using namespace std::chrono_literals;

const QString mesajYolu = QStringLiteral("/api/v1/mesajlar");

} // namespace

Mesajlar::Mesajlar(Panel &panel, QObject *parent)
    : QObject(parent)
    , _panel(panel)
{
}

Saat &Mesajlar::_saatim() const
{
    // `_saat` when set, otherwise the real clock, so waits and times can be driven from outside.
    return _saat ? *_saat : Saat::gercek();
}

void Mesajlar::baslat(DiyalogYuzeyi *gezgin)
{
    // Only the first call does anything; durdur does not reset `_basladi`.
    if (_basladi)
        return;
    _basladi = true;
    _gezgin = gezgin;
    _ilkYoklama();
    _zamanlayiciNesli = ++_sonNesil;
    _zamanlayici(_zamanlayiciNesli);
}

void Mesajlar::durdur()
{
    // The running loop notices the mismatch after its current wait ends, and returns without
    // polling.
    _zamanlayiciNesli = 0;
}

QCoro::Task<> Mesajlar::_ilkYoklama()
{
    QPointer<Mesajlar> ben(this);
    QCoro::Task<> bekleme = _saatim().bekle(8s);
    co_await bekleme;
    if (ben)
        ben->_yokla();
}

QCoro::Task<> Mesajlar::_zamanlayici(quint64 nesil)
{
    // Ticks at whole minutes from the start, however long each poll takes.
    QPointer<Mesajlar> ben(this);
    const auto bas = _saatim().simdi();
    for (int tik = 1;; ++tik) {
        // Deadlines are counted from `bas`, so lateness does not pile up. If tick 1 wakes at 61 s,
        // tick 2 waits 59 s to fire at 120 s. A deadline already past waits 0.
        const auto kalan = bas + tik * std::chrono::milliseconds(60s) - _saatim().simdi();
        QCoro::Task<> bekleme = _saatim().bekle(std::max(kalan, std::chrono::milliseconds(0)));
        co_await bekleme;
        if (!ben || ben->_zamanlayiciNesli != nesil)
            co_return;
        // Not awaited, so a slow poll does not delay the tick. Overlap is prevented by
        // `_yoklaniyor` inside _yokla.
        _yokla();
    }
}

QCoro::Task<> Mesajlar::_yokla()
{
    // While a dialog is open, the same request is sent through _nabiz, but its answer is not read.
    if (_gosteriliyor) {
        QCoro::Task<> nabiz = _nabiz();
        co_await nabiz;
        co_return;
    }
    // A poll still running turns this tick into a no-op.
    if (_yoklaniyor)
        co_return;
    _yoklaniyor = true;
    QPointer<Mesajlar> ben(this);

    std::optional<QList<PanelMesaji>> liste;
    const QStringList tabanlar = _panel.tabanlar();
    const Panel::Alanlar form = _panel.form();
    const std::chrono::milliseconds sinir = 10s;
    for (const QString &taban : tabanlar) {
        QCoro::Task<PanelYaniti> istek = _panel.gonder(taban, mesajYolu, form, sinir);
        const PanelYaniti y = co_await istek;
        if (!ben)
            co_return;
        // Without `y.ag` the next base is tried. Any status other than 200 ends the poll with no
        // list.
        if (!y.ag)
            continue;
        if (y.durum != 200)
            break;
        MesajYaniti okunan = MesajYaniti::oku(y.govde);
        // SonrakiTaban moves on to the next base. Bitti ends the poll, leaving `liste` empty, so
        // nothing is shown.
        if (okunan.sonuc == MesajYaniti::Sonuc::SonrakiTaban)
            continue;
        if (okunan.sonuc == MesajYaniti::Sonuc::Mesajlar)
            liste = std::move(okunan.mesajlar);
        break;
    }

    if (liste) {
        // Cleared for each list, so it only drops repeated ids within one answer. Ids [5, 5, 7]
        // show 5, then 7.
        _gosterilen.clear();
        for (const PanelMesaji &m : std::as_const(*liste)) {
            if (_gosterilen.contains(m.id))
                continue;
            _gosterilen.insert(m.id);
            QCoro::Task<std::optional<bool>> gosterim = _goster(m.id, m.baslik, m.metin);
            const std::optional<bool> okundu = co_await gosterim;
            if (!ben)
                co_return;
            // Stops at the first message not confirmed. The remaining messages wait for a later
            // poll.
            if (okundu != true)
                break;
        }
    }
    _yoklaniyor = false;
    emit yoklamaBitti();
}

QCoro::Task<> Mesajlar::_nabiz()
{
    QPointer<Mesajlar> ben(this);
    const QStringList tabanlar = _panel.tabanlar();
    const Panel::Alanlar form = _panel.form();
    const std::chrono::milliseconds sinir = 10s;
    for (const QString &taban : tabanlar) {
        QCoro::Task<PanelYaniti> istek = _panel.gonder(taban, mesajYolu, form, sinir);
        const PanelYaniti y = co_await istek;
        // 200 or 403 ends the heartbeat; anything else tries the next base.
        if (y.ag && (y.durum == 200 || y.durum == 403))
            break;
    }
    if (ben)
        emit ben->nabizBitti();
}

QCoro::Task<std::optional<bool>> Mesajlar::_goster(qint64 id, QString baslik, QString metin)
{
    // Without a surface, nullopt is returned, which _yokla treats as not confirmed.
    if (!_gezgin)
        co_return std::nullopt;
    QPointer<Mesajlar> ben(this);
    _gosteriliyor = true;
    const QString gorunum = QStringLiteral("MesajPenceresi");
    const QVariantMap ozellikler{{QStringLiteral("baslik"), baslik.isEmpty() ? dil(QStringLiteral("Mesaj")) : baslik},
                                 {QStringLiteral("metin"), metin}};
    Iz::yaz(QStringLiteral("panel-message"));
    QCoro::Task<std::optional<QVariant>> diyalog = _gezgin->diyalog(gorunum, ozellikler);
    const std::optional<QVariant> sonuc = co_await diyalog;
    if (!ben)
        co_return std::nullopt;
    _gosteriliyor = false;
    if (!sonuc)
        co_return std::nullopt;
    // Only a real bool true counts. A text "true" or the number 1 passes toBool but fails the type
    // check and gives false.
    if (sonuc->toBool() != true || sonuc->typeId() != QMetaType::Bool)
        co_return false;
    // Not awaited: the read report runs on its own while the next message can show.
    _okundu(id);
    co_return true;
}

QCoro::Task<> Mesajlar::_okundu(qint64 id)
{
    QPointer<Mesajlar> ben(this);
    const QStringList tabanlar = _panel.tabanlar();
    Panel::Alanlar form = _panel.form();
    form.append({QStringLiteral("id"), QString::number(id)});
    const QString yol = QStringLiteral("/api/v1/mesaj-okundu");
    const std::chrono::milliseconds sinir = 10s;
    for (const QString &taban : tabanlar) {
        QCoro::Task<PanelYaniti> istek = _panel.gonder(taban, yol, form, sinir);
        const PanelYaniti y = co_await istek;
        // The first base answering 200 ends the report; otherwise every base is tried.
        if (y.ag && y.durum == 200)
            break;
    }
    if (ben)
        emit ben->okunduBitti(id);
}

QCoro::Task<> Mesajlar::cikis()
{
    durdur();
    QPointer<Mesajlar> ben(this);
    const QStringList tabanlar = _panel.tabanlar();
    if (!tabanlar.isEmpty()) {
        const QString yol = QStringLiteral("/api/v1/cikis");
        const Panel::Alanlar form = _panel.form();
        // A short 2-second limit and one base only.
        const std::chrono::milliseconds sinir = 2s;
        QCoro::Task<PanelYaniti> istek = _panel.gonder(tabanlar.first(), yol, form, sinir);
        co_await istek;
    }
    if (ben)
        emit ben->cikisBitti();
}

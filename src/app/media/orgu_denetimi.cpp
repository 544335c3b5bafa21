/*
 * Runs one interlace watch per call: it bumps the generation, turns deinterlacing off, then polls
 * the player's frame info every 1.2 s, up to eight times. An interlaced answer turns deinterlacing
 * on; three non-interlaced answers end the watch.
 */
#include "orgu_denetimi.h"

#include "medya_gunluk.h"
#include "oynatici.h"

using namespace std::chrono_literals;

OrguDenetimi::OrguDenetimi(Oynatici *oynatici, Saat &saat, QObject *parent)
    : QObject(parent)
    , _oynatici(oynatici)
    , _saat(saat)
{
}

QCoro::Task<> OrguDenetimi::basla()
{
    const int g = ++_nesil;
    if (!_oynatici)
        co_return;
    QPointer<OrguDenetimi> ben(this);
    // Checked after each suspension, since the watcher, this watch's generation or the player may
    // have changed meanwhile.
    auto gecerli = [&] { return ben && _nesil == g && _oynatici; };

    _oynatici->ozellikYaz(QStringLiteral("deinterlace"), QStringLiteral("no"));
    int hayir = 0;
    for (int i = 0; i < 8; ++i) {
        auto bekleme = _saat.bekle(1200ms);
        co_await std::move(bekleme);
        if (!gecerli())
            co_return;
        auto okuma = _oynatici->ozellikOku(QStringLiteral("video-frame-info/interlaced"));
        const std::optional<QString> deger = co_await okuma;
        if (!gecerli())
            co_return;
        const QString d = deger.value_or(QString());
        if (d == QLatin1String("yes")) {
            _oynatici->ozellikYaz(QStringLiteral("deinterlace"), QStringLiteral("yes"));
            qCInfo(lcMedya).noquote() << QStringLiteral("oynatıcı: örgülü yayın → deinterlace açıldı");
            co_return;
        }
        // Failed or other readings count toward neither outcome, so the watch may run all eight
        // polls (9.6 s).
        if (d == QLatin1String("no") && ++hayir >= 3)
            co_return;
    }
}

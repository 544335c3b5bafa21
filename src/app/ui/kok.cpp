#include "kok.h"

#include "motor_hizmeti.h"
#include "oynatici.h"

#include <QQmlContext>
#include <QQmlEngine>

Kok::Kok(const QString &depoYolu, QObject *parent)
    : QObject(parent)
{
    depo.ac(depoYolu);
    // The catalogue's adult filter follows the settings, read at every use.
    veri.yetiskinKuraliKur([this] { return ayar.yetiskin; });
    gezgin.pencereKur(&pencere);
    // The updater ends the process right after starting the installer: the store's writes still
    // on their way are finished first, but an end never waits more than a few seconds for a disk.
    guncelleme.kapanisKur([this] { depo.bekle(std::chrono::seconds(3)); });
}

// The store is the first member, so it closes last, after every service that writes to it; its
// own destructor waits for the writes still on their way.
Kok::~Kok() = default;

QCoro::Task<> Kok::yukle()
{
    // The device identity and the three stores; none of them can fail. The settings come last:
    // they set the interface language.
    auto hazirlik = kimlik.hazirla();
    duzen.yukle(depo);
    izleme.yukle(depo);
    ayar.yukle(depo);
    co_await std::move(hazirlik);
}

void Kok::motoraBagla(QQmlEngine *motor)
{
    MotorHizmeti::koy(motor, this);
    // The singletons the views use, and the updater the settings' update tab takes.
    for (QObject *h : std::initializer_list<QObject *>{&ayar, &gezgin, &pencere, &bildirim, &odak, &resimler,
                                                        &sifreKutusu, &guncelleme})
        MotorHizmeti::koy(motor, h);
    resimler.kur(motor);
}

OynaticiAyar Kok::oynatici(OynaticiAyar ayar) const
{
    if (oynaticiAyari)
        oynaticiAyari(ayar);
    return ayar;
}

void Kok::sesCikisiKur(const QString &ao)
{
    oynaticiAyari = [ao](OynaticiAyar &a) {
        if (a.ao.isEmpty())
            a.ao = ao;
    };
}

Kok *Kok::motordan(const QQmlEngine *motor)
{
    return MotorHizmeti::al<Kok>(motor);
}

Kok *Kok::nesneden(const QObject *nesne)
{
    return motordan(qmlEngine(nesne));
}

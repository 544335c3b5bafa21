/*
 * Base for the film and series detail pages. kur binds them to the root's catalogue and re-emits
 * degisti when the language changes or a page above closes, so computed properties are read again.
 * The getters prefer the loaded _bilgi and fall back on the poster _afis.
 */
#include "detay_sayfasi.h"
#include "kok.h"

#include "dil.h"
#include "gezgin.h"
#include "veri.h"

#include <QStringList>

DetaySayfasi::DetaySayfasi(QObject *parent)
    : KokNesnesi(parent)
{
}

void DetaySayfasi::kur()
{
    // A catalogue set through veriKur before kur is kept.
    if (!_veri)
        _veri = &kok().veri;
    connect(&Dil::ortak(), &Dil::surumChanged, this, &DetaySayfasi::degisti);
    // Back from the player (or any page above): buttons and progress are read again.
    connect(&kok().gezgin, &Gezgin::sayfaKapandi, this, &DetaySayfasi::degisti);
}

void DetaySayfasi::setAfis(const QVariant &afis)
{
    setAfis(qvariant_cast<Afis>(afis));
}

void DetaySayfasi::setAfis(const Afis &afis)
{
    // Setting an equal poster emits nothing.
    if (afis == _afis)
        return;
    _afis = afis;
    emit afisChanged();
    emit degisti();
}

QString DetaySayfasi::hata() const
{
    // Translated on each read so that it follows a language change; _hata keeps the source text.
    return _hata.isEmpty() ? QString() : dil(_hata);
}

QString DetaySayfasi::arkaPlan() const
{
    const QString a = _bilgi && !_bilgi->arkaPlan.isEmpty() ? _bilgi->arkaPlan : _afis.resim();
    return a.startsWith(QLatin1String("http")) ? a : QString();
}

QString DetaySayfasi::puan() const
{
    return _bilgi && !_bilgi->puan.isEmpty() ? _bilgi->puan : _afis.puan();
}

QString DetaySayfasi::meta() const
{
    if (!_bilgi)
        return {};
    QStringList l;
    // Year "2019", an empty duration and genres "Drama" give "2019  ·  Drama".
    for (const QString &s : {_bilgi->yil, _bilgi->sure, _bilgi->turler})
        if (!s.isEmpty())
            l.append(s);
    return l.join(QStringLiteral("  ·  "));
}

void DetaySayfasi::oynaticiAc(const OynatmaIstegi &istek, QObject *dinleyici)
{
    kok().gezgin.ac(Gezgin::Sayfa::Oynatici, {{QStringLiteral("istek"), QVariant::fromValue(istek)},
                                              {QStringLiteral("dinleyici"), QVariant::fromValue(dinleyici)}});
}

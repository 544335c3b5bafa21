#include "ayar.h"

#include "depo.h"
#include "dil.h"

#include <QQmlEngine>
#include <QRegularExpression>

Ayar &Ayar::ortak()
{
    static Ayar *tek = new Ayar;
    return *tek;
}

Ayar *Ayar::create(QQmlEngine *, QJSEngine *)
{
    QQmlEngine::setObjectOwnership(&ortak(), QQmlEngine::CppOwnership);
    return &ortak();
}

Ayar::Ayar(QObject *parent)
    : QObject(parent)
{
}

QCoro::Task<> Ayar::yukle()
{
    // Filled in with the full load rules by the stores work.
    Dil::ortak().kur(arayuzDili);
    co_return;
}

void Ayar::kaydet()
{
}

bool Ayar::yetiskinMi(const QString &metin)
{
    static const QRegularExpression desen(QStringLiteral("XXX|18\\s*\\+|\\+\\s*18|ADULT|YETI[SŞ]KIN|EROTIK|PORN"));
    // Upper-case each character on its own, without locale rules.
    QString buyuk = metin;
    for (QChar &c : buyuk)
        c = c.toUpper();
    return desen.match(buyuk).hasMatch();
}

VideoAyar Ayar::videoAyar() const
{
    VideoAyar v;
    v.hwdec = donanim ? QStringLiteral("auto-safe") : QStringLiteral("no");
    v.donanimCizim = donanim;
    return v;
}

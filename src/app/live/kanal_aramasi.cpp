#include "kanal_aramasi.h"

#include "kucuk.h"

#include <QStringMatcher>

void KanalAramasi::_katla(const QList<Kanal> &liste)
{
    if (liste.constData() == _liste.constData() && liste.size() == _liste.size())
        return;
    _liste = liste;
    _katlanmis.clear();
    _katlanmis.reserve(liste.size());
    for (const Kanal &k : liste)
        _katlanmis.append(Arama::_kucuk(k.ad()));
}

QList<Kanal> KanalAramasi::suz(const QList<Kanal> &liste, const QString &sorgu)
{
    if (sorgu.isEmpty())
        return liste;
    _katla(liste);
    // One matcher for every name: its tables are made once per keystroke.
    const QStringMatcher aranan(Arama::_kucuk(sorgu));
    // Read only through const access: a write access would copy the kept list.
    const QList<Kanal> &kanallar = _liste;
    const QStringList &adlar = _katlanmis;
    _bulunan.clear();
    for (qsizetype i = 0; i < adlar.size(); ++i)
        if (aranan.indexIn(adlar[i]) >= 0)
            _bulunan.push_back(i);
    QList<Kanal> sonuc;
    sonuc.reserve(qsizetype(_bulunan.size()));
    for (const qsizetype i : _bulunan)
        sonuc.append(kanallar[i]);
    return sonuc;
}

QList<Kanal> KanalAramasi::pencereSonuclari(const QList<Kanal> &liste, const QString &sorgu, qsizetype enFazla)
{
    QList<Kanal> sonuc;
    const QString aranan = sorgu.toLower();
    if (aranan.isEmpty())
        return sonuc;
    for (const Kanal &k : liste) {
        if (sonuc.size() >= enFazla)
            break;
        if (k.ad().toLower().contains(aranan))
            sonuc.append(k);
    }
    return sonuc;
}

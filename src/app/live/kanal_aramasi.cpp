#include "kanal_aramasi.h"

#include "kucuk.h"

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
    const QString aranan = Arama::_kucuk(sorgu);
    QList<Kanal> sonuc;
    for (qsizetype i = 0; i < _liste.size(); ++i)
        if (_katlanmis[i].contains(aranan))
            sonuc.append(_liste[i]);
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

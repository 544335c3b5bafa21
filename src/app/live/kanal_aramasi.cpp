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

KanalDilimi KanalAramasi::suz(const KanalDilimi &dilim, const QString &sorgu)
{
    if (sorgu.isEmpty())
        return dilim;
    _katla(dilim.kaynak());
    // One matcher for every name: its tables are made once per keystroke.
    const QStringMatcher aranan(Arama::_kucuk(sorgu));
    // Read only through const access: a write access would detach the kept names.
    const QStringList &adlar = _katlanmis;
    const qsizetype n = dilim.size();
    // Written through a pointer and cut to length at the end: no growth check per match.
    QList<qint32> bulunan(n);
    qint32 *yaz = bulunan.data();
    if (dilim.hepsi()) {
        for (qsizetype i = 0; i < n; ++i)
            if (aranan.indexIn(adlar[i]) >= 0)
                *yaz++ = qint32(i);
    } else {
        for (qsizetype i = 0; i < n; ++i) {
            const qsizetype yer = dilim.kaynakYeri(i);
            if (aranan.indexIn(adlar[yer]) >= 0)
                *yaz++ = qint32(yer);
        }
    }
    bulunan.resize(yaz - bulunan.constData());
    return KanalDilimi(dilim.kaynak(), std::move(bulunan));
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

#include "kanal_aramasi.h"

#include "kucuk.h"

#include <QStringMatcher>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

AdMetni AdMetni::yap(const QList<Kanal> &liste, QString (*cevir)(const QString &))
{
    AdMetni a;
    a.baslar.reserve(size_t(liste.size()) + 1);
    for (const Kanal &kanal : liste) {
        a.baslar.push_back(a.metin.size());
        a.metin.append(cevir(kanal.ad()));
        a.metin.append(QChar(0));
    }
    a.baslar.push_back(a.metin.size());
    a.metin.squeeze();
    return a;
}

void KanalAramasi::onceden(const QList<Kanal> &liste)
{
    const auto ayni = [&](const QList<Kanal> &l) { return l.constData() == liste.constData() && l.size() == liste.size(); };
    if ((ayni(_liste) && !_baslar.empty()) || (ayni(_hazirlanan) && _hazirlama.isValid()))
        return;
    _hazirlanan = liste;
    _hazirlama = QtConcurrent::run(&AdMetni::yap, liste, &Arama::_kucuk);
}

void KanalAramasi::_katla(const QList<Kanal> &liste)
{
    const auto ayni = [&](const QList<Kanal> &l) { return l.constData() == liste.constData() && l.size() == liste.size(); };
    if (ayni(_liste) && !_baslar.empty())
        return;
    AdMetni k = ayni(_hazirlanan) && _hazirlama.isValid() ? _hazirlama.takeResult() : AdMetni::yap(liste, &Arama::_kucuk);
    _hazirlanan.clear();
    _hazirlama = {};
    _liste = liste;
    _katlanmis = std::move(k.metin);
    _baslar = std::move(k.baslar);
    _bulundu.assign(size_t(liste.size()), 0);
}

KanalDilimi KanalAramasi::suz(const KanalDilimi &dilim, const QString &sorgu)
{
    if (sorgu.isEmpty())
        return dilim;
    const QString aranan = Arama::_kucuk(sorgu);
    const QList<Kanal> &kaynak = dilim.kaynak();
    const qsizetype n = dilim.size();
    // Written through a pointer and cut to length at the end: no growth check per match.
    QList<qint32> bulunan(n);
    qint32 *yaz = bulunan.data();
    // A text holding the separator itself is compared name by name.
    if (aranan.contains(QChar(0))) {
        for (qsizetype i = 0; i < n; ++i)
            if (Arama::_kucuk(dilim[i].ad()).contains(aranan))
                *yaz++ = qint32(dilim.kaynakYeri(i));
        bulunan.resize(yaz - bulunan.constData());
        return KanalDilimi(kaynak, std::move(bulunan));
    }
    _katla(kaynak);

    // Through the whole text once: after a match in a name, on from the next name. A single letter
    // is found with vector compares, a longer text with one matcher made per keystroke.
    const QStringView metin(_katlanmis);
    const QStringMatcher eslesen(aranan);
    const auto ara = [&](qsizetype nereden) {
        return aranan.size() == 1 ? metin.indexOf(aranan.front(), nereden) : eslesen.indexIn(metin, nereden);
    };
    const qsizetype *bas = _baslar.data();
    const qsizetype adSayisi = qsizetype(_baslar.size()) - 1;
    const bool sirayla = dilim.hepsi();
    qsizetype ad = 0;
    for (qsizetype yer = ara(0); yer >= 0;) {
        // The name holding `yer`: the starts only grow, so walk on, in jumps when far ahead.
        if (bas[ad + 1] <= yer)
            ad = qsizetype(std::upper_bound(bas + ad + 1, bas + adSayisi + 1, yer) - bas) - 1;
        if (sirayla)
            *yaz++ = qint32(ad);
        else
            _bulundu[size_t(ad)] = 1;
        if (++ad >= adSayisi)
            break;
        yer = ara(bas[ad]);
    }
    if (!sirayla) {
        // The slice's own order; the marks are cleared on the way for the next search.
        for (qsizetype i = 0; i < n; ++i) {
            const qsizetype k = dilim.kaynakYeri(i);
            if (_bulundu[size_t(k)])
                *yaz++ = qint32(k);
        }
        std::fill(_bulundu.begin(), _bulundu.end(), 0);
    }
    bulunan.resize(yaz - bulunan.constData());
    return KanalDilimi(kaynak, std::move(bulunan));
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

namespace {
QString kucukHarf(const QString &metin)
{
    return metin.toLower();
}
} // namespace

PencereAramasi::PencereAramasi(QList<Kanal> liste)
    : _liste(std::move(liste))
    , _hazirlama(QtConcurrent::run(&AdMetni::yap, _liste, &kucukHarf))
{
}

QList<Kanal> PencereAramasi::bul(const QString &sorgu, qsizetype enFazla)
{
    const QString aranan = sorgu.toLower();
    if (aranan.isEmpty() || aranan.contains(QChar(0)))
        return KanalAramasi::pencereSonuclari(_liste, sorgu, enFazla);
    if (!_adlar)
        _adlar = _hazirlama.takeResult();
    QList<Kanal> sonuc;
    const QStringView metin(_adlar->metin);
    const QStringMatcher eslesen(aranan);
    const qsizetype *bas = _adlar->baslar.data();
    const qsizetype adSayisi = qsizetype(_adlar->baslar.size()) - 1;
    qsizetype ad = 0;
    for (qsizetype yer = eslesen.indexIn(metin, 0); yer >= 0 && sonuc.size() < enFazla;) {
        if (bas[ad + 1] <= yer)
            ad = qsizetype(std::upper_bound(bas + ad + 1, bas + adSayisi + 1, yer) - bas) - 1;
        sonuc.append(_liste.at(ad));
        if (++ad >= adSayisi)
            break;
        yer = eslesen.indexIn(metin, bas[ad]);
    }
    return sonuc;
}

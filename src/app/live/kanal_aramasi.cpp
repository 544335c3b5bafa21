#include "kanal_aramasi.h"

#include "arka_plan.h"
#include "kucuk.h"

#include <QStringMatcher>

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

namespace {

// The same channels: the same buffer (a kept copy keeps it alive) and length.
bool ayniListe(const QList<Kanal> &a, const QList<Kanal> &b)
{
    return a.constData() == b.constData() && a.size() == b.size();
}

} // namespace

void KanalAramasi::onceden(const QList<Kanal> &liste)
{
    if ((ayniListe(_liste, liste) && !_adlar.baslar.empty()) || (ayniListe(_hazirlanan, liste) && _hazirlama.isValid()))
        return;
    _hazirlanan = liste;
    _hazirlama = ArkaPlan::calistir(&AdMetni::yap, liste, &Arama::_kucuk);
}

void KanalAramasi::_katla(const QList<Kanal> &liste)
{
    if (ayniListe(_liste, liste) && !_adlar.baslar.empty())
        return;
    _adlar = ayniListe(_hazirlanan, liste) && _hazirlama.isValid() ? _hazirlama.takeResult()
                                                                    : AdMetni::yap(liste, &Arama::_kucuk);
    _hazirlanan.clear();
    _hazirlama = {};
    _liste = liste;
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

    // Through the whole text once. A single letter is found with vector compares, a longer text
    // with one matcher made per keystroke.
    const QStringView metin(_adlar.metin);
    const QStringMatcher eslesen(aranan);
    const auto ara = [&](qsizetype nereden) {
        return aranan.size() == 1 ? metin.indexOf(aranan.front(), nereden) : eslesen.indexIn(metin, nereden);
    };
    const bool sirayla = dilim.hepsi();
    _adlar.eslesenAdlar(ara, [&](qsizetype ad) {
        if (sirayla)
            *yaz++ = qint32(ad);
        else
            _bulundu[size_t(ad)] = 1;
        return true;
    });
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
    , _hazirlama(ArkaPlan::calistir(&AdMetni::yap, _liste, &kucukHarf))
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
    if (enFazla <= 0)
        return sonuc;
    const QStringView metin(_adlar->metin);
    const QStringMatcher eslesen(aranan);
    _adlar->eslesenAdlar([&](qsizetype nereden) { return eslesen.indexIn(metin, nereden); }, [&](qsizetype ad) {
        sonuc.append(_liste.at(ad));
        return sonuc.size() < enFazla;
    });
    return sonuc;
}

/*
 * Holds the search window's state between the view's calls. Each new text reruns the catalogue
 * search for at most enFazla results and puts the highlight on the first one. The arrow keys move
 * the highlight within the results. Enter, a tap or closing each end the window through _bitir,
 * which emits bitti at most once; after that every input is ignored.
 */
#include "arama_penceresi.h"

#include "kanal_aramasi.h"

#include <algorithm>

AramaPenceresi::AramaPenceresi(QList<Kanal> kanallar, QObject *parent)
    : QObject(parent)
    , _arama(std::move(kanallar))
{
}

QVariantList AramaPenceresi::sonuclarDegeri() const
{
    QVariantList l;
    l.reserve(_sonuclar.size());
    for (const Kanal &k : _sonuclar)
        l.append(QVariant::fromValue(k));
    return l;
}

void AramaPenceresi::metinDegis(const QString &metin)
{
    if (_bitti || metin == _sorgu)
        return;
    _sorgu = metin;
    _sonuclar = _arama.bul(_sorgu, enFazla);
    // -1 when nothing matches, so gonder then does nothing.
    _secili = _sonuclar.isEmpty() ? -1 : 0;
    emit degisti();
    emit seciliDegisti();
}

void AramaPenceresi::secimTasi(int yon)
{
    if (_bitti || _sonuclar.isEmpty())
        return;
    const int yeni = std::clamp(_secili + yon, 0, int(_sonuclar.size()) - 1);
    if (yeni == _secili)
        return;
    _secili = yeni;
    emit seciliDegisti();
}

void AramaPenceresi::gonder()
{
    if (_secili >= 0 && _secili < _sonuclar.size())
        _bitir(QVariant::fromValue(_sonuclar[_secili]));
}

void AramaPenceresi::sec(int indeks)
{
    if (indeks >= 0 && indeks < _sonuclar.size())
        _bitir(QVariant::fromValue(_sonuclar[indeks]));
}

void AramaPenceresi::kapat()
{
    _bitir(QVariant());
}

void AramaPenceresi::_bitir(const QVariant &kanal)
{
    if (_bitti)
        return;
    _bitti = true;
    emit bitti(kanal);
}

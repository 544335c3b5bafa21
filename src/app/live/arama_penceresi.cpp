#include "arama_penceresi.h"

#include "kanal_aramasi.h"

AramaPenceresi::AramaPenceresi(QList<Kanal> kanallar, QObject *parent)
    : QObject(parent)
    , _kanallar(std::move(kanallar))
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
    _sonuclar = KanalAramasi::pencereSonuclari(_kanallar, _sorgu, enFazla);
    emit degisti();
}

void AramaPenceresi::gonder()
{
    if (!_sonuclar.isEmpty())
        _bitir(QVariant::fromValue(_sonuclar.first()));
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

/*
 * Fills the source text's placeholders with the values once, as the UTF-8 text what() returns;
 * metin() translates through dil instead.
 */
#include "icerik_hatasi.h"

#include "dil.h"

IcerikHatasi::IcerikHatasi(Tur tur, QString kaynak, QVariantList degerler)
    : _tur(tur)
    , _kaynak(std::move(kaynak))
    , _degerler(std::move(degerler))
{
    QString tam = _kaynak;
    // Placeholder {i} takes value i as text: "HTTP {0}" with 500 gives "HTTP 500".
    for (int i = 0; i < _degerler.size(); ++i)
        tam.replace(QLatin1Char('{') + QString::number(i) + QLatin1Char('}'), _degerler.at(i).toString());
    _utf8 = tam.toUtf8();
}

QString IcerikHatasi::metin() const
{
    return dil(_kaynak, _degerler);
}

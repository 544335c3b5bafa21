/*
 * Builds and scans the index's one buffer: _ekle appends each changed name's start offset, its
 * UTF-8 bytes and a NUL; _sonraki finds the next match from a byte position; _tutar tests one name
 * alone. ara collects every position that eslesenler reports.
 */
#include "arama_dizini.h"

#include <string_view>

void AramaDizini::_ekle(const QString &ad)
{
    _bas.push_back(qsizetype(_metin.size()));
    const QByteArray degismis = _cevir(ad).toUtf8();
    _metin.append(degismis.constData(), size_t(degismis.size()));
    _metin.push_back('\0');
}

qsizetype AramaDizini::_sonraki(const QByteArray &aranan, qsizetype yer) const
{
    const size_t son = _metin.size();
    if (size_t(yer) >= son)
        return -1;
    if (aranan.isEmpty())
        return yer;
    // string_view's find (memchr for the first byte, then a compare) is portable, where memmem is not.
    const std::string_view metin(_metin.data(), son);
    const size_t p = metin.find(std::string_view(aranan.constData(), size_t(aranan.size())), size_t(yer));
    return p == std::string_view::npos ? -1 : qsizetype(p);
}

bool AramaDizini::_tutar(qsizetype ad, const QByteArray &aranan) const
{
    // The name's length is the next start minus its own, less the NUL: for starts 0 and 6, name 0
    // is 5 bytes.
    const std::string_view isim(_metin.data() + _bas[size_t(ad)], size_t(_bas[size_t(ad) + 1] - _bas[size_t(ad)] - 1));
    return isim.find(std::string_view(aranan.constData(), size_t(aranan.size()))) != std::string_view::npos;
}

std::vector<qint32> AramaDizini::ara(const QString &sorgu) const
{
    std::vector<qint32> sonuc;
    eslesenler(sorgu, [&](qsizetype ad) {
        sonuc.push_back(qint32(ad));
        // Always true, so the scan runs to the last matching name.
        return true;
    });
    return sonuc;
}

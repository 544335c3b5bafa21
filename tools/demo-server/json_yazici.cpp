#include "json_yazici.h"

#include <charconv>

namespace {

// Accepts an optional leading minus, digits and at most one dot, with at least one digit. "-12",
// "3.5" and ".5" pass; "-", "1e5", "1.2.3" and "" do not.
bool sayiMetni(QByteArrayView s)
{
    if (s.isEmpty())
        return false;
    qsizetype i = s.front() == '-' ? 1 : 0;
    bool rakam = false, nokta = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c >= '0' && c <= '9')
            rakam = true;
        else if (c == '.' && !nokta)
            nokta = true;
        else
            return false;
    }
    return rakam;
}

// Decodes one well-formed UTF-8 sequence at s[i]; returns its length, 0 when malformed.
int utf8Oku(QByteArrayView s, qsizetype i, char32_t &kod)
{
    // Bytes are read as unsigned so the lead-byte ranges compare correctly.
    const auto b = [&](qsizetype k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    int uzunluk;
    // Leads 0xC0 and 0xC1 can only start overlong forms, and leads from 0xF5 up exceed U+10FFFF,
    // so both fall outside these ranges and are rejected.
    if (c >= 0xC2 && c <= 0xDF) {
        uzunluk = 2;
        kod = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        uzunluk = 3;
        kod = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        uzunluk = 4;
        kod = c & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the input counts as malformed.
    if (i + uzunluk > s.size())
        return 0;
    for (int k = 1; k < uzunluk; ++k) {
        if ((b(i + k) & 0xC0) != 0x80)
            return 0;
        kod = (kod << 6) | (b(i + k) & 0x3F);
    }
    // Rejects overlong three- and four-byte forms, the surrogate range and values past U+10FFFF.
    // Two-byte overlongs were already excluded by the lead check.
    if ((uzunluk == 3 && (kod < 0x800 || (kod >= 0xD800 && kod <= 0xDFFF))) || (uzunluk == 4 && (kod < 0x10000 || kod > 0x10FFFF)))
        return 0;
    return uzunluk;
}

void uKacis(QByteArray &cikti, unsigned kod)
{
    static const char hex[] = "0123456789abcdef";
    const char parca[6] = {'\\', 'u', hex[(kod >> 12) & 0xF], hex[(kod >> 8) & 0xF], hex[(kod >> 4) & 0xF], hex[kod & 0xF]};
    cikti.append(parca, 6);
}

} // namespace

JsonYazici::JsonYazici(Bozma bozma, qsizetype tahmin)
    : _bozma(bozma)
{
    // tahmin only presizes the output buffer.
    _cikti.reserve(tahmin);
}

bool JsonYazici::_anahtar(QByteArrayView anahtar)
{
    // A top-level value has no separator and no key.
    if (_kaplar.isEmpty())
        return true;
    Kap &k = _kaplar.last();
    // Inside a replaced container nothing is written, and callers drop the value.
    if (k.atla)
        return false;
    // The first value in a container gets no comma; every later one does.
    if (k.sayac++ > 0)
        _cikti.append(',');
    if (!k.nesne)
        return true;
    _cikti.append('"');
    // A list written as an object numbers its elements from the count, so the first gets "0" and
    // the second "1".
    if (k.sahteNesne && anahtar.isEmpty())
        _cikti.append(QByteArray::number(k.sayac - 1));
    else
        _kacisli(anahtar);
    _cikti.append("\":", 2);
    return true;
}

void JsonYazici::_ac(QByteArrayView anahtar, bool nesne)
{
    if (_atlaniyor()) {
        // A container opened inside a dropped one is dropped as well. It has no bracket, so its
        // matching bitir pops it without writing anything.
        _kaplar.append({0, false, false, 0, true});
        return;
    }
    const bool listeIcinde = !_kaplar.isEmpty() && !_kaplar.last().nesne;
    if (_bozma == Bozma::YanlisTur && (anahtar == "info" || anahtar == "backdrop_path")) {
        // Details come as an empty list, picture lists as a text; the contents are dropped.
        _anahtar(anahtar);
        // The replacement is complete on its own. The pushed entry has no closing bracket and
        // drops whatever the caller writes into it until bitir.
        _cikti.append(nesne ? "[]" : "\"liste\"");
        _kaplar.append({0, false, false, 0, true});
        return;
    }
    // In a list, a junk element is written before the objects at counts 0, 3, 6 and so on, so each
    // pair of objects follows one junk element. The junk cycles through 7, "metin", [1,2], null
    // and true.
    if (_bozma == Bozma::NesneDisi && nesne && listeIcinde && _kaplar.last().sayac % 3 == 0) {
        static const char *const cop[] = {"7", "\"metin\"", "[1,2]", "null", "true"};
        const int sira = _kaplar.last().sayac / 3 % 5;
        _anahtar({});
        _cikti.append(cop[sira]);
    }
    _anahtar(anahtar);
    // The list becomes an object whose elements get index keys (see _anahtar).
    if (!nesne && _bozma == Bozma::ListeDegil) {
        _cikti.append('{');
        _kaplar.append({'}', true, true, 0, false});
        return;
    }
    _cikti.append(nesne ? '{' : '[');
    _kaplar.append({nesne ? '}' : ']', nesne, false, 0, false});
}

void JsonYazici::nesne(QByteArrayView anahtar) { _ac(anahtar, true); }
void JsonYazici::liste(QByteArrayView anahtar) { _ac(anahtar, false); }

void JsonYazici::bitir()
{
    // An unmatched bitir does nothing.
    if (_kaplar.isEmpty())
        return;
    const Kap k = _kaplar.takeLast();
    // Replaced containers carry no closing bracket.
    if (k.kapanis)
        _cikti.append(k.kapanis);
}

void JsonYazici::metin(QByteArrayView anahtar, QByteArrayView deger)
{
    if (_atlaniyor())
        return;
    const bool alan = !anahtar.isEmpty();
    // In Bos mode a text field becomes null, while list elements keep their text.
    if (alan && _bozma == Bozma::Bos)
        return _skaler(anahtar, {}, {});
    if (alan && _bozma == Bozma::YanlisTur) {
        _anahtar(anahtar);
        // rating turns into an object, numeric texts lose their quotes, and any other text becomes
        // its byte length, so "Drama" is written as 5.
        if (anahtar == "rating") {
            _cikti.append("{\"deger\":");
            _metinYaz(deger);
            _cikti.append('}');
        } else if (sayiMetni(deger)) {
            _cikti.append(deger.data(), deger.size());
        } else {
            _cikti.append(QByteArray::number(deger.size()));
        }
        return;
    }
    _anahtar(anahtar);
    // Numeric texts stay intact. For all other texts, list elements included, the malformed bytes
    // are inserted in the middle.
    if (_bozma == Bozma::GecersizUtf8 && !deger.isEmpty() && !sayiMetni(deger)) {
        // A lone continuation byte, a truncated two-byte lead, an overlong '/', and 0xFF.
        QByteArray bozuk = deger.toByteArray();
        bozuk.insert(bozuk.size() / 2, "\x80\xC3(\xC0\xAF\xFF");
        _metinYaz(bozuk);
        return;
    }
    _metinYaz(deger);
}

void JsonYazici::_skaler(QByteArrayView anahtar, QByteArrayView json, QByteArrayView yanlisTurde)
{
    if (_atlaniyor())
        return;
    const bool alan = !anahtar.isEmpty();
    _anahtar(anahtar);
    if (alan && _bozma == Bozma::Bos)
        _cikti.append("null", 4);
    else if (alan && _bozma == Bozma::YanlisTur)
        _cikti.append(yanlisTurde.data(), yanlisTurde.size());
    else
        _cikti.append(json.data(), json.size());
}

void JsonYazici::_sayi(QByteArrayView anahtar, const QByteArray &sayi)
{
    // Only fields change type: in YanlisTur an integer 8 becomes "8", and a rating becomes
    // {"deger":8}.
    if (anahtar.isEmpty() || _bozma != Bozma::YanlisTur)
        return _skaler(anahtar, sayi, {});
    _skaler(anahtar, sayi, anahtar == "rating" ? "{\"deger\":" + sayi + '}' : '"' + sayi + '"');
}

void JsonYazici::tamsayi(QByteArrayView anahtar, qint64 deger)
{
    _sayi(anahtar, QByteArray::number(deger));
}

void JsonYazici::ondalik(QByteArrayView anahtar, double deger)
{
    char tampon[64];
    // std::to_chars gives the shortest form that reads back to the same double, for example "8"
    // for 8.0 and "7.25" for 7.25.
    const auto [son, hata] = std::to_chars(tampon, tampon + sizeof tampon, deger);
    QByteArray sayi(tampon, son - tampon);
    // Forms with an exponent already mark a double and keep their spelling.
    if (!sayi.contains('.') && !sayi.contains('e'))
        sayi.append(".0"); // PHP writes 8.0, not 8
    _sayi(anahtar, sayi);
}

void JsonYazici::mantik(QByteArrayView anahtar, bool deger)
{
    // YanlisTur writes booleans as the texts "1" and "0".
    _skaler(anahtar, deger ? "true" : "false", deger ? "\"1\"" : "\"0\"");
}

void JsonYazici::bos(QByteArrayView anahtar)
{
    // null stays null in every mode.
    _skaler(anahtar, "null", "null");
}

void JsonYazici::_metinYaz(QByteArrayView deger)
{
    _cikti.append('"');
    _kacisli(deger);
    _cikti.append('"');
}

void JsonYazici::_kacisli(QByteArrayView s)
{
    qsizetype parcaBasi = 0;
    // Each unescaped run is copied with one append instead of byte by byte.
    const auto tasi = [&](qsizetype i) {
        if (i > parcaBasi)
            _cikti.append(s.data() + parcaBasi, i - parcaBasi);
    };
    for (qsizetype i = 0; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // Printable ASCII other than the quote, backslash and slash passes through. Bytes from
        // 0x80 up also pass through unless Unicode escaping is on.
        if (c >= 0x20 && c != '"' && c != '\\' && c != '/' && (c < 0x80 || !_unicodeKacis))
            continue;
        tasi(i);
        parcaBasi = i + 1;
        switch (c) {
        case '"': _cikti.append("\\\"", 2); continue;
        case '\\': _cikti.append("\\\\", 2); continue;
        case '/': _cikti.append("\\/", 2); continue; // as PHP writes it
        case '\n': _cikti.append("\\n", 2); continue;
        case '\t': _cikti.append("\\t", 2); continue;
        default: break;
        }
        if (c < 0x20) {
            uKacis(_cikti, c);
            continue;
        }
        char32_t kod = 0;
        const int uzunluk = utf8Oku(s, i, kod);
        if (uzunluk == 0) {
            // With Unicode escaping on, bytes that do not start a valid sequence, such as those
            // GecersizUtf8 inserts, still reach the output raw.
            _cikti.append(char(c)); // malformed bytes pass through as they are
            continue;
        }
        if (kod >= 0x10000) {
            kod -= 0x10000;
            uKacis(_cikti, 0xD800 + (kod >> 10));
            uKacis(_cikti, 0xDC00 + (kod & 0x3FF));
        } else {
            uKacis(_cikti, kod);
        }
        // Skips the continuation bytes just decoded.
        i += uzunluk - 1;
        parcaBasi = i + 1;
    }
    // Flushes the trailing unescaped run.
    tasi(s.size());
}

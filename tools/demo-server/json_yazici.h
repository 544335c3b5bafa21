#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

// Streaming JSON writer for the server's answers. Besides plain JSON it can damage what it writes in
// the ways real servers do (wrong types, nulls, malformed UTF-8, stray list elements, objects where
// lists belong), so one answer builder serves both the normal and the faulty forms.
//
// Keys are ASCII. Texts are UTF-8 bytes. An empty key means "element of the enclosing list".
class JsonYazici
{
public:
    enum class Bozma {
        Yok,          // plain JSON
        YanlisTur,    // scalars in the wrong JSON type, `info` as a list, `backdrop_path` as a text
        Bos,          // every scalar field null
        GecersizUtf8, // texts carry malformed UTF-8 sequences
        NesneDisi,    // list elements that are not objects mixed in between the objects
        ListeDegil,   // objects where lists belong
    };

    explicit JsonYazici(Bozma bozma = Bozma::Yok, qsizetype tahmin = 4096);

    // Non-ASCII characters written as \uXXXX escapes (PHP json_encode's default form).
    void setUnicodeKacis(bool acik) { _unicodeKacis = acik; }

    void nesne(QByteArrayView anahtar = {});
    void liste(QByteArrayView anahtar = {});
    void bitir();

    void metin(QByteArrayView anahtar, QByteArrayView deger);
    void tamsayi(QByteArrayView anahtar, qint64 deger);
    void ondalik(QByteArrayView anahtar, double deger);
    void mantik(QByteArrayView anahtar, bool deger);
    void bos(QByteArrayView anahtar);

    QByteArray sonuc() && { return std::move(_cikti); }

private:
    struct Kap {
        char kapanis;     // closing bracket to write, 0 when the container was replaced
        bool nesne;       // written as an object
        bool sahteNesne;  // a list written as an object: its elements get index keys
        int sayac;        // values written so far
        bool atla;        // contents are dropped (the container was replaced)
    };

    // Writes the separator and the key; false when the value must be skipped.
    bool _anahtar(QByteArrayView anahtar);
    // A scalar: `json` as it is, null in Bos mode, `yanlisTurde` in YanlisTur mode (fields only).
    void _skaler(QByteArrayView anahtar, QByteArrayView json, QByteArrayView yanlisTurde);
    void _sayi(QByteArrayView anahtar, const QByteArray &sayi);
    void _metinYaz(QByteArrayView deger);
    void _kacisli(QByteArrayView deger);
    bool _atlaniyor() const { return !_kaplar.isEmpty() && _kaplar.last().atla; }
    void _ac(QByteArrayView anahtar, bool nesne);

    QByteArray _cikti;
    QList<Kap> _kaplar;
    Bozma _bozma;
    bool _unicodeKacis = false;
};

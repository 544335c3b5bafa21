#pragma once

#include <QByteArray>
#include <QString>
#include <QVariantList>

#include <exception>
#include <variant>

// The failure of a content-server request. It carries a Turkish source text and its values;
// metin() gives the displayed (translated) form. Coroutines hand it back inside a Sonuc, never
// as an exception (QCoro 0.8's waitFor would never return); only the pure parsing helpers
// throw it.
class IcerikHatasi : public std::exception
{
public:
    enum class Tur { ZamanAsimi, Ag, Http, Bozuk, Giris };

    IcerikHatasi(Tur tur, QString kaynak, QVariantList degerler = {});

    Tur tur() const { return _tur; }
    // The source text, for example "HTTP 500"; the text a screen shows is metin().
    const QString &kaynak() const { return _kaynak; }
    const QVariantList &degerler() const { return _degerler; }
    QString metin() const;
    const char *what() const noexcept override { return _utf8.constData(); }

private:
    Tur _tur;
    QString _kaynak;
    QVariantList _degerler;
    QByteArray _utf8;
};

// The outcome of an operation that passes errors on: a value or an IcerikHatasi.
template <typename T>
class Sonuc
{
public:
    Sonuc()
        : _v(T{})
    {
    }
    Sonuc(T deger)
        : _v(std::move(deger))
    {
    }
    Sonuc(IcerikHatasi hata)
        : _v(std::move(hata))
    {
    }

    bool tamam() const { return _v.index() == 0; }
    explicit operator bool() const { return tamam(); }
    const T &deger() const & { return std::get<0>(_v); }
    T deger() && { return std::get<0>(std::move(_v)); }
    const T &operator*() const & { return deger(); }
    const T *operator->() const { return &deger(); }
    // Only when !tamam().
    const IcerikHatasi &hata() const { return std::get<1>(_v); }

private:
    std::variant<T, IcerikHatasi> _v;
};

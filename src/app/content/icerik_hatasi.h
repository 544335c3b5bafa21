#pragma once

#include <QByteArray>
#include <QString>
#include <QVariantList>

#include <exception>

// The failure of a content-server request, thrown out of the client's coroutines. It carries a
// Turkish source text and its values; metin() gives the displayed (translated) form.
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

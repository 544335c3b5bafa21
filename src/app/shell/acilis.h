#pragma once

#include "kaynak_hesap.h"
#include "kok_nesnesi.h"
#include "saat_zamanlayici.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

#include <qcorotask.h>

// The splash screen: obtains the source account, loads the catalogue, checks whether the account
// changed and replaces itself with the home screen. A failure is explained in the status line and
// retried every 15 seconds, or at once with YENİLE. A server that refuses the user name or password
// is not asked again with the same account: the form opens instead. Nothing of the previous
// account is forgotten, and an account typed in the form is not remembered, before the server has
// accepted the new account. Only the newest attempt may change the screen.
class Acilis : public KokNesnesi
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString durumYazisi READ durumYazisi NOTIFY degisti)
    Q_PROPERTY(bool mesgul READ mesgul NOTIFY degisti)
    Q_PROPERTY(int nesil READ nesil NOTIFY degisti)
    // The account form: shown when no account is known; prefilled with the stored server and user.
    Q_PROPERTY(bool formAcik READ formAcik NOTIFY formDegisti)
    Q_PROPERTY(QString formSunucu READ formSunucu NOTIFY formDegisti)
    Q_PROPERTY(QString formKullanici READ formKullanici NOTIFY formDegisti)
    // The wait before an automatic retry in ms (15 000). Tests shorten it.
    Q_PROPERTY(int denemeAraligi READ denemeAraligi WRITE setDenemeAraligi NOTIFY denemeAraligiChanged)
public:
    // Made by QML: the root comes from the engine (see KokNesnesi).
    explicit Acilis(QObject *parent = nullptr);
    // Made from C++ with the root.
    explicit Acilis(Kok &kok, QObject *parent = nullptr);

    QString durumYazisi() const { return _durumYazisi; }
    bool mesgul() const { return _mesgul; }
    int nesil() const { return _nesil; }
    bool formAcik() const { return _formAcik; }
    QString formSunucu() const { return _formSunucu; }
    QString formKullanici() const { return _formKullanici; }
    int denemeAraligi() const { return _aralik; }
    void setDenemeAraligi(int ms);
    bool denemeBekliyor() const { return _zaman.calisiyor(); }

    // The screen is shown: the first attempt starts.
    Q_INVOKABLE void ac();
    // One start attempt (also YENİLE and the retry timer).
    Q_INVOKABLE void _dene();
    // Opens the update window over the splash.
    Q_INVOKABLE void _guncelle();
    // The account form's answers.
    Q_INVOKABLE void hesapGir(const QString &sunucu, const QString &kullanici, const QString &sifre);
    Q_INVOKABLE void formuKapat();

signals:
    void degisti();
    void formDegisti();
    void denemeAraligiChanged();
    // The catalogue is loaded and the home screen replaces the splash.
    void tamamlandi();
    void formCevaplandi();

private:
    struct Kaynak
    {
        std::optional<KaynakHesap> hesap;
        QString aciklama;
    };
    // The outcome of the account check and catalogue load.
    struct Yukleme
    {
        enum class Tur { Tamam, Reddedildi, Hata } tur = Tur::Tamam;
        QString hata; // the failure's text for the status line
    };
    QCoro::Task<> _deneme(bool otomatik);
    QCoro::Task<Kaynak> _hesapAl(bool otomatik);
    QCoro::Task<Yukleme> _yukle(KaynakHesap hesap);
    void _durum(const QString &yazi);
    void _beklemeyeGec();

    QString _durumYazisi;
    bool _mesgul = false;
    int _nesil = 0;
    // The wait before the next attempt, on the clock seam.
    SaatZamanlayici _zaman;
    int _aralik = 15000;
    bool _otomatik = false;

    bool _formAcik = false;
    bool _formReddedildi = false;
    QString _formSunucu, _formKullanici;
    std::optional<KaynakHesap> _formHesabi;
    // The account typed in the form that the server has not accepted yet: the retries try it (not
    // the account in use), and it is remembered on this device once the server accepts it.
    std::optional<KaynakHesap> _girilen;
    // The account the server refused: never tried again by itself, only when entered anew.
    std::optional<KaynakHesap> _reddedilen;
};

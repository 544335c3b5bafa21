#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

#include <qcorotask.h>

// The splash screen: obtains the source account, checks whether it changed, loads the catalogue
// and replaces itself with the home screen. A failure is explained in the status line and retried
// every 15 seconds, or at once with YENİLE. Only the newest attempt may change the screen.
class Acilis : public QObject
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
    explicit Acilis(QObject *parent = nullptr);

    QString durumYazisi() const { return _durumYazisi; }
    bool mesgul() const { return _mesgul; }
    int nesil() const { return _nesil; }
    bool formAcik() const { return _formAcik; }
    QString formSunucu() const { return _formSunucu; }
    QString formKullanici() const { return _formKullanici; }
    int denemeAraligi() const { return _zaman.interval(); }
    void setDenemeAraligi(int ms);
    bool denemeBekliyor() const { return _zaman.isActive(); }

    // The screen is shown: the first attempt starts.
    Q_INVOKABLE void ac();
    // One start attempt (also YENİLE and the retry timer).
    Q_INVOKABLE void _dene();
    // Opens the update window over the splash.
    Q_INVOKABLE void _guncelle();
    // The account form's answers.
    Q_INVOKABLE void hesapGir(const QString &sunucu, const QString &kullanici, const QString &sifre);
    Q_INVOKABLE void formuKapat();

    // Loads the catalogue for an account: the failure's text, empty on success. The catalogue's
    // own load unless replaced.
    static std::function<QCoro::Task<QString>(QVariantMap)> &katalogYukleyici();
    // Opens the update window; unset until the updater exists.
    static std::function<void()> &guncellemePenceresi();
    // The account used in this run once known (kept for later attempts); tests reset it.
    static std::optional<QVariantMap> &oturumHesabi();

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
        std::optional<QVariantMap> hesap;
        QString aciklama;
    };
    QCoro::Task<> _deneme(bool otomatik);
    QCoro::Task<Kaynak> _hesapAl(bool otomatik);
    void _durum(const QString &yazi);

    QString _durumYazisi;
    bool _mesgul = false;
    int _nesil = 0;
    QTimer _zaman;
    bool _otomatik = false;

    bool _formAcik = false;
    bool _formReddedildi = false;
    QString _formSunucu, _formKullanici;
    std::optional<QVariantMap> _formHesabi;
};

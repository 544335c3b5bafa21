#pragma once

#include "gezgin.h"
#include "kok_nesnesi.h"
#include "saat_zamanlayici.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

#include <qcorotask.h>

#include <optional>

// The home screen: the six-entry menu (arrows, Enter, Escape, mouse), the account's expiry and
// three strips (recent channels, newest films, newest series). It stays at the bottom of the
// navigator and redraws whenever a page above it is closed.
class AnaEkran : public KokNesnesi
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int secim READ secim NOTIFY secimChanged)
    // [{ad, ikon}] in menu order; `ad` translated.
    Q_PROPERTY(QVariantList menu READ menu NOTIFY yenilendi)
    // Kanal values; Afis values.
    Q_PROPERTY(QVariantList sonKanallar READ sonKanallar NOTIFY yenilendi)
    Q_PROPERTY(QVariantList filmler READ filmler NOTIFY yenilendi)
    Q_PROPERTY(QVariantList diziler READ diziler NOTIFY yenilendi)
    Q_PROPERTY(QString bitis READ bitis NOTIFY yenilendi)
    // The exit confirmation is shown.
    Q_PROPERTY(bool cikisAcik READ cikisAcik NOTIFY cikisAcikChanged)
public:
    enum Oge { Kanallar, Filmler, Diziler, Radyo, Ayarlar, Cikis, OgeSayisi };
    Q_ENUM(Oge)

    // Made by QML: the root comes from the engine (see KokNesnesi).
    explicit AnaEkran(QObject *parent = nullptr);
    // Made from C++ with the root.
    explicit AnaEkran(Kok &kok, QObject *parent = nullptr);

    int secim() const { return _secim; }
    QVariantList menu() const;
    QVariantList sonKanallar() const { return _sonKanallar; }
    QVariantList filmler() const { return _filmler; }
    QVariantList diziler() const { return _diziler; }
    // The account's expiry under the menu.
    QString bitis() const { return _bitis; }
    // "Bitiş: dd/MM/yyyy\n<days left | expired>" for an expiry seen at `simdi`, translated; empty
    // when the expiry is unknown.
    static QString bitisYazisi(const std::optional<QDateTime> &bitis, const QDateTime &simdi);
    bool cikisAcik() const { return _cikisAcik; }

    // The screen is shown: redraw, and start the automatic update check 3 s later.
    Q_INVOKABLE void ac();
    // The page is fully shown (its transition has ended, the strips are filled): the first time in
    // the process, the start-up trace notes the next frame drawn as "home-frame".
    Q_INVOKABLE void gosterildi(QQuickItem *sayfa);
    // Key-down and key-repeat: true when the key was handled.
    Q_INVOKABLE bool _tus(int tus);
    // Pointer over a menu row / click on it.
    Q_INVOKABLE void sec(int i);
    Q_INVOKABLE void calistir(int i);
    // A recent-channel tile / a poster tile was clicked.
    Q_INVOKABLE void kanalAc(const QString &sid);
    Q_INVOKABLE void afisAc(const QVariant &afis);
    // The exit confirmation and its answer (no answer = no).
    Q_INVOKABLE void _cikis();
    Q_INVOKABLE void cikisCevap(bool evet);
    // Reads the strips again from the catalogue of the current account. Recent channels are the
    // recent list's sids that the catalogue offers as TV channels, most recent first, without
    // channels of adult-named categories (whatever the adult setting is).
    Q_INVOKABLE void yenile();

signals:
    void secimChanged();
    void yenilendi();
    void cikisAcikChanged();

protected:
    void kur() override;

private:
    void _ac(Gezgin::Sayfa sayfa, const QVariantMap &ozellikler = {});
    // The settings (asking for their password when one is set); the strips are read again after.
    QCoro::Task<> _ayarlar();

    int _secim = 0;
    QVariantList _sonKanallar, _filmler, _diziler;
    QString _bitis;
    bool _cikisAcik = false;
    SaatZamanlayici _guncellemeZamani;
};

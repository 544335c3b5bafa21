#pragma once

#include "ag_resim.h"
#include "ayar.h"
#include "bildirim.h"
#include "cihaz_kimligi.h"
#include "depo.h"
#include "duzen.h"
#include "duzen_izdusumu.h"
#include "epg.h"
#include "gezgin.h"
#include "guncelleme.h"
#include "guncelleme_hizmeti.h"
#include "hesap_kaynagi.h"
#include "izleme.h"
#include "mesajlar.h"
#include "odak.h"
#include "panel.h"
#include "pencere.h"
#include "sifre_sor.h"
#include "veri.h"

#include <QObject>
#include <QString>

#include <functional>

#include <qcorotask.h>

class QQmlEngine;
struct OynaticiAyar;

// The application's composition root: it owns every service the screens stand on (the stores,
// the catalogue, the guide, the panel services, the navigator, the window, notices, focus,
// network images, the account source and the password prompt) and wires them to each other.
// The host makes one for the process; a test makes its own. A screen made from C++ is handed the
// root; a screen or singleton made by QML takes the root of the engine that made it (see
// motoraBagla). UI thread only; it outlives every screen and view that uses it.
class Kok : public QObject
{
    Q_OBJECT
public:
    // `depoYolu`: the store file; empty for the per-user default location.
    explicit Kok(const QString &depoYolu = {}, QObject *parent = nullptr);
    ~Kok() override;

    // Reads the stores and prepares the device identity; never fails. Ends by setting the
    // interface language from the settings.
    QCoro::Task<> yukle();

    // Puts this root and its services on `motor`: the engine's singletons and the screens it
    // makes use them. Before the engine loads anything.
    void motoraBagla(QQmlEngine *motor);
    // The root `motor` was given, or null.
    static Kok *motordan(const QQmlEngine *motor);
    // The root of the engine that made `nesne` (a QML object, from classBegin() on), or null.
    static Kok *nesneden(const QObject *nesne);

    // The settings a screen's new player is made with: `ayar` as the screen asks, changed by
    // oynaticiAyari when set (the host's audio output option; tests without sound or picture).
    OynaticiAyar oynatici(OynaticiAyar ayar) const;
    std::function<void(OynaticiAyar &)> oynaticiAyari;
    // Every player the screens make uses the audio output `ao` (libmpv's name, "null" for none).
    void sesCikisiKur(const QString &ao);

    Depo depo;
    CihazKimligi kimlik{depo};
    Ayar ayar;
    Duzen duzen;
    // The arrangement laid over the catalogue: the lists the live screen and the categories tab show.
    DuzenIzdusumu izdusum{duzen};
    Izleme izleme;
    HesapKaynagi hesaplar{depo};
    Veri veri;
    Panel panel{&kimlik};
    Epg epg{veri, panel};
    Mesajlar mesajlar{panel};
    Guncelleme guncelleme{panel};
    GuncellemeHizmeti guncellemeHizmeti{guncelleme};
    Gezgin gezgin;
    Pencere pencere;
    Bildirim bildirim;
    Odak odak;
    AgResim resimler;
    SifreKutusu sifreKutusu;
};

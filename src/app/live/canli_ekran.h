#pragma once

#include "arama_penceresi.h"
#include "canli_menu.h"
#include "canli_modeller.h"
#include "ekran.h"
#include "kanal_aramasi.h"
#include "kayitlar.h"
#include "kenar_kaydirma.h"
#include "saat.h"
#include "saat_zamanlayici.h"
#include "yayin_akisi.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <memory>
#include <optional>

#include <qcorotask.h>

#include "oynatici.h"
class OrguDenetimi;

// The live TV screen: the category and channel lists over the playing channel, playback with
// reconnect protection, the keys, the full view, the information box and the control bar.
//
// One object for the view, its behaviour in a few parts, each in its own file:
//   canli_ekran.cpp     start and end of the screen, the clock, the state the view reads
//   canli_listeler.cpp  building the two lists, locating a channel, rows, fading the lists
//   canli_oynatma.cpp   playing, stepping, going back, reconnecting, picture readout, sound
//   canli_tuslar.cpp    the key table, number entry, full view, information box, mouse, leaving
//   canli_akis.cpp      the guide panel and the information box's programmes (through `rehber`)
//   canli_duzenleme.cpp moving, deleting, favourites, the context menus and the move strip
//   canli_arama.cpp     the search box over "Tümü" and the search window
// Every timer that decides behaviour runs on the clock given at construction.
class CanliEkran : public Ekran
{
    Q_OBJECT
    QML_ELEMENT
    // Arguments, set before baslat(): the channel to start with and where to look for it first.
    Q_PROPERTY(QString ilkKanal MEMBER ilkKanal NOTIFY degisti)
    Q_PROPERTY(QString ilkKategori MEMBER ilkKategori NOTIFY degisti)

    Q_PROPERTY(KategoriModeli *katListe READ katModeli CONSTANT)
    Q_PROPERTY(KanalModeli *kanalListe READ kanalModeli CONSTANT)
    Q_PROPERTY(int katIndeks MEMBER katIndeks NOTIFY degisti)
    Q_PROPERTY(int kanalIndeks MEMBER kanalIndeks NOTIFY degisti)
    Q_PROPERTY(bool katOdakta MEMBER katOdakta NOTIFY degisti)
    Q_PROPERTY(QString katId READ katId NOTIFY degisti)
    Q_PROPERTY(QString katAdi READ katAdi NOTIFY degisti)
    // The grey line shown instead of rows when the channel column is empty.
    Q_PROPERTY(QString bosMetni READ bosMetni NOTIFY degisti)

    Q_PROPERTY(QVariant oynayan READ oynayanDegeri NOTIFY degisti)
    Q_PROPERTY(QString oynayanSid READ oynayanSid NOTIFY degisti)
    Q_PROPERTY(bool tamGorunum MEMBER tamGorunum NOTIFY degisti)
    Q_PROPERTY(bool tasimaModu MEMBER tasimaModu NOTIFY degisti)
    Q_PROPERTY(bool duraklatildi MEMBER duraklatildi NOTIFY degisti)
    Q_PROPERTY(bool bilgiGorunur MEMBER bilgiGorunur NOTIFY degisti)
    Q_PROPERTY(bool akisAcik MEMBER akisAcik NOTIFY degisti)
    Q_PROPERTY(bool listeGizli MEMBER listeGizli NOTIFY degisti)
    Q_PROPERTY(YayinAkisi *rehber READ rehberi CONSTANT)
    Q_PROPERTY(QString goruntuBilgisi MEMBER goruntuBilgisi NOTIFY degisti)
    Q_PROPERTY(QString numaraGirdisi MEMBER numaraGirdisi NOTIFY degisti)
    Q_PROPERTY(bool fareIcerde READ fareIcerde WRITE setFareIcerde NOTIFY degisti)
    Q_PROPERTY(bool aramaOdak MEMBER aramaOdak NOTIFY degisti)
    // A page, dialog or menu is over the screen (set by the view).
    Q_PROPERTY(bool ortulu MEMBER ortulu NOTIFY degisti)
    Q_PROPERTY(QString saat READ _saat NOTIFY tazelendi)
    Q_PROPERTY(Oynatici *oynatici READ oynatici NOTIFY oynaticiDegisti)
    Q_PROPERTY(int denemeSayisi MEMBER denemeSayisi NOTIFY degisti)
    // Written by the view, read for the menu position of the context-menu key.
    Q_PROPERTY(qreal genislik MEMBER genislik)
    Q_PROPERTY(qreal katKaydirma MEMBER katKaydirma)
    Q_PROPERTY(qreal kanalKaydirma MEMBER kanalKaydirma)
    // Editing and search: the context menu, the search box's text, the search window while open.
    Q_PROPERTY(CanliMenu *menu READ menu CONSTANT)
    Q_PROPERTY(QString aramaMetni MEMBER aramaMetni NOTIFY degisti)
    Q_PROPERTY(QString sorgu MEMBER sorgu NOTIFY degisti)
    Q_PROPERTY(AramaPenceresi *aramaPenceresi READ aramaPenceresi NOTIFY aramaPenceresiDegisti)

public:
    // Made by QML: the root comes from the engine (see KokNesnesi).
    explicit CanliEkran(QObject *parent = nullptr);
    // Made from C++: the root and the clock every timer and time of the screen follow.
    CanliEkran(Kok &kok, Saat &saat, QObject *parent = nullptr);
    explicit CanliEkran(Kok &kok, QObject *parent = nullptr);
    ~CanliEkran() override;

    // Start, in order: lists, start channel, full view when opened with a channel, timers,
    // reconnect protection, visible rows, idle fade.
    Q_INVOKABLE void baslat();
    // The end of the screen: timers, watchers and the player released, full screen left.
    Q_INVOKABLE void kapat();
    bool gosteriliyor() const { return _gosteriliyor; }

    // ---- lists (canli_listeler.cpp)
    void _kategorileriKur();
    void _kanallariKur();
    // The highlighted category (index clamped); a "Favoriler" entry before the first build.
    Kategori _kat() const;
    bool _konumla(const QString &sid, const std::optional<QString> &tercih = std::nullopt);
    // Position of a category in katListe / a channel in kanalListe, or -1.
    int _katYeri(const QString &id) const;
    int _kanalYeri(const QString &sid) const;
    void _gorunurYap() { emit gorunurYapIstendi(); }
    // Every row of both lists is this high.
    static constexpr qreal satirYuksekligi = 46;
    Q_INVOKABLE void _listeUyandir();
    void _listeGizle();
    // The scroll offset that shows row `indeks` with the least movement (rows 46 px high).
    Q_INVOKABLE static qreal kaydirmaHedefi(int indeks, qreal konum, qreal yukseklik, qreal icerik);
    Q_INVOKABLE void katTiklandi(int indeks);
    Q_INVOKABLE void katSagTiklandi(int indeks, QPointF konum);
    Q_INVOKABLE void kanalTiklandi(int indeks);
    Q_INVOKABLE void kanalCiftTiklandi(int indeks);
    Q_INVOKABLE void kanalSagTiklandi(int indeks, QPointF konum);

    // ---- playback (canli_oynatma.cpp)
    void _oynat();
    Q_INVOKABLE void _kanalDegis(int delta);
    Q_INVOKABLE void _geriCagir();
    // Play/pause toggle; the Space key adds its notices.
    Q_INVOKABLE void oynatDuraklat();
    Q_INVOKABLE void _sessiz();
    Q_INVOKABLE void _sesDili();
    void _goruntuOku();
    void _kopmaKorumasiKur();
    QCoro::Task<> _yenidenBaglan(QString neden);
    void _bekci();

    // ---- keys, views, mouse (canli_tuslar.cpp)
    // Key-down or key-repeat of the screen's focus: true when handled.
    Q_INVOKABLE bool _tus(int tus, int degistiriciler = 0, const QString &metin = {});
    Q_INVOKABLE void _tamEkran(bool acik);
    Q_INVOKABLE void _bilgiAc();
    // The legend's first item: F1 through the key handler.
    Q_INVOKABLE void _sahteTus() { _tus(Qt::Key_F1); }
    Q_INVOKABLE void videoTiklandi();
    Q_INVOKABLE void videoCiftTiklandi();
    // The pointer over the screen at `konum`. Qt Quick repeats the hover of a pointer standing still
    // whenever the scene changes, that is with every video frame: only a new position is movement.
    Q_INVOKABLE void fareHareketi(QPointF konum);
    // A request to leave: true when the screen may close; otherwise one step back is taken.
    Q_INVOKABLE bool kapanabilir() override;

    // ---- guide (canli_akis.cpp)
    Q_INVOKABLE void _akisAc();
    void _akisGunDegis(int delta);
    void _akisKaydir(int yon);
    void _akisYukle(const Kanal &kanal);
    void _epgTazele();

    // ---- editing (canli_duzenleme.cpp)
    // Move mode on (T, the menu); refused in "Tümü", which keeps the server's order.
    void _tasimaAc();
    Q_INVOKABLE void _tasi(int yon);
    Q_INVOKABLE void _tasiBitir();
    Q_INVOKABLE void _favori();
    void _sil();
    void _kanalMenu(QPointF konum);
    void _katMenu(QPointF konum);
    // A dragged channel row was dropped: its old row and the new position counted before it was
    // taken out of the list.
    Q_INVOKABLE void kanalBirakildi(int eski, int yeni);
    // A channel row is being dragged, the pointer at `y` in the channel list's viewport, which is
    // `yukseklik` high: near the top or bottom edge the list scrolls (kanalKaydirmaIstendi) until
    // the pointer leaves the edge or the drag ends. The lists stay up meanwhile.
    Q_INVOKABLE void kanalSurukleniyor(qreal y, qreal yukseklik);
    Q_INVOKABLE void kanalSuruklemeBitti();
    CanliMenu *menu() { return &_menu; }

    // ---- search (canli_arama.cpp)
    Q_INVOKABLE void _ara();
    Q_INVOKABLE void _sorguDegis(const QString &metin);
    AramaPenceresi *aramaPenceresi() const { return _aramaPenceresi; }

    // State the view reads.
    KategoriModeli *katModeli() { return &_katModeli; }
    KanalModeli *kanalModeli() { return &_kanalModeli; }
    QString katId() const { return _kat().id; }
    QString katAdi() const { return _kat().ad; }
    QString bosMetni() const;
    QVariant oynayanDegeri() const { return oynayan ? QVariant::fromValue(*oynayan) : QVariant(); }
    QString oynayanSid() const { return oynayan ? oynayan->sid() : QString(); }
    bool fareIcerde() const { return _fareIcerde; }
    void setFareIcerde(bool icerde);
    QString _saat() const;
    Oynatici *oynatici() const { return _oynatici.get(); }
    YayinAkisi *rehberi() { return &rehber; }
    const QList<Kategori> &katListe() const { return _katModeli.liste(); }
    const KanalDilimi &kanalListe() const { return _kanalModeli.liste(); }

    // ---- the screen's state
    QString ilkKanal;
    QString ilkKategori;
    int katIndeks = 0;
    int kanalIndeks = 0;
    bool katOdakta = false;
    bool aramaOdak = false;
    QString sorgu;
    QString aramaMetni;
    std::optional<Kanal> oynayan;
    std::optional<QString> oynayanKat;
    std::optional<QString> oncekiKanal;
    std::optional<QString> oncekiKat;
    bool tamGorunum = false;
    bool tasimaModu = false;
    bool duraklatildi = false;
    bool bilgiGorunur = true;
    // The programme guide of the playing channel: now/next for the information box, the panel's
    // listing by day.
    YayinAkisi rehber;
    bool akisAcik = false;
    QString numaraGirdisi;
    bool listeGizli = false;
    bool ortulu = false;
    QString goruntuBilgisi;
    double oncekiSes = 100;
    // Reconnect protection: last position seen by the watchdog and when it last changed, when
    // the stream was last opened, attempts since the last good stretch. Times on the clock.
    double sonKonum = 0;
    std::chrono::milliseconds konumZamani{0};
    std::chrono::milliseconds sonAcilis{0};
    int denemeSayisi = 0;
    bool baglaniyor = false;
    qreal genislik = 0;
    qreal katKaydirma = 0;
    qreal kanalKaydirma = 0;

signals:
    void degisti();
    // The 20-second redraw (clock, progress).
    void tazelendi();
    // After the next frame the view scrolls both lists to their highlighted rows.
    void gorunurYapIstendi();
    // The channel list was rebuilt for another category: the view scrolls it to the top.
    void kanalListesiBasaAlindi();
    void oynaticiDegisti();
    // One reconnect attempt: why, its number, the wait before it in seconds.
    void baglantiDenemesi(const QString &neden, int deneme, int bekleme);
    void odakIstendi();
    // Escape or Backspace in the list view: the navigator is asked to close the page.
    void ayrilmaIstendi();
    // The search box takes the keys, its text selected so that typing replaces it.
    void aramaKutusuIstendi();
    void aramaPenceresiDegisti();
    // The channel list scrolls to `konum` (while a row is dragged near its edge).
    void kanalKaydirmaIstendi(qreal konum);

protected:
    void kur() override;

private:
    CanliEkran(Saat &saat, QObject *parent);
    Oynatici &_oynaticiAl();
    OrguDenetimi &_orgu();
    // Opens a channel's stream; a new interlace watch follows when this is still the latest open.
    QCoro::Task<bool> _ac(Kanal kanal);
    QCoro::Task<> _goruntuTik(quint64 nesil);
    // The libmpv options of the reconnect protection, set when the player is made.
    static void _kopmaAyarlari(Oynatici &o);
    // The catalogue's visible channels and categories, and the visible channels by category,
    // kept until the catalogue or the settings change.
    const QList<Kanal> &_gorunurKanallar();
    const QList<Kategori> &_tvKategoriler();
    // A category's channels in the user's order (adult ones left out of the recent list), kept
    // until the catalogue, the settings or the layout change.
    KanalDilimi _kategoriKanallari(const QString &katId);
    void _katalogDegisti();
    void _numaraBitti();
    QCoro::Task<> _pencereyiUygula(bool acik);
    bool _genelTus(int tus, bool ctrl, const QString &metin);
    bool _listeTus(int tus);
    bool _tamTus(int tus);
    void _degisti() { emit degisti(); }
    void _menuAc(int tur, const QString &baslik, const QVariantList &ogeler, QPointF konum);
    void _menuSecildi(const QString &deger);
    void _kanalMenuSecimi(const QString &deger);
    void _katMenuSecimi(const QString &deger);
    QCoro::Task<> _kategorileriDuzenle();
    void _aramaPenceresiAc();
    void _aramaPenceresiBitti(const QVariant &secim);
    void _kenarAdimi(qreal adim);

    Saat &_saatKaynagi;
    bool _basladi = false;
    bool _gosteriliyor = true;
    bool _fareIcerde = false;
    std::optional<QPointF> _fareKonumu;
    KategoriModeli _katModeli;
    KanalModeli _kanalModeli;
    std::optional<QList<Kanal>> _gorunur;
    std::optional<QList<Kategori>> _kategoriler;
    std::optional<QHash<QByteArray, QList<Kanal>>> _katKanallari;
    QHash<QString, KanalDilimi> _katSonuclari;
    std::unique_ptr<Oynatici> _oynatici;
    std::unique_ptr<OrguDenetimi> _orguDenetimi;
    quint64 _acilisNesli = 0;
    int _goruntuSayac = 0;
    quint64 _goruntuNesli = 0;

    // Editing and search.
    CanliMenu _menu;
    int _menuTuru = 0;
    KanalAramasi _arama;
    QPointer<AramaPenceresi> _aramaPenceresi;
    // Dragging a channel row: the list scrolling near its edges, the height of its viewport.
    KenarKaydirma _kenarKaydirma;
    qreal _kanalGorunumYuksekligi = 0;
    bool _surukleniyor = false;

    SaatZamanlayici numaraZamanlayici;
    SaatZamanlayici bilgiZamanlayici;
    SaatZamanlayici tazeleZamanlayici;
    SaatZamanlayici listeZamanlayici;
    SaatZamanlayici goruntuZamanlayici;
    SaatZamanlayici bekciZamanlayici;
};

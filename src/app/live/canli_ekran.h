#pragma once

#include "canli_arama.h"
#include "canli_duzenleme.h"
#include "canli_ekran_istekleri.h"
#include "canli_listeler.h"
#include "canli_modeller.h"
#include "canli_oynatma.h"
#include "ekran.h"
#include "kayitlar.h"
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

// The live TV screen: the category and channel lists over the playing channel, playback with
// reconnect protection, the keys, the full view, the information box and the control bar.
//
// One object for the view, composed of parts with their own change signals that the view binds to
// directly, so that a change redraws only what depends on it:
//   listeler (CanliListeler)     the two lists, their caches and highlighted rows
//   oynatma (CanliOynatma)       the player, the playing channel, reconnecting, picture readout, sound
//   rehber (YayinAkisi)          the guide of the playing channel
//   duzenleme (CanliDuzenleme)   move mode, dragging rows, deleting, favourites, the context menus
//   arama (CanliArama)           the search box over "Tümü" and the search window
// The parts get the lists, the clock and the root's services they use; what they ask of the
// screen goes through CanliEkranIstekleri. The screen itself holds what is its own (full view,
// information box, guide panel open, lists faded, number entry, covered, mouse), keeps the keys
// and dispatches them to the parts. File by file:
//   canli_ekran.cpp      start and end of the screen, the clock, the state the view reads
//   canli_listeler.cpp   the lists part; the screen's row actions, rebuilding with the rows kept
//                        in place, scrolling the channel list, fading the lists
//   canli_oynatma.cpp    the playback part; playing the highlighted channel, stepping, going back
//   canli_tuslar.cpp     the key table, number entry, full view, information box, mouse, leaving
//   canli_akis.cpp       the guide panel and the information box's programmes (through `rehber`)
//   canli_duzenleme.cpp  the editing part
//   canli_arama.cpp      the search part
// Every timer that decides behaviour runs on the clock given at construction.
class CanliEkran : public Ekran, private CanliEkranIstekleri
{
    Q_OBJECT
    QML_ELEMENT
    // Arguments, set before baslat(): the channel to start with and where to look for it first.
    Q_PROPERTY(QString ilkKanal MEMBER ilkKanal NOTIFY degisti)
    Q_PROPERTY(QString ilkKategori MEMBER ilkKategori NOTIFY degisti)

    Q_PROPERTY(CanliListeler *listeler READ listelerNesnesi CONSTANT)
    Q_PROPERTY(CanliOynatma *oynatma READ oynatmaNesnesi CONSTANT)
    Q_PROPERTY(CanliDuzenleme *duzenleme READ duzenlemeNesnesi CONSTANT)
    Q_PROPERTY(CanliArama *arama READ aramaNesnesi CONSTANT)

    Q_PROPERTY(bool tamGorunum MEMBER tamGorunum NOTIFY degisti)
    Q_PROPERTY(bool bilgiGorunur MEMBER bilgiGorunur NOTIFY degisti)
    Q_PROPERTY(bool akisAcik MEMBER akisAcik NOTIFY degisti)
    Q_PROPERTY(bool listeGizli MEMBER listeGizli NOTIFY degisti)
    Q_PROPERTY(YayinAkisi *rehber READ rehberi CONSTANT)
    Q_PROPERTY(QString numaraGirdisi MEMBER numaraGirdisi NOTIFY degisti)
    Q_PROPERTY(bool fareIcerde READ fareIcerde WRITE setFareIcerde NOTIFY degisti)
    // A page, dialog or menu is over the screen (set by the view).
    Q_PROPERTY(bool ortulu MEMBER ortulu NOTIFY degisti)
    Q_PROPERTY(QString saat READ _saat NOTIFY tazelendi)
    // Written by the view: the width for the menu position of the context-menu key, the lists'
    // scroll positions, the height of the channel list's viewport.
    Q_PROPERTY(qreal genislik MEMBER genislik)
    Q_PROPERTY(qreal katKaydirma MEMBER katKaydirma)
    Q_PROPERTY(qreal kanalKaydirma MEMBER kanalKaydirma)
    Q_PROPERTY(qreal kanalYuksekligi MEMBER kanalYuksekligi)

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
    bool gosteriliyor() const override { return _gosteriliyor; }

    // ---- lists (canli_listeler.cpp): the lists part's steps, each followed by the change signals
    void _kategorileriKur() override { listeler.kategorileriKur(); _degisti(); }
    // Rebuilds the channel list. When the same category is shown again, the list scrolls so that
    // the rows on screen stay where they were (removals, insertions and moves above them do not
    // push them about); the highlight moves with them unless it was itself moved.
    void _kanallariKur() override;
    // The highlighted category (index clamped); a "Favoriler" entry before the first build.
    Kategori _kat() const { return listeler.kat(); }
    bool _konumla(const QString &sid, const std::optional<QString> &tercih = std::nullopt)
    {
        const bool bulundu = listeler.konumla(sid, tercih);
        _degisti();
        return bulundu;
    }
    // Position of a category in katListe / a channel in kanalListe, or -1.
    int _katYeri(const QString &id) const { return listeler.katYeri(id); }
    int _kanalYeri(const QString &sid) const { return listeler.kanalYeri(sid); }
    void _gorunurYap() override { emit gorunurYapIstendi(); }
    // After a rebuild: the highlight goes to channel `sid` where it now is, kept in view.
    void _kanaldaKal(const QString &sid) override;
    // Every row of both lists is this high.
    static constexpr qreal satirYuksekligi = 46;
    Q_INVOKABLE void _listeUyandir() override;
    void _listeGizle();
    // The scroll offset that shows row `indeks` with the least movement (rows 46 px high).
    Q_INVOKABLE static qreal kaydirmaHedefi(int indeks, qreal konum, qreal yukseklik, qreal icerik);
    Q_INVOKABLE void katTiklandi(int indeks);
    Q_INVOKABLE void katSagTiklandi(int indeks, QPointF konum);
    Q_INVOKABLE void kanalTiklandi(int indeks);
    Q_INVOKABLE void kanalCiftTiklandi(int indeks);
    Q_INVOKABLE void kanalSagTiklandi(int indeks, QPointF konum);

    // ---- playback (canli_oynatma.cpp)
    void _oynat() override;
    Q_INVOKABLE void _kanalDegis(int delta);
    Q_INVOKABLE void _geriCagir();
    // Play/pause toggle; the Space key adds its notices.
    Q_INVOKABLE void oynatDuraklat() { oynatma.oynatDuraklat(); }
    Q_INVOKABLE void _sessiz() { oynatma.sessiz(); }
    Q_INVOKABLE void _sesDili() { oynatma.sesDili(); }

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

    // ---- editing and search: the steps the key table, the legend and the move strip take
    void _tasimaAc() { duzenleme.tasimaAc(); }
    Q_INVOKABLE void _tasi(int yon) { duzenleme.tasi(yon); }
    Q_INVOKABLE void _tasiBitir() { duzenleme.tasiBitir(); }
    Q_INVOKABLE void _favori() { duzenleme.favori(); }
    void _sil() { duzenleme.sil(); }
    void _kanalMenu(QPointF konum) { duzenleme.kanalMenu(konum); }
    void _katMenu(QPointF konum) { duzenleme.katMenu(konum); }
    Q_INVOKABLE void _ara() { arama.ara(); }
    void _sorguDegis(const QString &metin) { arama.sorguDegis(metin); }

    // State the view reads.
    CanliListeler *listelerNesnesi() { return &listeler; }
    CanliOynatma *oynatmaNesnesi() { return &oynatma; }
    CanliDuzenleme *duzenlemeNesnesi() { return &duzenleme; }
    CanliArama *aramaNesnesi() { return &arama; }
    KategoriModeli *katModeli() { return listeler.katModeli(); }
    KanalModeli *kanalModeli() { return listeler.kanalModeli(); }
    QString katId() const { return listeler.katId(); }
    QString katAdi() const { return listeler.katAdi(); }
    QString bosMetni() const { return listeler.bosMetni(); }
    bool fareIcerde() const { return _fareIcerde; }
    void setFareIcerde(bool icerde);
    QString _saat() const;
    Oynatici *oynatici() const { return oynatma.oynatici(); }
    YayinAkisi *rehberi() { return &rehber; }
    const QList<Kategori> &katListe() const { return listeler.katListe(); }
    const KanalDilimi &kanalListe() const { return listeler.kanalListe(); }

    // ---- the parts
    CanliListeler listeler;
    CanliOynatma oynatma;
    CanliDuzenleme duzenleme;
    CanliArama arama;
    // The highlighted rows and the focused column under the names the screen's steps use.
    int &katIndeks = listeler.katIndeks;
    int &kanalIndeks = listeler.kanalIndeks;
    bool &katOdakta = listeler.katOdakta;

    // ---- the screen's state
    QString ilkKanal;
    QString ilkKategori;
    bool tamGorunum = false;
    bool bilgiGorunur = true;
    // The programme guide of the playing channel: now/next for the information box, the panel's
    // listing by day.
    YayinAkisi rehber;
    bool akisAcik = false;
    QString numaraGirdisi;
    bool listeGizli = false;
    bool ortulu = false;
    qreal genislik = 0;
    qreal katKaydirma = 0;
    qreal kanalKaydirma = 0;
    qreal kanalYuksekligi = 0;

signals:
    // A property of the screen itself changed. Emitted after every step, after the parts have
    // emitted their own change signals.
    void degisti();
    // The 20-second redraw (clock, progress).
    void tazelendi();
    // After the next frame the view scrolls both lists to their highlighted rows.
    void gorunurYapIstendi();
    // The channel list was rebuilt for another category: the view scrolls it to the top.
    void kanalListesiBasaAlindi();
    // One reconnect attempt: why, its number, the wait before it in seconds.
    void baglantiDenemesi(const QString &neden, int deneme, int bekleme);
    void odakIstendi();
    // Escape or Backspace in the list view: the navigator is asked to close the page.
    void ayrilmaIstendi();
    // The channel list scrolls to `konum`, which lies within its rows (after a rebuild that keeps
    // the rows on screen in place, while a row is dragged near its edge).
    void kanalKaydirmaIstendi(qreal konum);

protected:
    void kur() override;

private:
    CanliEkran(Saat &saat, QObject *parent);
    const QList<Kanal> &_gorunurKanallar() { return listeler.gorunurKanallar(); }
    KanalDilimi _kategoriKanallari(const QString &katId) { return listeler.kategoriKanallari(katId); }
    void _numaraBitti();
    QCoro::Task<> _pencereyiUygula(bool acik);
    bool _genelTus(int tus, bool ctrl, const QString &metin);
    bool _listeTus(int tus);
    bool _tamTus(int tus);
    // The parts' change signals for what changed, then the screen's own.
    void _degisti() override
    {
        listeler.yayinla();
        oynatma.yayinla();
        duzenleme.yayinla();
        arama.yayinla();
        emit degisti();
    }
    void _basaAl() override { emit kanalListesiBasaAlindi(); }
    void _odakla() override { emit odakIstendi(); }
    void _kanalKaydir(qreal adim, qreal yukseklik) override;

    Saat &_saatKaynagi;
    bool _basladi = false;
    bool _gosteriliyor = true;
    bool _fareIcerde = false;
    std::optional<QPointF> _fareKonumu;

    SaatZamanlayici numaraZamanlayici;
    SaatZamanlayici bilgiZamanlayici;
    SaatZamanlayici tazeleZamanlayici;
    SaatZamanlayici listeZamanlayici;
};

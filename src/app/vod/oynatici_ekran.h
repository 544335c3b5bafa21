#pragma once

#include "ekran.h"
#include "oynatici.h"
#include "parca.h"
#include "saat_zamanlayici.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <qcorotask.h>

#include <array>
#include <functional>
#include <optional>

class OrguDenetimi;
class Saat;

// The video player page: plays a film or the episodes of one season with its own libmpv player,
// shows bars that hide after 3 s while playing, saves the position every 10 s and when leaving,
// marks an item watched at its end and moves on to the next one. Set the arguments, then
// baslat(); kapat() (or the destructor) releases everything.
class OynaticiEkran : public Ekran
{
    Q_OBJECT
    QML_ELEMENT
    // Arguments: the playlist with the first item and its start position, and an object told of
    // item changes through its slot oynaticiBolumu(int).
    Q_PROPERTY(OynatmaIstegi istek READ istek WRITE setIstek NOTIFY parcaDegisti)
    Q_PROPERTY(QObject *dinleyici READ dinleyici WRITE setDinleyici NOTIFY parcaDegisti)

    Q_PROPERTY(Oynatici *oynatici READ oynatici NOTIFY oynaticiDegisti)
    Q_PROPERTY(int sira READ sira NOTIFY parcaDegisti)
    Q_PROPERTY(QString baslik READ baslik NOTIFY parcaDegisti)
    Q_PROPERTY(QString altBaslik READ altBaslik NOTIFY parcaDegisti)
    Q_PROPERTY(bool cokParca READ cokParca NOTIFY parcaDegisti)
    Q_PROPERTY(bool sonrakiVar READ _sonrakiVar NOTIFY parcaDegisti)
    Q_PROPERTY(bool cubukGorunur READ cubukGorunur NOTIFY cubukDegisti)
    Q_PROPERTY(bool surukleniyor READ surukleniyor NOTIFY surukleDegisti)
    Q_PROPERTY(double surukleDeger READ surukleDeger NOTIFY surukleDegisti)
    // Translated; empty when there is no error box.
    Q_PROPERTY(QString hata READ hata NOTIFY durumDegisti)
    Q_PROPERTY(bool sonaErdi READ sonaErdi NOTIFY durumDegisti)
    Q_PROPERTY(double hiz READ hiz NOTIFY hizDegisti)
    Q_PROPERTY(QString hizAdi READ hizAdiMetni NOTIFY hizDegisti)
public:
    // The speeds of the speed menu and the speed keys; index 2 is normal speed.
    static constexpr std::array<double, 8> hizlar{0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0, 5.0};
    // The playback speed of every player page until the application exits.
    static inline double oynatmaHizi = 1.0;

    explicit OynaticiEkran(QObject *parent = nullptr);
    ~OynaticiEkran() override;

    // Made from C++ with the root.
    explicit OynaticiEkran(Kok &kok, QObject *parent = nullptr);

    // Tests: a hand-moved clock.
    void saatKur(Saat &saat) { _saat = &saat; }

    OynatmaIstegi istek() const { return {_parcalar, _baslangic, _konum}; }
    void setIstek(const OynatmaIstegi &istek);
    const QList<Parca> &parcalar() const { return _parcalar; }
    QObject *dinleyici() const { return _dinleyici; }
    void setDinleyici(QObject *d);

    Oynatici *oynatici() const { return _p; }
    int sira() const { return _i; }
    const Parca &_parca() const { return _parcalar.at(_i); }
    QString baslik() const;
    QString altBaslik() const;
    bool cokParca() const { return _parcalar.size() >= 2; }
    bool _sonrakiVar() const { return _i + 1 < _parcalar.size(); }
    bool cubukGorunur() const { return _cubukGorunur; }
    bool surukleniyor() const { return _surukleniyor; }
    double surukleDeger() const { return _surukleDeger; }
    QString hata() const;
    bool sonaErdi() const { return _sonaErdi; }
    double hiz() const { return oynatmaHizi; }
    QString hizAdiMetni() const { return _hizAdi(oynatmaHizi); }
    bool kapandi() const { return _kapandi; }

    // Creates the player, starts the save timer and opens the first item.
    Q_INVOKABLE void baslat();
    // Releases the player and the timers, saving the position first; leaves full screen.
    Q_INVOKABLE void kapat();

    void _ac(std::optional<qint64> konum);
    Q_INVOKABLE void _git(int i);
    Q_INVOKABLE void _konumKaydet(bool bitti = false);
    Q_INVOKABLE void _oynatDuraklat();
    // Seeks by a signed number of seconds.
    Q_INVOKABLE void _sar(double delta);
    Q_INVOKABLE void _ses(double delta);
    // Volume 0 when above 0, otherwise 100.
    Q_INVOKABLE void sessiz();
    // The volume slider (0..100).
    Q_INVOKABLE void sesAyarla(double ses);
    Q_INVOKABLE void _hizAyarla(double v);
    Q_INVOKABLE void _hizAdim(int adim);
    Q_INVOKABLE static QString _hizAdi(double v);
    // [{yazi, deger, baslik}] for the speed menu.
    Q_INVOKABLE QVariantList hizMenusu() const;
    // [{yazi, tur, id}] for the audio and subtitle menu; tur is "baslik", "pasif", "ayirici",
    // "ses" or "altyazi".
    Q_INVOKABLE QVariantList izMenusu() const;
    Q_INVOKABLE void izSec(const QString &tur, const QString &id);
    Q_INVOKABLE void _tamEkran();
    Q_INVOKABLE void _cubukGoster();
    Q_INVOKABLE void _gizleKur();
    // Escape, Backspace, the back button and every other way of closing the page.
    Q_INVOKABLE void _geri();
    // The navigator asks before closing the page (mouse back button): the back action runs instead.
    bool kapanabilir() override;
    // Key-down and key-repeat: true when handled.
    Q_INVOKABLE bool _tus(int tus, int degistiriciler = 0);
    // The progress slider, in milliseconds.
    Q_INVOKABLE void surukleBasla(double ms);
    Q_INVOKABLE void surukle(double ms);
    Q_INVOKABLE void surukleBitir(double ms);
    // The message box's button: "Baştan izle" after the end, "Tekrar dene" after an error.
    Q_INVOKABLE void mesajDugmesi();
    // Position text of a slider value.
    Q_INVOKABLE static QString _sure(double ms);
    // The mode names of the picture-fit cycle.
    Q_INVOKABLE void oranDegistir();

signals:
    void parcaDegisti();
    void oynaticiDegisti();
    void cubukDegisti();
    void surukleDegisti();
    void durumDegisti();
    void hizDegisti();
    // The player moved to item i of the playlist.
    void bolumDegisti(int i);
    // The view gives the keyboard focus back to the page.
    void odakIste();
    // The page asked to be closed.
    void kapatildi();

private:
    QCoro::Task<> _acilis(QString adres, std::optional<qint64> konum, int nesil);
    void _gizle();
    QCoro::Task<> _hataBekle();
    QCoro::Task<> _tamEkranBekle();
    void _sonaGeldi();

    QList<Parca> _parcalar;
    int _baslangic = 0;
    std::optional<qint64> _konum;
    QPointer<QObject> _dinleyici;

    Saat *_saat;
    // Made on the clock when the page starts: hiding the bars, saving the position.
    std::optional<SaatZamanlayici> _gizleZamanlayici;
    std::optional<SaatZamanlayici> _kayitZamanlayici;
    Oynatici *_p = nullptr;
    OrguDenetimi *_orgu = nullptr;
    int _i = 0;
    int _acNesli = 0;
    bool _cubukGorunur = true;
    bool _surukleniyor = false;
    double _surukleDeger = 0;
    QString _hata; // source text
    bool _sonaErdi = false;
    bool _basladi = false;
    bool _kapandi = false;
    double _sesDegeri = 100;
};

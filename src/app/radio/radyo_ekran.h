#pragma once

#include "ekran.h"
#include "kayitlar.h"
#include "radyo_listesi.h"
#include "yeniden_baglanma.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <memory>
#include <optional>

class Oynatici;
class Saat;

// The radio screen: category and station columns, the now-playing panel and its own audio-only
// player, which lives and dies with the screen. A dropped station is opened again on a growing
// schedule until it plays, the user stops it or chooses another one. The last station and the
// volume are kept in the settings.
class RadyoEkran : public Ekran
{
    Q_OBJECT
    QML_ELEMENT
    // Category column (Kategori values, "Tümü" first with its Turkish source name).
    Q_PROPERTY(QVariantList kategoriler READ kategoriler CONSTANT)
    // Stations of the highlighted category (Kanal values).
    Q_PROPERTY(QVariantList istasyonlar READ istasyonlar NOTIFY listeDegisti)
    Q_PROPERTY(int katIndeks READ katIndeks NOTIFY secimDegisti)
    Q_PROPERTY(int istIndeks READ istIndeks NOTIFY secimDegisti)
    Q_PROPERTY(bool katOdakta READ katOdakta NOTIFY secimDegisti)
    // Stations of the account, all categories counted.
    Q_PROPERTY(int toplam READ toplam CONSTANT)
    // The station chosen for playing (a Kanal), or undefined.
    Q_PROPERTY(QVariant calan READ calanDegeri NOTIFY calmaDegisti)
    Q_PROPERTY(QString calanSid READ calanSid NOTIFY calmaDegisti)
    Q_PROPERTY(bool caliyor READ caliyor NOTIFY calmaDegisti)
    Q_PROPERTY(bool kullaniciDurdurdu READ kullaniciDurdurdu NOTIFY calmaDegisti)
    // The status line: `durumMesaji` when set (highlighted), else a busy ring when `halka`, else
    // `durumYazisi`. Both texts are Turkish source texts.
    Q_PROPERTY(QString durumMesaji READ durumMesaji NOTIFY calmaDegisti)
    Q_PROPERTY(bool halka READ halka NOTIFY calmaDegisti)
    Q_PROPERTY(QString durumYazisi READ durumYazisi NOTIFY calmaDegisti)
    // The radio volume 0..100 (kept in the settings) and the mute switch (not kept).
    Q_PROPERTY(double ses READ ses NOTIFY sesDegisti)
    Q_PROPERTY(bool sessizMod READ sessizMod NOTIFY sesDegisti)
public:
    // Rows of both columns, in pixels.
    static constexpr double satirYuksekligi = 50;

    // Made by QML: the root comes from the engine (see KokNesnesi); the real clock.
    explicit RadyoEkran(QObject *parent = nullptr);
    // Made from C++: the root (catalogue and settings) and the clock.
    RadyoEkran(Kok &kok, Saat &saat, QObject *parent = nullptr);
    ~RadyoEkran() override;

    QVariantList kategoriler() const;
    QVariantList istasyonlar() const;
    // The stations of the highlighted category, read from the catalogue on every call.
    QList<Kanal> _liste() const;
    int katIndeks() const { return _katIndeks; }
    int istIndeks() const { return _istIndeks; }
    bool katOdakta() const { return _katOdakta; }
    int toplam() const { return int(_listeler->toplam()); }
    const std::optional<Kanal> &calan() const { return _calan; }
    QVariant calanDegeri() const;
    QString calanSid() const { return _calan ? _calan->sid() : QString(); }
    // Playing, as far as the screen has taken the player's news in.
    bool caliyor() const { return _caliyor; }
    bool kullaniciDurdurdu() const { return _kullaniciDurdurdu; }
    QString durumMesaji() const { return _durumMesaji; }
    bool halka() const;
    QString durumYazisi() const;
    double ses() const;
    bool sessizMod() const { return _sessizMod; }
    int denemeSayisi() const { return _baglanma.deneme; }
    // A reconnect attempt, or the look again after a drop right after opening, is waiting.
    bool yenidenBekliyor() const { return _baglanma.bekliyor(); }
    Oynatici *oynatici() const { return _oynatici.get(); }

    // Key-down and key-repeat of the screen; true when the key is one of the screen's.
    Q_INVOKABLE bool _tus(int tus);
    // Clicks on a category row / a station row.
    Q_INVOKABLE void katTikla(int i);
    Q_INVOKABLE void istTikla(int i);
    // Plays a station; `yeniden` only for a reconnect (the attempt count is kept).
    void _cal(const Kanal &istasyon, bool yeniden = false);
    // Play / stop. A stop closes the stream; playing again opens it afresh.
    Q_INVOKABLE void _duraklat();
    // Plays the station before (-1) or after (+1) the current one, wrapping at both ends.
    Q_INVOKABLE void _komsu(int delta);
    // Volume keys: changes and saves the volume; a muted player stays silent.
    Q_INVOKABLE void _ses(double delta);
    Q_INVOKABLE void _sessizDegis();
    // The volume slider: while dragging the volume follows and mute ends; saved when released.
    Q_INVOKABLE void sesSurukle(double deger);
    Q_INVOKABLE void sesBirak();
    // Where a column scrolled to `ust` must move so that row `indeks` is whole in view
    // (`gorunen` high, `icerik` the whole column's height).
    Q_INVOKABLE static double kaydirma(int indeks, double ust, double gorunen, double icerik);

signals:
    void listeDegisti();
    void secimDegisti();
    void calmaDegisti();
    void sesDegisti();
    // After the next frame, scroll both columns to their highlighted rows (see kaydirma()).
    void kaydir();

protected:
    void kur() override;

private:
    void _kur();
    void _koptu();
    void _caliyorDegisti(bool caliyor);
    void _sesUygula();
    void _kaydir() { emit kaydir(); }
    void _secimDegisti() { emit secimDegisti(); }

    Saat &_saat;
    std::optional<RadyoListesi> _listeler;
    std::unique_ptr<Oynatici> _oynatici;
    YenidenBaglanma _baglanma;

    int _katIndeks = 0;
    int _istIndeks = 0;
    bool _katOdakta = false;
    std::optional<Kanal> _calan;
    QString _durumMesaji;
    bool _sessizMod = false;
    bool _kullaniciDurdurdu = false;
    bool _caliyor = false;
    std::chrono::milliseconds _sonAcilis{0};
    // Counts the starts of playing, so that the 20-second check knows whether playing went on.
    quint64 _calmaNo = 0;
};

#pragma once

#include "bolum_modeli.h"
#include "detay_sayfasi.h"

#include <QPointer>
#include <QVariantList>

#include <qcorotask.h>

// The series page: the series information in the detail frame, one primary button that starts,
// resumes or continues the series, the season tabs and the episode rows of the selected season.
// Playing hands the whole season to the player; the continue entry follows every episode change.
class DiziDetay : public DetaySayfasi
{
    Q_OBJECT
    QML_ELEMENT
    // [{no, yazi}] in season order; announced only when the seasons change, so that the tabs (and
    // the focused one) stay while the selection moves.
    Q_PROPERTY(QVariantList sezonlar READ sezonlarQml NOTIFY sezonlarDegisti)
    // The selected season's number; -1 when none.
    Q_PROPERTY(int seciliSezonNo READ seciliSezonNo NOTIFY degisti)
    // The rows of the selected season, changed in place.
    Q_PROPERTY(BolumModeli *bolumler READ bolumModeli CONSTANT)
    // After the player: the row (in the selected season) of the episode played last, which takes
    // the keyboard focus; -1 before anything was played from this page.
    Q_PROPERTY(int odakBolumu READ odakBolumu NOTIFY degisti)
    // The primary button's text; empty while there is no button.
    Q_PROPERTY(QString dugmeYazi READ dugmeYazi NOTIFY degisti)
    // Tabs and list are shown (loaded with at least one season).
    Q_PROPERTY(bool altVar READ altVar NOTIFY degisti)
public:
    struct Birincil
    {
        QString yazi;
        Bolum bolum;
        std::optional<qint64> konum;
    };

    // Made by QML: the root comes from the engine (see KokNesnesi).
    explicit DiziDetay(QObject *parent = nullptr);
    // Made from C++ with the root.
    explicit DiziDetay(Kok &kok, QObject *parent = nullptr);

    bool tekrarVar() const override;
    const std::optional<DiziBilgi> &diziBilgi() const { return _dizi; }
    std::optional<int> seciliSezon() const { return _seciliSezon; }
    int seciliSezonNo() const { return _seciliSezon.value_or(-1); }
    BolumModeli *bolumModeli() const { return _bolumModeli; }
    int odakBolumu() const { return _odakBolumu; }
    bool altVar() const { return _dizi && !_dizi->sezonlar.isEmpty(); }

    // The episode watched last (from the continue list), if it still exists.
    std::optional<Bolum> _sonBolum(const DiziBilgi &bilgi) const;
    // The episode's own title, or "{0}. Bölüm" when it has none or repeats the series name.
    QString _bolumAd(const Bolum &bolum) const;
    std::optional<Birincil> birincil() const;
    QString dugmeYazi() const;
    // The season playlist for an episode and a start position.
    OynatmaIstegi istek(const Bolum &bolum, std::optional<qint64> konum) const;
    QVariantList sezonlarQml() const;
    // [{ad, baslik, sure, ozet, resim, ilerleme, izlendi}] of the selected season.
    QVariantList bolumlerQml() const;

    Q_INVOKABLE void baslat() { _yukle(); }
    QCoro::Task<> _yukle();
    Q_INVOKABLE void sezonSec(int sezon);
    // The primary button / the episode row at `i` of the selected season.
    Q_INVOKABLE void dugmeBas();
    Q_INVOKABLE void bolumBas(int i);
    void _izle(const Bolum &bolum, std::optional<qint64> konum);
    void _devamYaz(const Bolum &bolum);

signals:
    void sezonlarDegisti();

public slots:
    // The player moved to item `i` of the season it plays.
    void oynaticiBolumu(int i);

protected:
    void kur() override;

private:
    void _geriDonuldu();
    // Tabs and rows follow the state (after every degisti).
    void _listeleriGuncelle();

    std::optional<DiziBilgi> _dizi;
    std::optional<int> _seciliSezon;
    QList<Bolum> _oynatilan;
    int _nesil = 0;
    int _odakBolumu = -1;
    QVariantList _sezonlar;
    BolumModeli *_bolumModeli = new BolumModeli(this);
};

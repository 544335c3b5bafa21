#pragma once

#include "arama_dizini.h"
#include "icerik_listesi.h"
#include "icerik_modeli.h"
#include "kategori_sutunu.h"
#include "kok_nesnesi.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <qcorotask.h>

#include <memory>

class Veri;

// The film and series browser: categories with counts, the continue row and "Tümü", the poster
// grid, search by folded name, the adult filter. One object per open browser; `dizi` is set once
// by the view before baslat().
class IcerikEkran : public KokNesnesi
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool dizi READ dizi WRITE setDizi NOTIFY diziChanged)
    Q_PROPERTY(bool yukleniyor READ yukleniyor NOTIFY degisti)
    // The error or empty-catalogue text, translated; empty when the lists are shown.
    Q_PROPERTY(QString hata READ hata NOTIFY degisti)
    // The error offers "Tekrar dene" (a failed load, not an empty catalogue).
    Q_PROPERTY(bool tekrarVar READ tekrarVar NOTIFY degisti)
    Q_PROPERTY(QString secili READ secili NOTIFY degisti)
    Q_PROPERTY(QString sorgu READ sorgu NOTIFY degisti)
    // The category column, changed in place; the selection is `secili`.
    Q_PROPERTY(KategoriSutunu *kategoriModeli READ kategoriModeli CONSTANT)
    Q_PROPERTY(IcerikModeli *model READ model CONSTANT)
    Q_PROPERTY(int sayi READ sayi NOTIFY degisti)
    // The grid's empty text (translated), when the grid is empty.
    Q_PROPERTY(QString bosYazi READ bosYazi NOTIFY degisti)
    Q_PROPERTY(QString baslik READ baslik NOTIFY diziChanged)
    Q_PROPERTY(QString aramaIpucu READ aramaIpucu NOTIFY diziChanged)
public:
    static inline const QString devamId = QStringLiteral("__devam__");
    static inline const QString tumuId = QStringLiteral("__tumu__");

    // Made by QML: the root comes from the engine (see KokNesnesi).
    explicit IcerikEkran(QObject *parent = nullptr);
    // Made from C++ with the root.
    explicit IcerikEkran(Kok &kok, QObject *parent = nullptr);

    bool dizi() const { return _dizi; }
    void setDizi(bool d);
    QString _tur() const { return _dizi ? QStringLiteral("dizi") : QStringLiteral("film"); }
    bool yukleniyor() const { return _yukleniyor; }
    QString hata() const;
    QString hataKaynagi() const { return _hata; }
    bool tekrarVar() const;
    QString secili() const { return _secili; }
    QString sorgu() const { return _sorgu; }
    // [{id, ad, sayi, devam}] top to bottom.
    const QVariantList &kategoriSatirlari() const { return _kategoriModeli->satirlar(); }
    KategoriSutunu *kategoriModeli() const { return _kategoriModeli; }
    // A row is drawn selected: its id is the selection and no search is active.
    Q_INVOKABLE bool seciliMi(const QString &id) const { return _sorgu.isEmpty() && id == _secili; }
    IcerikModeli *model() const { return _model; }
    int sayi() const { return int(_model->rowCount()); }
    QString bosYazi() const;
    QString baslik() const;
    QString aramaIpucu() const;

    const QList<Kategori> &katListe() const { return _katListe; }
    const QList<Afis> &afisListe() const { return _afisListe; }
    int sayilar(const QString &kategoriId) const { return _sayilar.value(kategoriId); }

    // The catalogue the lists come from (tests give their own); the application's by default.
    void veriKur(Veri &veri) { _veri = &veri; }

    // The screen is shown (and "Tekrar dene"): the lists load.
    Q_INVOKABLE void baslat() { _yukle(); }
    // Loads both lists again ("Tekrar dene"); the task ends when the screen is filled.
    QCoro::Task<> _yukle();
    // The grid entries for the current selection and search.
    IcerikListesi _liste() const;
    Q_INVOKABLE void _kategoriSec(const QString &id);
    // Every change of the search box's text.
    Q_INVOKABLE void aramaYaz(const QString &metin);
    // Escape and the back button: clears an active search, otherwise closes the screen.
    Q_INVOKABLE void _geri();
    // Opens the detail page of the grid entry at `i`; the entry is remembered for odakSirasi().
    Q_INVOKABLE void ac(int i);
    // The grid cell that takes the keyboard focus when the grid is shown again: the entry opened
    // last where it is now, or, when it is gone, the cell nearest its old place; the first cell
    // when nothing was opened; -1 when the grid is empty.
    Q_INVOKABLE int odakSirasi() const;
    // Redraws (a page above was closed: the continue row and the progress bars follow).
    Q_INVOKABLE void yenile();

signals:
    void diziChanged();
    void degisti();
    void kategorilerDegisti();
    // A load finished with the lists shown (the view focuses the first card).
    void yuklendi();
    // The view clears its search box / scrolls the grid to the top.
    void aramaTemizlendi();
    void izgaraBasa();
    // The screen asked to be closed.
    void kapatildi();

protected:
    void kur() override;

private:
    // The grid and the column for the current selection and search: a new list (`yerinde` false)
    // or the same one built again, changed in place.
    void _izgarayiKur(bool yerinde = false);
    QVariantList _kategoriler() const;
    void _aramayiBirak();

    Veri *_veri = nullptr;
    bool _dizi = false;
    QList<Kategori> _katListe;
    QList<Afis> _afisListe;
    QHash<QString, int> _sayilar;
    std::shared_ptr<const AramaDizini> _dizin;
    QString _secili = tumuId;
    bool _yukleniyor = true;
    QString _hata;
    QString _sorgu;
    int _nesil = 0;
    IcerikModeli *_model;
    KategoriSutunu *_kategoriModeli;
    // The entry opened last (its key in the grid) and its row then.
    QString _acilan;
    int _acilanSira = -1;
};

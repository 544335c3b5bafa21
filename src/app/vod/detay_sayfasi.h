#pragma once

#include "kayitlar.h"
#include "parca.h"

#include "kok_nesnesi.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

class Veri;

// What the film and series pages share and their frame shows: the item, its loaded information,
// the backdrop address, the rating and the meta line, the loading and error state.
class DetaySayfasi : public KokNesnesi
{
    Q_OBJECT
    QML_ANONYMOUS
    // An Afis (set once by the view, before baslat()).
    Q_PROPERTY(QVariant afis READ afisDegeri WRITE setAfis NOTIFY afisChanged)
    Q_PROPERTY(bool yukleniyor READ yukleniyor NOTIFY degisti)
    // Translated error text; empty when none.
    Q_PROPERTY(QString hata READ hata NOTIFY degisti)
    Q_PROPERTY(bool tekrarVar READ tekrarVar NOTIFY degisti)
    Q_PROPERTY(bool bilgiVar READ bilgiVar NOTIFY degisti)
    Q_PROPERTY(QString ad READ ad NOTIFY afisChanged)
    Q_PROPERTY(QString arkaPlan READ arkaPlan NOTIFY degisti)
    Q_PROPERTY(QString puan READ puan NOTIFY degisti)
    Q_PROPERTY(QString meta READ meta NOTIFY degisti)
    Q_PROPERTY(QString ozet READ ozet NOTIFY degisti)
    Q_PROPERTY(QString yonetmen READ yonetmen NOTIFY degisti)
    Q_PROPERTY(QString oyuncular READ oyuncular NOTIFY degisti)
public:
    explicit DetaySayfasi(QObject *parent = nullptr);

    // The catalogue whose client loads the information (the root's unless set after it).
    void veriKur(Veri &veri) { _veri = &veri; }

    const Afis &afis() const { return _afis; }
    QVariant afisDegeri() const { return QVariant::fromValue(_afis); }
    void setAfis(const QVariant &afis);
    void setAfis(const Afis &afis);

    bool yukleniyor() const { return _yukleniyor; }
    QString hata() const;
    const QString &hataKaynagi() const { return _hata; }
    virtual bool tekrarVar() const { return false; }
    bool bilgiVar() const { return _bilgi.has_value(); }
    const std::optional<Bilgi> &bilgi() const { return _bilgi; }
    QString ad() const { return _afis.ad(); }

    // The backdrop: the information's when it has one, else the poster; only web addresses.
    QString arkaPlan() const;
    // The rating: the information's when not empty, else the list item's.
    QString puan() const;
    // Year, duration and genres that are not empty, joined by "  ·  ".
    QString meta() const;
    QString ozet() const { return _bilgi ? _bilgi->ozet : QString(); }
    QString yonetmen() const { return _bilgi ? _bilgi->yonetmen : QString(); }
    QString oyuncular() const { return _bilgi ? _bilgi->oyuncular : QString(); }

    // Pushes the player page for a playlist; `dinleyici` (may be null) hears of item changes
    // through its slot oynaticiBolumu(int).
    void oynaticiAc(const OynatmaIstegi &istek, QObject *dinleyici = nullptr);

signals:
    void afisChanged();
    void degisti();

protected:
    void kur() override;
    Veri *_veri = nullptr;
    Afis _afis;
    std::optional<Bilgi> _bilgi;
    bool _yukleniyor = true;
    QString _hata; // source text
};

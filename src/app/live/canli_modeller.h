#pragma once

#include "kanal_dilimi.h"
#include "kayitlar.h"
#include "yerinde_model.h"

#include <QList>
#include <QtQml/qqmlregistration.h>

// The two columns of the live TV screen as list models, so the views build rows lazily over
// lists of any length. Each holds a snapshot that the screen replaces: wholesale (kur) when
// another list is shown, in place (guncelle) when the same list was rebuilt after an edit, so the
// view keeps its scroll position. The channel column holds positions into the kept channel list,
// not copies of the records.
class Duzen;

class KategoriModeli : public YerindeListeModeli
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the live TV screen")
    Q_PROPERTY(int sayi READ rowCount NOTIFY sayiDegisti)
public:
    enum Rol { IdRol = Qt::UserRole + 1, AdRol };
    using YerindeListeModeli::YerindeListeModeli;

    void kur(QList<Kategori> liste);
    void guncelle(QList<Kategori> liste);
    const QList<Kategori> &liste() const { return _liste; }

    QVariant data(const QModelIndex &indeks, int rol) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void sayiDegisti();

protected:
    int satirSayisi() const override { return int(_liste.size()); }

private:
    QList<Kategori> _liste;
    const QList<Kategori> *_eski = nullptr;
};

class KanalModeli : public YerindeListeModeli
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the live TV screen")
    Q_PROPERTY(int sayi READ rowCount NOTIFY sayiDegisti)
public:
    enum Rol { SidRol = Qt::UserRole + 1, AdRol, LogoRol, FavoriRol };
    using YerindeListeModeli::YerindeListeModeli;

    void kur(KanalDilimi liste);
    void guncelle(KanalDilimi liste);
    // The layout whose favourites the rows mark (none: no marks).
    void duzenKur(const Duzen *duzen) { _duzen = duzen; }
    const KanalDilimi &liste() const { return _liste; }
    // The favourite marks may have changed.
    void yenile();
    // The name of a row, or "" outside the list.
    Q_INVOKABLE QString ad(int satir) const { return satir >= 0 && satir < _liste.size() ? _liste[satir].ad() : QString(); }

    QVariant data(const QModelIndex &indeks, int rol) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void sayiDegisti();

protected:
    int satirSayisi() const override { return int(_liste.size()); }

private:
    KanalDilimi _liste;
    const KanalDilimi *_eski = nullptr;
    const Duzen *_duzen = nullptr;
};

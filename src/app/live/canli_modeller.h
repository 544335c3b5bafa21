#pragma once

#include "kanal_dilimi.h"
#include "kayitlar.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

// The two columns of the live TV screen as list models, so the views build rows lazily over
// lists of any length. Each holds a snapshot that the screen replaces wholesale; the channel
// column holds positions into the kept channel list, not copies of the records.
class Duzen;

class KategoriModeli : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the live TV screen")
    Q_PROPERTY(int sayi READ rowCount NOTIFY sayiDegisti)
public:
    enum Rol { IdRol = Qt::UserRole + 1, AdRol };
    using QAbstractListModel::QAbstractListModel;

    void kur(QList<Kategori> liste);
    const QList<Kategori> &liste() const { return _liste; }

    int rowCount(const QModelIndex &ust = {}) const override { return ust.isValid() ? 0 : int(_liste.size()); }
    QVariant data(const QModelIndex &indeks, int rol) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void sayiDegisti();

private:
    QList<Kategori> _liste;
};

class KanalModeli : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the live TV screen")
    Q_PROPERTY(int sayi READ rowCount NOTIFY sayiDegisti)
public:
    enum Rol { SidRol = Qt::UserRole + 1, AdRol, LogoRol, FavoriRol };
    using QAbstractListModel::QAbstractListModel;

    void kur(KanalDilimi liste);
    // The layout whose favourites the rows mark (none: no marks).
    void duzenKur(const Duzen *duzen) { _duzen = duzen; }
    const KanalDilimi &liste() const { return _liste; }
    // The favourite marks may have changed.
    void yenile();
    // The name of a row, or "" outside the list.
    Q_INVOKABLE QString ad(int satir) const { return satir >= 0 && satir < _liste.size() ? _liste[satir].ad() : QString(); }

    int rowCount(const QModelIndex &ust = {}) const override { return ust.isValid() ? 0 : int(_liste.size()); }
    QVariant data(const QModelIndex &indeks, int rol) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void sayiDegisti();

private:
    KanalDilimi _liste;
    const Duzen *_duzen = nullptr;
};

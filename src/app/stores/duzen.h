#pragma once

#include "kanal_dilimi.h"
#include "kayitlar.h"
#include "sirali.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <qcorotask.h>

#include <optional>

class Depo;
class QQmlEngine;
class QJSEngine;

// The user's arrangement of the live TV lists: category order, hidden categories, channel order
// and removed channels per category, favourites, recently watched channels and the last channel.
//
// Every operation that changes the arrangement saves it whole, as one JSON text under "duzen",
// before it returns (the write itself is started, not awaited). Ids stored that the server no
// longer offers stay stored and match nothing. DuzenIzdusumu lays it over the catalogue's lists.
class Duzen : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList fav READ fav NOTIFY degisti)
    Q_PROPERTY(QStringList son READ son NOTIFY degisti)
    Q_PROPERTY(QString sonKanal READ _sonKanalOku NOTIFY degisti)
public:
    static inline const QString favId = QStringLiteral("__fav__");
    static inline const QString sonId = QStringLiteral("__son__");
    static inline const QString tumId = QStringLiteral("__tum__");
    static constexpr int sonEnFazla = 12;

    explicit Duzen(QObject *parent = nullptr);

    // Loads the layout from `depo`, which later saves go to. What is not read stays empty.
    // Before a load nothing is saved.
    void yukle(Depo &depo);

    // --- Reading the arrangement ---

    // Category ids in the user's order; empty = server order.
    const QStringList &katSira() const { return _katSira; }
    // Hidden category ids, in the order they were hidden.
    const QStringList &katGizli() const { return _katGizli.liste(); }
    // Favourite sids in the user's order; recently watched sids, newest first.
    const QStringList &fav() const { return _fav; }
    const QStringList &son() const { return _son; }
    // The channel played last.
    const std::optional<QString> &sonKanal() const { return _sonKanal; }
    // A category's own channel order (empty when it has none), and the sids removed from it.
    QStringList sira(const QString &katId) const;
    QStringList silinenler(const QString &katId) const;
    Q_INVOKABLE bool favoriMi(const QString &sid) const { return _fav.contains(sid); }
    Q_INVOKABLE bool katGizliMi(const QString &katId) const { return _katGizli.contains(katId); }
    Q_INVOKABLE bool siraVarMi(const QString &katId) const { return _sira.contains(katId); }
    Q_INVOKABLE int silinenSayisi(const QString &katId) const;
    // The stored structures as they are: category id → its own order of sids, category id → the
    // sids removed from it. `surum` grows with every change.
    const SiraliHarita<QStringList> &siraHaritasi() const { return _sira; }
    const SiraliHarita<SiraliKume> &silinenHaritasi() const { return _gizli; }
    quint64 surum() const { return _surum; }

    // --- Changing it; each saves ---

    // Moves the channel at `nereden` of the shown list to `nereye` (counted after the removal)
    // and stores the new order: as the favourites for Favoriler, as the recent list for Son
    // İzlenenler, otherwise as that category's own order (Tümü keeps one, but does not use it).
    // Positions out of range change nothing.
    void kanalTasi(const QString &katId, const QList<Kanal> &gosterilen, qsizetype nereden, qsizetype nereye);
    void kanalTasi(const QString &katId, const KanalDilimi &gosterilen, qsizetype nereden, qsizetype nereye);
    // The same with the whole new order of sids.
    Q_INVOKABLE void siraYaz(const QString &katId, const QStringList &sidler);
    // Forgets a category's own order: it shows the server's order again.
    Q_INVOKABLE void siraSifirla(const QString &katId);

    // Removes a channel from a list: from the favourites for Favoriler, from the recent list for
    // Son İzlenenler (the last channel stays), otherwise it joins that category's removed set. A
    // channel removed from a server category is gone from Tümü too; one removed from Tümü stays
    // in its own category.
    Q_INVOKABLE void kanalSil(const QString &katId, const QString &sid);
    // Brings a category's removed channels back.
    Q_INVOKABLE void silinenleriGeriGetir(const QString &katId);

    // Toggles a favourite (a new one goes to the end); true when it is a favourite afterwards.
    Q_INVOKABLE bool favoriDegis(const QString &sid);
    // Records a played channel: front of the recent list (the newest 12 kept), and last channel.
    Q_INVOKABLE void izlendi(const QString &sid);

    // Hides a shown category, shows a hidden one.
    Q_INVOKABLE void katGizleDegis(const QString &katId);
    // Moves a category of the shown category list from `nereden` to `nereye` (counted after the
    // removal) and stores the list's order. Positions out of range change nothing.
    void katTasi(const QList<Kategori> &gosterilen, qsizetype nereden, qsizetype nereye);
    // Stores the given list's ids (or the ids) as the category order.
    void katSiraYaz(const QList<Kategori> &liste);
    Q_INVOKABLE void katSiraYaz(const QStringList &idler);
    // Forgets the category order and the hidden categories.
    Q_INVOKABLE void katSifirla();

    // Forgets everything but the recent list and the last channel (the layout reset).
    Q_INVOKABLE void hepsiniSifirla();
    // Forgets everything (account change).
    Q_INVOKABLE void sifirla();

signals:
    void degisti();

private:
    void _bosalt();
    void _oku(const QString &metin);
    // Renews the kept lists, tells the views and writes the arrangement.
    void _kaydet();
    template <class L>
    void _kanalTasi(const QString &katId, const L &gosterilen, qsizetype nereden, qsizetype nereye);
    QString _sonKanalOku() const { return _sonKanal.value_or(QString()); }

    QStringList _katSira;
    SiraliKume _katGizli;
    SiraliHarita<QStringList> _sira;  // category id → sids in the user's order
    SiraliHarita<SiraliKume> _gizli;  // category id → sids removed from that list
    QStringList _fav;
    QStringList _son;
    std::optional<QString> _sonKanal;

    QPointer<Depo> _depo;
    quint64 _surum = 0;
};

#pragma once

#include "duzen.h"
#include "kanal_dilimi.h"
#include "kayitlar.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <vector>

// The user's arrangement laid over the catalogue: the category and channel lists the live screen
// and the settings' categories tab show, made from the catalogue's lists and the arrangement
// store. It reads the store and never changes it.
class DuzenIzdusumu
{
public:
    explicit DuzenIzdusumu(const Duzen &duzen);
    DuzenIzdusumu(const DuzenIzdusumu &) = delete;
    DuzenIzdusumu &operator=(const DuzenIzdusumu &) = delete;

    // Favoriler, Son İzlenenler (only while the recent list is not empty), Tümü and the given
    // categories, in the user's order; hidden ones left out unless `hepsi` (the settings tab).
    QList<Kategori> kategoriler(const QList<Kategori> &liste, bool hepsi = false) const;
    // The channels of one category out of the given channels, in the user's order, as positions
    // into `liste`. Repeated calls with the same list and no change of the arrangement in between
    // are answered from the last result.
    KanalDilimi kanalDilimi(const QString &katId, const QList<Kanal> &liste) const;
    // The same as a list of its own.
    QList<Kanal> kanallar(const QString &katId, const QList<Kanal> &liste) const
    {
        return kanalDilimi(katId, liste).liste();
    }

private:
    KanalDilimi _kanallariKur(const QString &katId, const QList<Kanal> &liste) const;
    KanalDilimi _favoriVeyaSon(const QStringList &sidler, const QList<Kanal> &liste) const;
    KanalDilimi _tumu(const QList<Kanal> &liste) const;
    KanalDilimi _kategorininKanallari(const QString &katId, const QList<Kanal> &liste) const;

    const Duzen &_duzen;
    // kanalDilimi() results per category for one channel list and one version of the arrangement.
    // A QList is a shared snapshot: the same buffer means the same channels, and the kept copy
    // keeps that buffer alive, so its address cannot be reused by another list meanwhile.
    mutable quint64 _onbellekSurum = 0;
    mutable QList<Kanal> _onbellekGirdi;
    mutable QHash<QString, KanalDilimi> _onbellek;
    // For Tümü: the category of every channel of one list as a number into `katlar`, so that a
    // new arrangement looks each category up once, not once per channel. Depends on the list
    // alone, so it outlives changes of the arrangement.
    struct KatNumaralari
    {
        QList<Kanal> girdi;
        std::vector<qint32> no;
        QList<QByteArray> katlar;
    };
    mutable KatNumaralari _katNo;
};

#pragma once

#include "detay_sayfasi.h"

#include <QPointer>
#include <QVariantList>

#include <qcorotask.h>

// The film page: loads the film's information, offers "İzle" or "Devam et" with "Baştan izle" by
// the saved position, writes the continue entry and opens the player.
class FilmDetay : public DetaySayfasi
{
    Q_OBJECT
    QML_ELEMENT
    // [{yazi, birincil, konum}] in order; konum -1 = from the beginning.
    Q_PROPERTY(QVariantList dugmeler READ dugmelerQml NOTIFY degisti)
    // How many buttons there are: the view makes its buttons by this count, so that they (and the
    // focused one) stay while their texts change.
    Q_PROPERTY(int dugmeSayisi READ dugmeSayisi NOTIFY degisti)
public:
    struct Dugme
    {
        QString yazi;
        bool birincil = false;
        std::optional<qint64> konum;
    };

    // Made by QML: the root comes from the engine (see KokNesnesi).
    explicit FilmDetay(QObject *parent = nullptr);
    // Made from C++ with the root.
    explicit FilmDetay(Kok &kok, QObject *parent = nullptr);

    QString _anahtar() const { return QStringLiteral("f") + _afis.id(); }
    QList<Dugme> dugmeler() const;
    QVariantList dugmelerQml() const;
    int dugmeSayisi() const { return int(dugmeler().size()); }
    // The extension to play with: the information's, else the list item's.
    QString uzanti() const;
    // The playlist of one item for a start position.
    OynatmaIstegi istek(std::optional<qint64> konum) const;

    Q_INVOKABLE void baslat() { _yukle(); }
    QCoro::Task<> _yukle();
    // konum < 0: from the beginning.
    Q_INVOKABLE void izle(double konum);
    void _izle(std::optional<qint64> konum);

protected:
    void kur() override;

private:
    int _nesil = 0;
};

/*
 * Tests the in-place list diff `YerindeDegisim::adimlar` and the list model that uses it. The
 * returned steps are replayed on the old keys, as a view would replay remove, move and insert
 * signals, and must give the new list; table cases also fix how many steps of each kind are made,
 * while random edits and a 5000-row reversal cover order and refusal. A model subclass keyed by
 * the text before '=' drives `satirlariDegistir`, and its test follows every emitted signal to
 * check the rows a view sees, a persistent index and which rows are reported changed.
 */
#include "yerinde_model.h"

#include <QAbstractItemModelTester>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

using YerindeDegisim::Adim;

// Makes one single-character entry per byte, so "abc" becomes a, b, c and "" an empty list.
QStringList harfler(const char *s)
{
    QStringList l;
    for (const char *p = s; *p; ++p)
        l << QString(QChar::fromLatin1(*p));
    return l;
}

// The steps carried out on the old keys, as a view would.
QStringList uygula(QStringList liste, const QList<Adim> &adimlar, const QStringList &yeni)
{
    // Steps apply in order, each index taken on the list as the earlier steps left it; an
    // insertion takes `adet` values from the new list starting at `kaynak`, so "abcdef" to
    // "abxyzcdef" needs one insertion of x, y, z at 2.
    for (const Adim &a : adimlar) {
        switch (a.tur) {
        case Adim::Sil:
            liste.remove(a.yer, a.adet);
            break;
        case Adim::Tasi:
            // `QList::move` puts the item at index `hedef` after taking it out, the same meaning
            // the steps use.
            liste.move(a.yer, a.hedef);
            break;
        case Adim::Ekle:
            for (int k = 0; k < a.adet; ++k)
                liste.insert(a.yer + k, yeni[a.kaynak + k]);
            break;
        }
    }
    return liste;
}

TEST(YerindeDegisim, StepsReachTheNewListWithTheFewestMoves)
{
    const struct
    {
        const char *eski, *yeni;
        // A negative count means `adimlar` must return no value, leaving the caller to reset.
        int silme, tasima, ekleme; // -1: a reset instead
    } durumlar[] = {
        {"abcdefgh", "abcdefgh", 0, 0, 0},
        {"abcdefgh", "abcefgh", 1, 0, 0},  // one deleted
        {"abcdefgh", "abfgh", 1, 0, 0},    // a run deleted in one step
        {"abcdefgh", "acdefgbh", 0, 1, 0}, // moved down five places: one move
        {"abcdefgh", "agbcdefh", 0, 1, 0}, // moved up
        {"abcdefgh", "habcdefg", 0, 1, 0}, // last to first
        {"abcdefgh", "bcdefgha", 0, 1, 0}, // first to last
        {"abcdef", "fedcba", 0, 5, 0},     // reversed
        {"abcdef", "abxyzcdef", 0, 0, 1},  // deleted ones back: one insertion
        {"abcdef", "xabcdefy", 0, 0, 2},
        {"abcdef", "bxcedf", 1, 1, 1},     // all at once
        {"abcdef", "uvwxyz", -1, -1, -1},  // nothing shared: another list
        {"abcdef", "abuvwxyz", -1, -1, -1}, // less than half shared
        {"", "abc", -1, -1, -1},
        {"abc", "", -1, -1, -1},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(std::string(d.eski) + " -> " + d.yeni);
        const QStringList eski = harfler(d.eski), yeni = harfler(d.yeni);
        const auto adimlar = YerindeDegisim::adimlar(eski, yeni);
        if (d.silme < 0) {
            EXPECT_FALSE(adimlar.has_value());
            continue;
        }
        ASSERT_TRUE(adimlar.has_value());
        EXPECT_EQ(uygula(eski, *adimlar, yeni), yeni);
        // One counter per step kind, indexed by the kind itself.
        int sayi[3] = {0, 0, 0};
        for (const Adim &a : *adimlar)
            ++sayi[a.tur];
        EXPECT_EQ(sayi[Adim::Sil], d.silme);
        EXPECT_EQ(sayi[Adim::Tasi], d.tasima);
        EXPECT_EQ(sayi[Adim::Ekle], d.ekleme);
    }
}

TEST(YerindeDegisim, RandomEditsAlwaysEndInTheNewOrder)
{
    // A fixed seed makes the 300 runs the same on every execution.
    QRandomGenerator rnd(20261217);
    for (int tur = 0; tur < 300; ++tur) {
        QStringList eski;
        const int n = 1 + int(rnd.bounded(60));
        for (int i = 0; i < n; ++i)
            eski << QString::number(i);
        QStringList yeni = eski;
        // Up to five edits; a deletion is skipped while one row is left, and each inserted key
        // "y<tur*10+k>" differs from every other key of its run.
        for (int k = int(rnd.bounded(6)); k > 0; --k) {
            const int islem = int(rnd.bounded(3));
            if (islem == 0 && yeni.size() > 1)
                yeni.removeAt(int(rnd.bounded(yeni.size())));
            else if (islem == 1)
                yeni.move(int(rnd.bounded(yeni.size())), int(rnd.bounded(yeni.size())));
            else
                yeni.insert(int(rnd.bounded(yeni.size() + 1)), QStringLiteral("y%1").arg(tur * 10 + k));
        }
        const auto adimlar = YerindeDegisim::adimlar(eski, yeni);
        // A refusal is allowed here; only returned steps must reach the new order.
        if (adimlar)
            ASSERT_EQ(uygula(eski, *adimlar, yeni), yeni) << eski.join(',').toStdString() << " -> "
                                                          << yeni.join(',').toStdString();
    }
}

TEST(YerindeDegisim, TooCostlyMovesMakeAReset)
{
    QStringList eski;
    for (int i = 0; i < 5000; ++i)
        eski << QString::number(i);
    // Reversing 5000 rows must be refused, while moving a single row from 10 to 4000 in the same
    // list must still give steps.
    QStringList ters(eski.rbegin(), eski.rend());
    EXPECT_FALSE(YerindeDegisim::adimlar(eski, ters).has_value());
    QStringList biriTasindi = eski;
    biriTasindi.move(10, 4000);
    EXPECT_TRUE(YerindeDegisim::adimlar(eski, biriTasindi).has_value());
}

// Rows "key=value"; the key is before the '='.
class SatirModeli : public YerindeListeModeli
{
public:
    QStringList liste;
    // Points at the previous list only inside `degistir`, so `data` can serve rows the view still
    // holds from before while signals are emitted.
    const QStringList *eski = nullptr;

    void degistir(QStringList yeni)
    {
        // The previous list lives in this local until the call returns, which keeps `eski` valid
        // for every signal sent from `satirlariDegistir`.
        const QStringList onceki = std::exchange(liste, std::move(yeni));
        eski = &onceki;
        // Rows match by key; the lambda compares the full old and new text, and "c=1" against
        // "c=2" is the case reported through `dataChanged`.
        satirlariDegistir(anahtarlar(onceki), anahtarlar(liste),
                          [&](int e, int y) { return onceki[e] == liste[y]; });
        eski = nullptr;
    }
    QVariant data(const QModelIndex &i, int rol) const override
    {
        if (rol != Qt::DisplayRole || !i.isValid() || i.row() >= rowCount())
            return {};
        // Tells whether the row still stands for the old list and at which index.
        const SatirKaynagi k = satirKaynagi(i.row());
        return (k.eski ? *eski : liste)[k.yer];
    }

protected:
    int satirSayisi() const override { return int(liste.size()); }

private:
    static QStringList anahtarlar(const QStringList &l)
    {
        QStringList a;
        for (const QString &s : l)
            a << s.section(u'=', 0, 0);
        return a;
    }
};

QStringList satirlar(const QAbstractItemModel &m)
{
    QStringList l;
    for (int i = 0; i < m.rowCount(); ++i)
        l << m.index(i, 0).data().toString();
    return l;
}

// After every signal the model's rows are what a view would have made of the signals so far, a
// kept row's index follows it, and only rows whose value changed are reported changed.
TEST(YerindeListeModeli, ViewsSeeEveryStepConsistentlyAndKeepTheirRow)
{
    SatirModeli model;
    // Fatal mode stops the test at the first broken model rule.
    QAbstractItemModelTester denetci(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.degistir({"a=1", "b=1", "c=1", "d=1", "e=1", "f=1"});

    QStringList gorunen = satirlar(model);
    QList<QString> bozukluklar;
    auto denetle = [&] {
        if (satirlar(model) != gorunen)
            bozukluklar << gorunen.join(',') + " / " + satirlar(model).join(',');
    };
    // Each handler edits `gorunen` the way a view would, then compares it with what the model
    // shows right now.
    QObject::connect(&model, &QAbstractItemModel::rowsRemoved, [&](const QModelIndex &, int a, int b) {
        gorunen.remove(a, b - a + 1);
        denetle();
    });
    QObject::connect(&model, &QAbstractItemModel::rowsMoved,
                     [&](const QModelIndex &, int a, int, const QModelIndex &, int once) {
                         // The signal gives the row the item goes before in the list before the
                         // move; moving row 0 before row 3 leaves it at 2, hence the minus one
                         // when moving down.
                         gorunen.move(a, once > a ? once - 1 : once);
                         denetle();
                     });
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, [&](const QModelIndex &, int a, int b) {
        for (int i = a; i <= b; ++i)
            gorunen.insert(i, model.index(i, 0).data().toString());
        denetle();
    });
    QStringList degisenler;
    QObject::connect(&model, &QAbstractItemModel::dataChanged, [&](const QModelIndex &a, const QModelIndex &b) {
        for (int i = a.row(); i <= b.row(); ++i) {
            gorunen[i] = model.index(i, 0).data().toString();
            degisenler << gorunen[i];
        }
    });
    QSignalSpy sifirlama(&model, &QAbstractItemModel::modelReset);

    // "e" sits at 4 in both lists, so the persistent index must end up there again after the moves
    // around it.
    const QPersistentModelIndex odakli = model.index(4, 0); // "e"
    model.degistir({"f=1", "a=1", "c=2", "x=1", "e=1", "b=1"});
    EXPECT_TRUE(bozukluklar.isEmpty()) << bozukluklar.join('\n').toStdString();
    EXPECT_EQ(gorunen, satirlar(model));
    EXPECT_EQ(satirlar(model), QStringList({"f=1", "a=1", "c=2", "x=1", "e=1", "b=1"}));
    EXPECT_EQ(degisenler, QStringList{"c=2"});
    EXPECT_EQ(sifirlama.count(), 0);
    EXPECT_EQ(odakli.row(), 4);
    EXPECT_EQ(odakli.data().toString(), QStringLiteral("e=1"));

    // No key is shared, so a reset must be sent instead of steps.
    model.degistir({"p=1", "q=1"}); // another list altogether
    EXPECT_EQ(sifirlama.count(), 1);
    EXPECT_EQ(satirlar(model), QStringList({"p=1", "q=1"}));
}

} // namespace

// The one search index of every list's search box: the names changed by one function, matched
// as substrings, each name at most once, never across two names.
#include "arama_dizini.h"

#include <QList>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// The smallest record the index accepts: a name read through ad() by const reference.
struct Kayit
{
    QString _ad;
    const QString &ad() const { return _ad; }
};

// Keeps the order of adlar, so a result index is a position in that list.
QList<Kayit> kayitlar(const QStringList &adlar)
{
    QList<Kayit> l;
    for (const QString &a : adlar)
        l.append({a});
    return l;
}

// Lower-cases only, with no folding of Turkish letters, as the second index's name function.
QString kucult(const QString &s)
{
    return s.toLower();
}

TEST(AramaDizini, FoldedOrLoweredNamesMatchedInListOrder)
{
    const QStringList adlar{QStringLiteral("HABER 1"),    QStringLiteral("İSTANBUL TV"), QStringLiteral("Spor Haber"),
                            QStringLiteral("Şişli"),      QStringLiteral(""),            QStringLiteral("Kanal\0Gizli"),
                            QStringLiteral("\U0001F600 Dizi"), QStringLiteral("Belgesel")};
    const QList<Kayit> liste = kayitlar(adlar);
    // The first index uses its default name function and the second uses kucult; the cases below
    // differ only where folding matters, such as "sisli" matching "Şişli".
    const AramaDizini katlanmis(liste);
    const AramaDizini kucuk(liste, &kucult);
    // Every name counts, including the empty one and the one holding a NUL.
    ASSERT_EQ(katlanmis.size(), adlar.size());
    const struct
    {
        const char *ne;
        QString sorgu;
        std::vector<qint32> katlanmis, kucuk;
    } durumlar[] = {
        {"folded on both sides", QStringLiteral("sisli"), {3}, {}},
        {"typed with Turkish letters", QStringLiteral("ŞİŞ"), {3}, {}},
        {"lower-cased only", QStringLiteral("şişli"), {3}, {3}},
        {"the dotted capital I folds to i", QStringLiteral("istanbul"), {1}, {}},
        {"each name once, in order", QStringLiteral("e"), {0, 2, 7}, {0, 2, 7}},
        {"a blank is part of the text", QStringLiteral("haber "), {0}, {0}},
        {"never from one name into the next", QStringLiteral("1i"), {}, {}},
        {"nor across the end of a name", QStringLiteral("tv s"), {}, {}},
        {"the separator itself, inside a name", QStringLiteral("l\0g"), {5}, {5}},
        {"the separator alone", QStringLiteral("\0"), {5}, {5}},
        {"astral characters", QStringLiteral("\U0001F600 d"), {6}, {6}},
        {"the last name", QStringLiteral("sel"), {7}, {7}},
        {"nothing", QStringLiteral("yok"), {}, {}},
        {"an empty text: every name", QString(), {0, 1, 2, 3, 4, 5, 6, 7}, {0, 1, 2, 3, 4, 5, 6, 7}},
    };
    // Each case is run against both indexes, and SCOPED_TRACE names the failing case.
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ne);
        EXPECT_EQ(katlanmis.ara(d.sorgu), d.katlanmis);
        EXPECT_EQ(kucuk.ara(d.sorgu), d.kucuk);
    }
}

TEST(AramaDizini, StopsWhenToldAndEmptyListsFindNothing)
{
    QStringList adlar;
    // 120 names, from "Kanal 1" to "Kanal 120".
    for (int i = 1; i <= 120; ++i)
        adlar << QStringLiteral("Kanal %1").arg(i);
    const AramaDizini dizin(kayitlar(adlar));
    std::vector<qsizetype> ilkUc;
    // The callback gets each matching index in list order, and returning false stops the scan. "l
    // 1" matches 0, 9 and 10 first; after the third push the size is 3, so the callback returns
    // false.
    dizin.eslesenler(QStringLiteral("l 1"), [&](qsizetype i) {
        ilkUc.push_back(i);
        return ilkUc.size() < 3;
    });
    EXPECT_EQ(ilkUc, (std::vector<qsizetype>{0, 9, 10}));

    // A default-built index and one built from an empty list both find nothing, even for an empty
    // query, which on a filled index returns every name.
    for (const AramaDizini &bos : {AramaDizini(), AramaDizini(QList<Kayit>())}) {
        EXPECT_EQ(bos.size(), 0);
        EXPECT_TRUE(bos.ara(QString()).empty());
        EXPECT_TRUE(bos.ara(QStringLiteral("a")).empty());
        EXPECT_TRUE(bos.ara(QStringLiteral("\0")).empty());
    }
}

} // namespace

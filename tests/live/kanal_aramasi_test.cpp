// Finding channels by name: the folded in-place match over "Tümü" and the plain lower-cased match
// of the search window, on hand-made channel lists.

#include "kanal_aramasi.h"

#include <gtest/gtest.h>

namespace {

QList<Kanal> kanallar(std::initializer_list<const char *> adlar)
{
    QList<Kanal> l;
    int sid = 0;
    for (const char *ad : adlar)
        l.append(Kanal(QString::number(++sid), QString::fromUtf8(ad)));
    return l;
}

template <class L>
QStringList adlar(const L &l)
{
    QStringList s;
    for (const Kanal &k : l)
        s << k.ad();
    return s;
}

QStringList S(std::initializer_list<const char *> l)
{
    QStringList s;
    for (const char *a : l)
        s << QString::fromUtf8(a);
    return s;
}

TEST(KanalAramasi, InPlaceFoldsBothSidesAndWindowOnlyLowerCases)
{
    const QList<Kanal> liste = kanallar({"HABER 1", "İSTANBUL TV", "Spor Haber", "ISTANBUL TV", "Şişli", "ÇAĞRI",
                                         "Istanbul Haber", "Belgesel"});
    struct Durum
    {
        const char *sorgu;
        QStringList yerinde, pencerede;
    };
    const Durum durumlar[] = {
        {"haber", S({"HABER 1", "Spor Haber", "Istanbul Haber"}), S({"HABER 1", "Spor Haber", "Istanbul Haber"})},
        {"istanbul", S({"İSTANBUL TV", "ISTANBUL TV", "Istanbul Haber"}), S({"ISTANBUL TV", "Istanbul Haber"})},
        {"sisli", S({"Şişli"}), {}},
        {"şişli", S({"Şişli"}), S({"Şişli"})},
        {"cagri", S({"ÇAĞRI"}), {}},
        // The text as given: a trailing blank is part of it (the screen trims before the
        // in-place search; the window does not).
        {"haber ", S({"HABER 1"}), S({"HABER 1"})},
        {"spor haber", S({"Spor Haber"}), S({"Spor Haber"})},
        {"yok", {}, {}},
    };
    KanalAramasi arama;
    PencereAramasi pencere(liste);
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.sorgu);
        const QString sorgu = QString::fromUtf8(d.sorgu);
        EXPECT_EQ(adlar(arama.suz(KanalDilimi(liste), sorgu)), d.yerinde);
        EXPECT_EQ(adlar(KanalAramasi::pencereSonuclari(liste, sorgu)), d.pencerede);
        // The window's names lowered ahead find the same.
        EXPECT_EQ(adlar(pencere.bul(sorgu, 50)), d.pencerede);
    }
    // An empty text keeps the whole list in place and finds nothing in the window.
    EXPECT_EQ(arama.suz(KanalDilimi(liste), QString()).size(), liste.size());
    EXPECT_TRUE(KanalAramasi::pencereSonuclari(liste, QString()).isEmpty());
}

// The folded names are kept for one list: another list of the same length is searched as itself.
TEST(KanalAramasi, AnotherListIsFoldedAgain)
{
    KanalAramasi arama;
    const QList<Kanal> a = kanallar({"Haber", "Spor"});
    const QList<Kanal> b = kanallar({"Sinema", "Haber 2"});
    EXPECT_EQ(adlar(arama.suz(KanalDilimi(a), QStringLiteral("haber"))), S({"Haber"}));
    EXPECT_EQ(adlar(arama.suz(KanalDilimi(b), QStringLiteral("haber"))), S({"Haber 2"}));
    QList<Kanal> c = a;
    c[1] = Kanal(QStringLiteral("9"), QStringLiteral("Haber 9"));
    EXPECT_EQ(adlar(arama.suz(KanalDilimi(c), QStringLiteral("haber"))), S({"Haber", "Haber 9"}));
}

// Names folded ahead on a worker serve only the list they were folded for.
TEST(KanalAramasi, FoldedAheadOnlyForItsList)
{
    KanalAramasi arama;
    const QList<Kanal> a = kanallar({"Haber", "Spor", "ŞİŞLİ Haber"});
    const QList<Kanal> b = kanallar({"Sinema", "Haber 2", "Spor"});
    arama.onceden(a);
    EXPECT_EQ(adlar(arama.suz(KanalDilimi(b), QStringLiteral("haber"))), S({"Haber 2"}));
    EXPECT_EQ(adlar(arama.suz(KanalDilimi(a), QStringLiteral("sisli"))), S({"ŞİŞLİ Haber"}));
    arama.onceden(b);
    arama.onceden(a); // already folded: kept
    EXPECT_EQ(adlar(arama.suz(KanalDilimi(a), QStringLiteral("spor"))), S({"Spor"}));
    EXPECT_EQ(adlar(arama.suz(KanalDilimi(b), QStringLiteral("spor"))), S({"Spor"}));
    EXPECT_EQ(adlar(arama.suz(KanalDilimi(b), QStringLiteral("haber"))), S({"Haber 2"}));
}

// A slice holding some positions of a list is searched in its own order, and yields positions
// into the same list; another slice of that list reuses the folded names.
TEST(KanalAramasi, SliceOfAListKeepsItsOrder)
{
    const QList<Kanal> liste = kanallar({"Haber 1", "Spor", "Haber 2", "ŞİŞLİ Haber", "Belgesel"});
    KanalAramasi arama;
    const KanalDilimi dilim(liste, {3, 1, 0});
    const KanalDilimi bulunan = arama.suz(dilim, QStringLiteral("haber"));
    EXPECT_EQ(adlar(bulunan), S({"ŞİŞLİ Haber", "Haber 1"}));
    EXPECT_EQ(bulunan.kaynak().constData(), liste.constData());
    EXPECT_EQ(bulunan.kaynakYeri(0), 3);
    EXPECT_EQ(adlar(arama.suz(KanalDilimi(liste, {4, 2}), QStringLiteral("HABER"))), S({"Haber 2"}));
    EXPECT_EQ(adlar(arama.suz(dilim, QStringLiteral("sisli"))), S({"ŞİŞLİ Haber"}));
    EXPECT_EQ(adlar(arama.suz(dilim, QString())), S({"ŞİŞLİ Haber", "Spor", "Haber 1"}));
    // A match never runs from one name into the next, and every name is found once.
    EXPECT_EQ(adlar(arama.suz(KanalDilimi(liste), QStringLiteral("1spor"))), QStringList());
    EXPECT_EQ(adlar(arama.suz(KanalDilimi(liste), QStringLiteral("e"))), S({"Haber 1", "Haber 2", "ŞİŞLİ Haber", "Belgesel"}));
    EXPECT_EQ(adlar(arama.suz(KanalDilimi(liste, {4, 3, 0}), QStringLiteral("e"))), S({"Belgesel", "ŞİŞLİ Haber", "Haber 1"}));
}

TEST(KanalAramasi, WindowShowsAtMostFiftyInListOrder)
{
    QList<Kanal> liste;
    for (int i = 1; i <= 120; ++i)
        liste.append(Kanal(QString::number(i), QStringLiteral("Kanal %1").arg(i)));
    PencereAramasi pencere(liste);
    for (const QList<Kanal> &sonuc : {KanalAramasi::pencereSonuclari(liste, QStringLiteral("KANAL")),
                                      pencere.bul(QStringLiteral("KANAL"), 50)}) {
        ASSERT_EQ(sonuc.size(), 50);
        EXPECT_EQ(sonuc.first().sid(), QStringLiteral("1"));
        EXPECT_EQ(sonuc.last().sid(), QStringLiteral("50"));
    }
    // A shorter list of matches, in list order, from all through the list.
    const QList<Kanal> sonlar = pencere.bul(QStringLiteral("l 11"), 50);
    EXPECT_EQ(adlar(sonlar), (QStringList{"Kanal 11", "Kanal 110", "Kanal 111", "Kanal 112", "Kanal 113", "Kanal 114",
                                          "Kanal 115", "Kanal 116", "Kanal 117", "Kanal 118", "Kanal 119"}));
}

} // namespace

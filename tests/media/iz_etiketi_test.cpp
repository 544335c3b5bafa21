/*
 * Tests IzEtiketi: gercekler drops the "auto" and "no" entries and keeps the rest in order, and
 * etiket builds a track's label from language, title and id in two styles. DilAdi gives a language
 * name; DilKodu gives the code as given.
 */
#include "iz_etiketi.h"

#include <gtest/gtest.h>

using IzEtiketi::Bicim;

TEST(IzEtiketi, GercekIzlerSahteIzleriSiraBozmadanAtar)
{
    // Only the id matters to gercekler, so title and language are left empty.
    const auto iz = [](const char *id) { return MedyaIzi{QString::fromLatin1(id), {}, {}}; };
    EXPECT_EQ(IzEtiketi::gercekler({iz("auto"), iz("no"), iz("2"), iz("1")}), (QList<MedyaIzi>{iz("2"), iz("1")}));
    EXPECT_EQ(IzEtiketi::gercekler({iz("auto"), iz("no")}), QList<MedyaIzi>{});
    EXPECT_EQ(IzEtiketi::gercekler({}), QList<MedyaIzi>{});
}

TEST(IzEtiketi, HerBicimdeEtiket)
{
    // In DilAdi, the code matches regardless of case ("ENG" gives İngilizce), a title equal to the
    // code is dropped, and "und" is shown uppercased.
    const struct
    {
        Bicim bicim;
        const char *dil, *baslik, *id, *yazi;
    } durumlar[] = {
        // Films: the language's name, the title when it says more than the code.
        {Bicim::DilAdi, "ENG", "English", "1", "İngilizce · English"},
        {Bicim::DilAdi, "eng", "eng", "2", "İngilizce"},
        {Bicim::DilAdi, "tr", "", "3", "Türkçe"},
        {Bicim::DilAdi, "und", "", "4", "UND"},
        {Bicim::DilAdi, "", "  Yorum  ", "5", "Yorum"},
        {Bicim::DilAdi, "", "", "6", "İz 6"},
        // Live TV: the code as the stream gives it, else the title, else the id.
        {Bicim::DilKodu, "eng", "English", "1", "eng"},
        {Bicim::DilKodu, "ENG", "", "2", "ENG"},
        {Bicim::DilKodu, "", "Yorum", "3", "Yorum"},
        {Bicim::DilKodu, "", "", "4", "4"},
    };
    for (const auto &d : durumlar) {
        // MedyaIzi takes id, title and language, the reverse of the table's column order.
        const MedyaIzi iz{QString::fromUtf8(d.id), QString::fromUtf8(d.baslik), QString::fromUtf8(d.dil)};
        EXPECT_EQ(IzEtiketi::etiket(iz, d.bicim), QString::fromUtf8(d.yazi))
            << (d.bicim == Bicim::DilAdi ? "DilAdi " : "DilKodu ") << d.dil << " / " << d.baslik << " / " << d.id;
    }
}

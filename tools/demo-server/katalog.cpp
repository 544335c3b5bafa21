/*
 * Builds the demo catalogue on demand from the settings instead of storing it. Each channel, film,
 * series, episode and programme day is computed from its id with its own seeded Zar, so any record
 * can be made alone and comes out the same on every call. Category lists are fixed, and channel
 * sids split into test, ordinary, adult and radio ranges according to the configured counts. Dates
 * are measured back from a start time that is rounded to the hour and fixed for the life of the
 * Katalog. Some names carry stray spaces, markup, quotes or emoji at fixed ids.
 */
#include "katalog.h"

#include "adlar.h"
#include "test_kanallari.h"

#include <QDateTime>
#include <QTime>

namespace {

constexpr qint64 gunSn = 24 * 3600;
constexpr int yetiskinKanalSayisi = 3;
constexpr int yetiskinFilmSayisi = 3;

// Seeded per record (splitmix64), so one record never depends on another.
class Zar
{
public:
    // The kind, id and extra value go into different bits of the seed, so a film and a channel
    // with the same id draw different values.
    Zar(quint64 tur, quint64 id, quint64 ek = 0)
        : _s(0x5EED'DE40'2026ull ^ (tur << 56) ^ (id * 0x9E37'79B9'7F4A'7C15ull) ^ (ek << 32))
    {
    }
    quint64 sonraki()
    {
        // One splitmix64 step: the state advances by a fixed odd increment, and the result is
        // mixed.
        quint64 z = (_s += 0x9E37'79B9'7F4A'7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58'476D'1CE4'E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D0'49BB'1331'11EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [alt, ust].
    int arasi(int alt, int ust) { return alt + int(sonraki() % quint64(ust - alt + 1)); }
    // Picks one element of a fixed-size array.
    template<typename T, std::size_t N>
    const T &sec(const std::array<T, N> &dizi) { return dizi[sonraki() % N]; }

private:
    quint64 _s;
};

// Record kinds used for seeding; the values only have to differ.
enum Tur : quint64 { TurKanal = 1, TurFilm, TurDizi, TurProgram };

QByteArray bosluklu(QByteArray ad, int id)
{
    // Real servers keep stray spaces around names; the client trims them.
    if (id % 7 == 3)
        ad.prepend(' ');
    // An id can match both rules: id 38 gets a leading space and two trailing ones.
    if (id % 11 == 5)
        ad.append("  ");
    return ad;
}

QByteArray ekli(const char *ad, int tur)
{
    static const std::array<const char *, 6> ekler = {"", " HD", " FHD", " 4K", " SD", " +1"};
    QByteArray s(ad);
    // Round 0 keeps the bare name, rounds 1 to 5 add a quality suffix, and later rounds are
    // numbered from 2: round 6 gives " 2" and round 7 gives " 3".
    if (tur < int(ekler.size()))
        return s + ekler[tur];
    return s + ' ' + QByteArray::number(tur - int(ekler.size()) + 2);
}

QByteArray kisaltma(QByteArrayView ad)
{
    QByteArray s;
    // Keeps ASCII letters, lowercased, and digits. Spaces, punctuation and non-ASCII bytes are
    // dropped, so "Spor TV 2" becomes "sportv2".
    for (char c : ad) {
        if (c >= 'A' && c <= 'Z')
            s.append(char(c - 'A' + 'a'));
        else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            s.append(c);
    }
    return s;
}

Puan puanUret(Zar &z, int id)
{
    // Both numbers are drawn before the switch, so every case uses the same number of draws and
    // later fields do not depend on which form was chosen.
    const int birler = z.arasi(4, 8), onda = z.arasi(0, 9);
    // There are twelve outcomes. Cases 0 and 1 give the texts "0" and "". Case 2 gives a number
    // such as 6.25 or 6.75, and case 3 a bare number such as 6. Case 4 gives a text like "6.0",
    // and case 5 gives null or a bare text. The remaining six give texts like "6.3".
    switch (z.arasi(0, 11)) {
    case 0: return {Puan::Metin, "0"};
    case 1: return {Puan::Metin, ""};
    case 2: return {Puan::Sayi, QByteArray::number(birler) + (onda % 2 ? ".25" : ".75")};
    case 3: return {Puan::Sayi, QByteArray::number(birler)};
    case 4: return {Puan::Metin, QByteArray::number(birler) + ".0"};
    case 5: return id % 3 == 0 ? Puan{Puan::Null, {}} : Puan{Puan::Metin, QByteArray::number(birler)};
    default: return {Puan::Metin, QByteArray::number(birler) + '.' + QByteArray::number(onda)};
    }
}

QByteArray oyuncuListesi(Zar &z)
{
    QByteArray s;
    // Draws three names and joins them with ", "; a name may repeat.
    for (int i = 0; i < 3; ++i)
        s += (i ? ", " : "") + QByteArray(z.sec(adlar::oyuncular));
    return s;
}

} // namespace

// The start time is rounded down to the hour, so a start at 10:47:12 counts as 10:00:00. It stays
// fixed for this Katalog, so repeated requests give the same dates.
Katalog::Katalog(const DemoAyari &ayar)
    : _ayar(ayar)
    , _simdi(QDateTime::currentSecsSinceEpoch() / 3600 * 3600)
{
}

bool Katalog::kimlikDogru(QByteArrayView kullanici, QByteArrayView sifre) const
{
    // Exact byte comparison, with no trimming or case folding.
    return kullanici == _ayar.kullanici && sifre == _ayar.sifre;
}

QList<Kategori> Katalog::canliKategoriler() const
{
    QList<Kategori> liste{{"1", "Test"}};
    // Generated ids start at 2, after the test category. The adult, coming-soon and radio
    // categories keep the fixed ids 10, 11 and 12.
    for (std::size_t i = 0; i < adlar::tvKategorileri.size(); ++i)
        liste.append(Kategori{QByteArray::number(qsizetype(i) + 2), adlar::tvKategorileri[i].ad});
    liste.append(Kategori{"10", adlar::yetiskinKategori});
    liste.append(Kategori{"11", "Yakında"}); // stays empty
    liste.append(Kategori{"12", "Radyo"});
    return liste;
}

QList<Kategori> Katalog::filmKategoriler() const
{
    QList<Kategori> liste;
    // Film category ids start at 20. film() cycles through them and uses 30 for adult films; 31 is
    // never assigned there.
    for (std::size_t i = 0; i < adlar::filmKategorileri.size(); ++i)
        liste.append(Kategori{QByteArray::number(qsizetype(i) + 20), adlar::filmKategorileri[i]});
    liste.append(Kategori{"30", adlar::yetiskinKategori});
    liste.append(Kategori{"31", "Yakında"});
    return liste;
}

QList<Kategori> Katalog::diziKategoriler() const
{
    QList<Kategori> liste;
    // Series category ids start at 40, and dizi() never assigns 49.
    for (std::size_t i = 0; i < adlar::diziKategorileri.size(); ++i)
        liste.append(Kategori{QByteArray::number(qsizetype(i) + 40), adlar::diziKategorileri[i]});
    liste.append(Kategori{"49", "Yakında"});
    return liste;
}

std::optional<Kanal> Katalog::kanal(int sid) const
{
    // Valid sids run from 1 to kanalSayisi(); 0 and negative values are rejected.
    if (sid < 1 || sid > kanalSayisi())
        return std::nullopt;
    Zar z(TurKanal, sid);
    Kanal k;
    k.sid = sid;
    // The added time falls within the year before the start hour.
    k.eklenme = _simdi - qint64(z.sonraki() % (365 * gunSn));
    k.logoVar = sid % 17 != 0;
    // Every fifth TV channel has a three-day archive; radio channels never do.
    k.arsivGun = sid % 5 == 0 && !radyoMu(sid) ? 3 : 0;

    if (radyoMu(sid)) {
        // Radio sids follow the TV ones, so sid tv+1 is radio 0. Names cycle through the radio
        // list, and each full round adds the next ekli suffix.
        const int sira = sid - _ayar.tv - 1;
        const int n = int(adlar::radyolar.size());
        k.radyo = true;
        k.kategoriId = "12";
        k.ad = bosluklu(ekli(adlar::radyolar[sira % n], sira / n), sid);
        // Even radio sids report a null EPG id.
        k.epgIdNull = sid % 2 == 0;
        return k;
    }

    // Adult channels exist only when there are at least 14 TV channels, and they take the last
    // three sids: with tv=100, sids 98 to 100.
    const int yetiskin = _ayar.tv >= 8 + 2 * yetiskinKanalSayisi ? yetiskinKanalSayisi : 0;
    if (sid <= 8) {
        k.kategoriId = "1";
        // Sids 1 to 8 are the fixed test channels, all in category "1".
        k.ad = testKanallari[sid - 1];
        k.epgId = "test" + QByteArray::number(sid) + ".velmora";
        return k;
    }
    if (sid > _ayar.tv - yetiskin) {
        const int sira = sid - (_ayar.tv - yetiskin) - 1;
        k.kategoriId = "10";
        k.yetiskin = true;
        k.ad = adlar::yetiskinKanallar[sira % adlar::yetiskinKanallar.size()];
        k.epgId = kisaltma(k.ad) + ".adult";
        return k;
    }

    // The other TV channels fill the ordinary categories in equal blocks, in sid order.
    const int toplam = _ayar.tv - yetiskin - 8;
    // kat scales a channel's position among the ordinary channels onto the categories. katBasi is
    // the first position of that block, so sira counts from 0 within it. With 10 ordinary channels
    // and 4 categories, positions 0–2 fall in category 0, 3–4 in 1, 5–7 in 2 and 8–9 in 3.
    // Position 6 gives kat 2, katBasi (20+3)/4 = 5 and sira 1.
    const int kat = int(qint64(sid - 9) * qint64(adlar::tvKategorileri.size()) / toplam);
    const int katBasi = int((qint64(kat) * toplam + qint64(adlar::tvKategorileri.size()) - 1) / qint64(adlar::tvKategorileri.size()));
    const int sira = sid - 9 - katBasi;
    const auto &havuz = adlar::tvKategorileri[kat];
    const int n = int(havuz.kanallar.size());
    k.kategoriId = QByteArray::number(kat + 2);
    // Within a block, names cycle through the category's pool, with ekli suffixes on later rounds.
    k.ad = bosluklu(ekli(havuz.kanallar[sira % n], sira / n), sid);
    // Two fixed sids carry markup, quotes and an emoji in place of the generated name. These
    // replace the bosluklu result, so they have no stray spaces.
    if (sid == 20)
        k.ad = "<b>Kalın</b> \"Tırnak\" TV";
    else if (sid == 21)
        k.ad = "Ay Işığı 🌙 TV";
    // Multiples of 10 report a null EPG id, and other multiples of 13 get none, so sid 130 is
    // null. The rest get the abbreviated pool name plus the category's country.
    if (sid % 10 == 0)
        k.epgIdNull = true;
    else if (sid % 13 != 0)
        k.epgId = kisaltma(havuz.kanallar[sira % n]) + '.' + havuz.ulke;
    return k;
}

std::optional<Film> Katalog::film(int id) const
{
    // Ids run from 1 to the configured film count.
    if (id < 1 || id > _ayar.film)
        return std::nullopt;
    Zar z(TurFilm, id);
    Film f;
    f.id = id;
    // The last three films are adult only when there are at least 20 films.
    const bool yetiskin = _ayar.film >= 20 && id > _ayar.film - yetiskinFilmSayisi;
    const int kat = (id - 1) % int(adlar::filmKategorileri.size());
    f.kategoriId = yetiskin ? "30" : QByteArray::number(kat + 20);
    // The year is drawn first. The order of draws fixes every later value, so inserting a draw
    // changes all following fields of every film.
    f.yil = z.arasi(1968, 2025);

    // a walks through the adjectives, b shifts by the round and by 5 per adjective, and tur counts
    // full passes over all pairs. For id 1, a=0 and b=0; for id 2, a=1 and b=5 modulo the noun
    // count. Odd ids use the Turkish words, even ids the English ones after "The".
    const int na = int(adlar::sifatlar.size()), ni = int(adlar::isimler.size());
    // Every (adjective, noun) pair once before any repeats, neighbours differing in both words.
    const int a = (id - 1) % na, b = ((id - 1) / na + 5 * a) % ni, tur = (id - 1) / (na * ni);
    QByteArray ad;
    if (yetiskin)
        ad = "Gece Yarısı " + QByteArray::number(id);
    else if (id % 2)
        ad = QByteArray(adlar::sifatlar[a].tr) + ' ' + adlar::isimler[b].tr;
    else
        ad = QByteArray("The ") + adlar::sifatlar[a].en + ' ' + adlar::isimler[b].en;
    // Later passes over all pairs get a number, so pass 1 adds " 2".
    if (tur > 0)
        ad += ' ' + QByteArray::number(tur + 1);
    // Every fourth film, starting from id 1, carries its year in parentheses.
    if (id % 4 == 1)
        ad += " (" + QByteArray::number(f.yil) + ')';
    // Film 5's markup name also replaces its year. bosluklu still runs afterwards, so the name
    // ends with two spaces.
    if (id == 5)
        ad = "<img src=\"x.png\"> \"Tırnaklı\" Film";
    f.ad = bosluklu(ad, id);

    f.puan = puanUret(z, id);
    f.eklenme = _simdi - qint64(z.sonraki() % (365 * gunSn));
    // Films whose id is a multiple of 3 are mkv.
    f.uzanti = id % 3 == 0 ? "mkv" : "mp4";
    // The runtime is 80 to 170 minutes plus 0 to 59 seconds.
    f.sureSn = z.arasi(80, 170) * 60 + z.arasi(0, 59);
    f.turler = adlar::filmKategorileri[kat];
    f.ozet = QByteArray(z.sec(adlar::ozetler));
    f.oyuncular = oyuncuListesi(z);
    f.yonetmen = z.sec(adlar::yonetmenler);
    return f;
}

std::optional<Dizi> Katalog::dizi(int id) const
{
    // Ids run from 1 to the configured series count.
    if (id < 1 || id > _ayar.dizi)
        return std::nullopt;
    Zar z(TurDizi, id);
    Dizi d;
    d.id = id;
    const int kat = (id - 1) % int(adlar::diziKategorileri.size());
    d.kategoriId = QByteArray::number(kat + 40);
    d.yil = z.arasi(1995, 2025);
    const int n1 = int(adlar::diziBaslari.size()), n2 = int(adlar::diziSonlari.size());
    // Names use the same scheme as films, except that b is shifted by a itself.
    const int a = (id - 1) % n1, b = ((id - 1) / n1 + a) % n2, tur = (id - 1) / (n1 * n2);
    QByteArray ad = QByteArray(adlar::diziBaslari[a]) + ' ' + adlar::diziSonlari[b];
    if (tur > 0)
        ad += ' ' + QByteArray::number(tur + 1);
    // Series 3's fixed name still gets a leading space from bosluklu.
    if (id == 3)
        ad = "Ay Işığı 🌙 Günlükleri";
    d.ad = bosluklu(ad, id);
    d.puan = puanUret(z, id);
    // Every 23rd series reports 0 as its last change.
    d.degisme = id % 23 == 0 ? 0 : _simdi - qint64(z.sonraki() % (365 * gunSn));
    d.bolumSuresiDk = z.arasi(20, 60);
    // Ids 4, 12, 20 and so on start with a two-episode season 0. Every series then gets 1 to 4
    // regular seasons of 3 to 10 episodes each.
    if (id % 8 == 4) {
        d.ilkSezon = 0;
        d.sezonBolumleri.append(2);
    }
    const int sezon = z.arasi(1, 4);
    for (int s = 0; s < sezon; ++s)
        d.sezonBolumleri.append(z.arasi(3, 10));
    d.turler = adlar::diziKategorileri[kat];
    d.ozet = QByteArray(z.sec(adlar::ozetler));
    d.oyuncular = oyuncuListesi(z);
    d.yonetmen = z.sec(adlar::yonetmenler);
    return d;
}

QList<Bolum> Katalog::bolumler(const Dizi &dizi, int sezon) const
{
    QList<Bolum> liste;
    const QByteArray ad = dizi.ad.trimmed();
    for (int no = 1; no <= dizi.bolumSayisi(sezon); ++no) {
        // Each episode is seeded from its season and number, so episodes do not depend on each
        // other.
        Zar z(TurDizi, dizi.id, quint64(sezon * 100 + no));
        Bolum b;
        // Episode ids pack series, season and number: series 12, season 2, episode 5 gives 120205,
        // which bolum() unpacks.
        b.id = QByteArray::number(qint64(dizi.id) * 10000 + sezon * 100 + no);
        b.diziId = dizi.id;
        b.sezon = sezon;
        b.no = no;
        // Uses the trimmed series name so stray spaces do not carry into titles ending in " -
        // S02E05".
        b.ad = ad + " - S" + QByteArray::number(sezon).rightJustified(2, '0') + 'E' + QByteArray::number(no).rightJustified(2, '0');
        b.uzanti = dizi.id % 2 ? "mp4" : "mkv";
        // The episode runs within two minutes either way of the series' episode length.
        b.sureSn = dizi.bolumSuresiDk * 60 + z.arasi(-120, 120);
        b.ozet = z.sec(adlar::ozetler);
        liste.append(b);
    }
    return liste;
}

std::optional<Bolum> Katalog::bolum(QByteArrayView id) const
{
    bool tamam = false;
    // Non-numeric, zero or negative ids are rejected.
    const qint64 sayi = QByteArray(id.data(), id.size()).toLongLong(&tamam);
    if (!tamam || sayi <= 0)
        return std::nullopt;
    const auto d = dizi(int(sayi / 10000));
    // For example, 120205 splits into series 12, season 2, episode 5.
    const int sezon = int(sayi / 100 % 100), no = int(sayi % 100);
    // The episode must exist in that season of that series.
    if (!d || no < 1 || no > d->bolumSayisi(sezon))
        return std::nullopt;
    return bolumler(*d, sezon).value(no - 1);
}

QList<Program> Katalog::programlar(const Kanal &kanal, QDate gun) const
{
    QList<Program> liste;
    // A channel with no EPG id, whether null or absent, has no programmes.
    if (kanal.epgId.isEmpty())
        return liste;
    // Day bounds come from the configured zone, so a day with a clock change is shorter or longer
    // than 24 hours.
    const qint64 bas = QDateTime(gun, QTime(0, 0), _ayar.bolge).toSecsSinceEpoch();
    const qint64 bit = QDateTime(gun.addDays(1), QTime(0, 0), _ayar.bolge).toSecsSinceEpoch();
    // Seeded by channel and day, so a given day's schedule is the same on every call.
    Zar z(TurProgram, kanal.sid, quint64(gun.toJulianDay()));
    qint64 t = bas;
    for (int i = 0; t < bit; ++i) {
        static const std::array<int, 6> sureler = {15, 30, 45, 60, 90, 120};
        Program p;
        // Programme ids pack the sid, the day's Julian number modulo 10000 and the slot index. Sid
        // 4, slot 7, on a day whose Julian number ends in 0123 gives 4012307.
        p.id = qint64(kanal.sid) * 1'000'000 + (gun.toJulianDay() % 10000) * 100 + i;
        p.bas = t;
        // Slots last 15 to 120 minutes, and the last one is cut at midnight.
        p.bit = std::min(bit, t + qint64(z.sec(sureler)) * 60);
        const auto &program = z.sec(adlar::programlar);
        p.ad = program.ad;
        p.aciklama = program.aciklama;
        liste.append(p);
        // The next slot starts where this one ended, so the day is covered without gaps.
        t = p.bit;
    }
    return liste;
}

/*
 * Fixed, compile-time tables of display names: TV categories that each carry a guide suffix and
 * eight channel names, one separate adult category, radio stations, film and series categories,
 * paired Turkish and English words, series title parts, people, plot summaries and programme
 * titles with descriptions. Every table is an inline constexpr std::array, so each translation
 * unit that includes the header shares one definition and no code runs to build them.
 */
#pragma once

#include <array>

// Name pools the generated catalogue draws from: Turkish and international, UTF-8.
namespace adlar {

// One TV category: its display name, the suffix in `ulke`, and exactly eight channel names held in
// a fixed-size array.
struct TvKategorisi {
    const char *ad;
    const char *ulke; // guide id suffix
    // The array length is part of the type, so a category with fewer than eight initializers gets
    // null pointers in the missing slots, and more than eight fails to compile.
    std::array<const char *, 8> kanallar;
};

// Eight categories of eight channels give 64 channel names; changing either count means changing
// the template arguments here and in the struct.
inline constexpr std::array<TvKategorisi, 8> tvKategorileri = {{
    {"Ulusal", "tr", {"TRT 1", "Show TV", "Kanal D", "ATV", "Star TV", "FOX", "TV8", "Kanal 7"}},
    {" Haber ", "tr", {"TRT Haber", "Habertürk", "CNN Türk", "NTV", "Halk TV", "TGRT Haber", "Bloomberg HT", "A Haber"}},
    {"Spor", "tr", {"TRT Spor", "A Spor", "beIN Sports 1", "beIN Sports 2", "S Sport", "Eurosport 1", "TRT Spor Yıldız", "Tivibu Spor"}},
    {"Belgesel", "tr", {"TRT Belgesel", "National Geographic", "Discovery Channel", "Yaban TV", "Nat Geo Wild", "Da Vinci", "History", "Viasat Explore"}},
    {"Çocuk", "tr", {"TRT Çocuk", "Minika Çocuk", "Cartoon Network", "Disney Junior", "Minika Go", "Nickelodeon", "Baby TV", "Planet Çocuk"}},
    {"Müzik", "tr", {"Kral Pop TV", "Power Türk", "Number One TV", "MTV 00s", "Dream Türk", "Kral TV", "Power TV", "Milyon TV"}},
    {"Sinema / Dizi", "tr", {"Sinema TV", "Movie Smart", "FX", "Yeşilçam TV", "Sinema Aile", "Dizi Smart", "TLC", "Sinema 1001"}},
    {"International", "int", {"BBC News", "CNN International", "Euronews", "DW English", "France 24", "Al Jazeera English", "TV5 Monde", "RAI 1"}},
}};

// The adult category is kept outside `tvKategorileri`, so iterating that table never reaches it.
inline constexpr const char *yetiskinKategori = "Yetişkin 18+";
// Three channel names for the separate adult category.
inline constexpr std::array<const char *, 3> yetiskinKanallar = {"Gece Kuşu 18+", "After Dark", "Kırmızı Oda +18"};

// Twenty station names, a mix of Turkish and international.
inline constexpr std::array<const char *, 20> radyolar = {
    "Radyo 1", "TRT FM", "Kral FM", "Power FM", "Süper FM", "Metro FM", "Joy FM", "Best FM", "Virgin Radio",
    "Radyo Fenomen", "Radyo Eksen", "Açık Radyo", "NTV Radyo", "Slow Türk", "Number One FM", "BBC Radio 1",
    "BBC World Service", "Jazz FM", "Classic FM", "Radio Swiss Jazz",
};

// Eight film category names.
inline constexpr std::array<const char *, 8> filmKategorileri = {
    "Aksiyon", "Komedi", "Dram", "Yerli Filmler", "Bilim Kurgu", "Animasyon", "Belgesel", "Korku",
};

// Six series category names; "Komedi" also appears in `filmKategorileri`, so the two lists are
// separate namespaces of names rather than one shared set.
inline constexpr std::array<const char *, 6> diziKategorileri = {
    "Yerli Diziler", "Yabancı Diziler", "Polisiye", "Komedi", "Tarih", "Çocuk & Aile",
};

// A word with its Turkish form in `tr` and its English form in `en`; both pointers name the same
// meaning, so callers can pick either language by index.
struct Ceviri {
    const char *tr;
    const char *en;
};

// Sixteen adjectives; combined with the sixteen nouns in `isimler` they give 16 × 16 = 256
// distinct pairs, for example index 0 with index 0 gives "Sessiz Gece" / "Silent Night".
inline constexpr std::array<Ceviri, 16> sifatlar = {{
    {"Sessiz", "Silent"}, {"Kayıp", "Lost"}, {"Son", "Last"}, {"Kırmızı", "Red"}, {"Uzak", "Distant"},
    {"Gizli", "Hidden"}, {"Karanlık", "Dark"}, {"Beyaz", "White"}, {"Yalnız", "Lonely"}, {"Kırık", "Broken"},
    {"Derin", "Deep"}, {"Soğuk", "Cold"}, {"Altın", "Golden"}, {"Vahşi", "Wild"}, {"Eski", "Old"}, {"Mavi", "Blue"},
}};

// Sixteen nouns, matched by index to their English forms.
inline constexpr std::array<Ceviri, 16> isimler = {{
    {"Gece", "Night"}, {"Şehir", "City"}, {"Yaz", "Summer"}, {"Oda", "Room"}, {"Liman", "Harbor"},
    {"Rüya", "Dream"}, {"Yol", "Road"}, {"Sır", "Secret"}, {"Ev", "House"}, {"Nehir", "River"},
    {"Dağ", "Mountain"}, {"Mektup", "Letter"}, {"Sokak", "Street"}, {"Köprü", "Bridge"}, {"Ada", "Island"},
    {"Çöl", "Desert"},
}};

// Ten first parts of series titles, paired with the six endings in `diziSonlari` for 60
// combinations, such as "Kuzey" with "Hikâyesi".
inline constexpr std::array<const char *, 10> diziBaslari = {
    "Kuzey", "Yalı", "Mahalle", "Sahil", "Çarşı", "Konak", "Boğaz", "Kasaba", "Vadi", "Liman",
};
// Several endings contain non-ASCII letters such as "â" and "ı", which take more than one byte
// each, so byte lengths differ from character counts.
inline constexpr std::array<const char *, 6> diziSonlari = {
    "Hikâyesi", "Sırları", "Günlükleri", "Zamanı", "Çocukları", "Rüzgârı",
};

// Twelve performer names, six Turkish and six international.
inline constexpr std::array<const char *, 12> oyuncular = {
    "Ayşe Yılmaz", "Mehmet Demir", "Zeynep Kaya", "Can Öztürk", "Elif Şahin", "Burak Çelik",
    "Emma Brown", "James Carter", "Sofia Rossi", "Lukas Weber", "Chloé Martin", "Hiroshi Tanaka",
};

// Eight director names.
inline constexpr std::array<const char *, 8> yonetmenler = {
    "Selin Arslan", "Murat Aydın", "Deniz Koç", "Oğuz Kılıç", "Anna Schmidt", "Pierre Dubois",
    "Michael Lee", "Nuri Bilge",
};

// Eight plot summaries in Turkish, English, French and German, so the language of a summary need
// not match the language of its title.
inline constexpr std::array<const char *, 8> ozetler = {
    "Küçük bir sahil kasabasında geçen yaz, iki eski dostu yıllar sonra yeniden karşılaştırır.",
    "Bir gazeteci, şehrin en büyük şirketinin karanlık sırlarının peşine düşer.",
    "Yalnız bir deniz feneri bekçisi, fırtınalı bir gecede kapısına gelen yabancıya yardım eder.",
    "A retired detective takes one last case that leads him back to his home town.",
    "Three siblings inherit a crumbling house and the secrets buried beneath it.",
    "Bir aile, İstanbul'dan Anadolu'ya uzanan bir yolculukta birbirini yeniden tanır.",
    "Une jeune violoniste quitte Paris pour retrouver la trace de son père.",
    "Ein Bergsteiger kämpft nach einem Lawinenunglück ums Überleben.",
};

// A programme's title in `ad` and its one-line description in `aciklama`, kept together so the two
// cannot drift apart.
struct ProgramAdi {
    const char *ad;
    const char *aciklama;
};

// Fourteen programme title and description pairs, mostly Turkish with two English entries.
inline constexpr std::array<ProgramAdi, 14> programlar = {{
    {"Ana Haber Bülteni", "Günün önemli gelişmeleri, yurt içinden ve dünyadan haberler."},
    {"Sabah Kuşağı", "Güne keyifli bir başlangıç: konuklar, sohbetler ve hava durumu."},
    {"Belgesel: Anadolu'nun Kuşları", "Göç yolları üzerindeki sulak alanlarda bir yıl."},
    {"Spor Gündemi", "Maç özetleri, transfer haberleri ve yorumlar."},
    {"Sinema Kuşağı", "Ödüllü yerli ve yabancı filmler."},
    {"Müzik Kutusu", "İstek şarkılar ve yeni klipler."},
    {"Çocuk Saati", "Çizgi filmler ve eğitici programlar."},
    {"Gece Haberleri", "Günün özeti ve yarının gündemi."},
    {"Lezzet Durağı", "Yöresel tarifler ve mutfak sırları."},
    {"World News", "International news, business and weather."},
    {"Talk Show", "Guests, music and conversation from the studio."},
    {"Yerli Dizi", "Sevilen dizinin yeni bölümü."},
    {"Hava Durumu", "Yurt genelinde hava durumu ve deniz suyu sıcaklıkları."},
    {"Tartışma Masası", "Güncel konular uzman konuklarla masaya yatırılıyor."},
}};

} // namespace adlar

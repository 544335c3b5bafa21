/*
 * Checks the translation table and the Dil lookup built on it. Every listed Turkish source text
 * must have a row, and rows must be in strict byte order. Each translation must keep the key's
 * placeholders and its leading and trailing spaces, and a fixed subset of rows must translate word
 * for word. Other tests cover filling placeholders after lookup and in Turkish, mapping locale
 * names to supported codes, and kur raising the version only on a real change. Tests on the
 * DilTest fixture put Turkish back afterwards, because the Dil instance is process-wide.
 */
#include "ceviri_tablosu.h"
#include "dil.h"

#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Every source text the interface translates, in table order.
const char16_t *const anahtarlar[] = {
    u"   ✓ izlendi",
    u"\"{0}\" bulunamadı",
    u"10 sn geri (←)",
    u"10 sn ileri (→)",
    u"ALTYAZI",
    u"Afiş ve logolar yanlış / eski görünüyorsa temizleyin.",
    u"Almanca",
    u"Ana Menü",
    u"Ara",
    u"Aralık",
    u"Arapça",
    u"Ayar yazılamadı",
    u"Ayarlar",
    u"Ayarlar şifresi",
    u"Ayarlar şifresi kaldırıldı",
    u"Ayarlar şifresi kaydedildi",
    u"Ayarlar şifresi: {0}",
    u"Ağustos",
    u"BAĞLAN",
    u"Bağlantı koptu, yeniden bağlanıyor…",
    u"Bağlantı yavaşsa ve görüntü takılıyorsa yükseltin (daha çok bellek kullanır).",
    u"Bağlantı yenileniyor…",
    u"Bağlanılıyor…",
    u"Bağlanıyor…",
    u"Baştan izle",
    u"Bilgisayar açılınca Velmora Player kendiliğinden açılır.",
    u"Bir istasyon seçin",
    u"Bitiş Tarihi:",
    u"Bitiş: {0}/{1}/{2}\n{3}",
    u"Bitti",
    u"Bu adla kanal bulunamadı",
    u"Bu bölüm henüz hazır değil.",
    u"Bu dizide bölüm yok",
    u"Bu hesapta radyo istasyonu yok",
    u"Bu kanal için yayın akışı bilgisi yok.",
    u"Bu kanalda tek ses dili var",
    u"Bu kategoride istasyon yok",
    u"Bu kategoride içerik yok",
    u"Bu kategoride kanal yok",
    u"Bugün",
    u"Bulgarca",
    u"Bölüm",
    u"Bölümler yüklenemedi",
    u"Canlı yayın biçimi",
    u"Cuma",
    u"Cumartesi",
    u"Deneme:",
    u"Denetlenemedi: güncelleme sunucusuna ulaşılamadı.",
    u"Denetleniyor…",
    u"Devam",
    u"Değişiklikler bir sonraki açılan kanal / filmde geçerli olur.",
    u"Dil",
    u"Dizi ara  (Ctrl+F)",
    u"Dizi bulunamadı",
    u"Diziler",
    u"Doldur (kırp)",
    u"Donanım hızlandırma",
    u"Duraklat (Space)",
    u"Duraklatıldı",
    u"Düzen sıfırlandı",
    u"Düzeni sıfırla",
    u"Düşük",
    u"Ebeveyn kilidi",
    u"Ekim",
    u"Ekran kartıyla çözme. Siyah ekran, yeşil görüntü ya da takılma olursa kapatın.",
    u"Ekrana yay",
    u"Ekranı kapla",
    u"En az 4 hane",
    u"Enter ya da tıklayarak çalın",
    u"Evet",
    u"Eylül",
    u"Favori",
    u"Favori kanal yok. Kanala sağ tıklayıp \"Favorilere ekle\" deyin.",
    u"Favori liste",
    u"Favoriler",
    u"Favoriler gizlenemez",
    u"Favorilerden çıkarıldı",
    u"Favorilere eklendi",
    u"Film ara  (Ctrl+F)",
    u"Film bulunamadı",
    u"Filmler",
    u"Fransızca",
    u"Genel",
    u"Geri",
    u"Geri (Esc)",
    u"Geri getirildi",
    u"Gizlendi (Ayarlar → Kategoriler)",
    u"GÜNCELLE",
    u"Görüntü oranı",
    u"Görüntü: {0}",
    u"Güncelle",
    u"Güncelleme",
    u"Güncelleme sunucusuna ulaşılamadı ({0})",
    u"Güncellemeleri denetle",
    u"HIZ",
    u"Hayır",
    u"Haziran",
    u"Henüz kanal izlenmedi",
    u"Hesap",
    u"Hesap bilgilerinizi girin.",
    u"Hesap bilgisi girilmedi. Hesap girmek için YENİLE.",
    u"Hesap bu cihazda hatırlanamadı; yalnızca bu oturumda kullanılacak.",
    u"Hesap İsmi:",
    u"Hız: {0}",
    u"Kanal adı ara…",
    u"Kanal ara…",
    u"Kanal sırası, silinen kanallar ve favoriler sıfırlansın mı?",
    u"Kanal: {0}",
    u"Kanallar",
    u"Kanallar donuyor ya da açılmıyorsa diğer biçimi deneyin.",
    u"Kapalıyken adında XXX / 18+ / Adult / Yetişkin geçen kategoriler Kanallar, Film, Dizi ve Radyo'da gizlenir.",
    u"Kapat",
    u"Kapat (Esc)",
    u"Kasım",
    u"Kategori ve kanal sırası, gizlenen / silinen kanallar ve favoriler ilk haline döner.",
    u"Kategori: [{0}/{1}]",
    u"Kategoriler",
    u"Kategoriye tıklayınca gösterilir / gizlenir. ▲ ▼ ile ya da sürükleyerek sırasını değiştirin.",
    u"Kategoriyi gizle",
    u"Kullanıcı adı",
    u"Kullanıcı adı ya da şifre yanlış",
    u"Kurulu sürüm: {0}",
    u"Kuruluyor… Uygulama kapanıp yeniden açılacak.",
    u"Küçült",
    u"Liste",
    u"Liste (Enter)",
    u"Liste düzeni",
    u"Liste yüklenemedi",
    u"Lütfen bekleyin, içerik yükleniyor…",
    u"MPEG-TS (önerilen)",
    u"Mart",
    u"Mayıs",
    u"Mesaj",
    u"Mevcut şifre",
    u"Nisan",
    u"Normal",
    u"OKUDUM",
    u"Ocak",
    u"Oynat (Space)",
    u"Oynat / Duraklat (Space)",
    u"Oynatma hızı (, ve . tuşları, 0 = normal)",
    u"Oynatıcı",
    u"Oyuncular",
    u"Pazar",
    u"Pazartesi",
    u"Perşembe",
    u"Program bilgisi yok",
    u"Radyo",
    u"Resim önbelleği",
    u"Rusça",
    u"SES",
    u"Salı",
    u"Ses açık",
    u"Ses kapalı",
    u"Ses ve altyazı",
    u"Ses: {0}",
    u"Sessiz (M)",
    u"Silinen kanalları geri getir ({0})",
    u"Son izlenenlerden çıkarıldı",
    u"Son İzlenen Kanallar",
    u"Son İzlenenler",
    u"Sonra ",
    u"Sonraki (PgDn)",
    u"Sonraki bölüm",
    u"Sonraki bölüm (N)",
    u"Sonraki kanal (PgDn)",
    u"Sunucu adresi",
    u"Sunucu adresi ve kullanıcı adı gerekli.",
    u"Sunucu zamanında yanıt vermedi",
    u"Sunucunun yanıtı okunamadı ({0})",
    u"Sunucuya bağlanılamadı ({0})",
    u"Sıfırla",
    u"Sıfırlandı",
    u"Sıra sıfırlandı",
    u"Sığdır (oranı koru)",
    u"Tam ekran (F)",
    u"Tam ekrandan çık (F)",
    u"Tamam",
    u"Tampon",
    u"Tek ses",
    u"Tekrar dene",
    u"Temizle",
    u"Temmuz",
    u"Tüm kategorileri düzenle…",
    u"Tümü",
    u"Türkçe",
    u"Uygulama Bilgisi",
    u"Uygulama güncel ({0}).",
    u"Uygulamadan çıkılsın mı?",
    u"Vazgeç",
    u"Versiyon:",
    u"Video açılamadı",
    u"Windows açılışında başlat",
    u"YENİLE",
    u"Yarın",
    u"Yayın akışı",
    u"Yayın akışı (G)",
    u"Yayın sunucusundan liste alınamadı ({0}).\n15 sn sonra yeniden denenecek. Hemen denemek için YENİLE.",
    u"Yeni Eklenen Diziler",
    u"Yeni Eklenen Filmler",
    u"Yeni sürüm var: {0}",
    u"Yeni sıra kaydedildi",
    u"Yeni şifre (en az 4 hane)",
    u"Yenileniyor…",
    u"Yetişkin içeriği göster",
    u"Yönetmen",
    u"Yüksek",
    u"süresi doldu",
    u"var",
    u"yok",
    u"{0} dk",
    u"{0} gün kaldı",
    u"{0} istasyon",
    u"{0} sa {1} dk",
    u"{0} silindi (kategori menüsünden geri getirilebilir)",
    u"{0}. Bölüm",
    u"{0}. Sezon",
    u"{0}. Sezon · {1}. Bölüm{2}",
    u"{0}Kapalı",
    u"{0}Otomatik",
    u"Çalıyor",
    u"Çarşamba",
    u"Çok yüksek",
    u"Çıkış",
    u"Önbellek temizlendi",
    u"Önbelleği temizle",
    u"Önce bir kanal açın",
    u"Önceki (PgUp)",
    u"Önceki boyut",
    u"Önceki izlenen kanal (→ / R)",
    u"Önceki kanal (PgUp)",
    u"Önceki kanal listede yok",
    u"Önceki kanal yok",
    u"Üyelik Bilgisi",
    u"İndir ve kur {0}{1}",
    u"İndirilen dosya bozuk (SHA-256 tutmadı)",
    u"İndiriliyor… %{0}",
    u"İngilizce",
    u"İspanyolca",
    u"İtalyanca",
    u"İz {0}",
    u"İzlemeye Devam Et",
    u"İzlerken O tuşuyla da değiştirilir.",
    u"İçerik yok",
    u"Şifre",
    u"Şifre (tekrar)",
    u"Şifre belirle",
    u"Şifre varsa Ayarlar açılırken ve yetişkin içerik açılırken sorulur.",
    u"Şifre yanlış",
    u"Şifreler aynı değil",
    u"Şifreyi değiştir",
    u"Şifreyi kaldır",
    u"Şimdi ",
    u"Şubat",
    u"← → gün   ↑ ↓ kaydır   Esc kapat",
    u"↕  Yukarı / aşağı taşı",
    u"↕ {0}   {1} / {2}      ↑ ↓ taşı · Enter bitir",
    u"↺  Baştan izle",
    u"▶  Devam et  {0}",
    u"▶  Devam et: S{0} B{1}{2}",
    u"▶  Oynat",
    u"▶  Sıradaki: S{0} B{1}",
    u"▶  İzle",
    u"▶  İzle: S{0} B{1}",
    u"★  Favorilerden çıkar",
    u"☆  Favorilere ekle",
    u"✕  Favorilerden çıkar",
    u"✕  Kanalı sil",
    u"✕  Son izlenenlerden çıkar",
    u"⟲  Bu kategorinin sırasını sıfırla",
};

// Rows whose wording is fixed (dates, language names, short words, placeholders, key names).
struct Satir
{
    // Holds the Turkish key and its English, French and German texts as UTF-16 literals, which s()
    // turns into QString before comparing.
    const char16_t *tr, *en, *fr, *de;
};
// FixedRowsTranslateExactly compares each row exactly in each of en, fr and de. Every row's
// Turkish text must also be a table key, since text outside the table comes back unchanged.
const Satir sabitSatirlar[] = {
    {u"Ocak", u"January", u"janvier", u"Januar"},
    {u"Şubat", u"February", u"février", u"Februar"},
    {u"Mart", u"March", u"mars", u"März"},
    {u"Nisan", u"April", u"avril", u"April"},
    {u"Mayıs", u"May", u"mai", u"Mai"},
    {u"Haziran", u"June", u"juin", u"Juni"},
    {u"Temmuz", u"July", u"juillet", u"Juli"},
    {u"Ağustos", u"August", u"août", u"August"},
    {u"Eylül", u"September", u"septembre", u"September"},
    {u"Ekim", u"October", u"octobre", u"Oktober"},
    {u"Kasım", u"November", u"novembre", u"November"},
    {u"Aralık", u"December", u"décembre", u"Dezember"},
    {u"Pazartesi", u"Monday", u"Lundi", u"Montag"},
    {u"Salı", u"Tuesday", u"Mardi", u"Dienstag"},
    {u"Çarşamba", u"Wednesday", u"Mercredi", u"Mittwoch"},
    {u"Perşembe", u"Thursday", u"Jeudi", u"Donnerstag"},
    {u"Cuma", u"Friday", u"Vendredi", u"Freitag"},
    {u"Cumartesi", u"Saturday", u"Samedi", u"Samstag"},
    {u"Pazar", u"Sunday", u"Dimanche", u"Sonntag"},
    {u"Bugün", u"Today", u"Aujourd'hui", u"Heute"},
    {u"Yarın", u"Tomorrow", u"Demain", u"Morgen"},
    {u"Almanca", u"German", u"Allemand", u"Deutsch"},
    {u"Arapça", u"Arabic", u"Arabe", u"Arabisch"},
    {u"Bulgarca", u"Bulgarian", u"Bulgare", u"Bulgarisch"},
    {u"Fransızca", u"French", u"Français", u"Französisch"},
    {u"İngilizce", u"English", u"Anglais", u"Englisch"},
    {u"İspanyolca", u"Spanish", u"Espagnol", u"Spanisch"},
    {u"İtalyanca", u"Italian", u"Italien", u"Italienisch"},
    {u"Rusça", u"Russian", u"Russe", u"Russisch"},
    {u"Türkçe", u"Turkish", u"Turc", u"Türkisch"},
    {u"var", u"set", u"défini", u"gesetzt"},
    {u"yok", u"none", u"aucun", u"keins"},
    {u"Liste", u"List", u"Liste", u"Liste"},
    {u"Güncelle", u"Update", u"Mise à jour", u"Update"},
    {u"Güncelleme", u"Update", u"Mise à jour", u"Update"},
    {u"\"{0}\" bulunamadı", u"\"{0}\" not found", u"« {0} » introuvable", u"„{0}“ nicht gefunden"},
    {u"10 sn geri (←)", u"Back 10 s (←)", u"Reculer de 10 s (←)", u"10 s zurück (←)"},
    {u"10 sn ileri (→)", u"Forward 10 s (→)", u"Avancer de 10 s (→)", u"10 s vor (→)"},
    {u"Ayarlar şifresi: {0}", u"Settings password: {0}", u"Mot de passe des paramètres : {0}", u"Einstellungspasswort: {0}"},
    {u"Bitiş: {0}/{1}/{2}\n{3}", u"Expires: {0}/{1}/{2}\n{3}", u"Expire le : {0}/{1}/{2}\n{3}", u"Läuft ab: {0}/{1}/{2}\n{3}"},
    {u"Dizi ara  (Ctrl+F)", u"Search series  (Ctrl+F)", u"Rechercher une série  (Ctrl+F)", u"Serie suchen  (Strg+F)"},
    {u"Duraklat (Space)", u"Pause (Space)", u"Pause (Espace)", u"Pause (Leertaste)"},
    {u"Film ara  (Ctrl+F)", u"Search movies  (Ctrl+F)", u"Rechercher un film  (Ctrl+F)", u"Film suchen  (Strg+F)"},
    {u"Geri (Esc)", u"Back (Esc)", u"Retour (Échap)", u"Zurück (Esc)"},
    {u"Görüntü: {0}", u"Picture: {0}", u"Image : {0}", u"Bild: {0}"},
    {u"Güncelleme sunucusuna ulaşılamadı ({0})", u"Could not reach the update server ({0})", u"Impossible de joindre le serveur de mise à jour ({0})", u"Update-Server nicht erreichbar ({0})"},
    {u"Hız: {0}", u"Speed: {0}", u"Vitesse : {0}", u"Geschwindigkeit: {0}"},
    {u"Kanal: {0}", u"Channel: {0}", u"Chaîne : {0}", u"Sender: {0}"},
    {u"Kapat (Esc)", u"Close (Esc)", u"Fermer (Échap)", u"Schließen (Esc)"},
    {u"Kategori: [{0}/{1}]", u"Category: [{0}/{1}]", u"Catégorie : [{0}/{1}]", u"Kategorie: [{0}/{1}]"},
    {u"Kurulu sürüm: {0}", u"Installed version: {0}", u"Version installée : {0}", u"Installierte Version: {0}"},
    {u"Liste (Enter)", u"List (Enter)", u"Liste (Entrée)", u"Liste (Enter)"},
    {u"Oynat (Space)", u"Play (Space)", u"Lire (Espace)", u"Abspielen (Leertaste)"},
    {u"Oynat / Duraklat (Space)", u"Play / Pause (Space)", u"Lecture / Pause (Espace)", u"Abspielen / Pause (Leertaste)"},
    {u"Oynatma hızı (, ve . tuşları, 0 = normal)", u"Playback speed (, and . keys, 0 = normal)", u"Vitesse de lecture (touches , et ., 0 = normal)", u"Wiedergabetempo (Tasten , und ., 0 = normal)"},
    {u"Ses: {0}", u"Audio: {0}", u"Audio : {0}", u"Audio: {0}"},
    {u"Sessiz (M)", u"Mute (M)", u"Muet (M)", u"Stumm (M)"},
    {u"Silinen kanalları geri getir ({0})", u"Restore deleted channels ({0})", u"Restaurer les chaînes supprimées ({0})", u"Gelöschte Sender wiederherstellen ({0})"},
    {u"Sonraki (PgDn)", u"Next (PgDn)", u"Suivante (PgDn)", u"Nächster (Bild↓)"},
    {u"Sonraki bölüm (N)", u"Next episode (N)", u"Épisode suivant (N)", u"Nächste Folge (N)"},
    {u"Sonraki kanal (PgDn)", u"Next channel (PgDn)", u"Chaîne suivante (PgDn)", u"Nächster Sender (Bild↓)"},
    {u"Tam ekran (F)", u"Full screen (F)", u"Plein écran (F)", u"Vollbild (F)"},
    {u"Tam ekrandan çık (F)", u"Exit full screen (F)", u"Quitter le plein écran (F)", u"Vollbild beenden (F)"},
    {u"Uygulama güncel ({0}).", u"The app is up to date ({0}).", u"L'application est à jour ({0}).", u"Die App ist aktuell ({0})."},
    {u"Yayın akışı (G)", u"TV guide (G)", u"Guide TV (G)", u"TV-Programm (G)"},
    {u"Yayın sunucusundan liste alınamadı ({0}).\n15 sn sonra yeniden denenecek. Hemen denemek için YENİLE.", u"Could not get the list from the streaming server ({0}).\nRetrying in 15 s. Press REFRESH to retry now.", u"Impossible d'obtenir la liste du serveur de diffusion ({0}).\nNouvel essai dans 15 s. Appuyez sur ACTUALISER pour réessayer.", u"Liste vom Streaming-Server nicht abrufbar ({0}).\nNeuer Versuch in 15 s. AKTUALISIEREN drücken, um es sofort zu versuchen."},
    {u"Yeni sürüm var: {0}", u"New version available: {0}", u"Nouvelle version disponible : {0}", u"Neue Version verfügbar: {0}"},
    {u"{0} dk", u"{0} min", u"{0} min", u"{0} Min."},
    {u"{0} gün kaldı", u"{0} days left", u"{0} jours restants", u"noch {0} Tage"},
    {u"{0} istasyon", u"{0} stations", u"{0} stations", u"{0} Sender"},
    {u"{0} sa {1} dk", u"{0} h {1} min", u"{0} h {1} min", u"{0} Std. {1} Min."},
    {u"{0} silindi (kategori menüsünden geri getirilebilir)", u"{0} deleted (can be restored from the category menu)", u"{0} supprimée (restaurable depuis le menu de la catégorie)", u"{0} gelöscht (über das Kategoriemenü wiederherstellbar)"},
    {u"{0}. Bölüm", u"Episode {0}", u"Épisode {0}", u"Folge {0}"},
    {u"{0}. Sezon", u"Season {0}", u"Saison {0}", u"Staffel {0}"},
    {u"{0}. Sezon · {1}. Bölüm{2}", u"Season {0} · Episode {1}{2}", u"Saison {0} · Épisode {1}{2}", u"Staffel {0} · Folge {1}{2}"},
    {u"{0}Kapalı", u"{0}Off", u"{0}Désactivés", u"{0}Aus"},
    {u"{0}Otomatik", u"{0}Automatic", u"{0}Automatique", u"{0}Automatisch"},
    {u"Önceki (PgUp)", u"Previous (PgUp)", u"Précédente (PgUp)", u"Vorheriger (Bild↑)"},
    {u"Önceki izlenen kanal (→ / R)", u"Last watched channel (→ / R)", u"Dernière chaîne regardée (→ / R)", u"Zuletzt gesehener Sender (→ / R)"},
    {u"Önceki kanal (PgUp)", u"Previous channel (PgUp)", u"Chaîne précédente (PgUp)", u"Vorheriger Sender (Bild↑)"},
    {u"İndir ve kur {0}{1}", u"Download and install {0}{1}", u"Télécharger et installer {0}{1}", u"Herunterladen und installieren {0}{1}"},
    {u"İndiriliyor… %{0}", u"Downloading… {0}%", u"Téléchargement… {0} %", u"Wird heruntergeladen… {0} %"},
    {u"İz {0}", u"Track {0}", u"Piste {0}", u"Spur {0}"},
    {u"↕ {0}   {1} / {2}      ↑ ↓ taşı · Enter bitir", u"↕ {0}   {1} / {2}      ↑ ↓ move · Enter done", u"↕ {0}   {1} / {2}      ↑ ↓ déplacer · Entrée terminer", u"↕ {0}   {1} / {2}      ↑ ↓ verschieben · Enter fertig"},
    {u"▶  Devam et  {0}", u"▶  Resume  {0}", u"▶  Reprendre  {0}", u"▶  Fortsetzen  {0}"},
    {u"▶  Devam et: S{0} B{1}{2}", u"▶  Resume: S{0} E{1}{2}", u"▶  Reprendre : S{0} É{1}{2}", u"▶  Fortsetzen: S{0} F{1}{2}"},
    {u"▶  Sıradaki: S{0} B{1}", u"▶  Next: S{0} E{1}", u"▶  Suivant : S{0} É{1}", u"▶  Nächste: S{0} F{1}"},
    {u"▶  İzle: S{0} B{1}", u"▶  Watch: S{0} E{1}", u"▶  Regarder : S{0} É{1}", u"▶  Ansehen: S{0} F{1}"},
};

// Converts a null-terminated UTF-16 literal to QString and is used for both keys and expected
// texts.
QString s(const char16_t *m)
{
    return QString::fromUtf16(m);
}

// Collects the distinct {n} placeholders of a text as a set, so order and repeats do not matter:
// "{0}-{1}{0}" and "{1} {0}" both give {"{0}", "{1}"}.
QSet<QString> yertutucular(const QString &metin)
{
    // It is static so the pattern is compiled once across all calls, and \d+ accepts indices of
    // more than one digit such as {12}.
    static const QRegularExpression desen(QStringLiteral("\\{\\d+\\}"));
    QSet<QString> k;
    // globalMatch walks every non-overlapping match; captured() with no argument is the whole
    // match, braces included.
    for (auto it = desen.globalMatch(metin); it.hasNext();)
        k.insert(it.next().captured());
    return k;
}

// Puts the language back after each test: Dil is process-wide.
class DilTest : public ::testing::Test
{
protected:
    // Runs after each TEST_F body even when an expectation has failed, so a later test never
    // starts in another test's language.
    void TearDown() override { Dil::ortak().kur(QStringLiteral("tr")); }
};

// This test is not on the fixture because it only reads the table and never changes the language.
TEST(CeviriTablosu, HoldsEveryKeyWithThreeTextsKeepingPlaceholdersAndSpaces)
{
    // Every interface text must be findable; ceviriBul gives nullptr for a text that has no row.
    for (const char16_t *a : anahtarlar)
        EXPECT_NE(ceviriBul(s(a)), nullptr) << "missing: " << s(a).toStdString();

    // Rows added for newer texts follow the same rules.
    int adet = 0;
    // ceviriler reports the row count through the out-parameter and returns a pointer to the first
    // row.
    const Ceviri *tablo = ceviriler(&adet);
    // The table may hold more rows than anahtarlar lists, never fewer.
    EXPECT_GE(adet, int(std::size(anahtarlar)));
    for (int i = 0; i < adet; ++i) {
        const QString tr = QString::fromUtf8(tablo[i].tr);
        // Uses strcmp on the UTF-8 bytes, whose order equals code point order. "Çalıyor" (lead
        // byte 0xC3) therefore sorts after every ASCII key, and "İçerik yok" (0xC4) after it. The
        // comparison is strict, so a repeated key fails too.
        if (i > 0)
            EXPECT_LT(std::strcmp(tablo[i - 1].tr, tablo[i].tr), 0) << "not in code point order: " << tablo[i].tr;
        // Lookup by the row's own Turkish text must land on this exact row, not merely on an equal
        // one elsewhere.
        EXPECT_EQ(ceviriBul(tr), &tablo[i]) << tablo[i].tr;
        // The English, French and German texts of the row are each held to the same four rules
        // below.
        for (const char *ceviri : {tablo[i].en, tablo[i].fr, tablo[i].de}) {
            const QString c = QString::fromUtf8(ceviri);
            // A translation of blanks only fails, so a row can never show nothing on screen.
            EXPECT_FALSE(c.trimmed().isEmpty()) << tablo[i].tr;
            // Placeholder sets must match: "{0} sa {1} dk" needs both {0} and {1} in every
            // language, in any order.
            EXPECT_EQ(yertutucular(c), yertutucular(tr)) << tablo[i].tr << " → " << ceviri;
            // Keys such as "Sonra " and "Şimdi " end in a space, and "   ✓ izlendi" starts with
            // spaces, so each translation must keep the same blank at the same end.
            EXPECT_EQ(c.startsWith(QLatin1Char(' ')), tr.startsWith(QLatin1Char(' '))) << ceviri;
            EXPECT_EQ(c.endsWith(QLatin1Char(' ')), tr.endsWith(QLatin1Char(' '))) << ceviri;
        }
    }
    // "Kanal" occurs only inside keys such as "Kanal: {0}" and "Kanallar", so the lookup must
    // match whole texts and not prefixes.
    EXPECT_EQ(ceviriBul(QStringLiteral("Kanal")), nullptr);
    // A null QString finds no row.
    EXPECT_EQ(ceviriBul(QString()), nullptr);
}

TEST_F(DilTest, FixedRowsTranslateExactly)
{
    // Sets each language in turn before comparing; the fixture restores Turkish when the test
    // ends.
    for (const char *kod : {"en", "fr", "de"}) {
        Dil::ortak().kur(QString::fromLatin1(kod));
        for (const Satir &r : sabitSatirlar) {
            // Picks the column by the code's first letter: 'e' gives en, 'f' gives fr, anything
            // else gives de.
            const char16_t *beklenen = kod[0] == 'e' ? r.en : kod[0] == 'f' ? r.fr : r.de;
            // The free function dil() follows whatever language was last set on Dil::ortak(); on
            // failure the code and the key are reported.
            EXPECT_EQ(dil(s(r.tr)), s(beklenen)) << kod << ": " << s(r.tr).toStdString();
        }
    }
}

TEST_F(DilTest, FillsPlaceholdersAfterLookup)
{
    Dil::ortak().kur(QStringLiteral("de"));
    // The lookup comes first and the value is filled afterwards: "{0} gün kaldı" becomes "noch {0}
    // Tage", then "noch 12 Tage".
    const QString kalan = dil(QStringLiteral("{0} gün kaldı"), {12});
    EXPECT_EQ(kalan, QStringLiteral("noch 12 Tage"));
    // A result already translated can be passed back in as a value: 2026 fills {2} as a plain
    // integer and {3} takes the German text unchanged.
    EXPECT_EQ(dil(QStringLiteral("Bitiş: {0}/{1}/{2}\n{3}"), {QStringLiteral("05"), QStringLiteral("03"), 2026, kalan}),
              QStringLiteral("Läuft ab: 05/03/2026\nnoch 12 Tage"));

    // Not in the table: unchanged, placeholders still filled, each one everywhere it occurs.
    Dil::ortak().kur(QStringLiteral("fr"));
    // The text is not a key, so it stays as written in French too; both occurrences of {0} are
    // filled, and 1.5 is written as "1.5".
    EXPECT_EQ(dil(QStringLiteral("TRT 1 {0} HD {0}{1}"), {QStringLiteral("x"), 1.5}), QStringLiteral("TRT 1 x HD x1.5"));
    // A double with no fractional part is written without a decimal point: 80.0 gives "80".
    EXPECT_EQ(dil(QStringLiteral("{0}"), {80.0}), QStringLiteral("80"));
    // 0.1 is written as "0.1", with no trailing digits from binary rounding.
    EXPECT_EQ(dil(QStringLiteral("{0}"), {0.1}), QStringLiteral("0.1"));
    // Each filling works on the result of the previous one, so a value holding {1} is filled too.
    EXPECT_EQ(dil(QStringLiteral("{0}-{1}"), {QStringLiteral("{1}"), QStringLiteral("b")}), QStringLiteral("b-b"));

    // Turkish: no lookup even for table keys.
    Dil::ortak().kur(QStringLiteral("tr"));
    // With Turkish set, even a table key such as "Ocak" comes back as is.
    EXPECT_EQ(dil(QStringLiteral("Ocak")), QStringLiteral("Ocak"));
    // Placeholders are still filled in Turkish: {0} takes 7.
    EXPECT_EQ(dil(QStringLiteral("Kanal: {0}"), {7}), QStringLiteral("Kanal: 7"));
}

TEST(Dil, SystemLanguageFromLocaleName)
{
    // Case does not matter ("FR_ca" gives fr). tr, de, fr and en are kept, while es, it, "C" and
    // an empty name all fall back to en.
    const std::pair<const char *, const char *> durumlar[] = {
        {"de_DE", "de"}, {"es_ES", "en"}, {"tr_TR", "tr"}, {"FR_ca", "fr"}, {"en_GB", "en"},
        {"C", "en"}, {"", "en"}, {"it_IT", "en"},
    };
    // Each pair is a locale name and the code expected from it; the name is reported on failure.
    for (const auto &[ad, kod] : durumlar)
        EXPECT_EQ(Dil::sistemden(QString::fromLatin1(ad)), QString::fromLatin1(kod)) << ad;
}

TEST_F(DilTest, KurChangesCodeAndCountsOnlyRealChanges)
{
    // This is the shared instance; the fixture puts Turkish back after this test.
    Dil &d = Dil::ortak();
    // Starts from a known language so the first real change below can be measured against once.
    d.kur(QStringLiteral("en"));
    // The spy is attached after the setup call, so it counts only the changes made below.
    QSignalSpy spy(&d, &Dil::surumChanged);
    const int once = d.surum();

    // Setting the current language again leaves surum as it was.
    d.kur(QStringLiteral("en"));
    EXPECT_EQ(d.surum(), once);
    d.kur(QStringLiteral("fr"));
    EXPECT_EQ(d.kod(), QStringLiteral("fr"));
    // A real change raises surum by exactly one.
    EXPECT_EQ(d.surum(), once + 1);
    // Unsupported and empty codes take the system's language.
    d.kur(QStringLiteral("es"));
    // es is not supported, so the system language is taken instead; whether this counts as a
    // change depends on what Dil::sistem() is.
    EXPECT_EQ(d.kod(), Dil::sistem());
    d.kur(QString());
    // An empty code also falls back to the system language.
    EXPECT_EQ(d.kod(), Dil::sistem());
    // The signal fires exactly once per surum increment, however many of the last two calls the
    // system language made count.
    EXPECT_EQ(spy.count(), d.surum() - once);
}

} // namespace

/*
 * Builds the JSON bodies of the panel API answers from the catalogue _k: account and server info,
 * categories, live channels, films, series, film and series details, and programme guides. Each
 * method drives a JsonYazici in order. Objects and lists are opened with nesne and liste, each is
 * closed with a matching bitir, and sonuc takes the text. Several fields change form with the id,
 * such as text or number, or null or empty string, by the rules noted at each place.
 */
#include "yanitlar.h"

#include <QDateTime>
#include <QTimeZone>
#include <QUrl>

#include <array>

namespace {

constexpr qint64 gunSn = 24 * 3600;

QByteArray sayi(qint64 n) { return QByteArray::number(n); }

QByteArray tarihMetni(qint64 sn, const QTimeZone &bolge)
{
    // Wall-clock time in the given zone, as yyyy-MM-dd HH:mm:ss.
    return QDateTime::fromSecsSinceEpoch(sn, bolge).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
}

QByteArray sureMetni(int sn)
{
    const auto iki = [](int n) { return QByteArray::number(n).rightJustified(2, '0'); };
    // Example: 5430 s gives 01:30:30. Hours are not capped, so 90000 s gives 25:00:00.
    return iki(sn / 3600) + ':' + iki(sn % 3600 / 60) + ':' + iki(sn % 60);
}

void puanYaz(JsonYazici &j, QByteArrayView anahtar, const Puan &p)
{
    // Number ratings containing a dot go out as JSON decimals and others as integers: "7.4"
    // becomes 7.4 and "8" becomes 8. Metin keeps the text as a string.
    switch (p.bicim) {
    case Puan::Metin: j.metin(anahtar, p.deger); break;
    case Puan::Null: j.bos(anahtar); break;
    case Puan::Sayi:
        if (p.deger.contains('.'))
            j.ondalik(anahtar, p.deger.toDouble());
        else
            j.tamsayi(anahtar, p.deger.toLongLong());
        break;
    }
}

double bestekPuan(const Puan &p) { return p.bicim == Puan::Null ? 0.0 : p.deger.toDouble() / 2.0; }

} // namespace

QByteArray Yanitlar::_resim(const char *tur, QByteArrayView id) const
{
    // Image addresses are absolute: the catalogue's base address, then images/TYPE/ID.png.
    return _k.taban() + "images/" + tur + '/' + id.toByteArray() + ".png";
}

QByteArray Yanitlar::hesap(Bozma bozma) const
{
    // Expiry is 30 days after and creation 200 days before the moment of the call, both sent as
    // Unix seconds in text.
    const qint64 simdi = QDateTime::currentSecsSinceEpoch();
    const QUrl taban(QString::fromUtf8(_k.taban()));
    JsonYazici j(bozma);
    j.nesne();
    j.nesne("user_info");
    j.metin("username", _k.ayar().kullanici);
    j.metin("password", _k.ayar().sifre);
    j.metin("message", "Velmora demo sunucusuna hoş geldiniz");
    j.tamsayi("auth", 1);
    j.metin("status", "Active");
    j.metin("exp_date", sayi(simdi + 30 * gunSn));
    j.metin("is_trial", "0");
    j.metin("active_cons", "0");
    j.metin("created_at", sayi(simdi - 200 * gunSn));
    j.metin("max_connections", "2");
    j.liste("allowed_output_formats");
    // Values inside a list take an empty key.
    j.metin({}, "m3u8");
    j.metin({}, "ts");
    j.bitir();
    j.bitir();
    j.nesne("server_info");
    j.metin("url", taban.host().toUtf8());
    // QUrl::port() gives -1 when the base address names no port, so that is what is sent then.
    j.metin("port", sayi(taban.port()));
    j.metin("https_port", "");
    j.metin("server_protocol", "http");
    j.metin("rtmp_port", "");
    j.metin("timezone", _k.ayar().bolge.id());
    j.tamsayi("timestamp_now", simdi);
    j.metin("time_now", tarihMetni(simdi, _k.ayar().bolge));
    j.mantik("process", true);
    j.bitir();
    j.bitir();
    return std::move(j).sonuc();
}

QByteArray Yanitlar::_kategoriler(const QList<Kategori> &liste, Bozma bozma) const
{
    JsonYazici j(bozma);
    j.liste();
    for (const Kategori &k : liste) {
        j.nesne();
        j.metin("category_id", k.id);
        j.metin("category_name", k.ad);
        // Every category is top level.
        j.tamsayi("parent_id", 0);
        j.bitir();
    }
    j.bitir();
    return std::move(j).sonuc();
}

QByteArray Yanitlar::canliKanallar(Bozma bozma) const
{
    // The second argument grows with the channel count, 420 per channel.
    JsonYazici j(bozma, qsizetype(_k.kanalSayisi()) * 420);
    j.liste();
    for (int sid = 1; sid <= _k.kanalSayisi(); ++sid) {
        // Each sid from 1 to kanalSayisi() is expected to exist; the optional is dereferenced
        // unchecked.
        const Kanal k = *_k.kanal(sid);
        const QByteArray id = sayi(sid);
        j.nesne();
        j.tamsayi("num", sid);
        j.metin("name", k.ad);
        j.metin("stream_type", k.radyo ? "radio_streams" : "live");
        j.tamsayi("stream_id", sid);
        j.metin("stream_icon", k.logoVar ? _resim("logo", id) : QByteArray());
        if (k.epgIdNull)
            j.bos("epg_channel_id");
        else
            j.metin("epg_channel_id", k.epgId);
        j.metin("added", sayi(k.eklenme));
        j.tamsayi("is_adult", k.yetiskin ? 1 : 0);
        j.metin("category_id", k.kategoriId);
        j.liste("category_ids");
        // category_ids repeats category_id as an integer; non-numeric text gives 0.
        j.tamsayi({}, k.kategoriId.toInt());
        j.bitir();
        // custom_sid is an empty string except on every third sid, where it is null: sids 3, 6 and
        // 9 get null.
        if (sid % 3)
            j.metin("custom_sid", "");
        else
            j.bos("custom_sid");
        j.tamsayi("tv_archive", k.arsivGun ? 1 : 0);
        j.metin("direct_source", "");
        // The archive length is text when there is an archive, and the integer 0 when there is
        // none.
        if (k.arsivGun)
            j.metin("tv_archive_duration", sayi(k.arsivGun));
        else
            j.tamsayi("tv_archive_duration", 0);
        j.bitir();
    }
    j.bitir();
    return std::move(j).sonuc();
}

QByteArray Yanitlar::filmler(Bozma bozma) const
{
    JsonYazici j(bozma, qsizetype(_k.ayar().film) * 400);
    j.liste();
    // Ids run from 1 to the film setting, each expected to exist in the catalogue.
    for (int id = 1; id <= _k.ayar().film; ++id) {
        const Film f = *_k.film(id);
        j.nesne();
        j.tamsayi("num", id);
        j.metin("name", f.ad);
        j.metin("stream_type", "movie");
        j.tamsayi("stream_id", id);
        j.metin("stream_icon", _resim("film", sayi(id)));
        puanYaz(j, "rating", f.puan);
        j.ondalik("rating_5based", bestekPuan(f.puan));
        j.metin("added", sayi(f.eklenme));
        j.metin("category_id", f.kategoriId);
        j.metin("container_extension", f.uzanti);
        j.metin("custom_sid", "");
        j.metin("direct_source", "");
        j.bitir();
    }
    j.bitir();
    return std::move(j).sonuc();
}

QByteArray Yanitlar::diziler(Bozma bozma) const
{
    JsonYazici j(bozma, qsizetype(_k.ayar().dizi) * 900);
    j.setUnicodeKacis(true);
    j.liste();
    for (int id = 1; id <= _k.ayar().dizi; ++id) {
        const Dizi d = *_k.dizi(id);
        const QByteArray sid = sayi(id);
        j.nesne();
        j.tamsayi("num", id);
        j.metin("name", d.ad);
        // stream_type is always null for series.
        j.bos("stream_type");
        j.tamsayi("series_id", id);
        j.metin("cover", _resim("dizi", sid));
        j.metin("plot", d.ozet);
        j.metin("cast", d.oyuncular);
        j.metin("director", d.yonetmen);
        j.metin("genre", d.turler);
        // Only the year comes from the series; the month and day are fixed.
        j.metin("releaseDate", sayi(d.yil) + "-09-15");
        j.metin("last_modified", sayi(d.degisme));
        puanYaz(j, "rating", d.puan);
        j.ondalik("rating_5based", bestekPuan(d.puan));
        // Every fifth series (5, 10, ...) has an empty string instead of a one-image list.
        if (id % 5 == 0) {
            j.metin("backdrop_path", "");
        } else {
            j.liste("backdrop_path");
            j.metin({}, _resim("arka", "d" + sid));
            j.bitir();
        }
        j.metin("youtube_trailer", "");
        j.metin("episode_run_time", sayi(d.bolumSuresiDk));
        j.metin("category_id", d.kategoriId);
        j.bitir();
    }
    j.bitir();
    return std::move(j).sonuc();
}

QByteArray Yanitlar::filmBilgi(QByteArrayView id, Bozma bozma) const
{
    JsonYazici j(bozma);
    j.setUnicodeKacis(true);
    const auto f = _k.film(QByteArray(id.data(), id.size()).toInt());
    // When the catalogue has no film for the id, the answer is {"info":[]}. Text that is not a
    // number is looked up as 0.
    if (!f) {
        // What real servers send for an unknown film.
        j.nesne();
        j.liste("info");
        j.bitir();
        j.bitir();
        return std::move(j).sonuc();
    }
    const QByteArray sid = sayi(f->id);
    const QByteArray poster = _resim("film", sid);
    // Month and day come from the id. Id 23 gives month 23 % 9 + 1 = 6 and day "1" followed by 23
    // % 10, so YEAR-06-13. Months stay within 01..09 and days within 10..19.
    const QByteArray tarih = sayi(f->yil) + "-0" + sayi(f->id % 9 + 1) + "-1" + sayi(f->id % 10);
    j.nesne();
    j.nesne("info");
    j.tamsayi("tmdb_id", 100000 + f->id);
    // name and o_name are trimmed here, while movie_data keeps the name as stored.
    j.metin("name", f->ad.trimmed());
    j.metin("o_name", f->ad.trimmed());
    j.metin("cover_big", poster);
    j.metin("movie_image", poster);
    j.metin("releasedate", tarih);
    j.tamsayi("episode_run_time", f->sureSn / 60);
    j.metin("youtube_trailer", "");
    j.metin("director", f->yonetmen);
    j.metin("actors", f->oyuncular);
    j.metin("cast", f->oyuncular);
    j.metin("description", f->ozet);
    j.metin("plot", f->ozet);
    j.metin("age", "");
    j.metin("country", f->id % 2 ? "Türkiye" : "United States");
    j.metin("genre", f->turler);
    j.liste("backdrop_path");
    j.metin({}, _resim("arka", "f" + sid));
    j.bitir();
    // Durations come as seconds (number or text) with h:mm:ss, or only as h:mm:ss or plain minutes.
    if (f->id % 6 == 5) {
        j.metin("duration", f->id % 12 == 11 ? sayi(f->sureSn / 60) : sureMetni(f->sureSn));
    } else {
        if (f->id % 4 == 0)
            j.metin("duration_secs", sayi(f->sureSn));
        else
            j.tamsayi("duration_secs", f->sureSn);
        j.metin("duration", sureMetni(f->sureSn));
    }
    // The bitrate depends on the id and falls within 2400..3399.
    j.tamsayi("bitrate", 2400 + f->id % 1000);
    puanYaz(j, "rating", f->puan);
    j.liste("subtitles");
    j.bitir();
    j.bitir();
    j.nesne("movie_data");
    j.tamsayi("stream_id", f->id);
    j.metin("name", f->ad);
    j.metin("added", sayi(f->eklenme));
    j.metin("category_id", f->kategoriId);
    j.metin("container_extension", f->uzanti);
    j.metin("custom_sid", "");
    j.metin("direct_source", "");
    j.bitir();
    j.bitir();
    return std::move(j).sonuc();
}

QByteArray Yanitlar::diziBilgi(QByteArrayView id, Bozma bozma) const
{
    JsonYazici j(bozma);
    j.setUnicodeKacis(true);
    const auto d = _k.dizi(QByteArray(id.data(), id.size()).toInt());
    if (!d) {
        // What real servers send for an unknown series: no episodes, an info of nulls.
        j.nesne();
        j.liste("seasons");
        j.bitir();
        j.nesne("info");
        for (const char *alan : {"name", "title", "year", "cover", "plot", "cast", "director", "genre", "release_date",
                                 "releaseDate", "last_modified"})
            j.bos(alan);
        j.metin("rating", "0");
        j.tamsayi("rating_5based", 0);
        for (const char *alan : {"backdrop_path", "youtube_trailer", "episode_run_time"})
            j.bos(alan);
        j.metin("category_id", "");
        j.bos("category_ids");
        j.bitir();
        j.bitir();
        return std::move(j).sonuc();
    }
    const QByteArray sid = sayi(d->id);
    const QByteArray kapak = _resim("dizi", sid);
    const QByteArray tarih = sayi(d->yil) + "-09-15";
    j.nesne();
    j.liste("seasons");
    // Seasons run from ilkSezon through sonSezon(). Season 0 is named Specials; season s airs in
    // yil + s - 1, and season 0 in yil itself.
    for (int s = d->ilkSezon; s <= d->sonSezon(); ++s) {
        j.nesne();
        j.metin("air_date", sayi(d->yil + std::max(s - 1, 0)) + "-09-15");
        j.tamsayi("episode_count", d->bolumSayisi(s));
        // Season ids stay distinct within a series while s is below 100: series 7, season 2 has id
        // 702.
        j.tamsayi("id", qint64(d->id) * 100 + s);
        j.metin("name", s == 0 ? QByteArray("Specials") : "Sezon " + sayi(s));
        j.metin("overview", "");
        j.tamsayi("season_number", s);
        j.metin("cover", kapak);
        j.metin("cover_big", kapak);
        j.bitir();
    }
    j.bitir();
    j.nesne("info");
    j.metin("name", d->ad);
    j.metin("cover", kapak);
    j.metin("plot", d->ozet);
    j.metin("cast", d->oyuncular);
    j.metin("director", d->yonetmen);
    j.metin("genre", d->turler);
    j.metin("releaseDate", tarih);
    j.metin("last_modified", sayi(d->degisme));
    puanYaz(j, "rating", d->puan);
    j.ondalik("rating_5based", bestekPuan(d->puan));
    j.liste("backdrop_path");
    j.metin({}, _resim("arka", "d" + sid));
    j.bitir();
    j.metin("youtube_trailer", "");
    j.metin("episode_run_time", sayi(d->bolumSuresiDk));
    j.metin("category_id", d->kategoriId);
    j.bitir();
    // Seasons keyed 0..n are a PHP array, which json_encode writes as a list of season lists.
    const bool listeListesi = d->ilkSezon == 0;
    // Otherwise episodes is an object keyed by season number, as {"1":[...],"2":[...]}.
    if (listeListesi)
        j.liste("episodes");
    else
        j.nesne("episodes");
    for (int s = d->ilkSezon; s <= d->sonSezon(); ++s) {
        // In list form the key is empty, as for other values inside a list; in object form it is
        // the season number.
        j.liste(listeListesi ? QByteArray() : sayi(s));
        for (const Bolum &b : _k.bolumler(*d, s)) {
            j.nesne();
            j.metin("id", b.id);
            // Some servers send the episode number as a text, some as a number.
            if (d->id % 2)
                j.metin("episode_num", sayi(b.no));
            else
                j.tamsayi("episode_num", b.no);
            j.metin("title", b.ad);
            j.metin("container_extension", b.uzanti);
            j.nesne("info");
            j.metin("release_date", tarih);
            j.metin("plot", b.ozet);
            j.tamsayi("duration_secs", b.sureSn);
            j.metin("duration", sureMetni(b.sureSn));
            j.metin("movie_image", _resim("bolum", b.id));
            j.tamsayi("bitrate", 1800);
            j.metin("rating", "");
            j.metin("season", sayi(s));
            j.bitir();
            j.metin("custom_sid", "");
            // Each episode's added time is the series' last change time.
            j.metin("added", sayi(d->degisme));
            j.tamsayi("season", s);
            j.metin("direct_source", "");
            j.bitir();
        }
        j.bitir();
    }
    j.bitir();
    j.bitir();
    return std::move(j).sonuc();
}

QByteArray Yanitlar::kisaEpg(QByteArrayView sid, int limit, Bozma bozma) const
{
    // The short guide keeps only programmes still running or yet to come, at most limit of them.
    return _epg(sid, limit, false, bozma);
}

QByteArray Yanitlar::epgTablosu(QByteArrayView sid, Bozma bozma) const
{
    return _epg(sid, 0, true, bozma);
}

// One listing builder for both guides. tablo keeps past programmes and adds now_playing and
// has_archive; the short form adds stream_id and stops writing at limit. An unknown sid gives
// {"epg_listings":[]}.
QByteArray Yanitlar::_epg(QByteArrayView sid, int limit, bool tablo, Bozma bozma) const
{
    JsonYazici j(bozma);
    j.nesne();
    j.liste("epg_listings");
    const auto kanal = _k.kanal(QByteArray(sid.data(), sid.size()).toInt());
    if (kanal) {
        const qint64 simdi = QDateTime::currentSecsSinceEpoch();
        const QTimeZone &bolge = _k.ayar().bolge;
        // Days are taken in the catalogue's zone, so "today" follows that zone's clock, not the
        // host's.
        const QDate bugun = QDateTime::fromSecsSinceEpoch(simdi, bolge).date();
        // Counts written entries, checked against the short guide's limit.
        int yazilan = 0;
        // Some channels list today before yesterday, as servers that import the guide day by day do.
        QList<int> gunler = tablo && kanal->sid % 4 == 2 ? QList{0, -1, 1} : QList{-1, 0, 1};
        // The full table of an archived channel covers its archive's days too.
        if (tablo)
            for (int gun = 2; gun <= kanal->arsivGun; ++gun)
                gunler.prepend(-gun);
        // Programmes that ended inside the archive's window can be played again.
        const qint64 arsivBasi = simdi - qint64(kanal->arsivGun) * gunSn;
        // Day offsets from today are normally -1, 0, 1; the full table of a sid with sid % 4 == 2
        // takes 0, -1, 1. Archive days are prepended from 2 upward, so arsivGun 3 gives -3, -2,
        // -1, 0, 1. Programmes are written day by day in that order.
        for (int gun : std::as_const(gunler)) {
            for (const Program &p : _k.programlar(*kanal, bugun.addDays(gun))) {
                // In the short guide, a programme is skipped once it has ended (bit <= now) or
                // once limit entries are written, and a limit of 0 writes none. The loop still
                // runs to the end but adds nothing more.
                if (!tablo && (p.bit <= simdi || yazilan >= limit))
                    continue;
                ++yazilan;
                j.nesne();
                j.metin("id", sayi(p.id));
                j.metin("epg_id", sayi(kanal->sid));
                // Title and description go out base64-encoded.
                j.metin("title", p.ad.toBase64());
                j.metin("lang", "tr");
                j.metin("start", tarihMetni(p.bas, bolge));
                j.metin("end", tarihMetni(p.bit, bolge));
                j.metin("description", p.aciklama.toBase64());
                j.metin("channel_id", kanal->epgId);
                j.metin("start_timestamp", sayi(p.bas));
                j.metin("stop_timestamp", sayi(p.bit));
                if (tablo) {
                    j.tamsayi("now_playing", p.bas <= simdi && simdi < p.bit ? 1 : 0);
                    // has_archive needs an archive, a start within arsivGun days of now, and an
                    // end already past. For example, with 2 archive days, a programme that started
                    // 3 days ago gets 0.
                    j.tamsayi("has_archive", kanal->arsivGun > 0 && p.bas >= arsivBasi && p.bit <= simdi ? 1 : 0);
                } else {
                    j.metin("stream_id", sayi(kanal->sid));
                }
                j.bitir();
            }
        }
    }
    j.bitir();
    j.bitir();
    return std::move(j).sonuc();
}

#include "json_cevir.h"

#include "dil.h"
#include "icerik_hatasi.h"
#include "json_yardim.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTimeZone>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace Cevir {

using simdjson::dom::element_type;

SureMetinleri SureMetinleri::simdiki()
{
    SureMetinleri m;
    m.dk = dil(m.dk);
    m.saDk = dil(m.saDk);
    return m;
}

simdjson::dom::parser &isParcacigiAyristirici()
{
    thread_local simdjson::dom::parser ayristirici;
    return ayristirici;
}

// Number tokens outside the 64-bit integer and double ranges, written as texts instead
// (12345678901234567890123 → "12345678901234567890123"); the rest of the body is kept byte for byte.
// Empty when there is none.
static QByteArray sigmayanSayilariMetinYap(std::string_view govde)
{
    const auto sigmaz = [](std::string_view sayi) {
        const bool kesirli = sayi.find_first_of(".eE") != std::string_view::npos;
        if (!kesirli) {
            const char *son = sayi.data() + sayi.size();
            if (sayi.starts_with('-')) {
                qint64 n = 0;
                return std::from_chars(sayi.data(), son, n).ec == std::errc::result_out_of_range;
            }
            quint64 n = 0;
            return std::from_chars(sayi.data(), son, n).ec == std::errc::result_out_of_range;
        }
        // Too small a fraction reads as 0 (as the parser does); only too large a one is text.
        const std::string yazi(sayi);
        return std::isinf(std::strtod(yazi.c_str(), nullptr));
    };
    QByteArray sonuc;
    size_t kopyalanan = 0;
    bool metinde = false;
    for (size_t i = 0; i < govde.size(); ++i) {
        const char c = govde[i];
        if (metinde) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                metinde = false;
            continue;
        }
        if (c == '"') {
            metinde = true;
            continue;
        }
        if (c != '-' && (c < '0' || c > '9'))
            continue;
        size_t son = i + 1;
        while (son < govde.size() && std::string_view("0123456789+-.eE").find(govde[son]) != std::string_view::npos)
            ++son;
        const std::string_view sayi = govde.substr(i, son - i);
        if (sigmaz(sayi)) {
            sonuc.append(govde.data() + kopyalanan, qsizetype(i - kopyalanan));
            sonuc.append('"').append(sayi.data(), qsizetype(sayi.size())).append('"');
            kopyalanan = son;
        }
        i = son - 1;
    }
    if (kopyalanan == 0)
        return {};
    sonuc.append(govde.data() + kopyalanan, qsizetype(govde.size() - kopyalanan));
    return sonuc;
}

Eleman ayristir(simdjson::dom::parser &ayristirici, const QByteArray &govde)
{
    std::string_view metin = JsonYardim::bomsuz(std::string_view(govde.constData(), size_t(govde.size())));
    // A body read with the parser's padding behind it is parsed in place.
    // (data_ptr() is only offered non-const; it neither detaches nor changes anything.)
    const bool payVar =
        const_cast<QByteArray &>(govde).data_ptr().freeSpaceAtEnd() >= qsizetype(simdjson::SIMDJSON_PADDING);
    auto sonuc = ayristirici.parse(metin.data(), metin.size(), !payVar);
    QByteArray duzeltilmis;
    if (sonuc.error() == simdjson::UTF8_ERROR) {
        // Replace malformed sequences, then parse the valid text.
        duzeltilmis = QString::fromUtf8(metin.data(), qsizetype(metin.size())).toUtf8();
        metin = std::string_view(duzeltilmis.constData(), size_t(duzeltilmis.size()));
        sonuc = ayristirici.parse(metin.data(), metin.size());
    }
    if (sonuc.error() == simdjson::NUMBER_ERROR) {
        // One number too large for any member, even one nobody reads (such as "added"), would
        // otherwise fail the whole list: such numbers are read as their text.
        const QByteArray sayilarMetin = sigmayanSayilariMetinYap(metin);
        if (!sayilarMetin.isEmpty()) {
            duzeltilmis = sayilarMetin;
            sonuc = ayristirici.parse(duzeltilmis.constData(), size_t(duzeltilmis.size()));
        }
    }
    if (sonuc.error() != simdjson::SUCCESS)
        throw IcerikHatasi(IcerikHatasi::Tur::Bozuk, QStringLiteral("Sunucunun yanıtı okunamadı ({0})"),
                           {QString::fromUtf8(simdjson::error_message(sonuc.error()))});
    return sonuc.value_unsafe();
}

static QString metinOlarak(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

static QString kesirli(double d)
{
    char tampon[64];
    const auto [son, hata] = std::to_chars(tampon, tampon + sizeof tampon, d);
    if (hata != std::errc())
        return QString::number(d, 'g', 17);
    std::string_view s(tampon, size_t(son - tampon));
    QString yazi = metinOlarak(s);
    if (std::isfinite(d) && s.find_first_of(".e") == std::string_view::npos)
        yazi += QStringLiteral(".0");
    return yazi;
}

QString metin(Eleman deger)
{
    switch (deger.type()) {
    case element_type::STRING:
        return metinOlarak(deger.get_string().value_unsafe());
    case element_type::INT64:
        return QString::number(deger.get_int64().value_unsafe());
    case element_type::UINT64:
        return QString::number(deger.get_uint64().value_unsafe());
    case element_type::DOUBLE:
        return kesirli(deger.get_double().value_unsafe());
    case element_type::BOOL:
        return deger.get_bool().value_unsafe() ? QStringLiteral("true") : QStringLiteral("false");
    case element_type::NULL_VALUE:
        return {};
    case element_type::ARRAY:
    case element_type::OBJECT:
        // Rare in practice; minified JSON text of the value.
        return QString::fromStdString(simdjson::minify(deger));
    }
    return {};
}

QString metin(const QVariant &deger)
{
    if (!deger.isValid() || deger.isNull())
        return {};
    switch (deger.typeId()) {
    case QMetaType::Bool:
        return deger.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Double:
        return kesirli(deger.toDouble());
    default:
        return deger.toString();
    }
}

// By value: iterating over value_unsafe() of a temporary result would dangle.
static simdjson::dom::array dizi(Eleman e)
{
    return e.get_array().value_unsafe();
}

static Nesne nesne(Eleman e)
{
    return e.get_object().value_unsafe();
}

static bool bul(Nesne nesne, std::string_view anahtar, Eleman &deger)
{
    auto s = nesne.at_key(anahtar);
    if (s.error())
        return false;
    deger = s.value_unsafe();
    return true;
}

QString metin(Nesne nesne, std::string_view anahtar)
{
    Eleman e;
    return bul(nesne, anahtar, e) ? metin(e) : QString();
}

static bool doluMu(Nesne nesne, std::string_view anahtar, Eleman &deger)
{
    return bul(nesne, anahtar, deger) && !deger.is_null();
}

QString ilkMetin(Nesne nesne, std::initializer_list<std::string_view> anahtarlar)
{
    Eleman e;
    for (std::string_view a : anahtarlar)
        if (doluMu(nesne, a, e))
            return metin(e);
    return {};
}

// An empty object (a default-made dom::object refers to no document and must not be read).
static Nesne bosNesne()
{
    static simdjson::dom::parser ayristirici;
    static const Nesne bos = ayristirici.parse(std::string_view("{}")).get_object().value_unsafe();
    return bos;
}

// The member as an object, or an empty object.
static Nesne altNesne(Nesne nesne, std::string_view anahtar)
{
    Eleman e;
    if (bul(nesne, anahtar, e) && e.is_object())
        return e.get_object().value_unsafe();
    return bosNesne();
}

QString puan(const QString &deger)
{
    bool tamam = false;
    const double sayi = deger.trimmed().toDouble(&tamam);
    if (!tamam || !std::isfinite(sayi) || sayi <= 0)
        return {};
    if (sayi == std::floor(sayi))
        return QString::number(sayi, 'f', 0);
    // Half rounds away from zero (7.25 → 7.3).
    return QString::number(std::round(sayi * 10.0) / 10.0, 'f', 1);
}

qint64 tamsayi(const QString &metin, qint64 varsayilan)
{
    bool tamam = false;
    const qint64 n = metin.trimmed().toLongLong(&tamam, 10);
    return tamam ? n : varsayilan;
}

static QString doldur(QString kalip, std::initializer_list<qint64> degerler)
{
    int i = 0;
    for (qint64 d : degerler)
        kalip.replace(QLatin1Char('{') + QString::number(i++) + QLatin1Char('}'), QString::number(d));
    return kalip;
}

QString sure(const QString &saniye, const QString &sureMetni, const SureMetinleri &m)
{
    const qint64 s = tamsayi(saniye, 0);
    if (s > 0) {
        const qint64 sa = s / 3600, dk = (s % 3600) / 60;
        return sa == 0 ? doldur(m.dk, {dk}) : doldur(m.saDk, {sa, dk});
    }
    static const QRegularExpression saat(QStringLiteral("^[0-9]{1,2}:[0-9]{2}:[0-9]{2}$"));
    static const QRegularExpression rakam(QStringLiteral("^[0-9]+$"));
    if (saat.match(sureMetni).hasMatch()) {
        const QStringList p = sureMetni.split(QLatin1Char(':'));
        const qint64 sa = p[0].toLongLong(), dk = p[1].toLongLong();
        return sa > 0 ? doldur(m.saDk, {sa, dk}) : doldur(m.dk, {dk});
    }
    if (rakam.match(sureMetni).hasMatch())
        return QString(m.dk).replace(QStringLiteral("{0}"), sureMetni);
    return sureMetni;
}

QString yil(const QString &metin)
{
    static const QRegularExpression desen(QStringLiteral("(19|20)[0-9]{2}"));
    const auto eslesme = desen.match(metin);
    return eslesme.hasMatch() ? eslesme.captured(0) : QString();
}

Bilgi bilgi(Nesne b, const QString &uzanti, const SureMetinleri &m)
{
    Bilgi s;
    s.ozet = ilkMetin(b, {"plot", "description"}).trimmed();
    s.oyuncular = ilkMetin(b, {"cast", "actors"}).trimmed();
    s.yonetmen = metin(b, "director").trimmed();
    s.turler = metin(b, "genre").trimmed();
    s.yil = yil(ilkMetin(b, {"releasedate", "releaseDate", "release_date", "year"}));
    s.sure = sure(metin(b, "duration_secs"), ilkMetin(b, {"duration", "episode_run_time"}), m);
    s.puan = puan(metin(b, "rating"));
    s.resim = ilkMetin(b, {"movie_image", "cover_big", "cover"});
    Eleman arka;
    if (bul(b, "backdrop_path", arka) && arka.is_array()) {
        auto liste = arka.get_array().value_unsafe();
        if (liste.size() > 0)
            s.arkaPlan = metin(liste.at(0).value_unsafe());
    } else if (bul(b, "backdrop_path", arka)) {
        s.arkaPlan = metin(arka);
    }
    s.uzanti = uzanti;
    return s;
}

QVariant deger(Eleman e)
{
    switch (e.type()) {
    case element_type::STRING:
        return metinOlarak(e.get_string().value_unsafe());
    case element_type::INT64:
        return qlonglong(e.get_int64().value_unsafe());
    case element_type::UINT64:
        return qulonglong(e.get_uint64().value_unsafe());
    case element_type::DOUBLE:
        return e.get_double().value_unsafe();
    case element_type::BOOL:
        return e.get_bool().value_unsafe();
    case element_type::NULL_VALUE:
        return {};
    case element_type::ARRAY: {
        QVariantList l;
        for (Eleman x : dizi(e))
            l.append(deger(x));
        return l;
    }
    case element_type::OBJECT:
        QVariantMap m;
        for (auto [k, v] : nesne(e)) {
            const QString ad = metinOlarak(k);
            if (!m.contains(ad))
                m.insert(ad, deger(v));
        }
        return m;
    }
    return {};
}

QVariantMap hesap(Eleman cevap)
{
    if (!cevap.is_object())
        return {};
    Eleman e;
    if (!bul(cevap.get_object().value_unsafe(), "user_info", e) || !e.is_object())
        return {};
    return deger(e).toMap();
}

// Calls `f` for every object element of a list answer; anything else gives nothing.
template <typename F>
static void herNesne(Eleman cevap, F &&f)
{
    if (!cevap.is_array())
        return;
    for (Eleman x : dizi(cevap))
        if (x.is_object())
            f(x.get_object().value_unsafe());
}

template <typename T>
static QList<T> liste(Eleman cevap, T (*kayit)(Nesne))
{
    QList<T> l;
    if (cevap.is_array())
        l.reserve(qsizetype(cevap.get_array().value_unsafe().size()));
    herNesne(cevap, [&](Nesne n) { l.append(kayit(n)); });
    l.squeeze();
    return l;
}

QList<Kategori> kategoriler(Eleman cevap)
{
    return liste<Kategori>(cevap, [](Nesne n) { return Kategori{metin(n, "category_id"), metin(n, "category_name")}; });
}

namespace {

// The text of a member as UTF-8, without making a QString: a view into the parsed document for
// texts, a small local buffer for numbers. Valid while the document and this object live.
class Bayt
{
public:
    Bayt(Nesne n, std::string_view anahtar)
    {
        Eleman e;
        if (bul(n, anahtar, e))
            kur(e);
    }
    explicit Bayt(Eleman e) { kur(e); }
    Bayt(const Bayt &) = delete;
    Bayt &operator=(const Bayt &) = delete;

    QByteArrayView v() const { return QByteArrayView(_sv.data(), qsizetype(_sv.size())); }
    bool bos() const { return _sv.empty(); }

private:
    void kur(Eleman e)
    {
        switch (e.type()) {
        case element_type::STRING:
            _sv = e.get_string().value_unsafe();
            return;
        case element_type::INT64:
            sayi(e.get_int64().value_unsafe());
            return;
        case element_type::UINT64:
            sayi(e.get_uint64().value_unsafe());
            return;
        case element_type::NULL_VALUE:
            return;
        default:
            _uzun = metin(e).toStdString();
            _sv = _uzun;
        }
    }
    template <typename T>
    void sayi(T n)
    {
        const auto son = std::to_chars(_tampon, _tampon + sizeof _tampon, n).ptr;
        _sv = std::string_view(_tampon, size_t(son - _tampon));
    }

    std::string_view _sv;
    char _tampon[24];
    std::string _uzun;
};

// Trimmed like QString::trimmed(); plain ASCII ends take the quick path.
QByteArrayView kirp(QByteArrayView v, QByteArray &tutucu)
{
    v = v.trimmed(); // ASCII white space
    if (v.isEmpty() || (uchar(v.front()) < 0x80 && uchar(v.back()) < 0x80))
        return v;
    tutucu = QString::fromUtf8(v).trimmed().toUtf8();
    return tutucu;
}

QByteArray puanBayt(QByteArrayView v)
{
    if (v.isEmpty())
        return {};
    return puan(QString::fromUtf8(v)).toUtf8();
}

qint64 tamsayiBayt(QByteArrayView v, qint64 varsayilan)
{
    bool tamam = false;
    const qint64 n = v.trimmed().toLongLong(&tamam, 10);
    return tamam ? n : varsayilan;
}

} // namespace

static Kanal kanal(Nesne n)
{
    QByteArray adTutucu;
    const Bayt sid(n, "stream_id"), ad(n, "name"), logo(n, "stream_icon"), kategori(n, "category_id"),
        epg(n, "epg_channel_id"), tur(n, "stream_type"), arsiv(n, "tv_archive"), arsivSuresi(n, "tv_archive_duration");
    // Archived when tv_archive is 1 and the days (a number or a text holding one) are above 0.
    const qint64 gunSayisi = tamsayiBayt(arsiv.v(), 0) == 1 ? tamsayiBayt(arsivSuresi.v(), 0) : 0;
    const int gun = int(std::clamp<qint64>(gunSayisi, 0, Kanal::enFazlaArsivGunu));
    return Kanal::utf8(sid.v(), kirp(ad.v(), adTutucu), logo.v(), kategori.v(), epg.v(), tur.v() == "radio_streams", gun);
}

static Afis film(Nesne n)
{
    QByteArray adTutucu;
    const Bayt id(n, "stream_id"), ad(n, "name"), resim(n, "stream_icon"), puan(n, "rating"), eklenme(n, "added"),
        kategori(n, "category_id"), uzanti(n, "container_extension");
    return Afis::utf8(id.v(), kirp(ad.v(), adTutucu), resim.v(), puanBayt(puan.v()), tamsayiBayt(eklenme.v(), 0),
                      kategori.v(), uzanti.v(), false);
}

static Afis diziKaydi(Nesne n)
{
    QByteArray adTutucu;
    const Bayt id(n, "series_id"), ad(n, "name"), resim(n, "cover"), puan(n, "rating"), eklenme(n, "last_modified"),
        kategori(n, "category_id");
    return Afis::utf8(id.v(), kirp(ad.v(), adTutucu), resim.v(), puanBayt(puan.v()), tamsayiBayt(eklenme.v(), 0),
                      kategori.v(), {}, true);
}

// A film or series of the newest list: the name untrimmed, "added" or else "last_modified".
static Afis yeniAfis(Nesne n, bool dizi)
{
    Eleman ek;
    const bool eklenmeVar = doluMu(n, "added", ek);
    const Bayt id(n, dizi ? "series_id" : "stream_id"), ad(n, "name"), resim(n, dizi ? "cover" : "stream_icon"),
        puan(n, "rating"), eklenme(n, eklenmeVar ? std::string_view("added") : std::string_view("last_modified")),
        kategori(n, "category_id"), uzanti(n, "container_extension");
    return Afis::utf8(id.v(), ad.v(), resim.v(), puanBayt(puan.v()), tamsayiBayt(eklenme.v(), 0), kategori.v(), uzanti.v(),
                      dizi);
}

// Newest first (equal ages keep their order), the first 20.
static void enYeniler(QList<Afis> &l)
{
    std::stable_sort(l.begin(), l.end(), [](const Afis &a, const Afis &b) { return a.eklenme() > b.eklenme(); });
    if (l.size() > 20)
        l.resize(20);
}

QList<Kanal> kanallar(Eleman cevap)
{
    return liste<Kanal>(cevap, &kanal);
}

QList<Afis> filmler(Eleman cevap)
{
    return liste<Afis>(cevap, &film);
}

QList<Afis> diziler(Eleman cevap)
{
    return liste<Afis>(cevap, &diziKaydi);
}

QList<Afis> sonAfisler(Eleman cevap, bool dizi)
{
    QList<Afis> l;
    herNesne(cevap, [&](Nesne n) { l.append(yeniAfis(n, dizi)); });
    enYeniler(l);
    return l;
}

Bilgi filmBilgi(Eleman cevap, const SureMetinleri &m)
{
    if (!cevap.is_object())
        return {};
    const Nesne n = cevap.get_object().value_unsafe();
    return bilgi(altNesne(n, "info"), metin(altNesne(n, "movie_data"), "container_extension"), m);
}

DiziBilgi diziBilgi(Eleman cevap, const SureMetinleri &m)
{
    if (!cevap.is_object())
        return {};
    const Nesne n = cevap.get_object().value_unsafe();

    std::vector<Eleman> ogeler;
    Eleman bolumler;
    if (bul(n, "episodes", bolumler)) {
        if (bolumler.is_object()) {
            for (auto [k, v] : nesne(bolumler))
                if (v.is_array())
                    for (Eleman x : dizi(v))
                        ogeler.push_back(x);
        } else if (bolumler.is_array()) {
            for (Eleman x : dizi(bolumler)) {
                if (x.is_array()) {
                    for (Eleman y : dizi(x))
                        ogeler.push_back(y);
                } else {
                    ogeler.push_back(x);
                }
            }
        }
    }

    DiziBilgi d;
    for (Eleman x : ogeler) {
        if (!x.is_object())
            continue;
        const Nesne o = x.get_object().value_unsafe();
        const Nesne bilgiNesnesi = altNesne(o, "info");
        Bolum b;
        b.id = metin(o, "id");
        const qint64 sezon = tamsayi(metin(o, "season"), 1);
        const qint64 no = tamsayi(metin(o, "episode_num"), 0);
        b.sezon = sezon >= INT_MIN && sezon <= INT_MAX ? int(sezon) : 1;
        b.no = no >= INT_MIN && no <= INT_MAX ? int(no) : 0;
        b.ad = metin(o, "title").trimmed();
        b.uzanti = metin(o, "container_extension");
        b.sure = sure(metin(bilgiNesnesi, "duration_secs"), metin(bilgiNesnesi, "duration"), m);
        b.ozet = metin(bilgiNesnesi, "plot").trimmed();
        b.resim = metin(bilgiNesnesi, "movie_image");
        d.sezonlar[b.sezon].append(std::move(b));
    }
    for (QList<Bolum> &sezon : d.sezonlar)
        std::stable_sort(sezon.begin(), sezon.end(), [](const Bolum &a, const Bolum &b) { return a.no < b.no; });
    d.bilgi = bilgi(altNesne(n, "info"), QString(), m);
    return d;
}

// Padded standard Base64: a length that is a multiple of 4, only A-Z a-z 0-9 + /, and "=" only as
// one or two padding characters at the end.
static bool base64Mu(QStringView yazi)
{
    if (yazi.isEmpty() || yazi.size() % 4 != 0)
        return false;
    qsizetype son = yazi.size();
    for (int dolgu = 0; dolgu < 2 && yazi.at(son - 1) == QLatin1Char('='); ++dolgu)
        --son;
    for (qsizetype i = 0; i < son; ++i) {
        const char16_t c = yazi.at(i).unicode();
        const bool harf = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
        if (!harf && c != u'+' && c != u'/')
            return false;
    }
    return true;
}

QString coz(const QString &yazi)
{
    // Plain titles ("Sinema", "Haber 24") are often made of Base64's letters too: only a text that
    // is Base64 to the letter, and decodes to UTF-8 text without control characters, is taken as
    // encoded.
    if (!base64Mu(yazi))
        return yazi;
    const QByteArray baytlar = QByteArray::fromBase64(yazi.toLatin1());
    QStringDecoder cozucu(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString cozulmus = cozucu(baytlar);
    if (cozucu.hasError())
        return yazi;
    for (const QChar c : cozulmus) {
        if (c.category() == QChar::Other_Control && c != QLatin1Char('\t') && c != QLatin1Char('\n'))
            return yazi;
    }
    return cozulmus;
}

QDateTime zaman(const QString &damga, const QString &tarih, const QDateTime &simdi)
{
    bool tamam = false;
    const qint64 saniye = damga.trimmed().toLongLong(&tamam);
    if (tamam)
        return QDateTime::fromSecsSinceEpoch(saniye).toLocalTime();
    QString t = tarih.trimmed();
    // "2024-05-01 20:00:00" is common; ISO wants a 'T' between date and time.
    if (t.size() > 10 && t.at(10) == QLatin1Char(' '))
        t[10] = QLatin1Char('T');
    QDateTime d = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (d.isValid())
        return d.timeSpec() == Qt::LocalTime ? d : d.toLocalTime();
    return simdi;
}

QList<Program> epg(Eleman cevap, const QDateTime &simdi)
{
    QList<Program> l;
    if (!cevap.is_object())
        return l;
    Eleman girdiler;
    if (!bul(cevap.get_object().value_unsafe(), "epg_listings", girdiler))
        return l;
    herNesne(girdiler, [&](Nesne n) {
        Program p;
        p.ad = coz(metin(n, "title"));
        p.aciklama = coz(metin(n, "description"));
        p.bas = zaman(metin(n, "start_timestamp"), metin(n, "start"), simdi);
        p.bit = zaman(metin(n, "stop_timestamp"), metin(n, "end"), simdi);
        if (const QString a = metin(n, "has_archive").trimmed(); a == u"1" || a == u"0")
            p.arsiv = a == u"1" ? 1 : 0;
        l.append(std::move(p));
    });
    return l;
}

// Reading a list a slice at a time. The text is cut between elements without parsing it (strings
// skipped, escapes included, brackets counted); each slice, put between brackets, is then parsed
// alone, and simdjson checks everything the cut did not. The slices of a list that is JSON all
// read; joined by their commas they are the list again. Whatever does not read alone, and a root
// that is not a list, is read whole, so odd bodies fail or convert exactly as before.
namespace {

bool bosluk(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool hepBosluk(std::string_view s)
{
    return std::all_of(s.begin(), s.end(), bosluk);
}

// The end of a slice starting at `i` (just inside the list or just after one of its commas): the
// first ',' of the list's own level from `i + enAz` on, or the ']' that closes the list, whichever
// comes first. npos when the text ends first or a '}' closes the list.
size_t dilimSonu(std::string_view s, size_t i, size_t enAz)
{
    const size_t hedef = i + enAz;
    size_t derinlik = 0;
    for (; i < s.size(); ++i) {
        switch (s[i]) {
        case '"': {
            // To the quote that ends the string: the first one not escaped by an odd run of backslashes.
            const size_t bas = i + 1;
            for (size_t j = bas;; j = i + 1) {
                const void *tirnak = std::memchr(s.data() + j, '"', s.size() - j);
                if (!tirnak)
                    return std::string_view::npos;
                i = size_t(static_cast<const char *>(tirnak) - s.data());
                size_t ters = i;
                while (ters > bas && s[ters - 1] == '\\')
                    --ters;
                if ((i - ters) % 2 == 0)
                    break;
            }
            break;
        }
        case '[':
        case '{':
            ++derinlik;
            break;
        case ']':
            if (derinlik == 0)
                return i;
            --derinlik;
            break;
        case '}':
            if (derinlik == 0)
                return std::string_view::npos;
            --derinlik;
            break;
        case ',':
            if (derinlik == 0 && i >= hedef)
                return i;
            break;
        default:
            break;
        }
    }
    return std::string_view::npos;
}

Q_LOGGING_CATEGORY(lcDilim, "velmora.content.slices", QtInfoMsg)

// Calls `dilim` with the root of each slice (an array of whole elements of the list, in order) and
// the share of the body read up to its end. False when the body is to be read whole instead.
template <typename F>
bool dilimDilimOku(const QByteArray &govde, qsizetype dilimBayt, F &&dilim)
{
    const std::string_view s = JsonYardim::bomsuz(std::string_view(govde.constData(), size_t(govde.size())));
    size_t i = 0;
    while (i < s.size() && bosluk(s[i]))
        ++i;
    if (i == s.size() || s[i] != '[')
        return false;
    ++i;
    const auto butunOkunacak = [&] {
        qCInfo(lcDilim) << "list answer read whole: it does not read in slices from byte" << i;
        return false;
    };
    simdjson::dom::parser ayristirici;
    QByteArray parca;
    for (bool ilk = true;; ilk = false) {
        const size_t son = dilimSonu(s, i, size_t(std::max<qsizetype>(dilimBayt, 1)));
        if (son == std::string_view::npos)
            return butunOkunacak();
        const std::string_view ic = s.substr(i, son - i);
        if (!ilk && hepBosluk(ic)) // a comma with nothing after it
            return butunOkunacak();
        // With the parser's padding behind it, so that the slice is parsed where it lies.
        parca.resize(0);
        parca.reserve(qsizetype(ic.size()) + 2 + qsizetype(simdjson::SIMDJSON_PADDING));
        parca.append('[').append(ic.data(), qsizetype(ic.size())).append(']');
        std::memset(parca.data() + parca.size(), 0, simdjson::SIMDJSON_PADDING);
        Eleman kok;
        try {
            kok = ayristir(ayristirici, parca);
        } catch (const IcerikHatasi &) {
            return butunOkunacak();
        }
        dilim(kok, double(son + 1) / double(s.size()));
        i = son + 1;
        if (s[son] == ']')
            return hepBosluk(s.substr(i)) || butunOkunacak();
    }
}

template <typename T>
QList<T> butunOku(const QByteArray &govde, QList<T> (*cevir)(Eleman))
{
    simdjson::dom::parser ayristirici;
    return cevir(ayristir(ayristirici, govde));
}

template <typename T>
QList<T> dilimlerle(const QByteArray &govde, qsizetype dilimBayt, T (*kayit)(Nesne), QList<T> (*butun)(Eleman))
{
    QList<T> l;
    const bool okundu = dilimDilimOku(govde, dilimBayt, [&](Eleman dilim, double okunan) {
        const auto ogeler = dilim.get_array().value_unsafe();
        if (l.capacity() == 0) {
            // The whole list's length as the first slice suggests it; never more than one record
            // per 64 bytes of text, should the first elements be much smaller than the rest.
            const double tahmin = std::min(double(ogeler.size()) / okunan * 1.05, double(govde.size()) / 64);
            l.reserve(qsizetype(tahmin) + 16);
        }
        for (Eleman x : ogeler)
            if (x.is_object())
                l.append(kayit(x.get_object().value_unsafe()));
    });
    if (!okundu)
        return butunOku(govde, butun);
    if (l.capacity() - l.size() > l.size() / 8)
        l.squeeze();
    return l;
}

} // namespace

QList<Kanal> Dilimli::kanallar(const QByteArray &govde, qsizetype dilim)
{
    return dilimlerle<Kanal>(govde, dilim, &kanal, &Cevir::kanallar);
}

QList<Afis> Dilimli::filmler(const QByteArray &govde, qsizetype dilim)
{
    return dilimlerle<Afis>(govde, dilim, &film, &Cevir::filmler);
}

QList<Afis> Dilimli::diziler(const QByteArray &govde, qsizetype dilim)
{
    return dilimlerle<Afis>(govde, dilim, &diziKaydi, &Cevir::diziler);
}

QList<Afis> Dilimli::sonAfisler(const QByteArray &govde, bool dizi, qsizetype dilim)
{
    // The 20 newest of each slice joined to those so far: equal ages keep their order, so the
    // result is the 20 newest of the whole list.
    QList<Afis> l;
    const bool okundu = dilimDilimOku(govde, dilim, [&](Eleman d, double) {
        herNesne(d, [&](Nesne n) { l.append(yeniAfis(n, dizi)); });
        enYeniler(l);
    });
    if (!okundu) {
        simdjson::dom::parser ayristirici;
        return Cevir::sonAfisler(ayristir(ayristirici, govde), dizi);
    }
    return l;
}

} // namespace Cevir

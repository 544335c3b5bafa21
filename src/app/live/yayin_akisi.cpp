/*
 * Keeps two programme lists for the playing channel, both fetched through the Epg: a short one for
 * the information box, and a full one split into local days for the panel. Every channel change or
 * stop advances a generation counter, and each pending fetch compares it after its await, so late
 * results for another channel are discarded. Every degisti emission also rebuilds the row model,
 * which keeps the highlight on the same programme by its key.
 */
#include "yayin_akisi.h"

#include "dil.h"
#include "epg.h"
#include "saat.h"
#include "tekil_anahtarlar.h"

#include <QPointer>

#include <algorithm>
#include <set>

namespace {

// Whole seconds since the start over whole seconds of duration, 0 … 1; 0 under one second.
double ilerleme(const Program &p, const QDateTime &simdi)
{
    // Example: a 3600-second programme 900 seconds in gives 0.25; before the start the ratio is
    // negative and clamps to 0, and after the end it clamps to 1.
    const qint64 sure = p.bas.secsTo(p.bit);
    if (sure < 1)
        return 0;
    return std::clamp(double(p.bas.secsTo(simdi)) / double(sure), 0.0, 1.0);
}

// The first of the rows whose programme has not ended (the running one on today's list), or -1.
int ilkBitmemis(const QList<AkisSatiri> &satirlar)
{
    // Gives -1 both for an empty list and when every row has ended.
    const auto it = std::find_if(satirlar.cbegin(), satirlar.cend(), [](const AkisSatiri &s) { return !s.bitti; });
    return it == satirlar.cend() ? -1 : int(it - satirlar.cbegin());
}

} // namespace

YayinAkisi::YayinAkisi(Epg *epg, Saat &saat, QObject *parent)
    : QObject(parent)
    , _epg(epg)
    , _saat(saat)
{
    // A same-thread connection runs directly, so after any degisti the model is already rebuilt
    // when the emitting method goes on; _akisYukle relies on this before it scrolls.
    connect(this, &YayinAkisi::degisti, this, &YayinAkisi::_programlariTazele);
}

QDateTime YayinAkisi::_gunBasi(const QDateTime &an)
{
    // Local midnight of the same date; the time of day in `an` is dropped.
    return QDateTime(an.date(), QTime(0, 0));
}

QStringList YayinAkisi::_gunAdlari()
{
    return {QStringLiteral("Pazartesi"), QStringLiteral("Salı"), QStringLiteral("Çarşamba"), QStringLiteral("Perşembe"),
            QStringLiteral("Cuma"), QStringLiteral("Cumartesi"), QStringLiteral("Pazar")};
}

QStringList YayinAkisi::_ayAdlari()
{
    return {QStringLiteral("Ocak"), QStringLiteral("Şubat"), QStringLiteral("Mart"), QStringLiteral("Nisan"),
            QStringLiteral("Mayıs"), QStringLiteral("Haziran"), QStringLiteral("Temmuz"), QStringLiteral("Ağustos"),
            QStringLiteral("Eylül"), QStringLiteral("Ekim"), QStringLiteral("Kasım"), QStringLiteral("Aralık")};
}

QString YayinAkisi::saatMetni(const QDateTime &an)
{
    // A 24-hour clock with leading zeros, for example 09:05.
    return an.toString(QStringLiteral("HH:mm"));
}

void YayinAkisi::oynuyor(const Kanal &kanal, bool panelAcik)
{
    // Advancing the generation makes any fetch still waiting for the previous channel drop its
    // result.
    ++_nesil;
    _kanal = kanal;
    _kisaAkis.clear();
    // This fetch counts as the last one: a refresh waits ten minutes from here.
    _sonAkisSorgusu = _saat.simdi();
    emit degisti();
    // Both coroutines are started without being awaited; each runs to its first co_await and
    // returns, so the two requests are in flight together.
    if (panelAcik)
        _akisYukle(kanal);
    _kisaAkisGetir(kanal, false);
}

void YayinAkisi::durdu()
{
    // No degisti is emitted; the lists keep their contents until the next oynuyor.
    ++_nesil;
    _kanal.reset();
    _yukleniyor = false;
}

void YayinAkisi::ac()
{
    // With no channel playing, the listing already held is shown from the first day without a new
    // request.
    _gun = 0;
    emit degisti();
    if (_kanal)
        _akisYukle(*_kanal);
}

QCoro::Task<> YayinAkisi::_akisYukle(Kanal kanal)
{
    // Captured before the await and compared afterwards with the member, which oynuyor and durdu
    // advance.
    const quint64 nesil = _nesil;
    _yukleniyor = true;
    // Clearing first makes the panel show loading instead of the previous channel's listing while
    // the request runs.
    _akis.clear();
    _gun = 0;
    emit degisti();
    // QPointer becomes null if the object is destroyed during the await, so the check below never
    // reads freed members.
    QPointer<YayinAkisi> ben(this);
    QCoro::Task<QList<Program>> istek = _epg->tum(kanal);
    QList<Program> liste = co_await istek;
    // Dropped when the screen is gone or another channel plays (its own load is under way).
    if (!ben || nesil != _nesil)
        co_return;
    _akis = std::move(liste);
    _yukleniyor = false;
    emit degisti();
    // Scrolling comes after degisti has rebuilt the model, so the row indices refer to the new
    // listing.
    _akisSimdiyeKaydir();
}

QCoro::Task<> YayinAkisi::_kisaAkisGetir(Kanal kanal, bool tazeleme)
{
    const quint64 nesil = _nesil;
    QPointer<YayinAkisi> ben(this);
    emit kisaAkisIstendi();
    QCoro::Task<QList<Program>> istek = _epg->kisa(kanal);
    QList<Program> liste = co_await istek;
    if (!ben || nesil != _nesil)
        co_return;
    // A refresh that brings nothing keeps the old list.
    if (!tazeleme || !liste.isEmpty()) {
        _kisaAkis = std::move(liste);
        emit degisti();
    }
    emit kisaAkisGeldi();
}

QList<QDateTime> YayinAkisi::_akisGunleri() const
{
    // Programmes that ended by today's midnight are skipped, and one that started earlier counts
    // for today because its start is raised to today's midnight.
    const QDateTime bugun = _gunBasi(simdi());
    // The ordered set sorts the days and keeps each one once, whatever the order of the listing.
    std::set<QDateTime> gunler;
    for (const Program &p : _akis) {
        if (p.bit > bugun)
            gunler.insert(_gunBasi(std::max(p.bas, bugun)));
    }
    QList<QDateTime> sonuc(gunler.begin(), gunler.end());
    if (sonuc.size() > enFazlaGun)
        sonuc.resize(enFazlaGun);
    return sonuc;
}

QList<Program> YayinAkisi::_akisGunProgramlari(const QDateTime &gun) const
{
    // Example: for day D the window is D to D + 24 h, so a programme from 23:30 to 00:30 overlaps
    // the windows of both days.
    const QDateTime son = gun.addSecs(86400);
    QList<Program> sonuc;
    for (const Program &p : _akis) {
        if (p.bit > gun && p.bas < son)
            sonuc.append(p);
    }
    return sonuc;
}

QString YayinAkisi::_gunAdi(const QDateTime &gun) const
{
    // Compares calendar dates, so the time of day plays no part.
    const qint64 d = _gunBasi(simdi()).date().daysTo(gun.date());
    if (d == 0)
        return dil(QStringLiteral("Bugün"));
    if (d == 1)
        return dil(QStringLiteral("Yarın"));
    const QDate g = gun.date();
    // Qt numbers months 1 to 12 and weekdays from 1 for Monday to 7 for Sunday, hence the minus
    // one to index the lists, which start with January and Monday.
    return QString::number(g.day()) + QLatin1Char(' ') + dil(_ayAdlari().at(g.month() - 1)) + QLatin1Char(' ')
        + dil(_gunAdlari().at(g.dayOfWeek() - 1));
}

int YayinAkisi::gun() const
{
    const qsizetype n = _akisGunleri().size();
    // _gun may exceed the day count after the listing shrinks; the value read is clamped, while
    // the member keeps its own value.
    return n == 0 ? 0 : std::clamp(_gun, 0, int(n) - 1);
}

void YayinAkisi::_akisGunDegis(int delta)
{
    const qsizetype n = _akisGunleri().size();
    if (n == 0)
        return;
    // Example: with three days, _gun 2 and delta +1 stays at 2.
    _gun = std::clamp(_gun + delta, 0, int(n) - 1);
    emit degisti();
    _akisSimdiyeKaydir();
}

void YayinAkisi::gunSec(int gun)
{
    const qsizetype n = _akisGunleri().size();
    if (n == 0)
        return;
    _gun = std::clamp(gun, 0, int(n) - 1);
    emit degisti();
    _akisSimdiyeKaydir();
}

int YayinAkisi::simdiSatiri() const
{
    // On the first day, the row before the first programme that has not ended, never below 0; on
    // other days, the top row.
    return _gun == 0 ? std::max(0, ilkBitmemis(_gunSatirlari()) - 1) : 0;
}

void YayinAkisi::_akisSimdiyeKaydir()
{
    // Only the first day has a current programme; otherwise the highlight goes to the first row,
    // or to -1 when there are no rows.
    const int simdiki = _gun == 0 ? ilkBitmemis(_programlar.satirlar()) : -1;
    _seciliKur(simdiki >= 0 ? simdiki : _programlar.rowCount() > 0 ? 0 : -1);
    // With no current programme simdiki is -1, so the requested row clamps to 0.
    emit kaydirIstendi(std::max(0, simdiki - 1));
}

void YayinAkisi::_akisKaydir(int yon)
{
    const int n = _programlar.rowCount();
    // Example: with 10 rows, secili 9 and yon +1, the highlight stays on row 9; an empty model
    // leaves it unchanged.
    if (n > 0)
        _seciliKur(std::clamp(_secili + yon, 0, n - 1));
}

void YayinAkisi::_seciliKur(int satir)
{
    if (satir == _secili)
        return;
    _secili = satir;
    emit seciliDegisti();
}

void YayinAkisi::_programlariTazele()
{
    // The key is read before guncelle, because onceki refers to the model's current rows.
    const QList<AkisSatiri> &onceki = _programlar.satirlar();
    const QString seciliAnahtar = _secili >= 0 && _secili < onceki.size() ? onceki[_secili].anahtar : QString();
    _programlar.guncelle(_gunSatirlari());
    const QList<AkisSatiri> &l = _programlar.satirlar();
    int yer = -1;
    for (int i = 0; i < l.size() && !seciliAnahtar.isEmpty(); ++i) {
        if (l[i].anahtar == seciliAnahtar) {
            yer = i;
            break;
        }
    }
    if (yer < 0)
        yer = l.isEmpty() ? -1 : std::clamp(_secili, 0, int(l.size()) - 1);
    _seciliKur(yer);
}

void YayinAkisi::tazele()
{
    emit degisti();
    _epgTazele();
}

void YayinAkisi::_epgTazele()
{
    if (!_kanal)
        return;
    const QDateTime an = simdi();
    // Two or more programmes not yet ended means at least one follows the current programme.
    const auto kalan = std::count_if(_kisaAkis.cbegin(), _kisaAkis.cend(), [&](const Program &p) { return p.bit > an; });
    if (kalan >= 2)
        return;
    const std::chrono::milliseconds simdiki = _saat.simdi();
    // Dividing the elapsed time by one minute gives whole minutes; example: 9 min 59 s counts as
    // 9, so no fetch is made yet.
    if (_sonAkisSorgusu && (simdiki - *_sonAkisSorgusu) / std::chrono::minutes(1) < tazelemeDakika)
        return;
    // Set before the fetch, so an empty or failed result still waits out the interval before the
    // next try.
    _sonAkisSorgusu = simdiki;
    _kisaAkisGetir(*_kanal, true);
}

QStringList YayinAkisi::gunEtiketleri() const
{
    QStringList l;
    for (const QDateTime &g : _akisGunleri())
        l.append(_gunAdi(g));
    return l;
}

QList<AkisSatiri> YayinAkisi::_gunSatirlari() const
{
    const QList<QDateTime> gunler = _akisGunleri();
    if (gunler.isEmpty())
        return {};
    const QDateTime an = simdi();
    QList<AkisSatiri> l;
    TekilAnahtarlar anahtarlar;
    // gun() rather than _gun keeps the index inside the day list.
    for (const Program &p : _akisGunProgramlari(gunler.at(gun()))) {
        const bool simdiki = p.bas <= an && p.bit > an;
        // The key text is the start in seconds since the epoch, a space and the name; the row
        // takes the last entry of anahtarlar.liste after ekle.
        anahtarlar.ekle(QString::number(p.bas.toSecsSinceEpoch()) + QLatin1Char(' ') + p.ad);
        // A programme is current from its start until its end and counts as ended from its end on;
        // only the current one gets a progress value.
        l.append(AkisSatiri{
            anahtarlar.liste.last(),
            saatMetni(p.bas) + QStringLiteral(" – ") + saatMetni(p.bit),
            p.ad,
            p.aciklama,
            simdiki,
            !(p.bit > an),
            simdiki ? ilerleme(p, an) : 0.0,
        });
    }
    return l;
}

QVariantList YayinAkisi::satirlar() const
{
    QVariantList l;
    // Rebuilt from the listing and the clock on each read, not taken from the model.
    for (const AkisSatiri &s : _gunSatirlari()) {
        l.append(QVariantMap{
            {QStringLiteral("saat"), s.saat},
            {QStringLiteral("ad"), s.ad},
            {QStringLiteral("aciklama"), s.aciklama},
            {QStringLiteral("simdiki"), s.simdiki},
            {QStringLiteral("bitti"), s.bitti},
            {QStringLiteral("ilerleme"), s.ilerleme},
        });
    }
    return l;
}

QVariantMap YayinAkisi::bilgi() const
{
    const QDateTime an = simdi();
    // The current programme is the first that has not ended before now.
    const auto it = std::find_if(_kisaAkis.cbegin(), _kisaAkis.cend(), [&](const Program &p) { return p.bit >= an; });
    QVariantMap m{{QStringLiteral("var"), it != _kisaAkis.cend()}};
    if (it == _kisaAkis.cend()) {
        m.insert(QStringLiteral("ilerleme"), 0.0);
        return m;
    }
    m.insert(QStringLiteral("simdiSaat"), saatMetni(it->bas));
    m.insert(QStringLiteral("simdiAd"), it->ad);
    m.insert(QStringLiteral("ilerleme"), ilerleme(*it, an));
    const auto sonraki = std::next(it);
    m.insert(QStringLiteral("sonrakiVar"), sonraki != _kisaAkis.cend());
    if (sonraki != _kisaAkis.cend()) {
        m.insert(QStringLiteral("sonrakiSaat"), saatMetni(sonraki->bas));
        m.insert(QStringLiteral("sonrakiAd"), sonraki->ad);
    }
    return m;
}

void YayinAkisi::_akisKur(QList<Program> akis)
{
    // Sets the listing directly, without a fetch, a generation check or scrolling.
    _akis = std::move(akis);
    _yukleniyor = false;
    emit degisti();
}

void YayinAkisi::_kisaAkisKur(QList<Program> kisa)
{
    _kisaAkis = std::move(kisa);
    emit degisti();
}

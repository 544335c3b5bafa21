/*
 * Builds the addresses of recorded (catch-up) programmes. SunucuSaati::bilgiden works out the
 * server's zone from the account answer. adresZamani writes a programme's start as the server's
 * wall clock in that zone. arsivAdresi joins that start, the minute count from arsivDakikasi and
 * the escaped credentials into one of the two address forms chosen by ArsivYolu. No state is
 * shared between calls; each result depends only on its arguments.
 */
#include "arsiv_adresi.h"

#include "xtream.h"

#include <QtMath>

#include <cmath>

SunucuSaati SunucuSaati::bilgiden(const QVariantMap &sunucuBilgisi)
{
    const QByteArray ad = sunucuBilgisi.value(QStringLiteral("timezone")).toString().trimmed().toUtf8();
    if (!ad.isEmpty() && QTimeZone::isTimeZoneIdAvailable(ad))
        return SunucuSaati(QTimeZone(ad));

    const QString simdi = sunucuBilgisi.value(QStringLiteral("time_now")).toString().trimmed();
    bool sayi = false;
    const qint64 damga = sunucuBilgisi.value(QStringLiteral("timestamp_now")).toString().trimmed().toLongLong(&sayi);
    QDateTime duvar = QDateTime::fromString(simdi, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!sayi || !duvar.isValid())
        return {};
    // The wall-clock digits are read as if they were UTC, so their difference from the true epoch
    // seconds is the server zone's offset; a server reading 03:00 when the timestamp is 00:00 UTC
    // gives +10800.
    duvar.setTimeZone(QTimeZone::utc());
    // The two values are taken a moment apart; zones lie on quarter hours.
    const qint64 fark = duvar.toSecsSinceEpoch() - damga;
    const qint64 ceyrek = 15 * 60;
    // Rounds to the nearest 900 s so the moment between the two readings drops out: a difference
    // of 10798 gives 11.998 quarters, rounded to 12, which is +3:00; -19805 gives -22.005, rounded
    // to -22, which is -5:30.
    const qint64 kayma = qint64(std::llround(double(fark) / double(ceyrek))) * ceyrek;
    // An offset beyond ±14 hours is not taken as a zone, and the result falls back to UTC.
    if (kayma < -14 * 3600 || kayma > 14 * 3600)
        return {};
    return SunucuSaati(QTimeZone(int(kayma)));
}

QString SunucuSaati::adresZamani(const QDateTime &an) const
{
    // Seconds are dropped; a start at 20:30:45 in the server's zone becomes "yyyy-MM-dd:20-30".
    return an.toTimeZone(_bolge).toString(QStringLiteral("yyyy-MM-dd:HH-mm"));
}

int arsivDakikasi(const QDateTime &bas, const QDateTime &bit)
{
    const qint64 saniye = bas.secsTo(bit);
    // Rounds to the nearest minute and keeps at least 1: 90 s gives 2, 20 s gives 1, and an end
    // before the start also gives 1.
    return int(std::max<qint64>(1, std::llround(double(saniye) / 60.0)));
}

QString arsivAdresi(const Xtream &istemci, const QString &sid, const QDateTime &bas, const QDateTime &bit,
                    const SunucuSaati &saat, ArsivYolu yol)
{
    const QString dakika = QString::number(arsivDakikasi(bas, bit));
    const QString baslangic = saat.adresZamani(bas);
    // In the query form every value, including the start with its colon, is form-encoded; the
    // minute count is a plain number and is not encoded.
    if (yol.bicim == ArsivBicimi::Php) {
        const auto kodla = [](const QString &s) { return QString::fromLatin1(Xtream::formKodla(s)); };
        return istemci.taban() + QStringLiteral("streaming/timeshift.php?username=") + kodla(istemci.kullanici())
               + QStringLiteral("&password=") + kodla(istemci.sifre()) + QStringLiteral("&stream=") + kodla(sid)
               + QStringLiteral("&start=") + kodla(baslangic) + QStringLiteral("&duration=") + dakika;
    }
    const QString uzanti = yol.kap == ArsivKabi::M3u8 ? QStringLiteral("m3u8") : QStringLiteral("ts");
    return istemci.taban() + QStringLiteral("timeshift/") + Xtream::kimlikParcasi(istemci.kullanici())
           + QLatin1Char('/') + Xtream::kimlikParcasi(istemci.sifre()) + QLatin1Char('/') + dakika + QLatin1Char('/')
           + baslangic + QLatin1Char('/') + Xtream::kimlikParcasi(sid) + QLatin1Char('.') + uzanti;
}

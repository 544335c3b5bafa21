#pragma once

#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <QVariantMap>

class Xtream;

// The server's clock. Catch-up addresses name a programme's start as a wall-clock time in the
// server's zone, never in the device's.
class SunucuSaati
{
public:
    // UTC.
    SunucuSaati() = default;
    explicit SunucuSaati(QTimeZone bolge)
        : _bolge(std::move(bolge))
    {
    }
    // From the account answer's server_info: its `timezone` when the system knows that zone; else
    // the offset between `time_now` (the server's wall clock, "yyyy-MM-dd HH:mm:ss") and
    // `timestamp_now` (seconds since the epoch), to the nearest quarter of an hour; else UTC.
    static SunucuSaati bilgiden(const QVariantMap &sunucuBilgisi);

    const QTimeZone &bolge() const { return _bolge; }
    // The server's wall clock at `an` as the addresses write it: "yyyy-MM-dd:HH-mm".
    QString adresZamani(const QDateTime &an) const;

private:
    QTimeZone _bolge = QTimeZone::utc();
};

// The two address forms servers answer catch-up requests on, and the containers they serve.
enum class ArsivBicimi {
    Yol, // {server}/timeshift/{user}/{pass}/{minutes}/{start}/{id}.{ts|m3u8}
    Php, // {server}/streaming/timeshift.php?username=&password=&stream=&start=&duration=
};
enum class ArsivKabi {
    Ts,
    M3u8,
};
struct ArsivYolu
{
    ArsivBicimi bicim = ArsivBicimi::Yol;
    ArsivKabi kap = ArsivKabi::Ts;
    bool operator==(const ArsivYolu &) const = default;
};

// The minutes a catch-up address asks for: the programme's length rounded to whole minutes,
// at least one.
int arsivDakikasi(const QDateTime &bas, const QDateTime &bit);

// The address of the recorded programme from `bas` to `bit` of stream `sid`. Credentials are
// escaped as in the live addresses: as path segments in the path form, form-encoded in the query
// form.
QString arsivAdresi(const Xtream &istemci, const QString &sid, const QDateTime &bas, const QDateTime &bit,
                    const SunucuSaati &saat, ArsivYolu yol);

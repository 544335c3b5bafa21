#pragma once

#include <memory>

class Katalog;
class QHttpServer;
class ArsivSunucusu;

// Catch-up routes of the content server, in both forms servers use:
//   /timeshift/USER/PASSWORD/MINUTES/YYYY-MM-DD:HH-MM/SID.ts (or .m3u8)
//   /streaming/timeshift.php?username=U&password=P&stream=SID&start=YYYY-MM-DD:HH-MM&duration=MINUTES
// The start is the server's wall clock (its --tz zone). An archived channel's programme is served
// when its start lies inside the archive's window and has passed: a seekable 60-second MPEG-TS
// whose colour tells the hour it started at (ArsivKlibi); .m3u8 gives a playlist of that file.
// Wrong credentials answer 403, anything else that cannot be served 404.
//
// For the tests: /_demo/timeshift?off=path|php|m3u8 makes a form (or the playlist container)
// answer 404, ?on=... brings it back, ?clear=1 brings all back; /_demo/timeshift-requests answers
// how many catch-up requests came and the path of the last one.
class ArsivAkislari
{
public:
    explicit ArsivAkislari(const Katalog &katalog);
    ~ArsivAkislari();

    void kaydet(QHttpServer &sunucu);

private:
    std::unique_ptr<ArsivSunucusu> _d;
};

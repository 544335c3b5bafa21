#pragma once

#include <memory>

class Katalog;
class QHttpServer;
class AkisSunucusu;

// Stream routes of the content server:
//   /live/USER/PASSWORD/SID.ts     endless MPEG-TS, paced at real time (radio: audio only); as from a
//                                  head-end, each channel is encoded once and shared by its clients,
//                                  and a client starts at the latest key frame (canli_yayin.h)
//   /live/USER/PASSWORD/SID.m3u8   the same channel as live HLS (sliding window, segments /hls/SID/)
//   /movie/USER/PASSWORD/ID.EXT    /series/USER/PASSWORD/ID.EXT
//                                  a seekable 60-second MP4 (Range requests answer 206)
// The catalogue says which sids are radio stations, which ids exist, and the account's credentials.
//
// Faults, for the tests: query values on any stream address, or for every following stream
// request through /_demo/stream-fault?kind=K&value=N[&count=C] (/_demo/stream-fault?clear=1 ends them):
//   stall=N    after N seconds of stream no more bytes, the connection stays open (0: none ever come)
//   drop=N     after N seconds of stream the connection is closed
//   status=N   answer with HTTP status N (404, 500, ...)
//   delay=MS   the first byte comes after MS milliseconds
// /_demo/stream-requests answers how many stream requests (live, movie, series) came so far.
// /_demo/stream-headers gives the request headers of the last stream request (what the player sent).
class Akislar
{
public:
    explicit Akislar(const Katalog &katalog);
    ~Akislar();

    void kaydet(QHttpServer &sunucu);

private:
    std::unique_ptr<AkisSunucusu> _d;
};

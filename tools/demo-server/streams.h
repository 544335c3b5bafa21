#pragma once

class Katalog;
class QHttpServer;

// Stream routes of the content server:
//   /live/USER/PASSWORD/SID.ts|.m3u8   /movie/USER/PASSWORD/ID.EXT   /series/USER/PASSWORD/ID.EXT
// The catalogue says which sids are radio stations, which ids exist, and the account's credentials.
class Akislar
{
public:
    explicit Akislar(const Katalog &katalog) : _katalog(katalog) {}

    void kaydet(QHttpServer &sunucu);

private:
    const Katalog &_katalog;
};

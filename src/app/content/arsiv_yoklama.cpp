/*
 * Probes which catch-up address form a server answers, one form at a time. bul builds the order to
 * try: the remembered form first, then the forms of sira() that are not already in the list. For
 * each form it awaits dene. dene sends a GET with a one-kilobyte Range header through sureliIstek,
 * bounded by the time limit and the read cap. It then sorts the HTTP status into a Yanit. The
 * first working form is returned. An undecided answer stops the search with its error, and a
 * ruled-out form moves the search on to the next one.
 */
#include "arsiv_yoklama.h"

#include "adres_gizle.h"
#include "sureli_istek.h"
#include "xtream.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>

namespace ArsivYoklamasi {

namespace {

// What a probe may read: its answer asks for the first kilobyte, but a server that ignores the
// range sends the whole programme, and only the status matters.
constexpr qint64 okunacak = 64 * 1024;

struct Deneme
{
    Yanit yanit = Yanit::Belirsiz;
    IcerikHatasi hata{IcerikHatasi::Tur::Ag, QStringLiteral("Sunucuya bağlanılamadı ({0})"), {QStringLiteral("-")}};
};

QCoro::Task<Deneme> dene(QString adres, Saat &saat, std::chrono::milliseconds limit)
{
    QNetworkRequest istek{QUrl(adres)};
    istek.setRawHeader("Range", "bytes=0-1023");
    auto bekle = sureliIstek(agYoneticisi().get(istek), saat, limit, okunacak);
    const SureliCevap sonuc = co_await std::move(bekle);
    // Without an HTTP answer the status attribute is empty and reads as 0, which the last branches
    // split into a time-out (doldu) or a network error carrying the reply's error code.
    const int durum = sonuc.cevap->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    Deneme d;
    if (durum == 200 || durum == 206)
        d.yanit = Yanit::Calisir;
    else if (durum == 404 || durum == 400)
        d.yanit = Yanit::Yok;
    else if (durum != 0)
        d.hata = IcerikHatasi(IcerikHatasi::Tur::Http, QStringLiteral("HTTP ") + QString::number(durum));
    else if (sonuc.doldu)
        d.hata = IcerikHatasi(IcerikHatasi::Tur::ZamanAsimi, QStringLiteral("Sunucu zamanında yanıt vermedi"));
    else
        d.hata = IcerikHatasi(IcerikHatasi::Tur::Ag, QStringLiteral("Sunucuya bağlanılamadı ({0})"),
                              {int(sonuc.cevap->error())});
    qCInfo(lcIcerik).noquote() << "catch-up probe" << adresiGizle(adres) << "answered" << durum;
    co_return d;
}

} // namespace

const std::array<ArsivYolu, 3> &sira()
{
    static const std::array<ArsivYolu, 3> s{ArsivYolu{ArsivBicimi::Yol, ArsivKabi::Ts},
                                            ArsivYolu{ArsivBicimi::Php, ArsivKabi::Ts},
                                            ArsivYolu{ArsivBicimi::Yol, ArsivKabi::M3u8}};
    return s;
}

QCoro::Task<Sonuc<ArsivYolu>> bul(Xtream istemci, QString sid, QDateTime bas, QDateTime bit, SunucuSaati sunucu,
                                  std::optional<ArsivYolu> bilinen, Saat &saat, std::chrono::milliseconds limit)
{
    QList<ArsivYolu> yollar;
    // Example: with {Php, Ts} remembered, the order is Php/Ts, Yol/Ts, Yol/M3u8; contains uses
    // ArsivYolu's operator==, so the remembered form is not tried twice.
    if (bilinen)
        yollar.append(*bilinen);
    for (const ArsivYolu &y : sira())
        if (!yollar.contains(y))
            yollar.append(y);
    for (const ArsivYolu &y : std::as_const(yollar)) {
        auto deneme = dene(arsivAdresi(istemci, sid, bas, bit, sunucu, y), saat, limit);
        // Probes run one after another; the next form is tried only after this one's answer is
        // known.
        const Deneme d = co_await std::move(deneme);
        if (d.yanit == Yanit::Calisir)
            co_return y;
        if (d.yanit == Yanit::Belirsiz)
            co_return d.hata;
    }
    // Reached only when every form answered 404 or 400.
    co_return IcerikHatasi(IcerikHatasi::Tur::Http, QStringLiteral("Bu program arşivde yok"));
}

} // namespace ArsivYoklamasi

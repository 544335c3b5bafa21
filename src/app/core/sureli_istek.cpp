#include "sureli_istek.h"

#include "saat_zamanlayici.h"

#include <QNetworkAccessManager>
#include <QPointer>

#include <qcoronetworkreply.h>

QNetworkAccessManager &agYoneticisi()
{
    static auto *yonetici = new QNetworkAccessManager;
    return *yonetici;
}

namespace {

// What the reply's handlers found; shared with them.
struct Gozlem
{
    bool doldu = false;
    bool asildi = false;
    qint64 okunan = 0;  // taken out of the reply by the reader
    qint64 alinan = 0;  // okunan plus what waited in the reply at the last piece
};

} // namespace

QCoro::Task<SureliCevap> sureliIstek(QNetworkReply *cevap, Saat &saat, std::chrono::milliseconds limit,
                                     qint64 boyutSiniri, GovdeOkuyucu oku)
{
    SureliCevap sonuc;
    sonuc.cevap.reset(cevap);
    auto g = std::make_shared<Gozlem>();

    // No more may be on its way to the reply than the reader (or the end of the request) takes:
    // the network layer then reads the connection only as the body is taken, and a fast server
    // cannot fill the memory with pieces queued for the reply before their size is checked. Left
    // in the reply, the body needs the whole limit and a margin (the network layer may stop a
    // piece short of the buffer's end, and a body over the limit must show as such); a reader
    // empties the reply at every piece, and 1 MB ahead keeps a fast connection busy.
    constexpr qint64 pay = 1024 * 1024;
    cevap->setReadBufferSize(oku ? pay : boyutSiniri + pay);

    // Checked before anything of the body is taken: the announced length when the headers come,
    // then the running total at every piece (pieces are small: the network layer reads the
    // connection a few tens of kilobytes at a time).
    QObject::connect(cevap, &QNetworkReply::metaDataChanged, cevap, [cevap, g, boyutSiniri] {
        bool sayi = false;
        const qint64 duyurulan = cevap->header(QNetworkRequest::ContentLengthHeader).toLongLong(&sayi);
        if (sayi && duyurulan > boyutSiniri && !g->asildi && !cevap->isFinished()) {
            g->asildi = true;
            cevap->abort();
        }
    });
    QObject::connect(cevap, &QIODevice::readyRead, cevap, [cevap, g, boyutSiniri, oku = std::move(oku)] {
        if (g->asildi)
            return;
        const qint64 bekleyen = cevap->bytesAvailable();
        g->alinan = g->okunan + bekleyen;
        if (g->alinan > boyutSiniri) {
            g->asildi = true;
            cevap->abort();
            return;
        }
        if (oku) {
            oku(*cevap);
            g->okunan += bekleyen - cevap->bytesAvailable();
        }
    });

    SaatZamanlayici sinir(saat);
    sinir.baslat(limit, [r = QPointer<QNetworkReply>(cevap), g] {
        if (r && !r->isFinished()) {
            g->doldu = true;
            r->abort();
        }
    });
    if (!cevap->isFinished()) {
        auto bekleyen = qCoro(cevap);
        QCoro::Task<bool> bitis = bekleyen.waitForFinished();
        co_await bitis;
    }
    sinir.durdur();
    sonuc.doldu = g->doldu;
    sonuc.asildi = g->asildi;
    sonuc.alinan = g->asildi ? g->alinan : g->okunan + cevap->bytesAvailable();
    co_return std::move(sonuc);
}

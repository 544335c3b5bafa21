/*
 * Turns the faults applied to one request into an answer through QHttpServerResponder. Etki::topla
 * folds the list into one Etki, and a later fault of the same kind overwrites an earlier one.
 * gonder then chooses among the endless stream, an error page, or the body altered for
 * invalid-json and truncate. It writes the answer at once or after a delay.
 */
#include "arizali_yanit.h"

#include <QMetaEnum>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace yanit {

namespace {

Durum durumKodu(int kod)
{
    // Only codes the responder knows by name; anything else becomes 500.
    const QMetaEnum e = QMetaEnum::fromType<Durum>();
    // valueToKey gives null for a value outside the enum, so 599, for example, becomes 500.
    return e.valueToKey(kod) ? Durum(kod) : Durum::InternalServerError;
}

} // namespace

void yaz(QHttpServerResponder &yanitci, const QByteArray &govde, Durum durum)
{
    yanitci.write(govde, durum == Durum::Ok ? QByteArrayLiteral("application/json") : QByteArrayLiteral("text/html"), durum);
}

Etki Etki::topla(const QList<Ariza> &arizalar)
{
    Etki etki;
    for (const Ariza &a : arizalar) {
        switch (a.tur) {
        case Ariza::Durum: etki.durum = a.deger; break;
        case Ariza::Gecikme: etki.gecikme = a.deger; break;
        case Ariza::Kesik: etki.kesik = true; break;
        case Ariza::GecersizJson: etki.gecersizJson = true; break;
        case Ariza::Sonsuz: etki.sonsuz = a.deger; break;
        // Every other kind, such as invalid-utf8 or nulls, lands in bozma, and only the last such
        // kind is kept.
        default: etki.bozma = a.tur; break;
        }
    }
    return etki;
}

void gonder(QObject *baglam, QHttpServerResponder &&yanitci, const Etki &etki, const std::function<QByteArray()> &govde,
            const QByteArray &uyari, const SonsuzYanit::Govde &sonsuz)
{
    // Endless applies only while the status is untouched; if a status fault is also set, the error
    // page wins. No delay applies to endless.
    if (etki.sonsuz && etki.durum == 200) {
        SonsuzYanit::baslat(yanitci.socket(), sonsuz, *etki.sonsuz);
        return;
    }
    QByteArray metin;
    Durum kod = Durum::Ok;
    if (etki.durum != 200) {
        kod = durumKodu(etki.durum);
        metin = "<html><body><h1>" + QByteArray::number(int(kod)) + "</h1></body></html>";
    } else {
        metin = govde();
        if (etki.gecersizJson)
            metin.prepend(uyari);
        // The halving counts the warning prefix too: a 40-byte warning plus a 100-byte body leaves
        // 70 bytes.
        if (etki.kesik)
            metin.truncate(metin.size() / 2);
    }

    if (etki.gecikme <= 0) {
        yaz(yanitci, metin, kod);
        return;
    }
    // The responder must outlive this call, so it moves into a shared_ptr that the timer lambda
    // holds. The timer runs only while baglam lives.
    auto bekleyen = std::make_shared<QHttpServerResponder>(std::move(yanitci));
    QPointer<QTcpSocket> soket = bekleyen->socket();
    QTimer::singleShot(etki.gecikme, baglam, [bekleyen, soket, metin, kod] {
        // The QPointer is null if the socket was deleted meanwhile, and a socket that is no longer
        // connected is skipped as well.
        if (soket && soket->state() == QAbstractSocket::ConnectedState)
            yaz(*bekleyen, metin, kod);
    });
}

} // namespace yanit

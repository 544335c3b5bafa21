/*
 * Serves generated PNG cards for catalogue pictures over HTTP. kaydet binds the picture route and
 * a counter route. Each picture request goes through png, which checks a cache bounded by cost,
 * builds a Cizim from the catalogue record named by the kind and file name, and renders it with
 * ciz. The request counter and the cache are shared across requests. png returns empty bytes for
 * anything the catalogue does not hold, and the route turns that into a 404.
 */
#include "gorseller.h"

#include "katalog.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QHttpServer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

// Everything ciz needs for one card. renk only steers the colours, so different record kinds pass
// different seeds for the same id.
struct Cizim {
    QSize boyut;
    QString baslik;
    QString etiket; // small text at the bottom
    int renk;       // hue seed
};

QByteArray ciz(const Cizim &c)
{
    QImage resim(c.boyut, QImage::Format_RGB32);
    // Spreads seeds around the hue circle: seed 3 gives 141 degrees and seed 4 gives 188.
    const int ton = (c.renk * 47) % 360;
    QPainter p(&resim);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient egim(0, 0, c.boyut.width(), c.boyut.height());
    egim.setColorAt(0, QColor::fromHsl(ton, 150, 95));
    // The second stop is 40 degrees further on and darker, so the diagonal gradient runs from a
    // light shade to a deep one.
    egim.setColorAt(1, QColor::fromHsl((ton + 40) % 360, 170, 35));
    p.fillRect(resim.rect(), egim);

    const int kisa = std::min(c.boyut.width(), c.boyut.height());
    // The margin scales with the shorter side: a 256×256 logo gets 21 pixels and a 960×540
    // backdrop gets 45.
    const int kenar = kisa / 12;
    QPainterPath cerceve;
    cerceve.addRoundedRect(QRectF(resim.rect()).adjusted(kenar / 2.0, kenar / 2.0, -kenar / 2.0, -kenar / 2.0), kenar, kenar);
    p.setPen(QPen(QColor(255, 255, 255, 70), std::max(2, kisa / 90)));
    p.drawPath(cerceve);

    QFont yazi(QStringLiteral("DejaVu Sans"));
    yazi.setBold(true);
    // The bottom margin is doubled to leave room for the label line.
    const QRect alan = resim.rect().adjusted(kenar, kenar, -kenar, -kenar * 2);
    // Shrink the title until its longest word fits the card.
    for (int boy = std::max(12, kisa / 8); boy > 10; boy -= 2) {
        yazi.setPixelSize(boy);
        const QRect olcu = QFontMetrics(yazi).boundingRect(alan, Qt::AlignCenter | Qt::TextWordWrap, c.baslik);
        // The loop stops at the first size whose wrapped bounds fit. A 300×450 poster starts at 37
        // pixels and tries 35, 33 and so on. A title that never fits is drawn at the last size
        // tried, which is 11 for that poster.
        if (olcu.width() <= alan.width() && olcu.height() <= alan.height())
            break;
    }
    p.setFont(yazi);
    p.setPen(Qt::white);
    p.drawText(alan, Qt::AlignCenter | Qt::TextWordWrap, c.baslik);

    if (!c.etiket.isEmpty()) {
        yazi.setBold(false);
        yazi.setPixelSize(std::max(10, kisa / 16));
        p.setFont(yazi);
        p.setPen(QColor(255, 255, 255, 190));
        // The label spans the width inside the side margins and sits on the bottom margin, below
        // the title area.
        p.drawText(resim.rect().adjusted(kenar, 0, -kenar, -kenar), Qt::AlignHCenter | Qt::AlignBottom, c.etiket);
    }
    // Painting must end before the image is encoded.
    p.end();

    QByteArray png;
    QBuffer tampon(&png);
    tampon.open(QIODevice::WriteOnly);
    resim.save(&tampon, "PNG");
    return png;
}

// Catalogue names can carry leading or trailing spaces, so they are trimmed before drawing.
QString metin(const QByteArray &utf8) { return QString::fromUtf8(utf8).trimmed(); }

} // namespace

// The cache capacity counts kilobytes, matching the costs png passes in, so it holds 16 MiB of
// encoded PNGs.
Gorseller::Gorseller(const Katalog &katalog)
    : _katalog(katalog)
    , _onbellek(16 * 1024) // KiB
{
}

void Gorseller::kaydet(QHttpServer &sunucu)
{
    sunucu.route(QStringLiteral("/images/<arg>/<arg>"), [this](const QString &tur, const QString &dosya) {
        // The counter is bumped before the lookup, so missing pictures are counted too.
        ++_istekSayisi;
        const QByteArray resim = png(tur, dosya);
        if (resim.isEmpty())
            return QHttpServerResponse(QHttpServerResponder::StatusCode::NotFound);
        return QHttpServerResponse(QByteArrayLiteral("image/png"), resim);
    });
    sunucu.route(QStringLiteral("/_demo/image-requests"), [this] {
        return QHttpServerResponse(QByteArray::number(_istekSayisi) + '\n');
    });
}

QByteArray Gorseller::png(const QString &tur, const QString &dosya)
{
    const QString anahtar = tur + QLatin1Char('/') + dosya;
    // The cache is checked before any validation. Only drawn pictures are ever inserted, so
    // unknown names are rebuilt and rejected on every request.
    if (const QByteArray *var = _onbellek.object(anahtar))
        return *var;
    if (!dosya.endsWith(QLatin1String(".png")))
        return {};
    // Drops the ".png" suffix: "f12.png" becomes "f12".
    QString ad = dosya.chopped(4);

    std::optional<Cizim> cizim;
    if (tur == QLatin1String("logo")) {
        // toInt gives 0 for a non-numeric name, and the catalogue has no record 0, so such names
        // end as empty answers.
        if (const auto k = _katalog.kanal(ad.toInt()))
            cizim = Cizim{{256, 256}, metin(k->ad), k->radyo ? QStringLiteral("RADYO") : QString(), k->sid};
    } else if (tur == QLatin1String("film")) {
        if (const auto f = _katalog.film(ad.toInt()))
            cizim = Cizim{{300, 450}, metin(f->ad), QString::number(f->yil), f->id};
    } else if (tur == QLatin1String("dizi")) {
        if (const auto d = _katalog.dizi(ad.toInt()))
            cizim = Cizim{{300, 450}, metin(d->ad), QStringLiteral("DİZİ"), d->id * 7};
    } else if (tur == QLatin1String("bolum")) {
        if (const auto b = _katalog.bolum(ad.toUtf8()))
            cizim = Cizim{{400, 225}, metin(b->ad), {}, b->diziId * 7 + b->no};
    } else if (tur == QLatin1String("arka") && ad.size() > 1) {
        const int id = ad.mid(1).toInt();
        if (ad.front() == QLatin1Char('f')) {
            if (const auto f = _katalog.film(id))
                cizim = Cizim{{960, 540}, metin(f->ad), {}, f->id + 3};
        } else if (ad.front() == QLatin1Char('d')) {
            if (const auto d = _katalog.dizi(id))
                cizim = Cizim{{960, 540}, metin(d->ad), {}, d->id * 7 + 3};
        }
    }
    if (!cizim)
        return {};
    auto *png = new QByteArray(ciz(*cizim));
    const QByteArray sonuc = *png;
    // QCache takes ownership and deletes an object at once if its cost exceeds the capacity, so
    // the bytes are copied out first. Costs round down to kilobytes with a floor of 1, so a
    // 700-byte PNG costs 1.
    _onbellek.insert(anahtar, png, int(std::max<qsizetype>(1, png->size() / 1024)));
    return sonuc;
}

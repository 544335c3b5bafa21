#include "video_gorunumu.h"

#include "video_ayar.h"
#include "oynatici.h"
#include "video_dugumu.h"

#include <QMutexLocker>
#include <QQuickWindow>

VideoGorunumu::VideoGorunumu(QQuickItem *parent)
    : QQuickItem(parent)
    , _kopru(std::make_shared<VideoKopru>())
{
    setFlag(ItemHasContents);
    _kopru->oge = this;
}

VideoGorunumu::~VideoGorunumu()
{
    {
        QMutexLocker k(&_kopru->kilit);
        _kopru->oge = nullptr;
    }
    if (_oynatici)
        _oynatici->goruntuGitti();
}

QSGNode *VideoGorunumu::updatePaintNode(QSGNode *eski, UpdatePaintNodeData *)
{
    auto *dugum = static_cast<VideoDugumu *>(eski);
    if (size().isEmpty()) {
        delete dugum;
        return nullptr;
    }
    if (!dugum)
        dugum = new VideoDugumu(_kopru);
    dugum->esitle(this, size());
    return dugum;
}

void VideoGorunumu::geometryChange(const QRectF &yeni, const QRectF &eski)
{
    QQuickItem::geometryChange(yeni, eski);
    if (yeni.size() != eski.size())
        update();
}

void VideoGorunumu::setOynatici(Oynatici *oynatici)
{
    if (_oynatici == oynatici)
        return;
    if (_oynatici) {
        _oynatici->goruntuGitti();
        disconnect(_oynatici, nullptr, this, nullptr);
    }
    _oynatici = oynatici;
    if (_oynatici) {
        // A released player leaves a black view, not its last frame.
        connect(_oynatici, &QObject::destroyed, this, &QQuickItem::update);
        // The size the picture is drawn at follows its own.
        connect(_oynatici, &Oynatici::boyutDegisti, this, &QQuickItem::update);
        const VideoAyar v = VideoAyar::donanimla(_donanim);
        _donanimCizim = v.donanimCizim;
        _oynatici->ozellikYaz(QStringLiteral("hwdec"), v.hwdec);
        // Fast scaling without dithering, and black around the picture: dithering an 8-bit
        // picture for an 8-bit screen costs a software-rendered window a good part of its frame
        // and shows nothing.
        _oynatici->ozellikYaz(QStringLiteral("scale"), QStringLiteral("bilinear"));
        _oynatici->ozellikYaz(QStringLiteral("dscale"), QStringLiteral("bilinear"));
        _oynatici->ozellikYaz(QStringLiteral("dither-depth"), QStringLiteral("no"));
        _oynatici->ozellikYaz(QStringLiteral("background"), QStringLiteral("#000000"));
    }
    emit oynaticiDegisti();
    update();
}

void VideoGorunumu::setOran(const QString &oran)
{
    if (_oran == oran)
        return;
    _oran = oran;
    emit oranDegisti();
    update();
}

QString VideoGorunumu::etkinOran() const
{
    return _oran.isEmpty() ? QStringLiteral("sigdir") : _oran;
}

void VideoGorunumu::_cizimHazir(mpv_handle *h)
{
    // Only for the player the context was made for: switching on the picture output of a player
    // without a render context would end its playback.
    if (_oynatici && _oynatici->tutamac().get() == h)
        _oynatici->goruntuHazir();
    update();
}

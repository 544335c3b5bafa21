#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <memory>

class Oynatici;
struct VideoKopru;
struct mpv_handle;

// Draws the picture of an Oynatici (created with vo "libmpv") into Qt Quick through libmpv's
// OpenGL render API. Black background, no controls of its own. The fit follows `oran`
// ("sigdir" keeps the aspect ratio with black bars, "doldur" covers and crops, "uzat"
// stretches); empty is "sigdir". "hwdec" and hardware rendering follow `donanim` when a player is
// bound (the views bind both to the settings); without
// hardware rendering libmpv draws into memory and the picture is uploaded.
//
// Threads: the render context is created lazily on the render thread and freed there before the
// player's handle, which the renderer shares so that it outlives the context.
//
// Its node is drawn in its place among the scene's nodes: straight into the window when the view
// covers it from its lower left corner (full screen, or the page under the title bar), otherwise
// through a framebuffer of the view's size (see VideoDugumu).
class VideoGorunumu : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Oynatici *oynatici READ oynatici WRITE setOynatici NOTIFY oynaticiDegisti)
    Q_PROPERTY(QString oran READ oran WRITE setOran NOTIFY oranDegisti)
    // The settings' hardware switch, read when a player is attached (views bind it to the setting).
    Q_PROPERTY(bool donanim MEMBER _donanim NOTIFY donanimDegisti)
public:
    explicit VideoGorunumu(QQuickItem *parent = nullptr);
    ~VideoGorunumu() override;


    Oynatici *oynatici() const { return _oynatici; }
    void setOynatici(Oynatici *oynatici);
    QString oran() const { return _oran; }
    void setOran(const QString &oran);
    // The fit in force: `oran`, or "sigdir" (fit, keeping the picture's shape) when it is empty.
    QString etkinOran() const;

signals:
    void oynaticiDegisti();
    void oranDegisti();
    void donanimDegisti();

protected:
    QSGNode *updatePaintNode(QSGNode *eski, UpdatePaintNodeData *) override;
    void geometryChange(const QRectF &yeni, const QRectF &eski) override;

private:
    friend class VideoCizici;
    friend struct VideoKopru;
    void _cizimHazir(mpv_handle *h);

    QPointer<Oynatici> _oynatici;
    QString _oran;
    bool _donanim = true;
    bool _donanimCizim = true;
    std::shared_ptr<VideoKopru> _kopru;
};

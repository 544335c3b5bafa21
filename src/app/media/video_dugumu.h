#pragma once

#include "video_cizici.h"

#include <QMatrix4x4>
#include <QSGRenderNode>

#include <memory>

class QOpenGLFramebufferObject;
class QOpenGLShaderProgram;

// The view's node, drawn in its place among the scene's nodes. When the view fills the window's
// framebuffer from its lower left corner, unfaded and unclipped (the full view, or the page under
// the title bar), libmpv draws straight into the window, as a bare libmpv window does. Otherwise (a
// page sliding or fading in, a view inside a layer, software rendering) libmpv draws into a
// framebuffer of the view's size, which is then drawn as a textured rectangle; there the picture is
// drawn again only when the view was updated. A picture the view enlarges a lot goes through a
// framebuffer of the picture's own size (cizim_boyutu.h), wherever the view is.
//
// Playing a 25 fps channel full screen in a software-rendered window cost 1.8 to 2 times the CPU of
// a bare libmpv window while every picture went through the framebuffer: the scene's rectangle, and
// the items behind it rejected pixel by pixel, cost a third of each frame.
class VideoDugumu : public QSGRenderNode
{
public:
    explicit VideoDugumu(std::shared_ptr<VideoKopru> kopru);
    ~VideoDugumu() override;

    // On the render thread while the UI thread waits, with the scene's context current.
    void esitle(VideoGorunumu *v, QSizeF boyut);

    StateFlags changedStates() const override;
    // Not opaque: faded, it is drawn blended.
    RenderingFlags flags() const override;
    QRectF rect() const override;

    void render(const RenderState *durum) override;

    void releaseResources() override;

private:
    // From the view to the scene's root, and the view's opacity there, from the nodes above this
    // one: this Qt hands render() a matrix() that is not the view's.
    QMatrix4x4 _sahneMatrisi(qreal *saydamlik) const;

    // The view's rectangle in the framebuffer's pixels, lower left origin.
    QRect _pikselAlani(const QMatrix4x4 &donusum, const GLint *alan) const;

    // libmpv can draw straight into the target only into its lower left corner, upright, unfaded,
    // and over everything the view covers: the window's own framebuffer, no rotation or mirror, no
    // clip cutting into the view.
    bool _dogrudan(const RenderState *durum, GLint hedef, const GLint *alan, const QMatrix4x4 &donusum,
                   const QRect &piksel) const;

    // The scene leaves its last draw's state behind (blending, often with a constant colour for
    // text, a clip's scissor, depth testing), and libmpv draws assuming the defaults: a text row
    // drawn last made every picture come out half as bright.
    // The viewport is `alan`.
    static void _durumuSifirla(QOpenGLFunctions *f, const QRect &alan);

    // The framebuffer's picture as the view's rectangle, faded and clipped as the scene asks.
    void _dokuCiz(QOpenGLFunctions *f, const RenderState *durum, const GLint *alan, const QMatrix4x4 &donusum,
                  float saydamlik);

    VideoCizici _cizici;
    QSizeF _boyut;
    QSize _video;
    bool _yeniResim = false;
    bool _sonDogrudan = false;
    std::unique_ptr<QOpenGLFramebufferObject> _fbo;
    std::unique_ptr<QOpenGLShaderProgram> _program;
};

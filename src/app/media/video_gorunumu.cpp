#include "video_gorunumu.h"

#include "ayar.h"
#include "medya_gunluk.h"
#include "oynatici.h"

#include <QImage>
#include <QMutex>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QOpenGLShaderProgram>
#include <QSGRenderNode>

#include <mpv/client.h>
#include <mpv/render_gl.h>

// Shared by the item (GUI thread) and libmpv's update callback (any thread): the callback may
// only reach the item while it exists.
struct VideoKopru
{
    QMutex kilit;
    VideoGorunumu *oge = nullptr;

    void cagir(void (VideoGorunumu::*uye)())
    {
        QMutexLocker k(&kilit);
        if (oge)
            QMetaObject::invokeMethod(oge, uye, Qt::QueuedConnection);
    }
    // The render context for `h` is ready.
    void hazir(mpv_handle *h)
    {
        QMutexLocker k(&kilit);
        if (VideoGorunumu *o = oge)
            QMetaObject::invokeMethod(o, [o, h] { o->_cizimHazir(h); }, Qt::QueuedConnection);
    }
};

namespace {

void *glAdresi(void *, const char *ad)
{
    QOpenGLContext *baglam = QOpenGLContext::currentContext();
    return baglam ? reinterpret_cast<void *>(baglam->getProcAddress(QByteArray(ad))) : nullptr;
}

void yaz(mpv_handle *h, const char *ad, const char *deger)
{
    mpv_set_property_async(h, 0, ad, MPV_FORMAT_STRING, &deger);
}

} // namespace

class VideoCizici
{
public:
    explicit VideoCizici(std::shared_ptr<VideoKopru> kopru)
        : _kopru(std::move(kopru))
    {
    }
    ~VideoCizici() { _birak(); }

    // On the render thread while the UI thread waits.
    void synchronize(VideoGorunumu *v)
    {
        std::shared_ptr<mpv_handle> h = v->_oynatici ? v->_oynatici->tutamac() : nullptr;
        if (h != _h || v->_donanimCizim != _donanimCizim) {
            _donanimCizim = v->_donanimCizim;
            _birak();
            _h = std::move(h);
            _oran.clear();
        }
        const QString oran = v->etkinOran();
        if (_h && oran != _oran) {
            _oran = oran;
            // "doldur": cover and crop; "uzat": ignore the aspect ratio; otherwise fit inside.
            yaz(_h.get(), "keepaspect", oran == QLatin1String("uzat") ? "no" : "yes");
            yaz(_h.get(), "panscan", oran == QLatin1String("doldur") ? "1.0" : "0.0");
        }
    }

    // Whether a picture can be drawn: the render context exists or was just made.
    bool hazir()
    {
        if (_h && !_ctx)
            _baglamKur();
        return _ctx;
    }
    bool donanimCizim() const { return _donanimCizim; }

    // On the render thread with the scene's context current: libmpv draws into the framebuffer
    // `fbo`, in its lower left `boyut` pixels; `ters` for a window's own framebuffer, whose rows
    // go bottom up.
    void render(int fbo, QSize boyut, bool ters)
    {
        mpv_opengl_fbo hedef{fbo, boyut.width(), boyut.height(), 0};
        int t = ters ? 1 : 0;
        mpv_render_param p[] = {{MPV_RENDER_PARAM_OPENGL_FBO, &hedef}, {MPV_RENDER_PARAM_FLIP_Y, &t}, {MPV_RENDER_PARAM_INVALID, nullptr}};
        mpv_render_context_render(_ctx, p);
    }

    // Without hardware rendering libmpv draws into memory and the picture is copied into the
    // texture `doku` of size `boyut`, top row first.
    void yazilimlaCiz(GLuint doku, QSize boyut)
    {
        if (_resim.size() != boyut)
            _resim = QImage(boyut, QImage::Format_RGBX8888);
        int b[2] = {_resim.width(), _resim.height()};
        size_t adim = size_t(_resim.bytesPerLine());
        mpv_render_param p[] = {{MPV_RENDER_PARAM_SW_SIZE, b},
                                {MPV_RENDER_PARAM_SW_FORMAT, const_cast<char *>("rgb0")},
                                {MPV_RENDER_PARAM_SW_STRIDE, &adim},
                                {MPV_RENDER_PARAM_SW_POINTER, _resim.bits()},
                                {MPV_RENDER_PARAM_INVALID, nullptr}};
        if (mpv_render_context_render(_ctx, p) < 0)
            _resim.fill(Qt::black);
        QOpenGLFunctions *f = QOpenGLContext::currentContext()->functions();
        f->glBindTexture(GL_TEXTURE_2D, doku);
        f->glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        f->glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, _resim.width(), _resim.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                           _resim.constBits());
        f->glBindTexture(GL_TEXTURE_2D, 0);
    }

private:
    void _baglamKur()
    {
        mpv_opengl_init_params gl{&glAdresi, nullptr};
        mpv_render_param opengl[] = {{MPV_RENDER_PARAM_API_TYPE, const_cast<char *>(MPV_RENDER_API_TYPE_OPENGL)},
                                     {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &gl},
                                     {MPV_RENDER_PARAM_INVALID, nullptr}};
        mpv_render_param yazilim[] = {{MPV_RENDER_PARAM_API_TYPE, const_cast<char *>(MPV_RENDER_API_TYPE_SW)},
                                      {MPV_RENDER_PARAM_INVALID, nullptr}};
        const int r = mpv_render_context_create(&_ctx, _h.get(), _donanimCizim ? opengl : yazilim);
        if (r < 0) {
            qCWarning(lcMedya) << "video view: no render context:" << mpv_error_string(r);
            _ctx = nullptr;
            _h.reset();
            return;
        }
        mpv_render_context_set_update_callback(
            _ctx, [](void *k) { static_cast<VideoKopru *>(k)->cagir(&VideoGorunumu::update); }, _kopru.get());
        _kopru->hazir(_h.get());
    }

    void _birak()
    {
        // The context goes first, on this (render) thread; then our share of the handle.
        if (_ctx) {
            mpv_render_context_free(_ctx);
            _ctx = nullptr;
        }
        _h.reset();
    }

    std::shared_ptr<VideoKopru> _kopru;
    std::shared_ptr<mpv_handle> _h;
    mpv_render_context *_ctx = nullptr;
    QString _oran;
    bool _donanimCizim = true;
    QImage _resim;
};

// The view's node, drawn in its place among the scene's nodes. When the view fills the window's
// framebuffer from its lower left corner, unfaded and unclipped (the full view, or the page under
// the title bar), libmpv draws straight into the window, as a bare libmpv window does. Otherwise (a
// page sliding or fading in, a view inside a layer, software rendering) libmpv draws into a
// framebuffer of the view's size, which is then drawn as a textured rectangle; there the picture is
// drawn again only when the view was updated.
//
// Playing a 25 fps channel full screen in a software-rendered window cost 1.8 to 2 times the CPU of
// a bare libmpv window while every picture went through the framebuffer: the scene's rectangle, and
// the items behind it rejected pixel by pixel, cost a third of each frame.
class VideoDugumu : public QSGRenderNode
{
public:
    explicit VideoDugumu(std::shared_ptr<VideoKopru> kopru)
        : _cizici(std::move(kopru))
    {
    }
    ~VideoDugumu() override { releaseResources(); }

    // On the render thread while the UI thread waits, with the scene's context current.
    void esitle(VideoGorunumu *v, QSizeF boyut)
    {
        _cizici.synchronize(v);
        _boyut = boyut;
        _yeniResim = true;
    }

    StateFlags changedStates() const override
    {
        return ViewportState | ScissorState | DepthState | StencilState | ColorState | BlendState | CullState
               | RenderTargetState;
    }
    // Not opaque: faded, it is drawn blended.
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return QRectF(QPointF(), _boyut); }

    void render(const RenderState *durum) override
    {
        QOpenGLFunctions *f = QOpenGLContext::currentContext()->functions();
        GLint hedef = 0;
        GLint alan[4] = {0, 0, 0, 0};
        f->glGetIntegerv(GL_FRAMEBUFFER_BINDING, &hedef);
        f->glGetIntegerv(GL_VIEWPORT, alan);
        qreal saydamlik = 1;
        const QMatrix4x4 donusum = *durum->projectionMatrix() * _sahneMatrisi(&saydamlik);
        const QRect piksel = _pikselAlani(donusum, alan);
        const bool hazir = _cizici.hazir();

        const bool dogrudan = hazir && _cizici.donanimCizim() && saydamlik >= 1
                              && _dogrudan(durum, hedef, alan, donusum, piksel);
        if (dogrudan != _sonDogrudan) {
            _sonDogrudan = dogrudan;
            qCDebug(lcMedya) << "video view:" << (dogrudan ? "straight into the window" : "through a framebuffer")
                             << piksel;
        }
        if (dogrudan) {
            _fbo.reset();
            _durumuSifirla(f, piksel.size());
            _cizici.render(hedef, piksel.size(), true);
            return;
        }

        // Through the framebuffer: libmpv draws when there is a new picture, then the rectangle.
        const QSize boyut = piksel.size().expandedTo(QSize(1, 1));
        const bool yeniFbo = !_fbo || _fbo->size() != boyut;
        if (yeniFbo) {
            QOpenGLFramebufferObjectFormat bicim;
            bicim.setAttachment(QOpenGLFramebufferObject::NoAttachment);
            _fbo = std::make_unique<QOpenGLFramebufferObject>(boyut, bicim);
        }
        if (yeniFbo || _yeniResim) {
            f->glBindFramebuffer(GL_FRAMEBUFFER, _fbo->handle());
            _durumuSifirla(f, boyut);
            if (!hazir) {
                f->glClearColor(0, 0, 0, 1);
                f->glClear(GL_COLOR_BUFFER_BIT);
            } else if (_cizici.donanimCizim()) {
                _cizici.render(int(_fbo->handle()), boyut, false);
            } else {
                _cizici.yazilimlaCiz(_fbo->texture(), boyut);
            }
            f->glBindFramebuffer(GL_FRAMEBUFFER, GLuint(hedef));
        }
        _yeniResim = false;
        _dokuCiz(f, durum, alan, donusum, float(saydamlik));
    }

    void releaseResources() override
    {
        _fbo.reset();
        _program.reset();
    }

private:
    // From the view to the scene's root, and the view's opacity there, from the nodes above this
    // one: matrix() and inheritedOpacity() are not kept up to date in render() by this Qt.
    QMatrix4x4 _sahneMatrisi(qreal *saydamlik) const
    {
        QMatrix4x4 m;
        for (const QSGNode *n = parent(); n; n = n->parent()) {
            if (n->type() == QSGNode::TransformNodeType)
                m = static_cast<const QSGTransformNode *>(n)->matrix() * m;
            else if (n->type() == QSGNode::OpacityNodeType)
                *saydamlik *= static_cast<const QSGOpacityNode *>(n)->opacity();
        }
        return m;
    }

    // The view's rectangle in the framebuffer's pixels, lower left origin.
    QRect _pikselAlani(const QMatrix4x4 &donusum, const GLint *alan) const
    {
        const QPointF a = donusum.map(QPointF(0, 0));
        const QPointF b = donusum.map(QPointF(_boyut.width(), _boyut.height()));
        const auto x = [alan](qreal n) { return alan[0] + (n + 1) / 2 * alan[2]; };
        const auto y = [alan](qreal n) { return alan[1] + (n + 1) / 2 * alan[3]; };
        return QRectF(QPointF(x(qMin(a.x(), b.x())), y(qMin(a.y(), b.y()))),
                      QPointF(x(qMax(a.x(), b.x())), y(qMax(a.y(), b.y()))))
            .toAlignedRect();
    }

    // libmpv can draw straight into the target only into its lower left corner, upright, unfaded,
    // and over everything the view covers: the window's own framebuffer, no rotation or mirror, no
    // clip cutting into the view.
    bool _dogrudan(const RenderState *durum, GLint hedef, const GLint *alan, const QMatrix4x4 &donusum,
                   const QRect &piksel) const
    {
        if (durum->stencilEnabled()
            || GLuint(hedef) != QOpenGLContext::currentContext()->defaultFramebufferObject())
            return false;
        // Upright: the view's top left corner maps to the top left of its rectangle.
        const QPointF sol = donusum.map(QPointF(0, 0));
        const QPointF sag = donusum.map(QPointF(_boyut.width(), 0));
        const QPointF alt = donusum.map(QPointF(0, _boyut.height()));
        if (!qFuzzyCompare(sol.y(), sag.y()) || !qFuzzyCompare(sol.x(), alt.x()) || sag.x() <= sol.x()
            || alt.y() >= sol.y())
            return false;
        if (piksel.x() != alan[0] || piksel.y() != alan[1] || piksel.isEmpty())
            return false;
        return !durum->scissorEnabled() || durum->scissorRect().contains(piksel);
    }

    // The scene leaves its last draw's state behind (blending, often with a constant colour for
    // text, a clip's scissor, depth testing), and libmpv draws assuming the defaults: a text row
    // drawn last made every picture come out half as bright.
    static void _durumuSifirla(QOpenGLFunctions *f, QSize boyut)
    {
        f->glViewport(0, 0, boyut.width(), boyut.height());
        f->glDisable(GL_BLEND);
        f->glBlendFunc(GL_ONE, GL_ZERO);
        f->glBlendColor(0, 0, 0, 0);
        f->glDisable(GL_SCISSOR_TEST);
        f->glDisable(GL_DEPTH_TEST);
        f->glDisable(GL_STENCIL_TEST);
        f->glDisable(GL_CULL_FACE);
        f->glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        f->glUseProgram(0);
        f->glBindBuffer(GL_ARRAY_BUFFER, 0);
        f->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
        f->glActiveTexture(GL_TEXTURE0);
        f->glBindTexture(GL_TEXTURE_2D, 0);
    }

    // The framebuffer's picture as the view's rectangle, faded and clipped as the scene asks.
    void _dokuCiz(QOpenGLFunctions *f, const RenderState *durum, const GLint *alan, const QMatrix4x4 &donusum,
                  float saydamlik)
    {
        if (!_program) {
            _program = std::make_unique<QOpenGLShaderProgram>();
            _program->addShaderFromSourceCode(QOpenGLShader::Vertex,
                                              "attribute highp vec4 konum;\n"
                                              "attribute highp vec2 doku;\n"
                                              "uniform highp mat4 donusum;\n"
                                              "varying highp vec2 v;\n"
                                              "void main() { v = doku; gl_Position = donusum * konum; }\n");
            _program->addShaderFromSourceCode(QOpenGLShader::Fragment,
                                              "uniform sampler2D resim;\n"
                                              "uniform lowp float saydamlik;\n"
                                              "varying highp vec2 v;\n"
                                              "void main() { gl_FragColor = texture2D(resim, v) * saydamlik; }\n");
            _program->bindAttributeLocation("konum", 0);
            _program->bindAttributeLocation("doku", 1);
            if (!_program->link())
                qCWarning(lcMedya) << "video view: no picture program:" << _program->log();
        }
        if (!_program->isLinked())
            return;
        f->glViewport(alan[0], alan[1], alan[2], alan[3]);
        f->glDisable(GL_DEPTH_TEST);
        f->glDisable(GL_CULL_FACE);
        f->glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        if (durum->scissorEnabled()) {
            const QRect r = durum->scissorRect();
            f->glEnable(GL_SCISSOR_TEST);
            f->glScissor(r.x(), r.y(), r.width(), r.height());
        } else {
            f->glDisable(GL_SCISSOR_TEST);
        }
        if (durum->stencilEnabled()) {
            f->glEnable(GL_STENCIL_TEST);
            f->glStencilFunc(GL_EQUAL, durum->stencilValue(), 0xff);
            f->glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        } else {
            f->glDisable(GL_STENCIL_TEST);
        }
        if (saydamlik < 1) {
            f->glEnable(GL_BLEND);
            f->glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        } else {
            f->glDisable(GL_BLEND);
        }
        const float w = float(_boyut.width()), h = float(_boyut.height());
        const GLfloat konum[] = {0, 0, w, 0, 0, h, w, h};
        // The framebuffer holds the picture top row first.
        const GLfloat doku[] = {0, 0, 1, 0, 0, 1, 1, 1};
        _program->bind();
        _program->setUniformValue("donusum", donusum);
        _program->setUniformValue("saydamlik", saydamlik);
        _program->setUniformValue("resim", 0);
        f->glActiveTexture(GL_TEXTURE0);
        f->glBindTexture(GL_TEXTURE_2D, _fbo->texture());
        f->glBindBuffer(GL_ARRAY_BUFFER, 0);
        f->glEnableVertexAttribArray(0);
        f->glEnableVertexAttribArray(1);
        f->glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, konum);
        f->glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 0, doku);
        f->glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        f->glDisableVertexAttribArray(0);
        f->glDisableVertexAttribArray(1);
        f->glBindTexture(GL_TEXTURE_2D, 0);
        _program->release();
    }

    VideoCizici _cizici;
    QSizeF _boyut;
    bool _yeniResim = false;
    bool _sonDogrudan = false;
    std::unique_ptr<QOpenGLFramebufferObject> _fbo;
    std::unique_ptr<QOpenGLShaderProgram> _program;
};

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
        const VideoAyar v = Ayar::ortak().videoAyar();
        _donanimCizim = v.donanimCizim;
        _oynatici->ozellikYaz(QStringLiteral("hwdec"), v.hwdec);
        // Fast scaling, and black around the picture.
        _oynatici->ozellikYaz(QStringLiteral("scale"), QStringLiteral("bilinear"));
        _oynatici->ozellikYaz(QStringLiteral("dscale"), QStringLiteral("bilinear"));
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
    return _oran.isEmpty() ? Ayar::ortak().oran : _oran;
}

void VideoGorunumu::_cizimHazir(mpv_handle *h)
{
    // Only for the player the context was made for: switching on the picture output of a player
    // without a render context would end its playback.
    if (_oynatici && _oynatici->tutamac().get() == h)
        _oynatici->goruntuHazir();
    update();
}

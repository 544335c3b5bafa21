/*
 * A scene graph render node that draws a libmpv picture. esitle runs while the GUI thread waits
 * and copies in the view's size, the picture size and the player state, and it marks a new
 * picture. Each frame, render picks one of two paths. When _dogrudan allows, libmpv draws straight
 * into the window's framebuffer. Otherwise libmpv draws into an offscreen framebuffer sized by
 * cizimBoyutu, and a small shader stretches that texture over the view's rectangle. Both paths
 * reset GL state before drawing, and releaseResources frees the framebuffer and the shader
 * program.
 */
#include "video_dugumu.h"

#include "cizim_boyutu.h"
#include "medya_gunluk.h"
#include "oynatici.h"
#include "video_gorunumu.h"

#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLShaderProgram>

VideoDugumu::VideoDugumu(std::shared_ptr<VideoKopru> kopru)
    : _cizici(std::move(kopru))
{
}

VideoDugumu::~VideoDugumu()
{
    releaseResources();
}

void VideoDugumu::esitle(VideoGorunumu *v, QSizeF boyut)
{
    _cizici.synchronize(v);
    _boyut = boyut;
    _video = v->oynatici() ? v->oynatici()->gorunenBoyut() : QSize();
    // Every sync counts as a new picture, whatever caused the item's update: libmpv's callback, a
    // resize or a change of player.
    _yeniResim = true;
}

QSGRenderNode::StateFlags VideoDugumu::changedStates() const
{
    // Lists every state that _durumuSifirla, the scissor, stencil and blend setup and the
    // framebuffer binds below change, so that the scene knows what to restore after this node.
    return ViewportState | ScissorState | DepthState | StencilState | ColorState | BlendState | CullState
           | RenderTargetState;
}

QSGRenderNode::RenderingFlags VideoDugumu::flags() const
{
    return BoundedRectRendering;
}

QRectF VideoDugumu::rect() const
{
    return QRectF(QPointF(), _boyut);
}

void VideoDugumu::render(const RenderState *durum)
{
    QOpenGLFunctions *f = QOpenGLContext::currentContext()->functions();
    GLint hedef = 0;
    GLint alan[4] = {0, 0, 0, 0};
    // The scene's target and viewport are read first: the direct path draws into them, and the
    // framebuffer path rebinds and restores them.
    f->glGetIntegerv(GL_FRAMEBUFFER_BINDING, &hedef);
    f->glGetIntegerv(GL_VIEWPORT, alan);
    qreal saydamlik = 1;
    // The result maps view coordinates to clip space, e.g. x from 0 to the view's width becomes -1
    // to 1 for a view that spans the window.
    const QMatrix4x4 donusum = *durum->projectionMatrix() * _sahneMatrisi(&saydamlik);
    const QRect piksel = _pikselAlani(donusum, alan);
    const bool hazir = _cizici.hazir();
    // The size the picture is drawn at; it can differ from the view's pixel size, and then the
    // direct path is ruled out.
    const QSize cizim = cizimBoyutu(piksel.size(), _video, _cizici.oran());

    // hazir() is called above, so the context is created on every path. _dogrudan runs only when
    // the cheaper conditions before it hold.
    const bool dogrudan = hazir && _cizici.donanimCizim() && saydamlik >= 1 && cizim == piksel.size()
                          && _dogrudan(durum, hedef, alan, donusum, piksel);
    // The chosen path is logged only when it changes, not every frame.
    if (dogrudan != _sonDogrudan) {
        _sonDogrudan = dogrudan;
        qCDebug(lcMedya) << "video view:" << (dogrudan ? "straight into the window" : "through a framebuffer")
                         << piksel << "drawn at" << cizim;
    }
    if (dogrudan) {
        // The direct path drops the offscreen framebuffer, so a switch back allocates a new one
        // and draws the picture into it at once.
        _fbo.reset();
        _durumuSifirla(f, QRect(QPoint(), piksel.size()));
        // ters is true because the window's framebuffer keeps its rows bottom up.
        _cizici.render(hedef, piksel.size(), true);
        return;
    }

    // Through the framebuffer: libmpv draws when there is a new picture, then the rectangle.
    const QSize boyut = cizim.expandedTo(QSize(1, 1));
    const bool yeniFbo = !_fbo || _fbo->size() != boyut;
    if (yeniFbo) {
        QOpenGLFramebufferObjectFormat bicim;
        bicim.setAttachment(QOpenGLFramebufferObject::NoAttachment);
        _fbo = std::make_unique<QOpenGLFramebufferObject>(boyut, bicim);
        // Smooth when the picture is stretched to the view.
        f->glBindTexture(GL_TEXTURE_2D, _fbo->texture());
        f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        f->glBindTexture(GL_TEXTURE_2D, 0);
    }
    // Unless the framebuffer is new or the picture is new, the old texture is only drawn again,
    // e.g. for a page that is fading in.
    if (yeniFbo || _yeniResim) {
        f->glBindFramebuffer(GL_FRAMEBUFFER, _fbo->handle());
        _durumuSifirla(f, QRect(QPoint(), boyut));
        if (!hazir) {
            f->glClearColor(0, 0, 0, 1);
            f->glClear(GL_COLOR_BUFFER_BIT);
        } else if (_cizici.donanimCizim()) {
            _cizici.render(int(_fbo->handle()), boyut, false);
        } else {
            _cizici.yazilimlaCiz(_fbo->texture(), boyut);
        }
        // Rebinds the scene's target that was read at the start.
        f->glBindFramebuffer(GL_FRAMEBUFFER, GLuint(hedef));
    }
    _yeniResim = false;
    _dokuCiz(f, durum, alan, donusum, float(saydamlik));
}

void VideoDugumu::releaseResources()
{
    _fbo.reset();
    _program.reset();
}

QMatrix4x4 VideoDugumu::_sahneMatrisi(qreal *saydamlik) const
{
    QMatrix4x4 m;
    // Walks from the parent up to the root. Each transform multiplies on the left, so m maps the
    // view into the root. Opacities multiply, e.g. 0.5 and 0.8 give 0.4.
    for (const QSGNode *n = parent(); n; n = n->parent()) {
        if (n->type() == QSGNode::TransformNodeType)
            m = static_cast<const QSGTransformNode *>(n)->matrix() * m;
        else if (n->type() == QSGNode::OpacityNodeType)
            *saydamlik *= static_cast<const QSGOpacityNode *>(n)->opacity();
    }
    return m;
}

QRect VideoDugumu::_pikselAlani(const QMatrix4x4 &donusum, const GLint *alan) const
{
    const QPointF a = donusum.map(QPointF(0, 0));
    const QPointF b = donusum.map(QPointF(_boyut.width(), _boyut.height()));
    // Maps clip space to pixels: n = -1 gives the viewport's origin and n = 1 its far edge. For
    // example, with a viewport of (0, 0, 1920, 1080), x from -1 to 0 becomes pixels 0 to 960.
    const auto x = [alan](qreal n) { return alan[0] + (n + 1) / 2 * alan[2]; };
    const auto y = [alan](qreal n) { return alan[1] + (n + 1) / 2 * alan[3]; };
    // min and max keep the width and height positive even when the transform mirrors the view.
    const int sol = qRound(x(qMin(a.x(), b.x()))), sag = qRound(x(qMax(a.x(), b.x())));
    const int alt = qRound(y(qMin(a.y(), b.y()))), ust = qRound(y(qMax(a.y(), b.y())));
    return QRect(sol, alt, sag - sol, ust - alt);
}

bool VideoDugumu::_dogrudan(const RenderState *durum, GLint hedef, const GLint *alan, const QMatrix4x4 &donusum,
                            const QRect &piksel) const
{
    // A stencil clip or a target other than the window's own framebuffer, such as a layer, rules
    // out the direct path.
    if (durum->stencilEnabled()
        || GLuint(hedef) != QOpenGLContext::currentContext()->defaultFramebufferObject())
        return false;
    // Upright: the view's top left corner maps to the top left of its rectangle.
    const QPointF sol = donusum.map(QPointF(0, 0));
    const QPointF sag = donusum.map(QPointF(_boyut.width(), 0));
    const QPointF alt = donusum.map(QPointF(0, _boyut.height()));
    // The top edge must be level and the left edge vertical. The right corner must lie to the
    // right, and the bottom must be lower in clip space, where y grows upward. Any rotation or
    // mirror fails at least one of these tests.
    if (!qFuzzyCompare(sol.y(), sag.y()) || !qFuzzyCompare(sol.x(), alt.x()) || sag.x() <= sol.x()
        || alt.y() >= sol.y())
        return false;
    // The rectangle must start at the viewport's origin and must not be empty.
    if (piksel.x() != alan[0] || piksel.y() != alan[1] || piksel.isEmpty())
        return false;
    // A scissor that contains the whole rectangle cuts nothing from it.
    return !durum->scissorEnabled() || durum->scissorRect().contains(piksel);
}

void VideoDugumu::_durumuSifirla(QOpenGLFunctions *f, const QRect &alan)
{
    f->glViewport(alan.x(), alan.y(), alan.width(), alan.height());
    f->glDisable(GL_BLEND);
    // The blend function and colour are set back to GL's defaults, not just the enable flag.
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

void VideoDugumu::_dokuCiz(QOpenGLFunctions *f, const RenderState *durum, const GLint *alan, const QMatrix4x4 &donusum,
                           float saydamlik)
{
    // The program is built once per node and freed by releaseResources. A failed link is not
    // retried, and the frame then draws nothing at the isLinked check.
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
        // The attribute locations are bound before linking and match indices 0 and 1 in
        // glVertexAttribPointer below.
        _program->bindAttributeLocation("konum", 0);
        _program->bindAttributeLocation("doku", 1);
        if (!_program->link())
            qCWarning(lcMedya) << "video view: no picture program:" << _program->log();
    }
    if (!_program->isLinked())
        return;
    // Restores the scene's viewport after the framebuffer pass set its own.
    _durumuSifirla(f, QRect(alan[0], alan[1], alan[2], alan[3]));
    if (durum->scissorEnabled()) {
        const QRect r = durum->scissorRect();
        f->glEnable(GL_SCISSOR_TEST);
        f->glScissor(r.x(), r.y(), r.width(), r.height());
    }
    if (durum->stencilEnabled()) {
        f->glEnable(GL_STENCIL_TEST);
        // Follows the scene's stencil clip: only pixels whose stencil equals the given value pass,
        // and the stencil buffer is left as it is.
        f->glStencilFunc(GL_EQUAL, durum->stencilValue(), 0xff);
        f->glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    }
    if (saydamlik < 1) {
        f->glEnable(GL_BLEND);
        // The shader scales colour and alpha alike, so this is premultiplied blending. At 0.5,
        // half the picture is drawn over half of what lies behind it.
        f->glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    const float w = float(_boyut.width()), h = float(_boyut.height());
    // Triangle strip corners (0,0), (w,0), (0,h), (w,h) in view coordinates; donusum places them
    // in the scene.
    const GLfloat konum[] = {0, 0, w, 0, 0, h, w, h};
    // The framebuffer holds the picture top row first.
    const GLfloat doku[] = {0, 0, 1, 0, 0, 1, 1, 1};
    _program->bind();
    _program->setUniformValue("donusum", donusum);
    _program->setUniformValue("saydamlik", saydamlik);
    _program->setUniformValue("resim", 0);
    f->glBindTexture(GL_TEXTURE_2D, _fbo->texture());
    f->glEnableVertexAttribArray(0);
    f->glEnableVertexAttribArray(1);
    f->glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, konum);
    f->glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 0, doku);
    f->glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    // The arrays point at local memory, so they are disabled before it goes out of scope and
    // before the scene draws next.
    f->glDisableVertexAttribArray(0);
    f->glDisableVertexAttribArray(1);
    f->glBindTexture(GL_TEXTURE_2D, 0);
    _program->release();
}

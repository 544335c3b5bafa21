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
#include <QSGSimpleTextureNode>
#include <QSGTexture>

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

    // On the render thread with the scene's context current and `fbo` bound, before the scene is drawn.
    void render(QOpenGLFramebufferObject *fbo)
    {
        if (_h && !_ctx)
            _baglamKur();
        if (!_ctx) {
            QOpenGLFunctions *f = QOpenGLContext::currentContext()->functions();
            f->glClearColor(0, 0, 0, 1);
            f->glClear(GL_COLOR_BUFFER_BIT);
            return;
        }
        if (!_donanimCizim) {
            _yazilimlaCiz(fbo);
            return;
        }
        mpv_opengl_fbo hedef{int(fbo->handle()), fbo->width(), fbo->height(), 0};
        int ters = 0;
        mpv_render_param p[] = {{MPV_RENDER_PARAM_OPENGL_FBO, &hedef}, {MPV_RENDER_PARAM_FLIP_Y, &ters}, {MPV_RENDER_PARAM_INVALID, nullptr}};
        mpv_render_context_render(_ctx, p);
    }

private:
    // Without hardware rendering libmpv draws into memory and the picture is copied into the
    // framebuffer's texture.
    void _yazilimlaCiz(QOpenGLFramebufferObject *fbo)
    {
        if (_resim.size() != fbo->size())
            _resim = QImage(fbo->size(), QImage::Format_RGBX8888);
        int boyut[2] = {_resim.width(), _resim.height()};
        size_t adim = size_t(_resim.bytesPerLine());
        mpv_render_param p[] = {{MPV_RENDER_PARAM_SW_SIZE, boyut},
                                {MPV_RENDER_PARAM_SW_FORMAT, const_cast<char *>("rgb0")},
                                {MPV_RENDER_PARAM_SW_STRIDE, &adim},
                                {MPV_RENDER_PARAM_SW_POINTER, _resim.bits()},
                                {MPV_RENDER_PARAM_INVALID, nullptr}};
        if (mpv_render_context_render(_ctx, p) < 0)
            _resim.fill(Qt::black);
        QOpenGLFunctions *f = QOpenGLContext::currentContext()->functions();
        f->glBindTexture(GL_TEXTURE_2D, fbo->texture());
        f->glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        // Rows go in top first, the way libmpv's OpenGL output lands in the framebuffer.
        f->glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, _resim.width(), _resim.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                           _resim.constBits());
        f->glBindTexture(GL_TEXTURE_2D, 0);
    }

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

// The view's node: the framebuffer libmpv draws into, shown as an opaque texture. It draws only
// when the view was updated (a new picture, a new size or fit); the frame that follows is the
// only one it causes.
class VideoDugumu : public QObject, public QSGSimpleTextureNode
{
public:
    VideoDugumu(QQuickWindow *pencere, std::shared_ptr<VideoKopru> kopru)
        : _pencere(pencere)
        , _cizici(std::move(kopru))
    {
        connect(pencere, &QQuickWindow::beforeRendering, this, &VideoDugumu::_ciz, Qt::DirectConnection);
    }
    ~VideoDugumu() override { delete texture(); }

    // On the render thread while the UI thread waits, with the scene's context current.
    void esitle(VideoGorunumu *v, QSize boyut)
    {
        _cizici.synchronize(v);
        if (!_fbo || _fbo->size() != boyut) {
            QOpenGLFramebufferObjectFormat bicim;
            bicim.setAttachment(QOpenGLFramebufferObject::NoAttachment);
            auto yeni = std::make_unique<QOpenGLFramebufferObject>(boyut, bicim);
            QSGTexture *eski = texture();
            setTexture(QNativeInterface::QSGOpenGLTexture::fromNative(yeni->texture(), _pencere, boyut));
            delete eski;
            _fbo = std::move(yeni);
        }
        _bekliyor = true;
    }

private:
    void _ciz()
    {
        if (!_bekliyor || !_fbo)
            return;
        _bekliyor = false;
        _pencere->beginExternalCommands();
        _fbo->bind();
        _durumuSifirla();
        _cizici.render(_fbo.get());
        QOpenGLFramebufferObject::bindDefault();
        _pencere->endExternalCommands();
        markDirty(QSGNode::DirtyMaterial);
    }

    // The scene leaves its last draw's state behind (blending, often with a constant colour for
    // text, a clip's scissor, depth testing), and libmpv draws assuming the defaults: a text row
    // drawn last made every picture come out half as bright.
    void _durumuSifirla()
    {
        QOpenGLFunctions *f = QOpenGLContext::currentContext()->functions();
        f->glViewport(0, 0, _fbo->width(), _fbo->height());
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

    QQuickWindow *_pencere;
    VideoCizici _cizici;
    std::unique_ptr<QOpenGLFramebufferObject> _fbo;
    bool _bekliyor = false;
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
    const QSize boyut = (size() * window()->effectiveDevicePixelRatio()).toSize();
    if (boyut.isEmpty()) {
        delete dugum;
        return nullptr;
    }
    if (!dugum)
        dugum = new VideoDugumu(window(), _kopru);
    dugum->esitle(this, boyut);
    dugum->setRect(boundingRect());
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

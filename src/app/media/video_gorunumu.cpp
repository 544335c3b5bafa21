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

class VideoCizici : public QQuickFramebufferObject::Renderer
{
public:
    explicit VideoCizici(std::shared_ptr<VideoKopru> kopru)
        : _kopru(std::move(kopru))
    {
    }
    ~VideoCizici() override { _birak(); }

    void synchronize(QQuickFramebufferObject *oge) override
    {
        auto *v = static_cast<VideoGorunumu *>(oge);
        _pencere = v->window();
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

    QOpenGLFramebufferObject *createFramebufferObject(const QSize &boyut) override
    {
        QOpenGLFramebufferObjectFormat bicim;
        bicim.setAttachment(QOpenGLFramebufferObject::NoAttachment);
        return new QOpenGLFramebufferObject(boyut, bicim);
    }

    void render() override
    {
        QOpenGLFramebufferObject *fbo = framebufferObject();
        if (_h && !_ctx)
            _baglamKur();
        if (!_ctx || !_pencere) {
            QOpenGLFunctions *f = QOpenGLContext::currentContext()->functions();
            f->glClearColor(0, 0, 0, 1);
            f->glClear(GL_COLOR_BUFFER_BIT);
            return;
        }
        if (!_donanimCizim) {
            _yazilimlaCiz(fbo);
            return;
        }
        _pencere->beginExternalCommands();
        mpv_opengl_fbo hedef{int(fbo->handle()), fbo->width(), fbo->height(), 0};
        int ters = 0;
        mpv_render_param p[] = {{MPV_RENDER_PARAM_OPENGL_FBO, &hedef}, {MPV_RENDER_PARAM_FLIP_Y, &ters}, {MPV_RENDER_PARAM_INVALID, nullptr}};
        mpv_render_context_render(_ctx, p);
        _pencere->endExternalCommands();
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
        _pencere->beginExternalCommands();
        QOpenGLFunctions *f = QOpenGLContext::currentContext()->functions();
        f->glBindTexture(GL_TEXTURE_2D, fbo->texture());
        f->glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        // Rows go in top first, the way libmpv's OpenGL output lands in the framebuffer.
        f->glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, _resim.width(), _resim.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                           _resim.constBits());
        f->glBindTexture(GL_TEXTURE_2D, 0);
        _pencere->endExternalCommands();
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
    QQuickWindow *_pencere = nullptr;
    QString _oran;
    bool _donanimCizim = true;
    QImage _resim;
};

VideoGorunumu::VideoGorunumu(QQuickItem *parent)
    : QQuickFramebufferObject(parent)
    , _kopru(std::make_shared<VideoKopru>())
{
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

QQuickFramebufferObject::Renderer *VideoGorunumu::createRenderer() const
{
    return new VideoCizici(_kopru);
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

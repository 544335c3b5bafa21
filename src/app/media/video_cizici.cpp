/*
 * Connects libmpv's render API to the scene's render thread. VideoKopru carries libmpv's update
 * callback, which may run on any thread, over to the item as queued calls. It does this under its
 * mutex, so an item that has been destroyed is never reached. VideoCizici follows the player's
 * handle in synchronize: a new handle or a new rendering mode frees the old context. hazir then
 * creates the new context lazily, OpenGL or software, before render or yazilimlaCiz draw. The
 * handle is shared with the player, and _birak frees the context before giving up this share.
 */
#include "video_cizici.h"

#include "medya_gunluk.h"
#include "oynatici.h"
#include "video_gorunumu.h"

#include <QOpenGLContext>

#include <mpv/client.h>
#include <mpv/render_gl.h>

void VideoKopru::guncelle()
{
    // The item's destructor clears oge under the same mutex, so the item cannot be destroyed
    // between this check and the posting of the queued call.
    QMutexLocker k(&kilit);
    if (oge)
        QMetaObject::invokeMethod(oge, &VideoGorunumu::update, Qt::QueuedConnection);
}

void VideoKopru::hazir(mpv_handle *h)
{
    QMutexLocker k(&kilit);
    // h is captured by value, and the item compares it with its current player's handle, so a
    // report for a player that has since been replaced changes nothing.
    if (VideoGorunumu *o = oge)
        QMetaObject::invokeMethod(o, [o, h] { o->_cizimHazir(h); }, Qt::QueuedConnection);
}

namespace {

// libmpv looks up OpenGL functions through this while the context is created; it gives null when
// no context is current on the calling thread.
void *glAdresi(void *, const char *ad)
{
    QOpenGLContext *baglam = QOpenGLContext::currentContext();
    return baglam ? reinterpret_cast<void *>(baglam->getProcAddress(QByteArray(ad))) : nullptr;
}

void yaz(mpv_handle *h, const char *ad, const char *deger)
{
    // Reply id 0 and no wait for the result, so a rejected property leaves no trace here.
    mpv_set_property_async(h, 0, ad, MPV_FORMAT_STRING, &deger);
}

} // namespace

VideoCizici::VideoCizici(std::shared_ptr<VideoKopru> kopru)
    : _kopru(std::move(kopru))
{
}

VideoCizici::~VideoCizici()
{
    _birak();
}

void VideoCizici::synchronize(VideoGorunumu *v)
{
    // A view without a player gives a null handle, which frees any context on the next line.
    std::shared_ptr<mpv_handle> h = v->_oynatici ? v->_oynatici->tutamac() : nullptr;
    // Either change needs a new context, because a context belongs to one handle and its API type
    // is chosen when it is created. Clearing _oran makes the fit options get written again to the
    // new handle.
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

bool VideoCizici::hazir()
{
    // A failed creation drops _h, so it is not tried again each frame; the next synchronize sees a
    // different handle and tries once more.
    if (_h && !_ctx)
        _baglamKur();
    return _ctx;
}

bool VideoCizici::donanimCizim() const
{
    return _donanimCizim;
}

void VideoCizici::render(int fbo, QSize boyut, bool ters)
{
    mpv_opengl_fbo hedef{fbo, boyut.width(), boyut.height(), 0};
    int t = ters ? 1 : 0;
    mpv_render_param p[] = {{MPV_RENDER_PARAM_OPENGL_FBO, &hedef}, {MPV_RENDER_PARAM_FLIP_Y, &t}, {MPV_RENDER_PARAM_INVALID, nullptr}};
    mpv_render_context_render(_ctx, p);
}

void VideoCizici::yazilimlaCiz(GLuint doku, QSize boyut)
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
    // A failed render uploads black instead of stale or uninitialised pixels.
    if (mpv_render_context_render(_ctx, p) < 0)
        _resim.fill(Qt::black);
    QOpenGLFunctions *f = QOpenGLContext::currentContext()->functions();
    f->glBindTexture(GL_TEXTURE_2D, doku);
    f->glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    f->glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, _resim.width(), _resim.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                       _resim.constBits());
    f->glBindTexture(GL_TEXTURE_2D, 0);
}

void VideoCizici::_baglamKur()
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
    // libmpv gets the bridge's raw pointer; _kopru keeps the bridge alive at least until _birak
    // frees the context in the destructor.
    mpv_render_context_set_update_callback(
        _ctx, [](void *k) { static_cast<VideoKopru *>(k)->guncelle(); }, _kopru.get());
    // Readiness is announced only after the update callback is set.
    _kopru->hazir(_h.get());
}

void VideoCizici::_birak()
{
    // The context goes first, on this (render) thread; then our share of the handle.
    if (_ctx) {
        mpv_render_context_free(_ctx);
        _ctx = nullptr;
    }
    _h.reset();
}

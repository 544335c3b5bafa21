#pragma once

#include <QImage>
#include <QMutex>
#include <QOpenGLFunctions>
#include <QSize>
#include <QString>

#include <memory>

class VideoGorunumu;
struct mpv_handle;
struct mpv_render_context;

// Shared by the item (GUI thread) and libmpv's update callback (any thread): the callback may
// only reach the item while it exists.
struct VideoKopru
{
    QMutex kilit;
    VideoGorunumu *oge = nullptr;

    // The view is to be redrawn: a new picture.
    void guncelle();
    // The render context for `h` is ready.
    void hazir(mpv_handle *h);
};

// libmpv's render context for one view, on the render thread: made lazily for the bound player,
// freed there before the renderer's share of the player's handle, which outlives the context.
class VideoCizici
{
public:
    explicit VideoCizici(std::shared_ptr<VideoKopru> kopru);
    ~VideoCizici();

    // On the render thread while the UI thread waits.
    void synchronize(VideoGorunumu *v);

    // Whether a picture can be drawn: the render context exists or was just made.
    bool hazir();
    bool donanimCizim() const;
    // The fit mode libmpv was last given ("sigdir", "doldur", "uzat"); empty without a player.
    const QString &oran() const { return _oran; }

    // On the render thread with the scene's context current: libmpv draws into the framebuffer
    // `fbo`, in its lower left `boyut` pixels; `ters` for a window's own framebuffer, whose rows
    // go bottom up.
    void render(int fbo, QSize boyut, bool ters);

    // Without hardware rendering libmpv draws into memory and the picture is copied into the
    // texture `doku` of size `boyut`, top row first.
    void yazilimlaCiz(GLuint doku, QSize boyut);

private:
    void _baglamKur();

    void _birak();

    std::shared_ptr<VideoKopru> _kopru;
    std::shared_ptr<mpv_handle> _h;
    mpv_render_context *_ctx = nullptr;
    QString _oran;
    bool _donanimCizim = true;
    QImage _resim;
};

/*
 * Loads libmpv at run time rather than linking to it, and defines functions with the library's own
 * names that forward to the loaded ones. A single macro list drives three expansions: the pointer
 * table, the lookup of each symbol, and the forwarding functions. Loading runs once on a detached
 * thread, and any forwarding call made before it ends blocks until it does. When the library is
 * missing or speaks another major client API, the table is emptied and every call returns the
 * fallback listed for it.
 */
#include "libmpv.h"

#include "iz.h"

#include <QElapsedTimer>
#include <QLibrary>
#include <QLoggingCategory>
#include <QStringList>

#include <mpv/client.h>
#include <mpv/render.h>

#include <atomic>
#include <future>
#include <mutex>
#include <thread>

Q_LOGGING_CATEGORY(lcLibmpv, "velmora.media.libmpv")

// Every function of the client and render API: return type, name, parameters, the arguments
// passed on, and what the call gives when the library is not there.
// clang-format off
#define VELMORA_MPV_ISLEVLERI(X) \
    X(unsigned long, mpv_client_api_version, (), (), 0) \
    X(const char*, mpv_error_string, (int error), (error), "libmpv not available") \
    X(void, mpv_free, (void *data), (data), void()) \
    X(const char*, mpv_client_name, (mpv_handle *ctx), (ctx), nullptr) \
    X(int64_t, mpv_client_id, (mpv_handle *ctx), (ctx), 0) \
    X(mpv_handle*, mpv_create, (), (), nullptr) \
    X(int, mpv_initialize, (mpv_handle *ctx), (ctx), MPV_ERROR_UNINITIALIZED) \
    X(void, mpv_destroy, (mpv_handle *ctx), (ctx), void()) \
    X(void, mpv_terminate_destroy, (mpv_handle *ctx), (ctx), void()) \
    X(mpv_handle*, mpv_create_client, (mpv_handle *ctx, const char *name), (ctx, name), nullptr) \
    X(mpv_handle*, mpv_create_weak_client, (mpv_handle *ctx, const char *name), (ctx, name), nullptr) \
    X(int, mpv_load_config_file, (mpv_handle *ctx, const char *filename), (ctx, filename), MPV_ERROR_UNINITIALIZED) \
    X(int64_t, mpv_get_time_us, (mpv_handle *ctx), (ctx), 0) \
    X(void, mpv_free_node_contents, (mpv_node *node), (node), void()) \
    X(int, mpv_set_option, (mpv_handle *ctx, const char *name, mpv_format format, void *data), (ctx, name, format, data), MPV_ERROR_UNINITIALIZED) \
    X(int, mpv_set_option_string, (mpv_handle *ctx, const char *name, const char *data), (ctx, name, data), MPV_ERROR_UNINITIALIZED) \
    X(int, mpv_command, (mpv_handle *ctx, const char **args), (ctx, args), MPV_ERROR_UNINITIALIZED) \
    X(int, mpv_command_node, (mpv_handle *ctx, mpv_node *args, mpv_node *result), (ctx, args, result), MPV_ERROR_UNINITIALIZED) \
    X(int, mpv_command_ret, (mpv_handle *ctx, const char **args, mpv_node *result), (ctx, args, result), MPV_ERROR_UNINITIALIZED) \
    X(int, mpv_command_string, (mpv_handle *ctx, const char *args), (ctx, args), MPV_ERROR_UNINITIALIZED) \
    X(int, mpv_command_async, (mpv_handle *ctx, uint64_t reply_userdata, const char **args), (ctx, reply_userdata, args), MPV_ERROR_UNINITIALIZED) \
    X(int, mpv_command_node_async, (mpv_handle *ctx, uint64_t reply_userdata, mpv_node *args), (ctx, reply_userdata, args), MPV_ERROR_UNINITIALIZED) \
    X(void, mpv_abort_async_command, (mpv_handle *ctx, uint64_t reply_userdata), (ctx, reply_userdata), void()) \
    X(int, mpv_set_property, (mpv_handle *ctx, const char *name, mpv_format format, void *data), (ctx, name, format, data), MPV_ERROR_UNINITIALIZED) \
    X(int, mpv_set_property_string, (mpv_handle *ctx, const char *name, const char *data), (ctx, name, data), MPV_ERROR_UNINITIALIZED) \
    X(int, mpv_set_property_async, (mpv_handle *ctx, uint64_t reply_userdata, const char *name, mpv_format format, void *data), (ctx, reply_userdata, name, format, data), MPV_ERROR_UNINITIALIZED) \
    X(int, mpv_get_property, (mpv_handle *ctx, const char *name, mpv_format format, void *data), (ctx, name, format, data), MPV_ERROR_UNINITIALIZED) \
    X(char*, mpv_get_property_string, (mpv_handle *ctx, const char *name), (ctx, name), nullptr) \
    X(char*, mpv_get_property_osd_string, (mpv_handle *ctx, const char *name), (ctx, name), nullptr) \
    X(int, mpv_get_property_async, (mpv_handle *ctx, uint64_t reply_userdata, const char *name, mpv_format format), (ctx, reply_userdata, name, format), MPV_ERROR_UNINITIALIZED) \
    X(int, mpv_observe_property, (mpv_handle *mpv, uint64_t reply_userdata, const char *name, mpv_format format), (mpv, reply_userdata, name, format), MPV_ERROR_UNINITIALIZED) \
    X(int, mpv_unobserve_property, (mpv_handle *mpv, uint64_t registered_reply_userdata), (mpv, registered_reply_userdata), MPV_ERROR_UNINITIALIZED) \
    X(const char*, mpv_event_name, (mpv_event_id event), (event), nullptr) \
    X(int, mpv_event_to_node, (mpv_node *dst, mpv_event *src), (dst, src), MPV_ERROR_UNINITIALIZED) \
    X(int, mpv_request_event, (mpv_handle *ctx, mpv_event_id event, int enable), (ctx, event, enable), MPV_ERROR_UNINITIALIZED) \
    X(int, mpv_request_log_messages, (mpv_handle *ctx, const char *min_level), (ctx, min_level), MPV_ERROR_UNINITIALIZED) \
    X(mpv_event*, mpv_wait_event, (mpv_handle *ctx, double timeout), (ctx, timeout), &yokOlay) \
    X(void, mpv_wakeup, (mpv_handle *ctx), (ctx), void()) \
    X(void, mpv_set_wakeup_callback, (mpv_handle *ctx, void (*cb)(void *d), void *d), (ctx, cb, d), void()) \
    X(void, mpv_wait_async_requests, (mpv_handle *ctx), (ctx), void()) \
    X(int, mpv_hook_add, (mpv_handle *ctx, uint64_t reply_userdata, const char *name, int priority), (ctx, reply_userdata, name, priority), MPV_ERROR_UNINITIALIZED) \
    X(int, mpv_hook_continue, (mpv_handle *ctx, uint64_t id), (ctx, id), MPV_ERROR_UNINITIALIZED) \
    X(int, mpv_get_wakeup_pipe, (mpv_handle *ctx), (ctx), -1) \
    X(int, mpv_render_context_create, (mpv_render_context **res, mpv_handle *mpv, mpv_render_param *params), (res, mpv, params), MPV_ERROR_UNINITIALIZED) \
    X(int, mpv_render_context_set_parameter, (mpv_render_context *ctx, mpv_render_param param), (ctx, param), MPV_ERROR_UNINITIALIZED) \
    X(int, mpv_render_context_get_info, (mpv_render_context *ctx, mpv_render_param param), (ctx, param), MPV_ERROR_UNINITIALIZED) \
    X(void, mpv_render_context_set_update_callback, (mpv_render_context *ctx, mpv_render_update_fn callback, void *callback_ctx), (ctx, callback, callback_ctx), void()) \
    X(uint64_t, mpv_render_context_update, (mpv_render_context *ctx), (ctx), 0) \
    X(int, mpv_render_context_render, (mpv_render_context *ctx, mpv_render_param *params), (ctx, params), MPV_ERROR_UNINITIALIZED) \
    X(void, mpv_render_context_report_swap, (mpv_render_context *ctx), (ctx), void()) \
    X(void, mpv_render_context_free, (mpv_render_context *ctx), (ctx), void())
// clang-format on

namespace {

// Without the library, mpv_wait_event returns this zeroed event, so an event loop sees the same
// result as a timeout and never gets a null pointer.
mpv_event yokOlay{}; // MPV_EVENT_NONE

// Each pointer's type comes from the mpv headers through decltype, so a listed name the headers do
// not declare does not compile.
struct Islevler
{
#define VELMORA_MPV_UYE(donus, ad, parametreler, argumanlar, yoksa) decltype(&::ad) ad = nullptr;
    VELMORA_MPV_ISLEVLERI(VELMORA_MPV_UYE)
#undef VELMORA_MPV_UYE
};

// Written only by the loader thread; readers use it after observing bitti set or the future ready,
// both of which order the writes before the reads.
Islevler tablo;

bool yukle()
{
    QElapsedTimer sure;
    sure.start();
    // The major version is the upper 16 bits of the client API version; example: major 2, minor 3
    // is 0x20003, which gives 2.
    const int surum = int(MPV_CLIENT_API_VERSION >> 16);
#ifdef _WIN32
    // mpv's own Windows builds name the library libmpv-2.dll; older ones mpv-2.dll.
    const QStringList adlar{QStringLiteral("libmpv-%1").arg(surum), QStringLiteral("mpv-%1").arg(surum)};
    // A version of -1 makes QLibrary try the name without a version suffix.
    const int dosyaSurumu = -1;
#else
    const QStringList adlar{QStringLiteral("mpv")};
    const int dosyaSurumu = surum; // libmpv.so.2
#endif
    // Never unloaded: players may live until the process ends.
    static QLibrary kitaplik;
    bool yuklendi = false;
    // Names are tried in order and the first that loads is kept; when all fail, errorString holds
    // the last name's error.
    for (const QString &ad : adlar) {
        kitaplik.setFileNameAndVersion(ad, dosyaSurumu);
        if ((yuklendi = kitaplik.load()))
            break;
    }
    if (!yuklendi) {
        qCWarning(lcLibmpv).noquote() << "libmpv not loaded:" << kitaplik.errorString();
        return false;
    }
// A symbol the library lacks resolves to null, and its forwarding function then returns the
// fallback instead of failing the whole load.
#define VELMORA_MPV_COZ(donus, ad, parametreler, argumanlar, yoksa) \
    tablo.ad = reinterpret_cast<decltype(tablo.ad)>(kitaplik.resolve(#ad));
    VELMORA_MPV_ISLEVLERI(VELMORA_MPV_COZ)
#undef VELMORA_MPV_COZ
    // Structures and events are laid out per major version of the client API.
    if (!tablo.mpv_client_api_version || (tablo.mpv_client_api_version() >> 16) != (MPV_CLIENT_API_VERSION >> 16)) {
        qCWarning(lcLibmpv) << "libmpv speaks client API"
                            << (tablo.mpv_client_api_version ? tablo.mpv_client_api_version() >> 16 : 0)
                            << "instead of" << (MPV_CLIENT_API_VERSION >> 16);
        // With every pointer null, each forwarding function takes its fallback even though the
        // library stays loaded.
        tablo = Islevler{};
        return false;
    }
    // The time covers the whole load, from the first name tried to the version check.
    Iz::yaz(QStringLiteral("libmpv-loaded %1 ms").arg(sure.elapsed()));
    return true;
}

std::once_flag basladi;
// Assigned inside the call_once body, so it may be read only after yuklemeyeBasla has run, as
// hazir does.
std::shared_future<bool> sonuc;
// Lets islevler skip the future once loading is over; the release store and acquire load make the
// table's writes visible to the reader.
std::atomic<bool> bitti{false}; // the loading has ended (either way)

// Before the load ends, every caller blocks in hazir; afterwards the table is read directly. yukle
// calls the table's pointers itself, never the forwarding functions, so the loader thread does not
// wait on its own result.
const Islevler &islevler()
{
    if (!bitti.load(std::memory_order_acquire))
        Libmpv::hazir();
    return tablo;
}

} // namespace

void Libmpv::yuklemeyeBasla()
{
    std::call_once(basladi, [] {
        // Concurrent callers of call_once wait until this body returns, so sonuc is set before any
        // of them reads it.
        std::promise<bool> soz;
        sonuc = soz.get_future().share();
        // Detached: the process may end while it loads; nothing waits for it then.
        std::thread([soz = std::move(soz)]() mutable {
            const bool tamam = yukle();
            // bitti is set before the promise: a thread that sees it skips the future, and one
            // that does not waits on sonuc, which becomes ready just after.
            bitti.store(true, std::memory_order_release);
            soz.set_value(tamam);
        }).detach();
    });
}

bool Libmpv::hazir()
{
    yuklemeyeBasla();
    // A zero-second wait_for only polls, so the time is measured and logged only when a caller
    // really had to wait.
    if (sonuc.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        QElapsedTimer bekleme;
        bekleme.start();
        sonuc.wait();
        Iz::yaz(QStringLiteral("libmpv-waited %1 ms").arg(bekleme.elapsed()));
    }
    // A shared_future can give its value any number of times and to several threads, each getting
    // the same result.
    return sonuc.get();
}

// The library's functions as the rest of the program calls them. They stay inside this library
// (libmpv.map keeps them out of its exported names), so nothing else binds to them.
#define VELMORA_MPV_GECIS(donus, ad, parametreler, argumanlar, yoksa) \
    extern "C" donus ad parametreler                                  \
    {                                                                 \
        const auto f = islevler().ad;                                 \
        if (!f)                                                       \
            return yoksa;                                             \
        return f argumanlar;                                          \
    }
// Every forwarding call goes through islevler, so the first call from any thread may block until
// the load ends; void functions return void(), which C++ allows.
VELMORA_MPV_ISLEVLERI(VELMORA_MPV_GECIS)
#undef VELMORA_MPV_GECIS

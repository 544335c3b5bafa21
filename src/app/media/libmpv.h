#pragma once

// libmpv is loaded at run time, not linked: the dynamic loader's work for it and its codecs (a
// few hundred libraries) would otherwise come before the window's first frame. The
// start-up begins loading it on a worker thread; the library's functions (mpv_create, ...) are
// called as usual and the first call waits only if the loading has not finished yet.
namespace Libmpv {

// Starts loading the library on a worker thread and returns at once; later calls do nothing.
void yuklemeyeBasla();

// Waits for the loading (starting it here when nobody did). False when the library is missing or
// speaks another client API than the one built against; players then cannot be created.
bool hazir();

} // namespace Libmpv

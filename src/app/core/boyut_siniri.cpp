/*
 * Defines the three limits from build macros, falling back to 10 MiB, 1 MiB and 1 GiB when the
 * build sets none.
 */
#include "boyut_siniri.h"

#ifndef VELMORA_RESIM_SINIRI
#define VELMORA_RESIM_SINIRI 10485760
#endif
#ifndef VELMORA_PANEL_YANIT_SINIRI
#define VELMORA_PANEL_YANIT_SINIRI 1048576
#endif
#ifndef VELMORA_ICERIK_SINIRI
#define VELMORA_ICERIK_SINIRI 1073741824
#endif

namespace BoyutSiniri {

const qint64 resim = VELMORA_RESIM_SINIRI;
const qint64 panel = VELMORA_PANEL_YANIT_SINIRI;
const qint64 icerik = VELMORA_ICERIK_SINIRI;

} // namespace BoyutSiniri

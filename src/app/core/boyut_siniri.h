#pragma once

#include <QtGlobal>

// The most bytes one answer of each kind may have (build settings VELMORA_RESIM_SINIRI,
// VELMORA_PANEL_YANIT_SINIRI, VELMORA_ICERIK_SINIRI). An answer that announces more, or brings
// more, is given up as soon as that is known, and nothing of it is kept.
namespace BoyutSiniri {

// A picture (poster, logo, backdrop): 10 MB unless the build says otherwise.
extern const qint64 resim;
// A panel answer (messages, guide, version check): 1 MB.
extern const qint64 panel;
// A content-server answer (the whole lists of a big account included): 1 GB.
extern const qint64 icerik;

} // namespace BoyutSiniri

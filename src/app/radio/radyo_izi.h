#pragma once

// Trace line for whole-window tests when a station starts playing. Kept apart from the screen
// because core's trace namespace and the media layer's track record share the name Iz.
void radyoCaliyorIzi();

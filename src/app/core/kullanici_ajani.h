#pragma once

// The user agent of every request to the content server, of every stream the player opens and of
// every picture the image loader fetches: servers may admit only the players they know.
inline constexpr char kullaniciAjani[] = "Velmora.Win.1.8.0";

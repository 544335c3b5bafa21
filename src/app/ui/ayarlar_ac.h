#pragma once

#include <QObject>

#include <qcorotask.h>

class Kok;

// Opens the settings over the calling screen `baglam`, on tab `sekme` (0 Hesap, 1 Kategoriler,
// 2 Oynatıcı, 3 Ebeveyn kilidi, 4 Genel; any other value Güncelle). When a settings password is
// set it is asked first: a cancelled prompt ends here silently, a wrong entry ends with the notice
// "Şifre yanlış" (when the caller still exists). Completes when the settings page has been closed
// again, or at once when it was not opened; callers rebuild their lists then.
QCoro::Task<> ayarlarAc(Kok &kok, QObject *baglam, int sekme = 0);

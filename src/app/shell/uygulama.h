#pragma once

#include <QStringList>

#include <qcorotask.h>

class PencereHizmeti;

namespace Uygulama {

// The application's entry. The host calls it once its window exists (hidden) and the native
// services are registered; it runs the start-up sequence and completes when the root view runs.
// `argumanlar` are the program's arguments, decoded from UTF-8; an account among them is handed to
// the account provider.
QCoro::Task<> main(PencereHizmeti &pencere, QStringList argumanlar);

// What needs no window, started as early as the host can: the account among `argumanlar` is
// handed to the account provider and, when there is one, its catalogue is asked for on a thread
// of its own (the splash's first attempt takes it). The host calls it right after making the
// application object; main() does it when the host has not.
void onHazirlik(const QStringList &argumanlar);

} // namespace Uygulama

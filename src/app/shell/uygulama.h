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

} // namespace Uygulama

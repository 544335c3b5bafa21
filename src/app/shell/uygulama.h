#pragma once

#include <QStringList>

#include <qcorotask.h>

class PencereHizmeti;

namespace Uygulama {

// The application's entry. The host calls it once its window exists (hidden) and the native
// services are registered; it runs the start-up sequence and completes when the root view runs.
// `argumanlar` are the program's arguments, decoded from UTF-8.
QCoro::Task<> main(PencereHizmeti &pencere, QStringList argumanlar);

// The arguments the program was started with (the account provider reads them).
const QStringList &argumanlar();

} // namespace Uygulama

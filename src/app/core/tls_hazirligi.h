#pragma once

#include <QUrl>

#include <qcorotask.h>

// Qt loads its TLS library with the first secure request, on the thread that makes it. On the UI
// thread that would stall the splash (the panel's first poll): the loader maps the
// library into the process while the catalogue's big reads keep the memory map busy. A secure
// address waits here until the library is loaded, once, on a worker; any other address passes.
QCoro::Task<> tlsHazirla(QUrl adres);

/*
 * On Unix, SIGTERM and SIGINT become a quit of the Qt event loop through a connected socket pair.
 * The handler writes one byte to one end, and a QSocketNotifier on the other end reads it and
 * calls QCoreApplication::quit. Elsewhere the function does nothing.
 */
#include "sonlandirma.h"

#include <QCoreApplication>

#ifdef Q_OS_UNIX
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int ciftSoket[2] = {-1, -1};

void isleyici(int)
{
    const char c = 1;
    [[maybe_unused]] const auto yazilan = ::write(ciftSoket[0], &c, 1);
}

} // namespace

void sonlandirmayiYakala()
{
    std::signal(SIGPIPE, SIG_IGN);
    // The QCoreApplication must already exist, since it parents the notifier and receives the
    // quit.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, ciftSoket) != 0)
        return;
    auto *bildirici = new QSocketNotifier(ciftSoket[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(bildirici, &QSocketNotifier::activated, QCoreApplication::instance(), [] {
        char c;
        [[maybe_unused]] const auto okunan = ::read(ciftSoket[1], &c, 1);
        QCoreApplication::quit();
    });
    struct sigaction eylem {};
    eylem.sa_handler = isleyici;
    sigemptyset(&eylem.sa_mask);
    eylem.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &eylem, nullptr);
    sigaction(SIGINT, &eylem, nullptr);
}
#else
void sonlandirmayiYakala() {}
#endif

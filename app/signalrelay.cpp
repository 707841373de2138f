/*
 * Carries SIGINT and SIGTERM out of signal context through a socket pair: the handler writes the
 * signal's number as one byte, and a notifier on the other end reads it back in the event loop and
 * emits received().
 */
#include "signalrelay.h"

#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int relaySockets[2] = {-1, -1};

void forward(int signal)
{
    const char number = char(signal);
    [[maybe_unused]] const ssize_t written = ::write(relaySockets[0], &number, 1);
}
} // namespace

SignalRelay::SignalRelay(QObject *parent) : QObject(parent)
{
    // Without a socket pair no handler is installed, so both signals keep their earlier action.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, relaySockets) != 0)
        return;
    m_notifier = new QSocketNotifier(relaySockets[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char number = 0;
        if (::read(relaySockets[1], &number, 1) == 1)
            emit received(number);
    });
    struct sigaction action = {};
    action.sa_handler = forward;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
}

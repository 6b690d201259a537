/*
 * Turns SIGTERM and SIGINT into an ordinary exit of the event loop: the handler writes one byte to
 * a pipe, a notifier on the read end wakes the loop, and its slot calls quit(). The descriptors
 * are shared by the whole file, and a valid read end marks the setup as done.
 */
#include "termination_signals.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace zivazivu::host {
namespace {

Q_LOGGING_CATEGORY(lcSignals, "zivazivu.host.signals", QtWarningMsg)

// The handler may only write: the event loop reads the pipe and quits.
int wakeUp[2] = {-1, -1};

void onSignal(int) {
    // write() may change errno, and the handler can interrupt code that is about to read it.
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(wakeUp[1], &byte, 1);
    errno = saved;
}

} // namespace

void quitOnTermination(QCoreApplication& app) {
    if (wakeUp[0] >= 0)
        return;
    // Non-blocking at both ends: a full pipe cannot stall the handler, and the draining loop ends
    // once the pipe is empty.
    if (::pipe2(wakeUp, O_CLOEXEC | O_NONBLOCK) != 0) {
        qCWarning(lcSignals).noquote()
            << "TERM and INT keep their default action:" << std::strerror(errno);
        return;
    }
    auto* notifier = new QSocketNotifier(wakeUp[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [] {
        char bytes[16];
        while (::read(wakeUp[0], bytes, sizeof bytes) > 0) {
        }
        QCoreApplication::quit();
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : {SIGTERM, SIGINT})
        ::sigaction(number, &action, nullptr);
}

} // namespace zivazivu::host

/*
 * Starts a program, follows its stderr until an expected log line arrives and returns the time
 * that took, or throws with the reason and the end of the log. The child's environment is prepared
 * first, so that the awaited line is enabled, keeps its format and the program finds the intended
 * configuration folder. Output arrives in arbitrary chunks, which are gathered and cut into
 * complete lines before they are compared. When the wait ends without a match, the state of the
 * process decides which failure is reported.
 */
#include "startup_probe.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <stdexcept>

namespace zivazivu::bench {
namespace {

// Covers the whole launch, not each read: a program that keeps logging other lines still runs out
// of time.
constexpr std::chrono::seconds kFirstFrameTimeout{30};
constexpr qsizetype kLogTail = 2000;

// Builds the exception and leaves throwing to the caller. A log of nothing but white space is left
// out of the message.
std::runtime_error failure(const QString& program, const QString& reason, const QByteArray& log) {
    QString message = QStringLiteral("%1: %2").arg(program, reason);
    if (!log.trimmed().isEmpty())
        message += QStringLiteral("; the end of its stderr:\n") + QString::fromLocal8Bit(log);
    return std::runtime_error(message.toStdString());
}

// Consumes the complete lines of `pending`; true once one is `line`.
bool takeLine(QByteArray& pending, const QByteArray& line) {
    // Text after the last newline stays in `pending`, so a line split over two chunks is put
    // together on the next call.
    for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
        // The whole line must be equal, not just its start: "first frame of the login page" does
        // not pass for "first frame". Trimming drops a carriage return before the newline.
        const bool found = pending.first(end).trimmed() == line;
        pending.remove(0, end + 1);
        if (found)
            return true;
    }
    return false;
}

} // namespace

QByteArray screenFirstFrame(const QString& screen) {
    // Qt's default message pattern prints a category, a colon and the message; this has to equal
    // such a line in full.
    return "zivazivu.startup: first frame of " + screen.toUtf8();
}

double timeToFirstFrame(const QString& program, const QByteArray& firstFrameLine,
                        const QString& config) {
    // Declared before the process, so it is destroyed after it, and the folder is not removed
    // while the program is being torn down.
    const QTemporaryDir fresh;
    if (config.isEmpty() && !fresh.isValid())
        throw failure(program, QStringLiteral("cannot create a configuration folder"), {});
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.isEmpty() ? fresh.path() : config);
    // Replaces any inherited rules; without these categories at info level the awaited lines could
    // be filtered out and the wait would run to its deadline.
    environment.insert(
        QStringLiteral("QT_LOGGING_RULES"),
        QStringLiteral("zivazivu.host.startup.info=true\nzivazivu.startup.info=true"));
    // A custom pattern would change the line being waited for.
    environment.remove(QStringLiteral("QT_MESSAGE_PATTERN"));

    QProcess process;
    process.setProcessEnvironment(environment);
    process.setStandardOutputFile(QProcess::nullDevice());
    // waitForReadyRead watches the current read channel, which is standard output by default; the
    // awaited line comes on stderr.
    process.setReadChannel(QProcess::StandardError);
    // Waiting after the kill keeps a dying process from overlapping with the next timed launch.
    const auto stop = [&process] {
        process.kill();
        process.waitForFinished();
    };

    // The clock starts before the process does, so creating the process and loading its libraries
    // count as start-up.
    const QDeadlineTimer deadline(kFirstFrameTimeout);
    QElapsedTimer clock;
    clock.start();
    process.start(program, {});
    QByteArray log;
    QByteArray pending;
    // The wait turns false on a timeout, on an exit and on a failed start alike; the code after
    // the loop tells them apart.
    while (process.waitForReadyRead(int(deadline.remainingTime()))) {
        const QByteArray chunk = process.readAllStandardError();
        pending += chunk;
        if (takeLine(pending, firstFrameLine)) {
            // Read before stop(), so the time spent killing the program is not included.
            const double ms = double(clock.nsecsElapsed()) / 1e6;
            stop();
            return ms;
        }
        log = (log + chunk).right(kLogTail);
    }
    log = (log + process.readAllStandardError()).right(kLogTail);

    // Tested first because a program that never started is also NotRunning and would otherwise be
    // reported as having exited.
    if (process.error() == QProcess::FailedToStart)
        throw failure(program, QStringLiteral("cannot start: ") + process.errorString(), {});
    if (process.state() == QProcess::NotRunning) {
        const QString reason = process.exitStatus() == QProcess::CrashExit
                                   ? QStringLiteral("crashed before its first frame")
                                   : QStringLiteral("exited with code %1 before its first frame")
                                         .arg(process.exitCode());
        throw failure(program, reason, log);
    }
    // Still running here means that the deadline passed.
    stop();
    throw failure(
        program, QStringLiteral("no first frame within %1 s").arg(kFirstFrameTimeout.count()), log);
}

} // namespace zivazivu::bench

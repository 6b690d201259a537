// zivazivu-standin: the local stand-in servers of the demo and the tests.
#include "standin/standin.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

using namespace zivazivu::standin;

namespace {
// Flushed after each line because output to a pipe is block-buffered, and a program waiting for
// the ready line would not see it.
void printLine(FILE* stream, const QByteArray& line) {
    std::fprintf(stream, "%s\n", line.constData());
    std::fflush(stream);
}
} // namespace

// Returns 2 for settings that cannot be used, 1 for an exception while starting or running, and
// otherwise the event loop's own code.
int main(int argc, char** argv) {
    // Must exist before the arguments and applicationDirPath are asked for below.
    QCoreApplication app(argc, argv);
    StandinSettings settings;
    try {
        settings = parseSettings(
            QCoreApplication::arguments(), QProcessEnvironment::systemEnvironment(),
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("seed")));
    } catch (const SettingsError& error) {
        printLine(stderr, QByteArray("zivazivu-standin: ") + error.what());
        return 2;
    }
    if (settings.helpRequested) {
        printLine(stdout, settingsHelp().toUtf8());
        return 0;
    }
    try {
        LogSink log;
        // Without request logging the sink stays default-constructed.
        if (settings.logRequests)
            log = [](const QByteArray& line) { printLine(stdout, line); };
        Standin standin(settings, log, [] { return QDateTime::currentDateTimeUtc(); });
        standin.start();
        // Printed after start has returned, so a reader can take the line as the sign to connect.
        printLine(stdout, standin.readyLine());
        return app.exec();
    } catch (const std::exception& error) {
        printLine(stderr, QByteArray("zivazivu-standin: ") + error.what());
        return 1;
    }
}

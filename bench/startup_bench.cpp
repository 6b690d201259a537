// Times the host program to the first frame of a screen (its login page unless
// told) against a minimal Qt Quick window's first frame and prints the median
// of each and their ratio, the start-up figure; ends with 2 when the ratio is
// over its goal.
#include "startup_probe.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace {

// With fewer launches than this, or a count that is not a number, main prints the help text and
// returns 1 before starting either program.
constexpr int kMinimumRuns = 5;
// zivazivu's first frame over the minimal window's at most.
constexpr double kRatioGoal = 2;

// One side of the comparison: what to launch, the exact stderr line that stops its clock, and the
// times gathered so far, one per launch. An empty `config` makes timeToFirstFrame give each launch
// a fresh temporary folder.
struct Program {
    const char* label;
    QString path;
    QByteArray firstFrameLine;
    QString config;
    std::vector<double> ms;
};

// Takes a copy, so sorting leaves the caller's launch order alone. An even count averages the two
// middle values: 4, 6, 8, 20 has its middle at index 2 and gives (6 + 8) / 2 = 7. The values must
// not be empty; main's check on the number of runs sees to that.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Times zivazivu to a screen's first frame against a minimal Qt Quick "
                       "window."));
    parser.addHelpOption();
    const QCommandLineOption runsOption(QStringLiteral("runs"),
                                        QStringLiteral("Launches of each program, at least 5."),
                                        QStringLiteral("count"), QStringLiteral("7"));
    parser.addOption(runsOption);
    const QCommandLineOption screenOption(
        QStringLiteral("screen"), QStringLiteral("The screen whose first frame ends the start."),
        QStringLiteral("name"), QStringLiteral("the login page"));
    parser.addOption(screenOption);
    // It has no default value, so leaving the option out yields an empty string, which
    // timeToFirstFrame takes as the request for a fresh folder.
    const QCommandLineOption configOption(
        QStringLiteral("config"),
        QStringLiteral("zivazivu's configuration folder, kept across runs (default: a fresh one "
                       "each run)."),
        QStringLiteral("folder"));
    parser.addOption(configOption);
    parser.addPositionalArgument(QStringLiteral("zivazivu"), QStringLiteral("The host program."));
    parser.addPositionalArgument(QStringLiteral("reference"),
                                 QStringLiteral("The minimal Qt Quick window."));
    // This call ends the process itself for --help and for unknown options; the checks below
    // handle what the parser cannot judge.
    parser.process(app);

    bool numeric = false;
    const int runs = parser.value(runsOption).toInt(&numeric);
    const QStringList paths = parser.positionalArguments();
    if (paths.size() != 2 || !numeric || runs < kMinimumRuns) {
        std::fputs(qPrintable(parser.helpText()), stderr);
        return 1;
    }

    // The default is a screen name in its own right: without --screen, the awaited line ends in
    // "first frame of the login page".
    const QString screen = parser.value(screenOption);
    // The order matters: the ratio below reads index 0 as the host and index 1 as the reference.
    // The two wait for different lines, the host for a given screen's and the reference for its
    // window's first frame.
    std::array<Program, 2> programs{
        {{"zivazivu",
          paths[0],
          zivazivu::bench::screenFirstFrame(screen),
          parser.value(configOption),
          {}},
         {"minimal Qt Quick window", paths[1], zivazivu::bench::kHostFirstFrame, {}, {}}}};
    // Alternating the programs spreads slow spells of the machine over both.
    for (int run = 1; run <= runs; ++run) {
        for (Program& program : programs) {
            // One failed launch ends the whole benchmark with 1, so a median is never taken over
            // fewer runs than were asked for.
            try {
                program.ms.push_back(zivazivu::bench::timeToFirstFrame(
                    program.path, program.firstFrameLine, program.config));
            } catch (const std::runtime_error& e) {
                std::fprintf(stderr, "zivazivu_startup_bench: run %d of %d: %s\n", run, runs,
                             e.what());
                return 1;
            }
        }
    }

    std::printf("%-24s %10s %8s %8s\n", "program", "median ms", "min ms", "max ms");
    for (const Program& program : programs) {
        const auto [low, high] = std::minmax_element(program.ms.begin(), program.ms.end());
        std::printf("%-24s %10.0f %8.0f %8.0f\n", program.label, median(program.ms), *low, *high);
    }
    const double host = median(programs[0].ms);
    const double reference = median(programs[1].ms);
    std::printf("startup to %s (median of %d): zivazivu %.0f ms, minimal Qt Quick window "
                "%.0f ms, ratio %.2f\n",
                qPrintable(screen), runs, host, reference, host / reference);
    std::printf("goal: a ratio of at most %.0f\n", kRatioGoal);
    // The unrounded ratio is compared, so 2.004 prints as 2.00 and still returns 2, while exactly
    // 2 passes.
    return host / reference <= kRatioGoal ? 0 : 2;
}

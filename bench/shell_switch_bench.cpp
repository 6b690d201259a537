// The desktop shell with every page built: the frames of a switch between
// two kept pages (until the 260 ms fade has ended) and the resident memory;
// the program ends with 2 when a switch takes more than a 120 Hz frame to
// its first frame at the median.
// Run under Xvfb:
//   xvfb-run -s "-screen 0 1600x1000x24" build-bench/bench/zivazivu_shell_switch_bench
#include "event_loop_wait.h"
#include "resident_memory.h"

#include "core/theme/bundled_fonts.h"
#include "features/shell/desktop_shell_state.h"
#include "features/shell/shell_routes.h"
#include "qml_plugins.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace zivazivu;

using zivazivu::bench::residentMiB;

namespace {

// A frame at 120 Hz.
constexpr double kSwitchGoalMs = 8.3;

double percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(share * double(values.size())))];
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    loadBundledFonts();
    QQuickView view;
    view.engine()->addImportPath(QStringLiteral("qrc:/"));
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(1400, 900);
    view.setSource(QUrl(QStringLiteral("qrc:/Zivazivu/Features/Shell/ShellPage.qml")));
    if (view.status() != QQuickView::Ready)
        return 1;
    view.show();
    if (!QTest::qWaitForWindowExposed(&view))
        return 1;
    auto* shell = view.rootObject()->findChild<DesktopShellState*>();
    const double before = residentMiB();
    for (const QString& route : shell_routes::pageTable()) {
        shell->navigate(route);
        bench::runFor(20);
    }
    shell->navigate(QStringLiteral("/home"));
    bench::runFor(500);
    const double built = residentMiB();

    QElapsedTimer clock;
    std::vector<double> firstFrame;
    std::vector<double> ownWork;
    std::vector<double> frameGaps;
    qint64 last = 0;
    bool waitingFirst = false;
    QObject::connect(&view, &QQuickWindow::frameSwapped, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (waitingFirst) {
            firstFrame.push_back(double(now) / 1e6);
            waitingFirst = false;
        } else {
            frameGaps.push_back(double(now - last) / 1e6);
        }
        last = now;
    });
    const QString routes[] = {QStringLiteral("/documents"), QStringLiteral("/sleep")};
    constexpr int kSwitches = 40;
    for (int i = 0; i < kSwitches; ++i) {
        waitingFirst = true;
        clock.restart();
        last = 0;
        shell->navigate(routes[i % 2]);
        ownWork.push_back(double(clock.nsecsElapsed()) / 1e6);
        bench::runFor(300);
    }
    std::printf("shell pages built: %lld of %lld\n", qlonglong(shell->pageList().routes().size()),
                qlonglong(shell_routes::pageTable().size()));
    std::printf("switch to first frame: median %.2f ms, p95 %.2f ms (%d switches)\n",
                percentile(firstFrame, 0.5), percentile(firstFrame, 0.95), kSwitches);
    std::printf("  of which the switch itself on the GUI thread: median %.2f ms\n",
                percentile(ownWork, 0.5));
    std::printf("frame time during the fade: median %.2f ms, p95 %.2f ms, max %.2f ms\n",
                percentile(frameGaps, 0.5), percentile(frameGaps, 0.95),
                percentile(frameGaps, 1.0));
    std::printf("resident memory: %.1f MiB with the first page, %.1f MiB with all pages\n", before,
                built);
    std::printf("goal: a switch to its first frame within %.1f ms at the median\n", kSwitchGoalMs);
    return percentile(firstFrame, 0.5) <= kSwitchGoalMs ? 0 : 2;
}

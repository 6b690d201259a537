// The desktop shell with every page built, each with the demo family's data
// from the stand-in in process: the frames of a switch between two kept
// pages (until the 260 ms fade has ended) and the resident memory,
// then, as the floor under them on this machine, a bare window of the same
// size changed as often; the program ends with 2 when a switch takes more
// than a 120 Hz frame to its first frame at the median.
// Run under Xvfb:
//   xvfb-run -s "-screen 0 1600x1000x24" build-bench/bench/zivazivu_shell_switch_bench
#include "app_main.h"
#include "demo_standin.h"
#include "event_loop_wait.h"
#include "fresh_preferences.h"
#include "process_cpu.h"
#include "resident_memory.h"
#include "scene_view.h"

#include "core/theme/bundled_fonts.h"
#include "features/documents/pdf_first_page_images.h"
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
#include <functional>
#include <vector>

using namespace zivazivu;

using zivazivu::bench::residentMiB;

namespace {

// A frame at 120 Hz.
constexpr double kSwitchGoalMs = 8.3;

constexpr int kSwitches = 40;

double percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(share * double(values.size())))];
}

struct Switches {
    // From each change to its first frame.
    std::vector<double> firstFrame;
    // The change itself, on the GUI thread.
    std::vector<double> ownWork;
    // Between the frames after the first, within 300 ms of the change.
    std::vector<double> frameGaps;
    // The process's CPU time over each frame (process_cpu.h).
    double cpuPerFrame = 0;

    size_t frames() const { return firstFrame.size() + frameGaps.size(); }
};

// Makes kSwitches changes, `change(i)` the i-th, 300 ms apart, timing the
// frames that follow each.
Switches timeSwitches(QQuickWindow& window, const std::function<void(int)>& change) {
    Switches switches;
    QElapsedTimer clock;
    qint64 last = 0;
    bool waitingFirst = false;
    QObject receiver;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &receiver, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (waitingFirst) {
            switches.firstFrame.push_back(double(now) / 1e6);
            waitingFirst = false;
        } else {
            switches.frameGaps.push_back(double(now - last) / 1e6);
        }
        last = now;
    });
    const double cpuBefore = bench::processCpuMs();
    for (int i = 0; i < kSwitches; ++i) {
        waitingFirst = true;
        clock.restart();
        last = 0;
        change(i);
        switches.ownWork.push_back(double(clock.nsecsElapsed()) / 1e6);
        bench::runFor(300);
    }
    switches.cpuPerFrame =
        (bench::processCpuMs() - cpuBefore) / double(std::max<size_t>(1, switches.frames()));
    return switches;
}

// The floor under a switch on this machine and its load: a window of `size`
// whose one small rectangle changes its colour, its frame asked for at the
// next turn as the shell asks for a switch's.
Switches bareWindowChanges(QSize size) {
    QQuickView view;
    QQuickItem* root = bench::showScene(view,
                                        "import QtQuick\n"
                                        "Rectangle {\n"
                                        "    property bool lit: false\n"
                                        "    Rectangle { width: 40; height: 40; "
                                        "color: parent.lit ? \"red\" : \"blue\" }\n"
                                        "}\n",
                                        QStringLiteral("bare_window"), size);
    if (!root)
        return {};
    bench::runFor(500);
    return timeSwitches(view, [&](int i) {
        root->setProperty("lit", i % 2 == 0);
        QCoreApplication::postEvent(&view, new QEvent(QEvent::UpdateRequest));
    });
}

} // namespace

int main(int argc, char** argv) {
    const bench::FreshPreferences preferences;
    QGuiApplication app(argc, argv);
    loadBundledFonts();
    const bench::DemoStandin standin({}, bench::DemoStandin::Serving::OnOwnThread);
    registerShellPages();
    QQuickView view;
    view.engine()->addImportPath(QStringLiteral("qrc:/"));
    installDocumentImages(*view.engine());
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
        bench::runFor(100);
    }
    shell->navigate(QStringLiteral("/home"));
    // The pages' answers come in and their first decodes end; the notice a
    // first start shows over the home (a person shared with another
    // account) is closed, as a user would before moving on.
    bench::runFor(3000);
    for (QObject* popup : view.rootObject()->findChildren<QObject*>()) {
        if (popup->inherits("QQuickPopup") && popup->property("visible").toBool())
            QMetaObject::invokeMethod(popup, "close");
    }
    bench::runFor(500);
    const double built = residentMiB();

    const QString routes[] = {QStringLiteral("/documents"), QStringLiteral("/sleep")};
    const Switches shellSwitches =
        timeSwitches(view, [&](int i) { shell->navigate(routes[i % 2]); });
    view.hide();
    const Switches bare = bareWindowChanges(view.size());
    if (bare.firstFrame.empty())
        return 1;
    std::printf("shell pages built: %lld of %lld\n", qlonglong(shell->pageList().routes().size()),
                qlonglong(shell_routes::pageTable().size()));
    const std::vector<double>& firstFrame = shellSwitches.firstFrame;
    const std::vector<double>& frameGaps = shellSwitches.frameGaps;
    std::printf("switch to first frame: median %.2f ms, p95 %.2f ms (%d switches)\n",
                percentile(firstFrame, 0.5), percentile(firstFrame, 0.95), kSwitches);
    std::printf("  of which the switch itself on the GUI thread: median %.2f ms\n",
                percentile(shellSwitches.ownWork, 0.5));
    std::printf("frame time during the fade: median %.2f ms, p95 %.2f ms, max %.2f ms\n",
                percentile(frameGaps, 0.5), percentile(frameGaps, 0.95),
                percentile(frameGaps, 1.0));
    std::printf("a bare window of the same size, one small change to its first frame: "
                "median %.2f ms, p95 %.2f ms; the switch over it %.2f\n",
                percentile(bare.firstFrame, 0.5), percentile(bare.firstFrame, 0.95),
                percentile(firstFrame, 0.5) / std::max(0.001, percentile(bare.firstFrame, 0.5)));
    std::printf("CPU time of all threads per frame: shell %.2f ms (%zu frames), bare window "
                "%.2f ms (%zu frames); the shell over it %.2f\n",
                shellSwitches.cpuPerFrame, shellSwitches.frames(), bare.cpuPerFrame, bare.frames(),
                shellSwitches.cpuPerFrame / std::max(0.001, bare.cpuPerFrame));
    std::printf("resident memory: %.1f MiB with the first page, %.1f MiB with all pages\n", before,
                built);
    std::printf("goal: a switch to its first frame within %.1f ms at the median\n", kSwitchGoalMs);
    return percentile(firstFrame, 0.5) <= kSwitchGoalMs ? 0 : 2;
}

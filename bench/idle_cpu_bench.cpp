// The home page's idle cost: the share of a core the process takes, and the
// frames it draws, while the page stands without input once it has loaded:
// first while its looping decorations move, until they rest, then for 60 s
// at rest, against a bare window standing as long; the program ends with 2
// when the page takes more than a quarter of a core while they move, or at
// rest more than twice the bare window's share. The
// page reads the demo family from an in-process stand-in.
// Run under Xvfb with OpenGL:
//   xvfb-run -a -s "-screen 0 1600x1000x24" build-bench/bench/zivazivu_idle_cpu_bench [SECONDS]
#include "demo_standin.h"
#include "event_loop_wait.h"
#include "fresh_preferences.h"
#include "scene_view.h"

#include "core/theme/bundled_fonts.h"
#include "pages/home_content_page_state.h"
#include "qml_plugins.h"
#include "widgets/loop_gate.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickView>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

using namespace zivazivu;

namespace {

const QByteArray kBare = R"(
import QtQuick
Rectangle { color: "#f5f3ef" }
)";

const QByteArray kHome = R"(
import QtQuick
import Zivazivu.Pages
HomeContentPage {}
)";

constexpr QSize kSize{1280, 1000};
// Past the entrances and the first images.
constexpr int kSettleMs = 3000;
// The share of a core the page may take while its decorations move.
constexpr double kMovingGoal = 0.25;

// The CPU time of every thread of the process so far, in seconds.
double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) {
        return double(t.tv_sec) + double(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// What a stretch of standing cost: the share of one core and the frames
// drawn.
struct Share {
    double seconds = 0;
    double core = 0;
    int frames = 0;
};

// Runs the event loop for `ms`, or until the decorations rest when `toRest`;
// nothing polls meanwhile, so the stand costs what the window costs.
Share stand(QQuickView& view, int ms, bool toRest = false) {
    int frames = 0;
    const QMetaObject::Connection counting =
        QObject::connect(&view, &QQuickWindow::frameSwapped, [&] { ++frames; });
    QEventLoop loop;
    if (toRest)
        QObject::connect(&LoopGate::instance(), &LoopGate::openChanged, &loop, &QEventLoop::quit);
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = cpuSeconds();
    if (!toRest || LoopGate::instance().open())
        loop.exec();
    const double cpu = cpuSeconds() - cpuStart;
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    QObject::disconnect(counting);
    // A stand to a rest already come lasts no time, and cost nothing.
    return {seconds, seconds > 0 ? cpu / seconds : 0, frames};
}

void print(const char* name, const Share& share) {
    std::printf("  %s %.1f s, %.2f %% of a core, %d frames\n", name, share.seconds,
                100 * share.core, share.frames);
}

} // namespace

int main(int argc, char** argv) {
    const bench::FreshPreferences preferences;
    QGuiApplication app(argc, argv);
    loadBundledFonts();
    const int seconds = argc > 1 ? std::max(2, QByteArray(argv[1]).toInt()) : 60;
    const bench::DemoStandin standin({}, bench::DemoStandin::Serving::OnOwnThread);

    Share bare;
    {
        QQuickView view;
        if (!bench::showScene(view, kBare, QStringLiteral("idle_bare_bench"), kSize))
            return 1;
        bench::runFor(kSettleMs);
        bare = stand(view, seconds * 1000);
    }

    QQuickView view;
    QQuickItem* root = bench::showScene(view, kHome, QStringLiteral("idle_home_bench"), kSize);
    auto* home = root ? root->findChild<HomeContentPageState*>() : nullptr;
    if (!home || !bench::runUntil([&] { return !home->loading(); }, 30'000)) {
        std::fprintf(stderr, "the home page did not load\n");
        return 1;
    }
    bench::runFor(kSettleMs);
    // Rest comes one to two delays after the last input (here the window's
    // showing); three are waited at most.
    const int restWithinMs = int(3 * std::chrono::milliseconds(LoopGate::kRestAfter).count());
    const Share moving = stand(view, restWithinMs, true);
    if (LoopGate::instance().open()) {
        std::fprintf(stderr, "the decorations did not rest\n");
        return 1;
    }
    // The frame the window draws as its animations stop lands first.
    bench::runFor(1000);
    const Share resting = stand(view, seconds * 1000);

    std::printf("standing without input, 1280 x 1000:\n");
    print("bare window:                            ", bare);
    print("home page, its decorations moving:      ", moving);
    print("home page, its decorations at rest:     ", resting);
    const double ratio = resting.core / std::max(0.00005, bare.core);
    std::printf("while moving %.1f %% of a core (goal: at most %.0f %%)\n", 100 * moving.core,
                100 * kMovingGoal);
    std::printf("ratio at rest (home page / bare window) %.2f (goal: at most 2)\n", ratio);
    view.setContent(QUrl(), nullptr, nullptr);
    return ratio <= 2 && moving.core <= kMovingGoal ? 0 : 2;
}

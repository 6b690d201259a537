// The home page's idle cost: the process's CPU time while the page stands
// 60 s without input once it has loaded, against a bare window standing as
// long, as a ratio; the two halves of the minute are given apart, with the
// frames drawn in each, since the looping decorations rest a while after the
// last input. The page reads the demo family from an in-process stand-in.
// Run under Xvfb with OpenGL:
//   xvfb-run -a -s "-screen 0 1600x1000x24" build-bench/bench/zivazivu_idle_cpu_bench [SECONDS]
#include "demo_standin.h"
#include "event_loop_wait.h"
#include "fresh_preferences.h"
#include "scene_view.h"

#include "core/theme/bundled_fonts.h"
#include "pages/home_content_page_state.h"
#include "qml_plugins.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickView>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <utility>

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

// The CPU time of every thread of the process so far, in seconds.
double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) {
        return double(t.tv_sec) + double(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The share of one core taken over each half of `seconds`, and the frames
// drawn in each.
struct Halves {
    double first = 0;
    double second = 0;
    int firstFrames = 0;
    int secondFrames = 0;
    double whole() const { return (first + second) / 2; }
};

Halves idleFor(QQuickView& view, int seconds) {
    const int half = seconds * 1000 / 2;
    int frames = 0;
    const QMetaObject::Connection counting =
        QObject::connect(&view, &QQuickWindow::frameSwapped, [&] { ++frames; });
    const double start = cpuSeconds();
    bench::runFor(half);
    const double middle = cpuSeconds();
    const int firstFrames = std::exchange(frames, 0);
    bench::runFor(half);
    const double end = cpuSeconds();
    QObject::disconnect(counting);
    return {(middle - start) * 1000 / half, (end - middle) * 1000 / half, firstFrames, frames};
}

void print(const char* name, const Halves& halves) {
    std::printf("  %s %.1f %% (first half %.1f %% in %d frames, second %.1f %% in %d frames)\n",
                name, 100 * halves.whole(), 100 * halves.first, halves.firstFrames,
                100 * halves.second, halves.secondFrames);
}

} // namespace

int main(int argc, char** argv) {
    const bench::FreshPreferences preferences;
    QGuiApplication app(argc, argv);
    loadBundledFonts();
    const int seconds = argc > 1 ? std::max(2, QByteArray(argv[1]).toInt()) : 60;
    const bench::DemoStandin standin({}, bench::DemoStandin::Serving::OnOwnThread);

    Halves bare;
    {
        QQuickView view;
        if (!bench::showScene(view, kBare, QStringLiteral("idle_bare_bench"), kSize))
            return 1;
        bench::runFor(kSettleMs);
        bare = idleFor(view, seconds);
    }

    QQuickView view;
    QQuickItem* root = bench::showScene(view, kHome, QStringLiteral("idle_home_bench"), kSize);
    auto* home = root ? root->findChild<HomeContentPageState*>() : nullptr;
    if (!home || !bench::runUntil([&] { return !home->loading(); }, 30'000)) {
        std::fprintf(stderr, "the home page did not load\n");
        return 1;
    }
    bench::runFor(kSettleMs);
    const Halves page = idleFor(view, seconds);

    std::printf("idle %d s without input, 1280 x 1000, share of one core:\n", seconds);
    print("bare window:", bare);
    print("home page:  ", page);
    std::printf("ratio (home page / bare window) %.2f\n",
                page.whole() / std::max(0.0005, bare.whole()));
    view.setContent(QUrl(), nullptr, nullptr);
    return 0;
}

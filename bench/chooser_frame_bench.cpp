// The wide person chooser's frames while the pointer sweeps over it (the
// brand panel leaning, the badges tilting, the gleam on its round), against
// the same chooser with the pointer still, in turns, as a ratio. The chooser
// reads the demo family from an in-process stand-in. Run under Xvfb with
// OpenGL:
//   xvfb-run -a -s "-screen 0 1600x1000x24" build-bench/bench/zivazivu_chooser_frame_bench
#include "demo_standin.h"
#include "event_loop_wait.h"
#include "frame_stats.h"
#include "frame_times.h"
#include "fresh_preferences.h"
#include "scene_view.h"

#include "core/theme/bundled_fonts.h"
#include "features/family/profile_entry_screen_state.h"
#include "qml_plugins.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

using namespace zivazivu;
using namespace std::chrono_literals;
using zivazivu::bench::median;
using zivazivu::bench::percentile;

namespace {

const QByteArray kChooser = R"(
import QtQuick
import Zivazivu.Features.Family
ProfileEntryScreen {}
)";

constexpr int kRounds = 5;
constexpr QSize kSize{1440, 900};

} // namespace

int main(int argc, char** argv) {
    const bench::FreshPreferences preferences;
    QGuiApplication app(argc, argv);
    loadBundledFonts();
    const bench::DemoStandin standin;

    QQuickView view;
    QQuickItem* root = bench::showScene(view, kChooser, QStringLiteral("chooser_bench"), kSize);
    if (!root)
        return 1;
    auto* chooser = root->findChild<ProfileEntryScreenState*>();
    if (!chooser ||
        !bench::runUntil([&] { return !chooser->loading() && chooser->count() > 0; }, 20'000)) {
        std::fprintf(stderr, "the family did not load\n");
        return 1;
    }
    // Past the intro and the badges' entrance.
    bench::runFor(1500);

    // The pointer follows a figure of eight across the window, a step a frame.
    // Frames are counted on the render thread; the move is the GUI thread's.
    int step = 0;
    const auto sweep = [&] {
        const double t = 0.05 * step++;
        const QPoint at(int(kSize.width() * (0.5 + 0.4 * std::sin(t))),
                        int(kSize.height() * (0.5 + 0.35 * std::sin(2 * t))));
        QMetaObject::invokeMethod(
            &view, [&view, at] { QTest::mouseMove(&view, at); }, Qt::QueuedConnection);
        view.update();
    };
    const auto still = [&] { view.update(); };
    std::vector<double> moving;
    std::vector<double> resting;
    // In turns, so that the machine's load weighs on both alike.
    for (int round = 0; round < kRounds; ++round) {
        const std::vector<double> a = bench::frameTimesOver(view, 1s, sweep);
        moving.insert(moving.end(), a.begin(), a.end());
        QTest::mouseMove(&view, QPoint(kSize.width() / 2, kSize.height() / 2));
        bench::runFor(300);
        const std::vector<double> b = bench::frameTimesOver(view, 1s, still);
        resting.insert(resting.end(), b.begin(), b.end());
    }
    std::printf("person chooser, %d x %d, %d s each in turns of 1 s, %d people\n", kSize.width(),
                kSize.height(), kRounds, chooser->count());
    std::printf("pointer still: median %.2f ms, p95 %.2f ms (%zu frames)\n", median(resting),
                percentile(resting, 0.95), resting.size());
    std::printf("pointer sweeping: median %.2f ms, p95 %.2f ms (%zu frames); ratio %.2f\n",
                median(moving), percentile(moving, 0.95), moving.size(),
                median(moving) / std::max(0.001, median(resting)));
    view.setContent(QUrl(), nullptr, nullptr);
    return 0;
}

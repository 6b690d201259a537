// The immunity screen's frames with its cycle breathing and every panel
// open, against the same screen with its animations stopped, in one run,
// as a ratio. The screen reads the demo family's state from an in-process
// stand-in. Run under Xvfb with OpenGL:
//   xvfb-run -a -s "-screen 0 1600x1000x24" build-bench/bench/zivazivu_immunity_frame_bench
#include "demo_standin.h"
#include "event_loop_wait.h"
#include "frame_stats.h"
#include "frame_times.h"
#include "scene_view.h"

#include "core/theme/bundled_fonts.h"
#include "features/immunity/immunity_screen_state.h"
#include "qml_plugins.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickView>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace zivazivu;
using zivazivu::bench::median;

namespace {

const QByteArray kScreen = R"(
import QtQuick
import Zivazivu.Features.Immunity
ImmunityScreen {}
)";

void stopAnimations(QQuickItem* item) {
    if (item->property("running").isValid() &&
        QByteArray(item->metaObject()->className()).startsWith("ImmunityCycle"))
        item->setProperty("running", false);
    for (QQuickItem* child : item->childItems())
        stopAnimations(child);
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    loadBundledFonts();
    const bench::DemoStandin standin;

    QQuickView view;
    QQuickItem* root =
        bench::showScene(view, kScreen, QStringLiteral("immunity_bench"), QSize(1280, 1000));
    if (!root)
        return 1;
    auto* screen = root->findChild<ImmunityScreenState*>();
    if (!screen ||
        !bench::runUntil([&] { return screen->load() == ImmunityScreenState::Load::Ready; },
                         20'000)) {
        std::fprintf(stderr, "the immune state did not load\n");
        return 1;
    }
    // Every panel starts open; the grow-ins end within 2 s.
    bench::runFor(2500);
    const std::vector<double> running = bench::frameTimes(view, 300, [&] { view.update(); });
    stopAnimations(view.rootObject());
    const std::vector<double> stopped = bench::frameTimes(view, 300, [&] { view.update(); });
    const double ratio = median(running) / std::max(0.001, median(stopped));
    std::printf("immunity screen, 1280 px, every panel open: running %.2f ms, stopped %.2f ms, "
                "ratio %.2f\n",
                median(running), median(stopped), ratio);
    view.setContent(QUrl(), nullptr, nullptr);
    return 0;
}

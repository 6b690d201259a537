// The wellbeing check-in's 320 ms opening over a page of cards: frame times
// with the backdrop blurred, against the same opening with nothing to blur,
// in one run, as a ratio. Run under Xvfb with OpenGL:
//   xvfb-run -a -s "-screen 0 1600x1000x24" build-bench/bench/zivazivu_wellbeing_overlay_bench
#include "demo_standin.h"
#include "event_loop_wait.h"
#include "frame_stats.h"
#include "scene_view.h"

#include "core/theme/bundled_fonts.h"
#include "qml_plugins.h"
#include "state/wellbeing_requests.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickView>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace zivazivu;
using zivazivu::bench::median;
using zivazivu::bench::percentile;

namespace {

// A page of text cards under the host, as the shell puts one under it.
const QByteArray kScene = R"(
import QtQuick
import Zivazivu.Features.Wellbeing
import Zivazivu.Theme
Rectangle {
    property bool blurred: true
    color: MTokens.background
    Grid {
        id: page
        anchors.fill: parent
        anchors.margins: 24
        columns: 4
        spacing: 16
        Repeater {
            model: 24
            Rectangle {
                required property int index
                width: 290; height: 130; radius: 18
                color: MTokens.surface
                Text {
                    x: 18; y: 16; width: parent.width - 36
                    text: "Tensiune arterială " + parent.index + "\n118/76 mmHg · puls 64"
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    color: MTokens.textPrimary
                    font.pixelSize: 16
                }
            }
        }
    }
    WellbeingHost {
        anchors.fill: parent
        backdrop: parent.blurred ? page : null
    }
}
)";

constexpr int kOpenings = 15;

QObject* overlayIn(QObject* root) {
    for (QObject* object : root->findChildren<QObject*>())
        if (QByteArray(object->metaObject()->className()).startsWith("WellbeingOverlay_"))
            return object;
    return nullptr;
}

// The frame intervals of `openings` openings, each from the request until
// the card stands at full size; the overlay closes fully between them.
std::vector<double> openingFrames(QQuickView& view, int openings) {
    std::vector<double> times;
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    bool opening = false;
    const auto connection = QObject::connect(&view, &QQuickWindow::frameSwapped, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (opening)
            times.push_back(double(now - last) / 1e6);
        last = now;
    });
    for (int round = 0; round < openings; ++round) {
        last = clock.nsecsElapsed();
        opening = true;
        WellbeingRequests::instance().open();
        QObject* overlay = nullptr;
        const bool opened = bench::runUntil(
            [&] {
                overlay = overlay ? overlay : overlayIn(view.rootObject());
                return overlay && overlay->property("progress").toDouble() >= 1;
            },
            10'000);
        opening = false;
        if (!opened) {
            std::fprintf(stderr, "the check-in did not open\n");
            break;
        }
        QMetaObject::invokeMethod(overlay, "close");
        if (!bench::runUntil([&] { return !overlay->property("visible").toBool(); }, 10'000)) {
            std::fprintf(stderr, "the check-in did not close\n");
            break;
        }
    }
    QObject::disconnect(connection);
    return times;
}

std::vector<double> measure(bool blurred) {
    QQuickView view;
    if (!bench::showScene(view, kScene, QStringLiteral("wellbeing_overlay_bench"), QSize(1280, 900),
                          {{QStringLiteral("blurred"), blurred}}))
        return {};
    // The first opening builds the overlay; it is not counted.
    openingFrames(view, 1);
    std::vector<double> times = openingFrames(view, kOpenings);
    view.setContent(QUrl(), nullptr, nullptr);
    return times;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    loadBundledFonts();
    const bench::DemoStandin standin;
    const std::vector<double> blurred = measure(true);
    const std::vector<double> plain = measure(false);
    if (blurred.empty() || plain.empty())
        return 1;
    std::printf("check-in opening, 1280 x 900, %d openings: blurred median %.2f ms, p95 %.2f ms, "
                "max %.2f ms (%zu frames); without blur median %.2f ms, p95 %.2f ms, max %.2f ms "
                "(%zu frames); median ratio %.2f\n",
                kOpenings, median(blurred), percentile(blurred, 0.95),
                *std::max_element(blurred.begin(), blurred.end()), blurred.size(), median(plain),
                percentile(plain, 0.95), *std::max_element(plain.begin(), plain.end()),
                plain.size(), median(blurred) / std::max(0.001, median(plain)));
    return 0;
}

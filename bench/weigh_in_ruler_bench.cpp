// The weigh-in tape's frames while flung across its longest scale (a
// child's, 4.4 to 550 lb: 5,456 steps, 43,648 px), against a bare Flickable
// flung across content of the same size, in one run, as a ratio. Run under
// Xvfb with OpenGL:
//   xvfb-run -a -s "-screen 0 1600x1000x24" build-bench/bench/zivazivu_weigh_in_ruler_bench
#include "event_loop_wait.h"
#include "frame_stats.h"
#include "scene_view.h"

#include "core/theme/bundled_fonts.h"
#include "qml_plugins.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickView>

#include <algorithm>
#include <cstdio>
#include <vector>

using zivazivu::bench::median;

namespace {

const QByteArray kRuler = R"(
import QtQuick
import Zivazivu.Features.WeighIn
Item {
    id: root
    property real value: 22
    WeightRuler {
        width: root.width
        from: 4.4
        to: 550
        stepSize: 0.1
        value: root.value
        onValueMoved: moved => root.value = moved
    }
}
)";

// A same-size strip the GPU need not repaint: a gradient stretched over it.
const QByteArray kBare = R"(
import QtQuick
Flickable {
    contentWidth: 43648
    contentHeight: 116
    leftMargin: width / 2
    rightMargin: width / 2
    Rectangle {
        width: 43648
        height: 116
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#B9B9C0" }
            GradientStop { position: 1; color: "#10B981" }
        }
    }
}
)";

QQuickItem* flickableIn(QQuickItem* item) {
    if (item->inherits("QQuickFlickable"))
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = flickableIn(child))
            return found;
    return nullptr;
}

// Frame times in ms over `frames` frames, flinging again whenever it rests.
std::vector<double> flungFrames(QQuickView& view, QQuickItem* flickable, int frames) {
    std::vector<double> times;
    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.nsecsElapsed();
    double direction = -1;
    const auto fling = [&] {
        direction = -direction;
        QMetaObject::invokeMethod(flickable, "flick", Q_ARG(qreal, direction * 6000),
                                  Q_ARG(qreal, 0.0));
    };
    const auto connection = QObject::connect(&view, &QQuickWindow::frameSwapped, [&] {
        const qint64 now = clock.nsecsElapsed();
        times.push_back(double(now - last) / 1e6);
        last = now;
        if (!flickable->property("flicking").toBool())
            fling();
        view.update();
    });
    fling();
    view.update();
    if (!zivazivu::bench::runUntil([&] { return int(times.size()) >= frames; }, 60'000))
        std::fprintf(stderr, "only %zu frames came\n", times.size());
    QObject::disconnect(connection);
    return times;
}

double measure(const QByteArray& qml) {
    QQuickView view;
    QQuickItem* root = zivazivu::bench::showScene(view, qml, QStringLiteral("weigh_in_ruler_bench"),
                                                  QSize(700, 160));
    QQuickItem* flickable = root ? flickableIn(root) : nullptr;
    if (!flickable) {
        std::fprintf(stderr, "the ruler has no flickable\n");
        return 0;
    }
    flungFrames(view, flickable, 30);
    const double result = median(flungFrames(view, flickable, 300));
    view.setContent(QUrl(), nullptr, nullptr);
    return result;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    zivazivu::loadBundledFonts();
    const double ruler = measure(kRuler);
    const double bare = measure(kBare);
    std::printf("weigh-in tape flung over 4.4-550 lb: %.2f ms a frame, bare Flickable %.2f ms, "
                "ratio %.2f\n",
                ruler, bare, ruler / std::max(0.001, bare));
    return ruler > 0 && bare > 0 ? 0 : 1;
}

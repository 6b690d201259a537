// The open blood type sheet's frames over 5 s, empty and with a stored type,
// against an empty dialog of its size over the same barrier, in one run, as
// ratios. A frame is asked for as soon as the last one is on screen. Run
// under Xvfb with OpenGL:
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/bench/zivazivu_blood_type_sheet_frame_bench
#include "frame_times.h"

#include "core/theme/bundled_fonts.h"
#include "qml_plugins.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace std::chrono_literals;
using zivazivu::bench::median;
using zivazivu::bench::percentile;

namespace {

const QByteArray kSheet = R"(
import QtQuick
import Zivazivu.Features.BloodType
Item {
    id: root
    property string code: ""
    readonly property bool opened: sheet.opened
    function show(): void { sheet.openWith(root.code, root.code !== ""); }
    BloodTypeSheet {
        id: sheet
    }
}
)";

// The sheet's frame, background and barrier with nothing inside.
const QByteArray kEmptyDialog = R"(
import QtQuick
import QtQuick.Controls
import Zivazivu.Features.BloodType
import Zivazivu.Theme
Item {
    property string code: ""
    readonly property bool opened: dialog.opened
    function show(): void { dialog.open(); }
    Dialog {
        id: dialog
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        padding: 20
        width: 460
        height: 820
        Overlay.modal: Rectangle {
            color: BloodTypePalette.barrier
        }
        background: Rectangle {
            radius: 28
            color: MTokens.surface
            border.width: 0.5
            border.color: MTokens.hairline
        }
    }
}
)";

struct Frames {
    double median = 0;
    double p95 = 0;
    std::size_t count = 0;
};

Frames measure(const QByteArray& qml, const QString& code) {
    QQuickView view;
    view.engine()->addImportPath(QStringLiteral("qrc:/"));
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    // The sheet's own size bounds: 460 × 820 within 48 px of the window.
    view.resize(520, 900);
    QQmlComponent component(view.engine());
    component.setData(qml, QUrl(QStringLiteral("qrc:/blood_type_sheet_bench.qml")));
    QObject* root = component.createWithInitialProperties({{QStringLiteral("code"), code}});
    view.setContent(QUrl(), &component, root);
    view.show();
    if (!root || !QTest::qWaitForWindowExposed(&view)) {
        std::fprintf(stderr, "the scene did not come up: %s\n",
                     qPrintable(component.errorString()));
        return {};
    }
    // A popup opens only once its window stands.
    QMetaObject::invokeMethod(root, "show");
    const auto next = [&view] { view.update(); };
    // The opening and the drop's first fill are over within a second.
    zivazivu::bench::frameTimesOver(view, 1s, next);
    if (!root->property("opened").toBool()) {
        std::fprintf(stderr, "the dialog did not open\n");
        return {};
    }
    const std::vector<double> times = zivazivu::bench::frameTimesOver(view, 5s, next);
    view.setContent(QUrl(), nullptr, nullptr);
    return {median(times), percentile(times, 0.95), times.size()};
}

void print(const char* what, const Frames& frames, const Frames& reference) {
    std::printf("%s: median %.2f ms, p95 %.2f ms (%zu frames); ratio %.2f\n", what, frames.median,
                frames.p95, frames.count, frames.median / std::max(0.001, reference.median));
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    zivazivu::loadBundledFonts();
    const Frames empty = measure(kSheet, QString());
    const Frames stored = measure(kSheet, QStringLiteral("AB-"));
    const Frames bare = measure(kEmptyDialog, QString());
    if (empty.count == 0 || stored.count == 0 || bare.count == 0)
        return 1;
    std::printf("blood type sheet, 460 x 820, 5 s each; empty dialog: median %.2f ms, p95 %.2f ms "
                "(%zu frames)\n",
                bare.median, bare.p95, bare.count);
    print("sheet, nothing chosen", empty, bare);
    print("sheet, AB- stored", stored, bare);
    return 0;
}

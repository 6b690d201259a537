// The open blood type sheet's frames over 5 s, empty and with a stored type,
// against an empty dialog of its size over the same barrier, in one run and
// in turns, as ratios. A frame is asked for as soon as the last one is on
// screen. Run
// under Xvfb with OpenGL:
//   xvfb-run -a -s "-screen 0 1600x1000x24" build-bench/bench/zivazivu_blood_type_sheet_frame_bench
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

constexpr int kRounds = 5;

// One scene in its own window, opened and asked for frames in turns.
class Scene {
public:
    Scene(const QByteArray& qml, const QString& code) {
        m_view.engine()->addImportPath(QStringLiteral("qrc:/"));
        m_view.setResizeMode(QQuickView::SizeRootObjectToView);
        // The sheet's own size bounds: 460 × 820 within 48 px of the window.
        m_view.resize(520, 900);
        QQmlComponent component(m_view.engine());
        component.setData(qml, QUrl(QStringLiteral("qrc:/blood_type_sheet_bench.qml")));
        m_root = component.createWithInitialProperties({{QStringLiteral("code"), code}});
        m_view.setContent(QUrl(), &component, m_root);
        m_view.show();
        if (!m_root || !QTest::qWaitForWindowExposed(&m_view)) {
            std::fprintf(stderr, "the scene did not come up: %s\n",
                         qPrintable(component.errorString()));
            m_root = nullptr;
            return;
        }
        // A popup opens only once its window stands; the opening and the
        // drop's first fill are over within a second.
        QMetaObject::invokeMethod(m_root, "show");
        run(1s);
        m_times.clear();
    }
    ~Scene() { m_view.setContent(QUrl(), nullptr, nullptr); }

    bool opened() const { return m_root && m_root->property("opened").toBool(); }
    void run(std::chrono::milliseconds duration) {
        const std::vector<double> times =
            zivazivu::bench::frameTimesOver(m_view, duration, [this] { m_view.update(); });
        m_times.insert(m_times.end(), times.begin(), times.end());
    }
    const std::vector<double>& times() const { return m_times; }

private:
    QQuickView m_view;
    QObject* m_root = nullptr;
    std::vector<double> m_times;
};

void print(const char* what, const std::vector<double>& times, const std::vector<double>& bare) {
    std::printf("%s: median %.2f ms, p95 %.2f ms (%zu frames); ratio %.2f\n", what, median(times),
                percentile(times, 0.95), times.size(),
                median(times) / std::max(0.001, median(bare)));
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    zivazivu::loadBundledFonts();
    Scene empty(kSheet, QString());
    Scene stored(kSheet, QStringLiteral("AB-"));
    Scene bare(kEmptyDialog, QString());
    if (!empty.opened() || !stored.opened() || !bare.opened()) {
        std::fprintf(stderr, "a dialog did not open\n");
        return 1;
    }
    // In turns, so that the machine's load weighs on all three alike.
    for (int round = 0; round < kRounds; ++round)
        for (Scene* scene : {&empty, &stored, &bare})
            scene->run(1s);
    std::printf("blood type sheet, 460 x 820, %d s each in turns of 1 s; empty dialog: median "
                "%.2f ms, p95 %.2f ms (%zu frames)\n",
                kRounds, median(bare.times()), percentile(bare.times(), 0.95), bare.times().size());
    print("sheet, nothing chosen", empty.times(), bare.times());
    print("sheet, AB- stored", stored.times(), bare.times());
    return 0;
}

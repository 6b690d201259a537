// The looping decorations of pages the shell keeps alive off stage: while
// hidden they stand still, since a running animation has the window draw
// every frame of it, whatever it moves.
#include "support/scene_window.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace zivazivu::testing;
using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

// Both halves of the test are needed. A stopped loop alone would satisfy the hidden half, so the
// same decoration must also move once it is shown.
class HiddenLoops : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ManualAnimationDriver::useBasicRenderLoop(); }
};

// The clock column names the property sampled as the decoration's position. A misspelt name would
// read as 0 both times, so the hidden check would pass, but the check after showing would then
// fail.
TEST_F(HiddenLoops, StandStillUntilTheirPageShows) {
    const struct Case {
        const char* module;
        const char* decoration;
        const char* clock;
    } cases[] = {
        {"Zivazivu.Features.Immunity", R"(ImmunityCycle {
            level: ({ color: "#d9534f", start: "#d9534f", end: "#f0ad4e", label: "Acute",
                      clinical: "Fever" })
            phases: [0, 1, 2, 3].map(i => ({ current: i === 1, start: "#d9534f",
                                              end: "#f0ad4e", color: "#d9534f", icon: "" }))
        })",
         "t"},
        {"Zivazivu.Features.Wellbeing", "SunflowerBadge {}", "turn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.module);
        SceneWindow scene;
        const QByteArray qml = QByteArray("import QtQuick\nimport ") + c.module +
                               "\nItem {\n    property bool shown: false\n"
                               "    Item {\n        visible: parent.shown\n" +
                               c.decoration + "\n    }\n}\n";
        ASSERT_NO_FATAL_FAILURE(scene.open(qml, {400, 400}));
        // The path runs from the root to the invisible wrapper to the decoration. Another item
        // placed ahead of either in the QML would make these indexes pick the wrong one.
        QQuickItem* decoration = scene.root()->childItems().at(0)->childItems().at(0);
        const qreal still = decoration->property(c.clock).toReal();
        scene.settle(2s);
        EXPECT_EQ(decoration->property(c.clock).toReal(), still) << "it moved while hidden";

        // The wrapper's visible is bound to this property, so one write shows the decoration
        // without rebuilding the scene.
        scene.root()->setProperty("shown", true);
        scene.settle(1s);
        EXPECT_NE(decoration->property(c.clock).toReal(), still) << "it stood still when shown";
        EXPECT_EQ(scene.warnings(), "");
    }
}

} // namespace

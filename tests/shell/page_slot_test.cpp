/*
 * Builds small QML scenes around a PageSlot and hides and shows the slot to see which animations
 * it pauses. The fixture's engine loads each scene from a string, and its catcher collects the
 * engine's warnings. Those matter as much as the properties, since pausing an animation that has
 * an owner shows up as a warning and not as a failed call.
 */
#include "qml_plugins.h"

#include "support/qml_warning_catcher.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <gtest/gtest.h>

using zivazivu::testing::QmlWarningCatcher;

namespace {

class PageSlot : public ::testing::Test {
protected:
    PageSlot() { engine.addImportPath(QStringLiteral("qrc:/")); }

    // The caller owns the object, which outlives the local component but still needs the engine.
    // That holds because a test's local variables are destroyed before the fixture's members.
    std::unique_ptr<QObject> create(const QByteArray& qml) {
        QQmlComponent component(&engine);
        component.setData(qml, QUrl());
        std::unique_ptr<QObject> made(component.create());
        EXPECT_TRUE(made) << component.errorString().toStdString();
        return made;
    }

    QQmlEngine engine;
    // Declared after the engine it is built on, so it is also destroyed before it.
    QmlWarningCatcher catcher{engine};
};

TEST_F(PageSlot, PausesThePagesAnimationsWhileOffStage) {
    std::unique_ptr<QObject> slot = create(R"(
        import QtQuick
        import Zivazivu.Mobile
        PageSlot {
            property alias spin: spin
            Item {
                NumberAnimation on rotation {
                    id: spin
                    from: 0; to: 360; duration: 1000; loops: Animation.Infinite
                }
            }
        })");
    ASSERT_TRUE(slot);
    auto* spin = slot->property("spin").value<QObject*>();
    ASSERT_TRUE(spin->property("running").toBool());
    slot->setProperty("visible", false);
    // A paused animation still counts as running in QML, so "paused" is the property that tells
    // whether the slot held it.
    EXPECT_TRUE(spin->property("paused").toBool());
    slot->setProperty("visible", true);
    EXPECT_FALSE(spin->property("paused").toBool());
    EXPECT_TRUE(spin->property("running").toBool());
    EXPECT_TRUE(catcher.warnings().isEmpty()) << catcher.warnings().join('\n').toStdString();
}

// A behaviour's animation and a group's parts belong to their owner, which
// refuses to have them paused from outside.
TEST_F(PageSlot, LeavesTheAnimationsOfBehavioursAndGroupsToTheirOwners) {
    std::unique_ptr<QObject> slot = create(R"(
        import QtQuick
        import Zivazivu.Mobile
        PageSlot {
            property alias fading: fading
            property alias nudge: nudge
            Item {
                id: fading
                Behavior on opacity { NumberAnimation { duration: 10000 } }
            }
            SequentialAnimation {
                id: nudge
                running: true
                loops: Animation.Infinite
                NumberAnimation { target: fading; property: "x"; to: 6; duration: 500 }
                PauseAnimation { duration: 500 }
            }
        })");
    ASSERT_TRUE(slot);
    // The change of opacity starts the behaviour's animation, and its 10 seconds keep it under way
    // when the slot is hidden on the next line.
    slot->property("fading").value<QObject*>()->setProperty("opacity", 0.0);
    slot->setProperty("visible", false);
    auto* nudge = slot->property("nudge").value<QObject*>();
    EXPECT_TRUE(nudge->property("paused").toBool()) << "the group as a whole";
    slot->setProperty("visible", true);
    EXPECT_FALSE(nudge->property("paused").toBool());
    EXPECT_TRUE(catcher.warnings().isEmpty()) << catcher.warnings().join('\n').toStdString();
}

} // namespace

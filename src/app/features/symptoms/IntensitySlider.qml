pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.Symptoms
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The fader that picks a symptom's intensity, 1 to 10. It draws the value
// it is given and reports each new step; without a value it nudges its
// handle as an invitation, unless the platform asks for less motion.
// Left and Right step from the keyboard.
Item {
    id: root

    // A whole number from 1 to 10, or undefined.
    property var value: undefined
    property bool interactive: true

    signal picked(int step)

    readonly property bool chosen: root.value !== undefined && root.value !== null
    property bool dragging: false

    function pick(step: int): void {
        if (step < 1 || (root.chosen && step === root.value))
            return;
        root.picked(step);
    }

    implicitHeight: 56
    activeFocusOnTab: root.interactive
    Accessible.role: Accessible.Slider
    Accessible.name: L10n.t.isIntensitate
    // The chosen step is the value a screen reader reads; without one it hears why.
    Accessible.description: root.chosen ? "" : L10n.t.isNealeasa

    Keys.onLeftPressed: root.pick(root.chosen ? Math.max(1, root.value - 1) : 5)
    Keys.onRightPressed: root.pick(root.chosen ? Math.min(10, root.value + 1) : 6)

    Rectangle {
        id: track

        anchors.verticalCenter: parent.verticalCenter
        width: root.width
        height: 16
        radius: 8
        border.width: 1
        border.color: MTokens.at(SeverityPalette.onAccent, 0.55)
        opacity: root.chosen ? 1 : 0.55
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: SeverityPalette.color(1) }
            GradientStop { position: 0.5; color: SeverityPalette.orange }
            GradientStop { position: 1; color: SeverityPalette.color(10) }
        }
        Behavior on opacity { NumberAnimation { duration: 260 } }
    }

    Repeater {
        model: 9

        Rectangle {
            id: tick

            required property int index

            x: (tick.index + 1) / 10 * root.width - 1
            anchors.verticalCenter: parent.verticalCenter
            width: 2
            height: 6
            radius: 1
            color: MTokens.at(SeverityPalette.onAccent, 0.5)
        }
    }

    Rectangle {
        id: halo

        visible: root.chosen
        width: 60
        height: 60
        radius: 30
        x: handle.x + handle.width / 2 - 30
        anchors.verticalCenter: parent.verticalCenter
        color: MTokens.at(SeverityPalette.onAccent, 0.28)
        opacity: root.dragging ? 1 : 0
        scale: root.dragging ? 1 : 0.6
        Behavior on opacity { NumberAnimation { duration: 180; easing.type: Easing.OutCubic } }
        Behavior on scale { NumberAnimation { duration: 180; easing.type: Easing.OutCubic } }
    }

    Rectangle {
        id: handle

        property real phase

        objectName: "intensityHandle"
        x: SeverityPalette.handleLeft(root.value, root.width)
        // Drawn aside, without moving the handle's place.
        transform: Translate {
            x: SeverityPalette.nudge(handle.phase)
        }
        anchors.verticalCenter: parent.verticalCenter
        width: 52
        height: 34
        radius: 17
        border.width: 1
        border.color: root.activeFocus ? MTokens.accent : SeverityPalette.handleBorder
        scale: root.dragging ? 1.18 : 1
        gradient: Gradient {
            GradientStop { position: 0; color: SeverityPalette.onAccent }
            GradientStop { position: 1; color: SeverityPalette.handleBottom }
        }
        Behavior on x { NumberAnimation { duration: 180; easing.type: Easing.OutCubic } }
        Behavior on scale { NumberAnimation { duration: 180; easing.type: Easing.OutBack } }

        Text {
            anchors.centerIn: parent
            visible: root.chosen
            text: root.chosen ? String(root.value) : ""
            textFormat: Text.PlainText
            color: SeverityPalette.color(root.value)
            font.family: "Inter"
            font.pixelSize: 16
            font.weight: Font.ExtraBold
        }

        Row {
            anchors.centerIn: parent
            visible: !root.chosen
            spacing: 4

            Repeater {
                model: 3

                Rectangle {
                    width: 2
                    height: 14
                    radius: 1
                    color: SeverityPalette.grip
                }
            }
        }
    }

    // Each 2.6 s cycle of the nudge, whose shift of the handle is
    // SeverityPalette.nudge of the phase.
    NumberAnimation {
        target: handle
        property: "phase"
        from: 0
        to: 1
        duration: 2600
        loops: Animation.Infinite
        running: !root.chosen && root.interactive && !SeverityPalette.reduceMotion && root.visible
                 && Motion.looping
        onRunningChanged: if (!running)
            handle.phase = 0
    }

    MouseArea {
        anchors.fill: parent
        enabled: root.interactive
        preventStealing: true
        cursorShape: !root.interactive ? Qt.ArrowCursor : root.dragging ? Qt.ClosedHandCursor : Qt.OpenHandCursor
        onPressed: mouse => {
            root.forceActiveFocus();
            root.pick(SeverityPalette.stepAt(mouse.x, root.width));
        }
        onPositionChanged: mouse => {
            root.dragging = true;
            root.pick(SeverityPalette.stepAt(mouse.x, root.width));
        }
        onReleased: root.dragging = false
        onCanceled: root.dragging = false
    }
}

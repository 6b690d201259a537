pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.WeighIn
import Zivazivu.Theme
import Zivazivu.Widgets

// A measuring tape dragged under a fixed needle to a value on the step grid.
// Each new grid value while it moves, and the value it comes to rest on, is
// reported through `valueMoved`; a value set by the owner glides into place.
// The arrow keys move it a step.
Control {
    id: root

    property real from: 100
    property real to: 230
    property real stepSize: 1
    property real value: root.from
    property color color: MTokens.accent
    // What the glides animate; the tape follows it.
    property real glideOffset: 0
    readonly property bool dark: MTokens.dark
    // The tape's offset under the needle.
    readonly property real offset: strip.contentX - strip.originX + strip.leftMargin
    // While the owner's value glides into place nothing is reported: the
    // value is the owner's, not one the user chose.
    property bool owned: false

    signal valueMoved(real value)

    function place(offset: real): void {
        strip.contentX = offset + strip.originX - strip.leftMargin;
    }

    function stepBy(steps: int): void {
        const next = Math.min(root.to, Math.max(root.from, root.value + steps * root.stepSize));
        if (next !== root.value) {
            root.owned = false;
            root.valueMoved(Math.round(next / root.stepSize) * root.stepSize);
        }
    }

    function glide(target: real, duration: int): void {
        motion.stop();
        motion.from = root.offset;
        motion.to = target;
        motion.duration = duration;
        motion.start();
    }

    function follow(): void {
        // A newer value of the owner's takes over the glide to its last one
        // (a height loaded while the tape glides to its default); the user's
        // own drag keeps the tape.
        if (root.owned && motion.running) {
            motion.stop();
            tape.abandoned();
        }
        const target = tape.follow(root.value, root.offset);
        if (!isNaN(target)) {
            root.owned = true;
            tape.started();
            root.glide(target, 260);
        }
    }

    implicitHeight: 116
    // A tape's numbers grow to the right in every language: mirrored, its
    // tiles and offsets ran backwards under the needle.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true
    focusPolicy: Qt.StrongFocus
    padding: 0
    onValueChanged: root.follow()
    onWidthChanged: root.place(tape.offsetOf(root.value))
    Keys.onLeftPressed: root.stepBy(-1)
    Keys.onRightPressed: root.stepBy(1)

    WeightRulerState {
        id: tape

        from: root.from
        to: root.to
        stepSize: root.stepSize
        onReported: value => {
            if (!root.owned)
                root.valueMoved(value);
        }
        onScaleChanged: root.place(tape.offsetOf(root.value))
    }

    NumberAnimation {
        id: motion

        target: root
        property: "glideOffset"
        easing.type: Easing.Bezier
        easing.bezierCurve: motion.duration === 180 ? [0, 0, 0.58, 1, 1, 1] : [0.3, 0.7, 0.4, 1, 1, 1]
        onFinished: {
            const next = tape.ended(root.offset);
            if (!isNaN(next))
                root.glide(next, 180);
            else
                root.owned = false;
        }
    }

    onGlideOffsetChanged: {
        // The start of a glide is where the tape already is.
        if (motion.running && root.glideOffset !== motion.from) {
            root.place(root.glideOffset);
            tape.moved(root.offset);
        }
    }

    Item {
        anchors.fill: parent

        ListView {
            id: strip

            anchors.fill: parent
            orientation: ListView.Horizontal
            leftMargin: width / 2
            rightMargin: width / 2
            boundsBehavior: Flickable.DragAndOvershootBounds
            interactive: root.enabled
            reuseItems: true
            model: Math.floor(tape.stepCount / tape.ticksPerTile) + 1
            onMovementStarted: {
                motion.stop();
                root.owned = false;
                tape.started();
            }
            onContentXChanged: {
                if (strip.moving)
                    tape.moved(root.offset);
            }
            onMovementEnded: {
                const target = tape.ended(root.offset);
                if (!isNaN(target))
                    root.glide(target, 180);
            }
            Component.onCompleted: root.place(tape.offsetOf(root.value))

            delegate: Item {
                id: tile

                required property int index

                width: Math.min(tape.ticksPerTile, tape.stepCount - tile.index * tape.ticksPerTile) * 8
                height: strip.height

                RulerTilePainter {
                    // Labels and the last tick reach past the tile's edges.
                    x: -24
                    width: tile.width + 48
                    height: tile.height
                    origin: 24
                    from: root.from
                    stepSize: root.stepSize
                    stepCount: tape.stepCount
                    firstTick: tile.index * tape.ticksPerTile
                    value: root.value
                    color: root.color
                    dark: root.dark
                }
            }
        }

        // In the tree, so that it never outlives the window it draws in.
        ShaderEffectSource {
            id: stripImage

            anchors.fill: strip
            sourceItem: strip
            hideSource: true
            visible: false
        }

        RoundedMask {
            anchors.fill: strip
            fadeStart: 0.12
            fadeEnd: 0.12
            source: stripImage
        }

        // The needle lets every press through to the tape.
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 14
            height: 82

            Rectangle {
                width: 14
                height: 10
                radius: 3
                color: root.color

                SoftShadow {
                    radius: 3
                    blur: 10
                    offsetY: 3
                    color: MTokens.at(root.color, 0.45)
                }
            }

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 10
                width: 3
                height: 72
                radius: 2
                color: root.color
            }
        }
    }

    FocusRing {
        control: root
        gap: 0
    }
}

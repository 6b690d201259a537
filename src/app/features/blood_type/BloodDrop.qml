pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Shapes
import Zivazivu.Features.BloodType
import Zivazivu.Theme
import Zivazivu.Widgets

// The drop that fills as the blood type choice becomes complete. It floats
// over its breathing shadow with a red glow under it; its glassy body holds
// the liquid up to `level` under two travelling waves, with rising bubbles;
// a tilted ring with three beads orbits it, half behind and half in front.
// It swells on each pulse.
Item {
    id: root

    property real level: 0.14
    property string label: "?"
    property bool done: false
    property real phase
    readonly property real dropWidth: 132
    readonly property real dropHeight: shapes.dropHeight
    readonly property color blood: BloodTypePalette.blood
    readonly property real bob: 3 * Math.sin(root.phase)
    // Where the drop would rest, over its shadow; it floats a tenth of its
    // width above.
    readonly property real restY: root.height - root.dropHeight - root.dropWidth * 0.06

    function pulse(): void {
        swell.restart();
    }

    implicitWidth: root.dropWidth * 1.75
    implicitHeight: root.dropWidth * 1.56

    Behavior on level {
        NumberAnimation {
            duration: 950
            easing.type: Easing.OutCubic
        }
    }

    NumberAnimation on phase {
        from: 0
        to: 2 * Math.PI
        duration: 2600
        loops: Animation.Infinite
        // Everything stands still where the platform asks for less motion.
        running: root.visible && !BloodTypeText.reduceMotion
        paused: running && !Motion.looping
    }

    BloodDropGeometry {
        id: shapes

        dropWidth: root.dropWidth
        level: root.level
        phase: root.phase
    }

    BloodDropBlur {
        id: shadow

        readonly property real across: root.dropWidth * 0.7

        oval: true
        blur: 6
        color: MTokens.at(BloodTypePalette.shadow, MTokens.dark ? 0.5 : 0.28)
        width: across + 6 * blur
        height: root.dropWidth * 0.1 + 6 * blur
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.restY + root.dropHeight - height / 2
        transform: Scale {
            origin.x: shadow.width / 2
            xScale: (shadow.across - 6 * Math.sin(root.phase)) / shadow.across
        }
    }

    Item {
        id: drop

        width: root.dropWidth
        height: root.dropHeight
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.restY - root.dropWidth * 0.1 + root.bob

        BloodDropRing {
            geometry: shapes
            front: false
            phase: root.phase
        }

        BloodDropBlur {
            blur: 9
            color: root.blood
            opacity: 0.12 + 0.5 * root.level
            x: -3 * blur
            y: -3 * blur + 6
            width: root.dropWidth + 6 * blur
            height: root.dropHeight + 6 * blur
        }

        Item {
            anchors.fill: parent
            layer.enabled: true
            layer.samples: 4

            Shape {
                anchors.fill: parent

                ShapePath {
                    strokeColor: "transparent"
                    fillGradient: LinearGradient {
                        x1: 0
                        y1: 0
                        x2: root.dropWidth
                        y2: root.dropHeight

                        GradientStop {
                            position: 0
                            color: MTokens.dark ? BloodTypePalette.glassTopDark : BloodTypePalette.glassTop
                        }

                        GradientStop {
                            position: 1
                            color: MTokens.dark ? BloodTypePalette.glassBottomDark : BloodTypePalette.glassBottom
                        }
                    }

                    PathPolyline {
                        path: shapes.outline
                    }
                }

                ShapePath {
                    strokeColor: "transparent"
                    fillColor: MTokens.at(root.blood, 0.45)

                    PathPolyline {
                        path: shapes.liquidBack
                    }
                }

                ShapePath {
                    strokeColor: "transparent"
                    fillColor: root.blood

                    PathPolyline {
                        path: shapes.liquidFront
                    }
                }

                ShapePath {
                    strokeColor: MTokens.at(root.blood, 0.35)
                    strokeWidth: 1.5
                    fillColor: "transparent"

                    PathPolyline {
                        path: shapes.outline
                    }
                }

                ShapePath {
                    strokeColor: MTokens.at(BloodTypePalette.onChosen, 0.75)
                    strokeWidth: 3
                    fillColor: "transparent"
                    capStyle: ShapePath.RoundCap
                    joinStyle: ShapePath.RoundJoin

                    PathPolyline {
                        path: shapes.highlight
                    }
                }
            }

            Repeater {
                model: shapes.bubbleCount

                Rectangle {
                    id: bubble

                    required property int index
                    readonly property rect bounds: shapes.bubbles[bubble.index]

                    x: bubble.bounds.x
                    y: bubble.bounds.y
                    width: bubble.bounds.width
                    height: bubble.bounds.height
                    radius: bubble.width / 2
                    color: MTokens.at(BloodTypePalette.onChosen, 0.6)
                }
            }
        }

        Text {
            y: parent.height * 0.46
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.done ? "\u2713" : root.label
            textFormat: Text.PlainText
            color: root.level > 0.42 ? BloodTypePalette.onChosen : root.blood
            style: root.level > 0.42 ? Text.Raised : Text.Normal
            styleColor: MTokens.at(BloodTypePalette.labelShadow, 0.45)
            font.family: "Inter"
            font.weight: Font.ExtraBold
            font.pixelSize: root.dropWidth * (root.label.length < 3 ? 0.3 : 0.25)
        }

        BloodDropRing {
            geometry: shapes
            front: true
            phase: root.phase
        }

        Repeater {
            model: [BloodTypePalette.beadCyan, BloodTypePalette.beadGreen, BloodTypePalette.beadBlue]

            Rectangle {
                id: bead

                required property color modelData
                required property int index

                readonly property real angle: root.phase + bead.index * 2 * Math.PI / 3
                readonly property point at: shapes.ringAt(bead.angle)

                // A bead in the ring's front half passes over the drop.
                z: Math.sin(bead.angle) > 0 ? 1 : -1
                x: bead.at.x - bead.width / 2
                y: bead.at.y - bead.height / 2
                width: 8
                height: 8
                radius: 4
                color: bead.modelData
            }
        }

        Repeater {
            model: [Qt.point(-0.22, 0.18), Qt.point(1.14, 0.3), Qt.point(-0.14, 0.78), Qt.point(1.1, 0.86)]

            Rectangle {
                id: twinkle

                required property point modelData
                required property int index

                x: twinkle.modelData.x * root.dropWidth
                y: twinkle.modelData.y * root.dropHeight
                width: 4
                height: 4
                radius: 2
                color: BloodTypePalette.beadCyan
                opacity: 0.25 + 0.75 * Math.abs(Math.sin(root.phase * 2 + twinkle.index * 1.3))
            }
        }

        transform: Scale {
            id: swellScale

            property real progress: 0

            origin.x: drop.width / 2
            origin.y: drop.height / 2
            xScale: 1 + 0.07 * Math.sin(Math.PI * progress)
            yScale: xScale
        }
    }

    NumberAnimation {
        id: swell

        target: swellScale
        property: "progress"
        from: 0
        to: 1
        duration: 420
        easing.type: Easing.OutCubic
    }
}

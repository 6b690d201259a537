pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.Immunity
import QtQuick.Shapes
import Zivazivu.Features.Shell
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The ring of the four phases with the current one lit: its glow breathes
// and its badge sends out a ripple every 4 s.
Item {
    id: root

    required property var level
    required property var phases
    property real side: 300
    property bool running: true
    property real t

    readonly property real r: 0.375 * root.side
    readonly property real w: 0.044 * root.side
    readonly property color levelColor: root.level.color

    implicitWidth: root.side
    implicitHeight: root.side

    NumberAnimation on t {
        from: 0
        to: 1
        duration: 4000
        loops: Animation.Infinite
        running: root.running
        // Off stage it stands where it was, as it does at rest.
        paused: running && !(Motion.looping && root.visible)
    }

    Shape {
        anchors.fill: parent
        layer.enabled: true
        layer.samples: 4

        ShapePath {
            strokeWidth: 0
            strokeColor: "transparent"
            fillGradient: RadialGradient {
                centerX: root.side / 2
                centerY: root.side / 2
                centerRadius: root.side / 2
                focalX: root.side / 2
                focalY: root.side / 2

                GradientStop {
                    position: 0
                    color: MTokens.at(root.levelColor, (MTokens.dark ? 0.22 : 0.16) + 0.05 * Math.sin(2 * Math.PI * root.t))
                }

                GradientStop {
                    position: 1
                    color: MTokens.at(root.levelColor, 0)
                }
            }

            PathAngleArc {
                centerX: root.side / 2
                centerY: root.side / 2
                radiusX: root.side / 2
                radiusY: root.side / 2
                startAngle: 0
                sweepAngle: 360
            }
        }
    }

    Repeater {
        model: root.phases

        Item {
            id: phase

            required property var modelData
            required property int index
            readonly property bool current: phase.modelData.current
            readonly property real startDeg: phase.index * 90 - 90 + 0.11 * 180 / Math.PI
            readonly property real sweepDeg: 90 - 0.22 * 180 / Math.PI
            readonly property real opacityOff: MTokens.dark ? 0.28 : 0.20

            anchors.fill: parent

            // The lit arc's glow: a wide faint stroke, blurred.
            Item {
                id: glowSource

                anchors.fill: parent
                visible: false

                GradientArc {
                    anchors.fill: parent
                    centerX: root.side / 2
                    centerY: root.side / 2
                    radius: root.r
                    thickness: 14 + root.w
                    startAngle: phase.startDeg
                    sweepAngle: phase.sweepDeg
                    startColor: MTokens.at(root.levelColor, 0.3)
                    endColor: MTokens.at(root.levelColor, 0.3)
                }
            }

            BackdropBlur {
                id: glow

                anchors.fill: parent
                visible: phase.current
                source: phase.current ? glowSource : null
                sigma: 9
                Component.onCompleted: glow.refresh()
                onWidthChanged: glow.refresh()
            }

            GradientArc {
                anchors.fill: parent
                centerX: root.side / 2
                centerY: root.side / 2
                radius: root.r
                thickness: phase.current ? root.w : root.w / 2
                startAngle: phase.startDeg
                sweepAngle: phase.sweepDeg
                startColor: phase.current ? phase.modelData.start : MTokens.at(phase.modelData.start, phase.opacityOff)
                endColor: phase.current ? phase.modelData.end : MTokens.at(phase.modelData.end, phase.opacityOff)
            }
        }
    }

    Repeater {
        model: root.phases

        Item {
            id: badge

            required property var modelData
            required property int index
            readonly property bool current: badge.modelData.current
            readonly property real angle: badge.index * Math.PI / 2 - Math.PI / 4
            readonly property real d: (badge.current ? 0.17 : 0.12) * root.side

            x: root.side / 2 + root.r * Math.cos(badge.angle) - badge.d / 2
            y: root.side / 2 + root.r * Math.sin(badge.angle) - badge.d / 2
            width: badge.d
            height: badge.d

            Rectangle {
                anchors.centerIn: parent
                visible: badge.current
                width: badge.d + 30 * root.t
                height: width
                radius: width / 2
                color: "transparent"
                border.width: 2
                border.color: MTokens.at(badge.modelData.color, (1 - root.t) * 0.6)
            }

            Rectangle {
                anchors.fill: parent
                radius: badge.d / 2
                border.width: badge.current ? 0 : 2
                border.color: MTokens.at(badge.modelData.color, 0.35)
                color: MTokens.surface
                gradient: badge.current ? currentFill : null

                Gradient {
                    id: currentFill

                    orientation: Gradient.Horizontal

                    GradientStop {
                        position: 0
                        color: badge.modelData.start
                    }

                    GradientStop {
                        position: 1
                        color: badge.modelData.end
                    }
                }

                SoftShadow {
                    radius: badge.d / 2
                    blur: badge.current ? 16 : 6
                    offsetY: 4
                    color: MTokens.at(badge.modelData.color, badge.current ? 0.45 : 0.12)
                }

                Text {
                    anchors.centerIn: parent
                    text: badge.modelData.icon
                    textFormat: Text.PlainText
                    font.family: Glyphs.family
                    font.pixelSize: 0.48 * badge.d
                    color: badge.current ? ImmunityPalette.onColor : MTokens.at(badge.modelData.color, 0.6)
                }
            }
        }
    }

    Column {
        anchors.centerIn: parent
        width: 0.66 * root.side
        spacing: 2

        KitPicture {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "explore/sistem_imunitar"
            size: 0.24 * root.side
        }

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: L10n.format.upperCased(L10n.t.imNow)
            textFormat: Text.PlainText
            color: MTokens.textTertiary
            font.pixelSize: 11
            font.weight: Font.DemiBold
            font.letterSpacing: L10n.format.tracking(2)
        }

        GradientLabel {
            width: parent.width
            text: root.level.label
            startColor: root.level.start
            endColor: root.level.end
            font.pixelSize: Math.max(16, 0.085 * root.side)
            font.weight: Font.DemiBold
        }

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.level.clinical
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: MTokens.textSecondary
            font: MText.small
        }
    }
}

import QtQuick
import Zivazivu.Features.MedicalHistory
import Zivazivu.Theme
import Zivazivu.Widgets

// The editors' gradient button. Without an action it draws pale and does
// nothing; `busy` only swaps the label for a ring, so a caller that must not
// react meanwhile offers no action.
PressScale {
    id: root

    property string label: ""
    property bool actionable: true
    property bool expand: false
    property bool busy: false

    signal clicked

    Accessible.role: Accessible.Button
    Accessible.name: root.label
    focusRadius: 22
    implicitWidth: caption.implicitWidth + 44
    // Expanded, it takes the width of what holds it; in a layout, give it
    // Layout.fillWidth instead.
    width: root.expand && root.parent ? root.parent.width : root.implicitWidth
    implicitHeight: 44
    onTapped: {
        if (root.actionable)
            root.clicked();
    }

    Item {
        anchors.fill: parent
        layer.enabled: true
        layer.effect: RoundedMask {
            radius: 22
        }

        // A horizontal gradient turned onto the diagonal: from the top start
        // corner to the bottom end one.
        Rectangle {
            readonly property real diagonal: Math.hypot(parent.width, parent.height)
            readonly property real angle: Math.atan2(parent.height, parent.width) * 180 / Math.PI

            anchors.centerIn: parent
            width: diagonal
            height: diagonal
            rotation: root.LayoutMirroring.enabled ? 180 - angle : angle
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop {
                    position: 0
                    color: root.actionable ? RecordPalette.gradientStart : MTokens.at(RecordPalette.gradientMiddle, 0.35)
                }
                GradientStop {
                    position: 0.5
                    color: MTokens.at(RecordPalette.gradientMiddle, root.actionable ? 1 : 0.35)
                }
                GradientStop {
                    position: 1
                    color: MTokens.at(RecordPalette.gradientEnd, root.actionable ? 1 : 0.35)
                }
            }
        }
    }

    Item {
        anchors.fill: parent

        Text {
            id: caption

            anchors.centerIn: parent
            visible: !root.busy
            text: root.label
            textFormat: Text.PlainText
            font.pixelSize: Math.round(14.5)
            font.weight: Font.Bold
            color: KitPalette.onBrand
        }

        // A white ring 18 px across with a turning bright quarter.
        Item {
            anchors.centerIn: parent
            visible: root.busy
            width: 18
            height: 18

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: "transparent"
                border.width: 2
                border.color: MTokens.at(KitPalette.onBrand, 0.35)
            }

            Item {
                width: 9
                height: 9
                clip: true

                Rectangle {
                    width: 18
                    height: 18
                    radius: 9
                    color: "transparent"
                    border.width: 2
                    border.color: KitPalette.onBrand
                }
            }

            RotationAnimator on rotation {
                running: root.busy
                from: 0
                to: 360
                duration: 900
                loops: Animation.Infinite
            }
        }
    }
}

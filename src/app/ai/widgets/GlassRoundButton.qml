import QtQuick
import QtQuick.Controls
import Zivazivu.Ai
import Zivazivu.Theme
import Zivazivu.Widgets

// A round glass button with its label under it; disabled it is drawn at
// 45 % and does not react.
AbstractButton {
    id: root

    property string glyph: ""
    property bool active: false
    property color accent: AiPalette.accent
    property real size: 58
    property int badge: 0
    property bool busy: false

    readonly property color base: root.active ? root.accent : AiPalette.white

    opacity: root.enabled ? 1 : 0.45
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: root.text
    implicitWidth: Math.max(root.size, label.implicitWidth)
    implicitHeight: root.size + 6 + label.implicitHeight

    // The look is drawn by the children below, not by a deferred content item.
    contentItem: Item {}

    Item {
        anchors.fill: parent

        Rectangle {
            id: circle

            anchors.horizontalCenter: parent.horizontalCenter
            width: root.size
            height: root.size
            radius: root.size / 2
            color: MTokens.at(root.base, root.active ? 0.28 : 0.14)
            border.width: 0.9
            border.color: MTokens.at(AiPalette.white, root.active ? 0.5 : 0.22)

            SoftShadow {
                visible: root.active
                radius: circle.radius
                color: MTokens.at(root.base, 0.35)
                blur: 18
            }

            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                color: AiPalette.white
                opacity: root.pressed ? 0.16 : 0
                Behavior on opacity {
                    NumberAnimation {
                        duration: 200
                    }
                }
            }

            KitBusyIndicator {
                anchors.centerIn: parent
                width: root.size * 0.38
                height: width
                visible: root.busy
                running: root.busy
                color: AiPalette.white
            }

            Text {
                anchors.centerIn: parent
                visible: !root.busy
                text: root.glyph
                textFormat: Text.PlainText
                color: AiPalette.white
                font.family: Glyphs.family
                font.pixelSize: root.size * 0.42
            }

            Rectangle {
                visible: root.badge > 0
                anchors.top: parent.top
                anchors.topMargin: -2
                anchors.right: parent.right
                anchors.rightMargin: -2
                width: Math.max(height, count.implicitWidth + 12)
                height: count.implicitHeight + 4
                radius: 10
                color: AiPalette.white

                Text {
                    id: count

                    anchors.centerIn: parent
                    text: String(root.badge)
                    textFormat: Text.PlainText
                    color: AiPalette.ink
                    font.pixelSize: 11
                    font.weight: Font.Bold
                }
            }
        }

        Text {
            id: label

            anchors.top: circle.bottom
            anchors.topMargin: 6
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.text
            textFormat: Text.PlainText
            color: AiPalette.secondary
            font.pixelSize: 12
            font.weight: Font.Medium
        }
    }

    FocusRing {
        control: root
        controlRadius: 12
    }
}

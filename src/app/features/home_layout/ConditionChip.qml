import QtQuick
import Zivazivu.Theme
import Zivazivu.Widgets

// A chip under the focus card: another condition with its palette's dot,
// its name and what it counts, or the outlined chip that adds one.
PressScale {
    id: root

    required property string label
    property string sub: ""
    // Transparent: no dot.
    property color dot: "transparent"
    property bool outlined: false

    implicitWidth: row.implicitWidth + 24
    implicitHeight: 32
    focusRadius: 16
    Accessible.role: Accessible.Button
    Accessible.name: root.sub !== "" ? root.label + " " + root.sub : root.label

    Rectangle {
        anchors.fill: parent
        radius: 16
        color: root.outlined ? "transparent" : MTokens.surface
        border.width: 1
        border.color: MTokens.hairline
    }

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 6

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.dot.a > 0
            width: 10
            height: 10
            radius: 5
            color: root.dot
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            textFormat: Text.PlainText
            font: MText.adjust(MText.small, 13, root.outlined ? 600 : 500)
            color: root.outlined ? MTokens.accent : MTokens.textPrimary
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.sub !== ""
            text: root.sub
            textFormat: Text.PlainText
            font: MText.adjust(MText.small, 12, 400)
            color: MTokens.textSecondary
        }
    }
}

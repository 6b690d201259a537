import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zivazivu.Theme
import Zivazivu.Widgets

// A list row: a round tinted icon, two lines and a pill at the end, with an
// optional divider indented from the start edge.
Item {
    id: root

    property string icon: ""
    property string title: ""
    property string subtitle: ""
    property string pillLabel: ""
    property int pillState: KitPillState.Normal
    // The pill's own colour; transparent keeps the state's look.
    property color pillTint: "transparent"
    property bool actionable: false
    property bool divider: false
    property color color: KitPalette.blue

    signal tapped

    implicitWidth: 320
    implicitHeight: row.implicitHeight + 24 + (root.divider ? 0.5 : 0)

    ItemDelegate {
        id: ripple

        anchors.left: parent.left
        anchors.right: parent.right
        height: row.implicitHeight + 24
        enabled: root.actionable
        // A delegate takes no Tab focus of its own; a row that acts does.
        focusPolicy: Qt.StrongFocus
        onClicked: root.tapped()
        Keys.onEnterPressed: root.tapped()
        Keys.onReturnPressed: root.tapped()
        background: Rectangle {
            color: ripple.pressed ? MTokens.at(root.color, 0.08) : "transparent"
        }
        contentItem: Item {}
    }

    RowLayout {
        id: row

        anchors.left: parent.left
        anchors.right: parent.right
        y: 12
        spacing: 0

        Rectangle {
            Layout.preferredWidth: 38
            Layout.preferredHeight: 38
            radius: 19
            color: MTokens.at(root.color, MTokens.dark ? 0.22 : 0.12)

            Text {
                anchors.centerIn: parent
                text: root.icon
                textFormat: Text.PlainText
                color: root.color
                font.family: Glyphs.family
                font.pixelSize: 19
            }
        }

        ColumnLayout {
            Layout.leftMargin: 12
            Layout.rightMargin: 8
            Layout.fillWidth: true
            spacing: 2

            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: root.title
                color: MTokens.textPrimary
                font: MText.body
                elide: Text.ElideRight
                textFormat: Text.PlainText
            }

            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: root.subtitle
                color: MTokens.textSecondary
                font: MText.caption
                elide: Text.ElideRight
                textFormat: Text.PlainText
            }
        }

        KitPill {
            visible: root.pillLabel !== ""
            label: root.pillLabel
            pillState: root.pillState
            tint: root.pillTint
        }
    }

    Rectangle {
        visible: root.divider
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 34
        anchors.bottom: parent.bottom
        height: 0.5
        color: KitPalette.hairline
    }

    // Drawn above the row's content.
    FocusRing {
        control: ripple
        gap: -2
    }
}

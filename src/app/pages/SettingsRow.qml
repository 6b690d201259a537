import QtQuick
import QtQuick.Controls
import Zivazivu.Theme
import Zivazivu.Widgets

// One settings row: an icon square, the label, an optional value and a
// chevron, or a ring while busy. A destructive row is red and has no
// chevron; a row without an action does nothing on a tap.
PressScale {
    id: root

    property string icon: ""
    property string label: ""
    property string trailing: ""
    // A line under the label.
    property string hint: ""
    property bool destructive: false
    property bool busy: false
    property bool chevron: !root.destructive
    property bool actionable: true

    signal activated

    implicitHeight: 52
    interactive: root.actionable && !root.busy
    Accessible.role: Accessible.Button
    Accessible.name: root.label
    onTapped: root.activated()

    Row {
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        spacing: 12

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 28
            height: 28
            radius: 8
            color: root.destructive ? MTokens.at(KitPalette.dangerStrong, 0.1) : MTokens.surfaceMuted

            Text {
                anchors.centerIn: parent
                text: root.icon
                textFormat: Text.PlainText
                font.family: Glyphs.family
                font.pixelSize: 16
                color: root.destructive ? KitPalette.dangerStrong : MTokens.accent
            }
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 28 - end.width - 2 * parent.spacing - (value.visible ? value.width + parent.spacing : 0)

            Text {
                width: parent.width
                text: root.label
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: 15
                font.weight: Font.DemiBold
                color: root.destructive ? KitPalette.dangerStrong : MTokens.textPrimary
            }

            Text {
                width: parent.width
                visible: root.hint !== ""
                text: root.hint
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 12
                color: MTokens.textTertiary
            }
        }

        Text {
            id: value

            anchors.verticalCenter: parent.verticalCenter
            width: root.trailing === "" ? 0 : Math.min(implicitWidth, root.width * 0.4)
            visible: root.trailing !== ""
            text: root.trailing
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 13
            color: MTokens.textTertiary
        }

        Item {
            id: end

            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16

            KitBusyIndicator {
                anchors.fill: parent
                visible: root.busy
                running: root.busy
            }

            Text {
                anchors.centerIn: parent
                visible: !root.busy && root.chevron
                text: Glyphs.chevronRight
                textFormat: Text.PlainText
                font.family: Glyphs.family
                font.pixelSize: 16
                color: MTokens.textTertiary
            }
        }
    }
}

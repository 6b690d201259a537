import QtQuick
import QtQuick.Layouts
import Zivazivu.Theme

// One name and value row of a card, with an optional hairline above it. The
// value goes under the name where the two do not fit side by side, so that
// the name reads whole.
Item {
    id: root

    property string name: ""
    property string value: ""
    property string icon: ""
    property color iconColor: MTokens.textTertiary
    property int iconSize: 16
    property bool topDivider: false
    // Measured from the texts' own widths, which do not follow the room the
    // row gives them.
    readonly property bool stacked: (mark.visible ? mark.implicitWidth + row.columnSpacing : 0)
                                    + nameText.implicitWidth + row.columnSpacing
                                    + valueText.implicitWidth > root.width

    implicitWidth: 320
    implicitHeight: row.implicitHeight + 14

    Rectangle {
        visible: root.topDivider
        width: parent.width
        height: 1
        color: MTokens.hairline
    }

    GridLayout {
        id: row

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        columns: 3
        columnSpacing: 8
        rowSpacing: 2

        Text {
            id: mark

            Layout.row: 0
            Layout.column: 0
            visible: root.icon !== ""
            text: root.icon
            textFormat: Text.PlainText
            color: root.iconColor
            font.family: Glyphs.family
            font.pixelSize: root.iconSize
        }

        Text {
            id: nameText

            objectName: "rowLineName"
            Layout.row: 0
            Layout.column: 1
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft
            text: root.name
            color: MTokens.textPrimary
            font: MText.body
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }

        Text {
            id: valueText

            objectName: "rowLineValue"
            Layout.row: root.stacked ? 1 : 0
            Layout.column: root.stacked ? 1 : 2
            Layout.fillWidth: root.stacked
            horizontalAlignment: Text.AlignLeft
            text: root.value
            color: MTokens.textSecondary
            font: MText.caption
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }
    }
}

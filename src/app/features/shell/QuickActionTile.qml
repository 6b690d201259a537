import QtQuick
import Zivazivu.Theme
import Zivazivu.Widgets

// One quick action: its picture over its caption; tinted with its accent
// while hovered.
PressScale {
    id: root

    property string label: ""
    // The picture's name under quick_add/ ("simptom").
    property string asset: ""
    property color accent: KitPalette.brandBlue
    property bool compact: true
    readonly property bool hovered: hover.hovered

    implicitHeight: tileColumn.implicitHeight + 24

    HoverHandler {
        id: hover

        cursorShape: Qt.PointingHandCursor
    }

    Rectangle {
        width: root.width
        height: root.height
        radius: root.compact ? 16 : 18
        color: root.hovered ? MTokens.at(root.accent, 0.08) : MTokens.surfaceMuted
        border.width: 1
        border.color: root.hovered ? MTokens.at(root.accent, 0.35) : "transparent"

        Behavior on color {
            ColorAnimation {
                duration: 120
            }
        }

        Column {
            id: tileColumn

            anchors.centerIn: parent
            width: parent.width - 12
            spacing: 6

            KitPicture {
                anchors.horizontalCenter: parent.horizontalCenter
                name: root.asset === "" ? "" : "quick_add/" + root.asset
                size: root.compact ? 48 : 58
            }

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.label
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                lineHeight: 1.15
                color: MTokens.textPrimary
                font.family: "Inter"
                font.pixelSize: 14
                font.weight: Font.DemiBold
                font.letterSpacing: -0.05
            }
        }
    }
}

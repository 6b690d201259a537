import QtQuick
import Zivazivu.Theme
import Zivazivu.Widgets

// One row of the sidebar: icon and label, or in the rail the icon alone with
// the label in a tooltip; the selected row is raised. The page it opens takes
// the focus as it comes on stage; the row keeps it, so that the next Tab goes
// on from the row rather than from the window's top.
PressScale {
    id: root

    signal chosen

    property string icon: ""
    property string label: ""
    property string route: ""
    property bool selected: false
    property bool compact: false
    property real rowHeight: 30
    readonly property bool hovered: hover.hovered

    objectName: "sidebarRow:" + root.route
    Accessible.name: root.label
    implicitHeight: root.rowHeight + 1
    onTapped: {
        const reason = root.focusReason;
        root.chosen();
        root.keepFocus(reason);
    }

    HoverHandler {
        id: hover

        cursorShape: Qt.PointingHandCursor
    }

    Rectangle {
        id: box

        width: root.width
        height: root.rowHeight
        radius: 8
        color: root.selected ? MTokens.raised : root.hovered ? MTokens.at(MTokens.surface, MTokens.dark ? 0.35 : 0.5) : "transparent"

        SoftShadow {
            visible: root.selected
            radius: box.radius
            blur: 2
            offsetY: 1
            color: MTokens.at(KitPalette.shadowInk, MTokens.dark ? 0.35 : 0.08)
        }

        Row {
            anchors.left: parent.left
            anchors.leftMargin: root.compact ? (box.width - 16) / 2 : 10
            anchors.right: parent.right
            anchors.rightMargin: root.compact ? 0 : 10
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10

            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: 16
                horizontalAlignment: Text.AlignHCenter
                text: root.icon
                textFormat: Text.PlainText
                color: root.selected ? KitPalette.selection : MTokens.navIcon
                font.family: "lucide"
                font.pixelSize: 16
            }

            Text {
                visible: !root.compact
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 26
                text: root.label
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                color: root.selected ? MTokens.navLabelStrong : MTokens.navLabel
                font.family: "Inter"
                font.pixelSize: 13
                font.weight: root.selected ? Font.Medium : Font.Normal
            }
        }
    }

    AppToolTip {
        visible: root.compact && (root.hovered || root.focused)
        text: root.label
    }
}

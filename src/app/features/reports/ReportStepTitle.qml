import QtQuick
import Zivazivu.Features.Reports
import Zivazivu.Theme

// A step's heading: its number in a dark square, the title, and an optional
// control at the end.
Item {
    id: root

    property int step: 1
    property string title: ""
    property Item trailing: null

    implicitHeight: Math.max(22, heading.implicitHeight, root.trailing ? root.trailing.implicitHeight : 0)

    onTrailingChanged: {
        if (root.trailing) {
            root.trailing.parent = root;
            root.trailing.anchors.right = root.right;
            root.trailing.anchors.verticalCenter = root.verticalCenter;
        }
    }

    Rectangle {
        id: badge

        // Anchored, not placed, so that a mirrored layout moves it to the right.
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: 22
        height: 22
        radius: 6
        color: ReportPalette.stepBadge

        Text {
            anchors.centerIn: parent
            text: String(root.step)
            textFormat: Text.PlainText
            color: KitPalette.onBrand
            font: MText.adjust(MText.small, 12, 600)
        }
    }

    Text {
        id: heading

        anchors.left: badge.right
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.rightMargin: root.trailing ? root.trailing.width + 8 : 0
        anchors.verticalCenter: parent.verticalCenter
        text: root.title
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: MTokens.textPrimary
        font: MText.adjust(MText.body, 16, 600)
    }
}

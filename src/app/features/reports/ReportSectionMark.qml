import QtQuick
import Zivazivu.Features.Reports
import Zivazivu.Theme

// A section of a kept report: its picture with the number of items, and its
// short name; faded when it holds nothing.
Item {
    id: root

    required property var section
    property bool dark: false
    property color titleColor: ReportPalette.ink
    property color mutedColor: ReportPalette.muted
    readonly property bool filled: root.section.count > 0

    implicitHeight: 58
    opacity: root.filled ? 1 : 0.4

    Item {
        id: stack

        anchors.horizontalCenter: parent.horizontalCenter
        width: 40
        height: 40

        Rectangle {
            anchors.fill: parent
            visible: root.dark
            radius: 12
            color: ReportPalette.iconBackdrop
        }

        Image {
            anchors.centerIn: parent
            width: 34
            height: 34
            source: root.section.icon
            asynchronous: true
        }

        Rectangle {
            visible: root.filled
            anchors.right: parent.right
            anchors.rightMargin: -2
            y: -3
            width: Math.max(17, count.implicitWidth + 8)
            height: count.implicitHeight + 2
            radius: 9
            color: ReportPalette.accent
            border.width: 1.5
            border.color: root.dark ? ReportPalette.cardDark : ReportPalette.card

            Text {
                id: count

                anchors.centerIn: parent
                text: String(root.section.count)
                textFormat: Text.PlainText
                color: KitPalette.onBrand
                font: MText.adjust(MText.caption, 9.5, 800)
            }
        }
    }

    Text {
        anchors.top: stack.bottom
        anchors.topMargin: 4
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: root.section.label
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: root.filled ? root.titleColor : root.mutedColor
        font: MText.adjust(MText.small, 10.5, 500)
    }
}
